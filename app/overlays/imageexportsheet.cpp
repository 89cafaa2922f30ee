#include "app/overlays/imageexportsheet.h"

#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/base/tolvaneerror.h"
#include "core/files/fileinfosummary.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/text/filebytes.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/palette.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace tolvane {

// --- Model

ImageExportSheetModel::ImageExportSheetModel(Inputs inputs, QObject *parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
{
    m_encoder = [](const QImage &image, ImageExportFormat format, double quality, double scale, bool strip, const std::optional<QUrl> &url,
                        const QList<OverlayTranslationBlock> &blocks) { return ImageProcessingEngine::encode(image, format, quality, scale, strip, url, blocks); };
    m_delay.setSingleShot(true);
    m_delay.setInterval(estimateDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &ImageExportSheetModel::startEncode);
}

ImageExportSheetModel::~ImageExportSheetModel() = default;

void ImageExportSheetModel::setSelectedFormat(ImageExportFormat format)
{
    if (m_selectedFormat == format)
        return;
    m_selectedFormat = format;
    optionChanged();
}

void ImageExportSheetModel::setQuality(double quality)
{
    quality = std::clamp(quality, minimumQuality, maximumQuality);
    if (m_quality == quality)
        return;
    m_quality = quality;
    optionChanged();
}

void ImageExportSheetModel::setScalePercent(int percent)
{
    if (m_scalePercent == percent || std::find(scaleOptions.begin(), scaleOptions.end(), percent) == scaleOptions.end())
        return;
    m_scalePercent = percent;
    optionChanged();
}

void ImageExportSheetModel::setStripMetadata(bool value)
{
    if (m_stripMetadata == value)
        return;
    m_stripMetadata = value;
    optionChanged();
}

void ImageExportSheetModel::setIncludeOverlay(bool value)
{
    if (m_includeOverlay == value)
        return;
    m_includeOverlay = value;
    optionChanged();
}

void ImageExportSheetModel::optionChanged()
{
    scheduleEstimate();
}

void ImageExportSheetModel::appeared()
{
    if (!m_didApplyInitialFormat) {
        m_didApplyInitialFormat = true;
        m_includeOverlay = m_inputs.overlayVisible;
        if (m_inputs.preferTransparentFormat)
            m_selectedFormat = ImageExportFormat::png;
    }
    scheduleEstimate();
}

void ImageExportSheetModel::disappeared()
{
    m_delay.stop();
    ++m_generation;
    if (m_isEstimating) {
        m_isEstimating = false;
        Q_EMIT changed();
    }
}

void ImageExportSheetModel::scheduleEstimate()
{
    ++m_generation;
    m_encodedData.reset();
    m_estimateError.reset();
    m_isEstimating = true;
    m_pendingBlocks = m_includeOverlay ? m_inputs.overlayBlocks : QList<OverlayTranslationBlock>();
    m_delay.start();
    Q_EMIT changed();
}

void ImageExportSheetModel::startEncode()
{
    const quint64 generation = m_generation;
    const ImageBitmap image = m_inputs.compositeImage;
    if (!image) {
        m_isEstimating = false;
        m_estimateError = localizedString("error.image_export_failed");
        Q_EMIT changed();
        return;
    }
    const QPointer<ImageExportSheetModel> self(this);
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, generation, image, encoder = m_encoder, format = m_selectedFormat, quality = m_quality,
                                            scale = m_scalePercent / 100.0, strip = m_stripMetadata, url = m_inputs.sourceURL, blocks = m_pendingBlocks] {
        std::optional<QByteArray> data;
        QString failure;
        try {
            data = encoder(*image, format, quality, scale, strip, url.isEmpty() ? std::nullopt : std::optional(url), blocks);
        } catch (const TolvaneError &error) {
            failure = error.description();
        } catch (const std::exception &) {
            failure = localizedString("error.image_export_failed");
        }
        QMetaObject::invokeMethod(qApp, [self, generation, data = std::move(data), failure] {
            if (!self || generation != self->m_generation)
                return;
            self->m_isEstimating = false;
            if (data)
                self->m_encodedData = *data;
            else
                self->m_estimateError = failure;
            Q_EMIT self->changed();
        });
    }));
}

QSize ImageExportSheetModel::outputPixelSize(const QSize &size, int percent)
{
    auto side = [percent](int length) { return std::max(1, int(std::round(double(length) * percent / 100.0))); };
    return { side(size.width()), side(size.height()) };
}

QSize ImageExportSheetModel::outputPixelSize() const
{
    return m_inputs.compositeImage ? outputPixelSize(m_inputs.compositeImage->size(), m_scalePercent) : QSize(0, 0);
}

