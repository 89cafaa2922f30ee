#pragma once

#include "app/image/imageviewertypes.h"
#include "app/analytics/analyticsvalues.h"
#include "core/imaging/imageexportformat.h"
#include "core/imaging/overlaytranslationblock.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QSlider;
class QCheckBox;
class QPushButton;

namespace tolvane {

class DocumentSession;

// The options, the size estimate and the Save As of the image export sheet,
// without widgets. Each estimate is one encode on the worker pool, 120 ms
// after the last change; a superseded one is dropped by its generation. Save As
// writes the estimate's own bytes. GUI thread only.
class ImageExportSheetModel : public QObject
{
    Q_OBJECT

public:
    struct Inputs
    {
        QUrl sourceURL;
        ImageBitmap compositeImage;
        // The source file's size; 0 or less: unknown.
        qint64 originalByteCount = 0;
        bool preferTransparentFormat = false;
        QList<OverlayTranslationBlock> overlayBlocks;
        bool overlayVisible = false;
        // Only its analytics context is read; absent: no events.
        QPointer<DocumentSession> session;
        std::function<void(const QString &)> onExported;
        std::function<void(const QString &)> onError;
    };
    // Runs on a pool thread; throws TolvaneError.
    using Encoder = std::function<QByteArray(const QImage &, ImageExportFormat, double quality, double scaleFactor, bool stripMetadata,
        const std::optional<QUrl> &sourceURL, const QList<OverlayTranslationBlock> &blocks)>;

    static constexpr std::array<int, 4> scaleOptions = { 100, 75, 50, 25 };
    static constexpr int estimateDelayMs = 120;
    static constexpr double minimumQuality = 0.2;
    static constexpr double maximumQuality = 1.0;
    static constexpr double qualityStep = 0.05;

    explicit ImageExportSheetModel(Inputs inputs, QObject *parent = nullptr);
    ~ImageExportSheetModel() override;

    const Inputs &inputs() const { return m_inputs; }
    // The engine's encode unless a test sets another.
    void setEncoder(Encoder encoder) { m_encoder = std::move(encoder); }

    ImageExportFormat selectedFormat() const { return m_selectedFormat; }
    void setSelectedFormat(ImageExportFormat format);
    double quality() const { return m_quality; }
    void setQuality(double quality);
    int scalePercent() const { return m_scalePercent; }
    void setScalePercent(int percent);
    bool stripMetadata() const { return m_stripMetadata; }
    void setStripMetadata(bool value);
    bool includeOverlay() const { return m_includeOverlay; }
    void setIncludeOverlay(bool value);
    bool showsOverlaySwitch() const { return !m_inputs.overlayBlocks.isEmpty(); }

    const std::optional<QByteArray> &encodedData() const { return m_encodedData; }
    const std::optional<QString> &estimateError() const { return m_estimateError; }
    bool isEstimating() const { return m_isEstimating; }
    bool canSave() const { return m_encodedData.has_value(); }

    // The sheet came on screen: first-appearance defaults, then an estimate.
    void appeared();
    // The sheet left the screen: the pending estimate goes.
    void disappeared();
    void scheduleEstimate();

    QSize outputPixelSize() const;
    static QSize outputPixelSize(const QSize &size, int percent);
    // "1.2 MB (+5%)", or empty without an estimate.
    QString estimateText() const;
    static QString changeSuffix(qint64 count, qint64 original);
    // The quality as a percentage, half away from zero.
    static int qualityPercent(double quality);
    // "image_translate", then "cutout", then the session's last edit feature.
    std::optional<AnalyticsFeature> exportFeature() const;

    // Save As: asks for a destination through the dialog provider, then writes.
    void save(QWidget *dialogParent);
    // chosen: the destination, or nothing when the panel was cancelled.
    void finishSave(const std::optional<QUrl> &chosen, const QByteArray &data, ImageExportFormat format, std::optional<AnalyticsFeature> feature);

Q_SIGNALS:
    void changed();
    // A write succeeded: the sheet closes.
    void finished();

private:
    void optionChanged();
    void startEncode();
    void logExport(AnalyticsResult result, ImageExportFormat format, std::optional<AnalyticsFeature> feature);

    Inputs m_inputs;
    Encoder m_encoder;
    ImageExportFormat m_selectedFormat = ImageExportFormat::jpeg;
    double m_quality = 0.82;
    int m_scalePercent = 100;
    bool m_stripMetadata = true;
    bool m_includeOverlay = false;
    std::optional<QByteArray> m_encodedData;
    std::optional<QString> m_estimateError;
    bool m_isEstimating = false;
    bool m_didApplyInitialFormat = false;
    // Blocks taken when the estimate was scheduled.
    QList<OverlayTranslationBlock> m_pendingBlocks;
    QTimer m_delay;
    // Only the newest estimate may change the state.
    quint64 m_generation = 0;
};

// The window-modal sheet over an ImageExportSheetModel.
class ImageExportSheet : public QDialog
{
    Q_OBJECT

public:
    ImageExportSheet(ImageExportSheetModel::Inputs inputs, QWidget *parent = nullptr);

    ImageExportSheetModel &model() const { return *m_model; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QSlider *qualitySlider() const { return m_quality; }
    QList<QPushButton *> formatButtons() const { return m_formats; }
    QList<QPushButton *> scaleButtons() const { return m_scales; }
    QCheckBox *overlaySwitch() const { return m_overlay; }
    QCheckBox *metadataSwitch() const { return m_strip; }
    QLabel *estimateLabel() const { return m_estimate; }
    QLabel *pixelSizeLabel() const { return m_pixelSize; }
    QLabel *errorLabel() const { return m_error; }
    QWidget *qualityRow() const { return m_qualityRow; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void applyColours();

    ImageExportSheetModel *m_model;
    QLabel *m_title;
    QLabel *m_pixelSize;
    QLabel *m_estimate;
    QWidget *m_spinner;
    QList<QPushButton *> m_formats;
    QWidget *m_qualityRow;
    QLabel *m_qualityValue;
    QSlider *m_quality;
    QList<QPushButton *> m_scales;
    QCheckBox *m_overlay;
    QCheckBox *m_strip;
    QLabel *m_stripHint;
    QLabel *m_error;
    QPushButton *m_cancel;
    QPushButton *m_save;
    QList<QWidget *> m_hairlines;
    QList<QLabel *> m_captions;
    QList<QWidget *> m_segmentRows;
    bool m_applyingColours = false;
};

} // namespace tolvane