QString ImageExportSheetModel::changeSuffix(qint64 count, qint64 original)
{
    if (original <= 0)
        return {};
    const qint64 percent = qint64(std::round(double(count - original) / double(original) * 100.0));
    return percent > 0 ? QStringLiteral(" (+%1%)").arg(percent) : QStringLiteral(" (%1%)").arg(percent);
}

QString ImageExportSheetModel::estimateText() const
{
    if (!m_encodedData)
        return {};
    return qtTrId("image.export.byte_size").arg(formattedByteCount(m_encodedData->size()), changeSuffix(m_encodedData->size(), m_inputs.originalByteCount));
}

int ImageExportSheetModel::qualityPercent(double quality)
{
    return int(std::round(quality * 100));
}

std::optional<AnalyticsFeature> ImageExportSheetModel::exportFeature() const
{
    if (m_includeOverlay && !m_inputs.overlayBlocks.isEmpty())
        return AnalyticsFeature::imageTranslate;
    if (m_inputs.preferTransparentFormat)
        return AnalyticsFeature::cutout;
    return m_inputs.session ? m_inputs.session->analyticsLastFeature() : std::nullopt;
}

void ImageExportSheetModel::save(QWidget *dialogParent)
{
    if (!m_encodedData)
        return;
    const QByteArray data = *m_encodedData;
    const ImageExportFormat format = m_selectedFormat;
    const std::optional<AnalyticsFeature> feature = exportFeature();
    logExport(AnalyticsResult::started, format, feature);
    DialogProvider::SavePanelRequest request;
    const QFileInfo source(m_inputs.sourceURL.toLocalFile());
    request.name = source.completeBaseName() + QStringLiteral("_export.") + fileExtension(format);
    request.directory = proposedSaveFolder(m_inputs.sourceURL);
    request.mimeTypes = { utType(format) };
    finishSave(DialogProvider::shared().runSavePanel(request, dialogParent), data, format, feature);
}

void ImageExportSheetModel::finishSave(const std::optional<QUrl> &chosen, const QByteArray &data, ImageExportFormat format, std::optional<AnalyticsFeature> feature)
{
    if (!chosen || !chosen->isLocalFile()) {
        logExport(AnalyticsResult::cancelled, format, feature);
        return;
    }
    try {
        FileBytes::writeAtomically(chosen->toLocalFile(), data);
    } catch (const TolvaneError &error) {
        logExport(AnalyticsResult::failed, format, feature);
        if (m_inputs.onError)
            m_inputs.onError(error.description());
        return;
    }
    logExport(AnalyticsResult::success, format, feature);
    if (m_inputs.onExported)
        m_inputs.onExported(localizedString("status.exported"));
    Q_EMIT finished();
}

void ImageExportSheetModel::logExport(AnalyticsResult result, ImageExportFormat format, std::optional<AnalyticsFeature> feature)
{
    if (!m_inputs.session)
        return;
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result));
    if (feature)
        parameters.set(AnalyticsParamKey::feature, toRaw(*feature));
    parameters.set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::export_)).set(AnalyticsParamKey::outputFormat, toRaw(format));
    if (result == AnalyticsResult::failed)
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::export_)).set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::disk));
    m_inputs.session->logDocumentEvent(AnalyticsEvent::documentOutput, parameters);
}

// --- Sheet

namespace {

constexpr int sheetWidth = 400;

QWidget *hairline(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    return line;
}

QString rgba(const QColor &colour)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alphaF());
}

} // namespace

ImageExportSheet::ImageExportSheet(ImageExportSheetModel::Inputs inputs, QWidget *parent)
    : QDialog(parent)
    , m_model(new ImageExportSheetModel(std::move(inputs), this))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(qtTrId("image.export.title"));
    setFixedWidth(sheetWidth);
    setObjectName(QStringLiteral("imageExportSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(18);

    // Header: title over the pixel size, the estimate on the right.
    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = new QLabel(qtTrId("image.export.title"), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_pixelSize = new QLabel(this);
    m_pixelSize->setObjectName(QStringLiteral("muted"));
    titles->addWidget(m_title);
    titles->addWidget(m_pixelSize);
    header->addLayout(titles);
    header->addStretch(1);
    auto *spinner = new QProgressBar(this);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(36, 6);
    m_spinner = spinner;
    m_estimate = new QLabel(this);
    m_estimate->setObjectName(QStringLiteral("pill"));
    header->addWidget(m_spinner, 0, Qt::AlignVCenter);
    header->addWidget(m_estimate, 0, Qt::AlignVCenter);
    column->addLayout(header);
    m_hairlines.append(hairline(this));
    column->addWidget(m_hairlines.last());

    auto caption = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("caption"));
        m_captions.append(label);
        return label;
    };
    auto segmentRow = [this](QList<QPushButton *> &buttons, const QStringList &titles, int verticalPadding, const std::function<void(int)> &pick) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("segments"));
        row->setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->setSpacing(4);
        for (int i = 0; i < titles.size(); ++i) {
            auto *button = new QPushButton(titles[i], row);
            button->setFlat(true);
            button->setCheckable(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setProperty("verticalPadding", verticalPadding);
            connect(button, &QPushButton::clicked, this, [pick, i] { pick(i); });
            layout->addWidget(button, 1);
            buttons.append(button);
        }
        m_segmentRows.append(row);
        return row;
    };

    auto *formatBlock = new QVBoxLayout;
    formatBlock->setSpacing(6);
    formatBlock->addWidget(caption(qtTrId("image.export.format")));
    QStringList formatTitles;
    for (ImageExportFormat format : allImageExportFormats)
        formatTitles.append(displayName(format));
    formatBlock->addWidget(segmentRow(m_formats, formatTitles, 6, [this](int i) { m_model->setSelectedFormat(allImageExportFormats[size_t(i)]); }));
    column->addLayout(formatBlock);

    m_qualityRow = new QWidget(this);
    auto *qualityBlock = new QVBoxLayout(m_qualityRow);
    qualityBlock->setContentsMargins(0, 0, 0, 0);
    qualityBlock->setSpacing(6);
    auto *qualityCaption = new QHBoxLayout;
    qualityCaption->addWidget(caption(qtTrId("image.export.quality")));
    qualityCaption->addStretch(1);
    m_qualityValue = new QLabel(m_qualityRow);
    m_qualityValue->setObjectName(QStringLiteral("value"));
    qualityCaption->addWidget(m_qualityValue);
    qualityBlock->addLayout(qualityCaption);
    m_quality = new QSlider(Qt::Horizontal, m_qualityRow);
    // Steps of 0.05 from 0.2 to 1.0.
    m_quality->setRange(4, 20);
    m_quality->setPageStep(1);
    connect(m_quality, &QSlider::valueChanged, this, [this](int step) { m_model->setQuality(step * ImageExportSheetModel::qualityStep); });
    qualityBlock->addWidget(m_quality);
    column->addWidget(m_qualityRow);

    auto *scaleBlock = new QVBoxLayout;
    scaleBlock->setSpacing(6);
    scaleBlock->addWidget(caption(qtTrId("image.export.scale")));
    QStringList scaleTitles;
    for (int percent : ImageExportSheetModel::scaleOptions)
        scaleTitles.append(qtTrId("image.export.percent").arg(percent));
    scaleBlock->addWidget(segmentRow(m_scales, scaleTitles, 5, [this](int i) { m_model->setScalePercent(ImageExportSheetModel::scaleOptions[size_t(i)]); }));
    column->addLayout(scaleBlock);

    m_overlay = new QCheckBox(qtTrId("image.export.include_overlay"), this);
    connect(m_overlay, &QCheckBox::toggled, m_model, &ImageExportSheetModel::setIncludeOverlay);
    column->addWidget(m_overlay);
    auto *stripBlock = new QVBoxLayout;
    stripBlock->setSpacing(2);
    m_strip = new QCheckBox(qtTrId("image.export.strip_exif"), this);
    connect(m_strip, &QCheckBox::toggled, m_model, &ImageExportSheetModel::setStripMetadata);
    m_stripHint = new QLabel(qtTrId("image.export.strip_exif_hint"), this);
    m_stripHint->setObjectName(QStringLiteral("hint"));
    m_stripHint->setWordWrap(true);
    stripBlock->addWidget(m_strip);
    stripBlock->addWidget(m_stripHint);
    column->addLayout(stripBlock);
    m_hairlines.append(hairline(this));
    column->addWidget(m_hairlines.last());

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("muted"));
    m_error->setWordWrap(true);
    column->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(qtTrId("alert.unsaved.cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_save = new QPushButton(qtTrId("action.save_as"), this);
    m_save->setObjectName(QStringLiteral("saveAs"));
    m_save->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, [this] { m_model->save(this); });
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    connect(m_model, &ImageExportSheetModel::changed, this, &ImageExportSheet::refresh);
    connect(m_model, &ImageExportSheetModel::finished, this, &QDialog::accept);
    applyColours();
    refresh();
}

void ImageExportSheet::refresh()
{
    const ImageExportSheetModel &model = *m_model;
    const QSize size = model.outputPixelSize();
    m_pixelSize->setText(qtTrId("image.export.pixel_size").arg(size.width()).arg(size.height()));
    m_spinner->setVisible(model.isEstimating());
    m_estimate->setVisible(!model.isEstimating() && model.encodedData());
    m_estimate->setText(model.estimateText());
    for (size_t i = 0; i < allImageExportFormats.size(); ++i)
        m_formats[qsizetype(i)]->setChecked(allImageExportFormats[i] == model.selectedFormat());
    for (size_t i = 0; i < ImageExportSheetModel::scaleOptions.size(); ++i)
        m_scales[qsizetype(i)]->setChecked(ImageExportSheetModel::scaleOptions[i] == model.scalePercent());
    m_qualityRow->setVisible(supportsQuality(model.selectedFormat()));
    {
        const QSignalBlocker block(m_quality);
        m_quality->setValue(int(std::round(model.quality() / ImageExportSheetModel::qualityStep)));
    }
    m_qualityValue->setText(qtTrId("image.export.percent").arg(ImageExportSheetModel::qualityPercent(model.quality())));
    m_overlay->setVisible(model.showsOverlaySwitch());
    {
        const QSignalBlocker blockOverlay(m_overlay);
        const QSignalBlocker blockStrip(m_strip);
        m_overlay->setChecked(model.includeOverlay());
        m_strip->setChecked(model.stripMetadata());
    }
    m_error->setVisible(model.estimateError().has_value());
    m_error->setText(model.estimateError().value_or(QString()));
    m_save->setEnabled(model.canSave());
    adjustSize();
}

void ImageExportSheet::applyColours()
{
    m_applyingColours = true;
    const QColor background = SwissPalette::canvas().resolve(this);
    const QColor surface = SwissPalette::surface().resolve(this);
    const QColor raised = SwissPalette::raisedSurface().resolve(this);
    const QColor ink = SwissPalette::ink().resolve(this);
    const QColor muted = SwissPalette::mutedInk().resolve(this);
    const QColor fill = SwissPalette::accentFill().resolve(this);
    const QColor onFill = SwissPalette::onAccent().resolve(this);
    const QColor line = SwissPalette::hairline().resolve(this);
    setStyleSheet(QStringLiteral(
        "QDialog#imageExportSheet { background: %1; }"
        "QLabel { color: %4; }"
        "QLabel#title { font-size: 16pt; font-weight: 600; color: %4; }"
        "QLabel#muted { font-size: 12pt; color: %5; }"
        "QLabel#caption { font-size: 12pt; font-weight: 500; color: %5; }"
        "QLabel#value { font-size: 12pt; font-weight: 600; color: %4; }"
        "QLabel#hint { font-size: 11pt; color: %5; }"
        "QLabel#pill { font-size: 12pt; font-weight: 600; color: %4; background: %2; border-radius: 10px; padding: 4px 9px; }"
        "QWidget#segments { background: %2; border-radius: 8px; }"
        "QWidget#segments QPushButton { font-size: 12pt; color: %5; background: transparent; border: none; border-radius: 6px; padding: 6px 4px; }"
        "QWidget#segments QPushButton:checked { color: %4; font-weight: 600; background: %3; }"
        "QCheckBox { font-size: 12.5pt; font-weight: 500; color: %4; }"
        "QPushButton#saveAs { font-size: 12.5pt; font-weight: 600; color: %7; background: %6; border: none; border-radius: 7px; padding: 6px 14px; }"
        "QPushButton#saveAs:disabled { color: %5; background: %2; }"
        "QPushButton#cancel { font-size: 12.5pt; color: %4; background: %1; border: 1px solid %8; border-radius: 7px; padding: 5px 12px; }"
        "QSlider::groove:horizontal { height: 4px; background: %2; border-radius: 2px; }"
        "QSlider::sub-page:horizontal { background: %6; border-radius: 2px; }"
        "QSlider::handle:horizontal { width: 14px; margin: -6px 0; border-radius: 7px; background: %3; border: 1px solid %8; }"
        "QProgressBar { background: %2; border: none; border-radius: 3px; } QProgressBar::chunk { background: %5; }")
            .arg(rgba(background), rgba(surface), rgba(raised), rgba(ink), rgba(muted), rgba(fill), rgba(onFill), rgba(line)));
    for (QWidget *rule : m_hairlines)
        rule->setStyleSheet(QStringLiteral("background: %1;").arg(rgba(line)));
    m_applyingColours = false;
}

void ImageExportSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        m_model->appeared();
}

void ImageExportSheet::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_model->disappeared();
}

void ImageExportSheet::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applyingColours)
        applyColours();
}

} // namespace tolvane
