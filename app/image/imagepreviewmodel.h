#pragma once

#include "app/image/imagedecoding.h"
#include "app/image/imageedittool.h"
#include "app/image/imageviewertypes.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsvalues.h"
#include "core/imaging/imageannotationitem.h"
#include "core/imaging/imageexportformat.h"
#include "core/imaging/smartmosaicregion.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;
namespace platform {
class Pasteboard;
}
class ImageTextActions;

// The image viewer and editor of one file, without widgets: the decoded
// bitmaps, the marks, the tool and its options, drag state, the undo history,
// the crop rectangle and the inline text entry, with every operation on them.
// What must outlive the viewer lives in the document session, which this
// model reads and writes but does not own. ImagePreviewView shows it.
//
// Decoding runs on the worker pool; everything else, GUI thread only.
class ImagePreviewModel : public QObject
{
    Q_OBJECT

public:
    // Makes the pixelated and blurred whole-image previews of a bitmap at a
    // mosaic preset; either may be null. Runs on the worker pool.
    using MosaicPreviewMaker = std::function<std::pair<ImageBitmap, ImageBitmap>(const ImageBitmap &, int mosaicPreset)>;

    static constexpr int maxUndoDepth = 25;
    // At or below this zoom the image is centred and does not pan.
    static constexpr double panZoomThreshold = 1.01;
    // Subtracted from the offered width and height when fitting.
    static constexpr double fittingMargin = 24;

    static const std::array<SwatchColor, 6> &swatches();

    ImagePreviewModel(const QUrl &url, DocumentSession &session, bool isQuickGlimPanel, QObject *parent = nullptr);
    ~ImagePreviewModel() override;

    // --- Inputs

    const QUrl &url() const { return m_url; }
    DocumentSession &session() const { return *m_session; }
    bool isQuickGlimPanel() const { return m_isQuickGlimPanel; }
    // A new file for the same viewer: loads it.
    void setURL(const QUrl &url);

    // --- Lifecycle

    // The viewer came on screen: loads unless an image is already there.
    void viewerAppeared();
    // The viewer left the screen.
    void viewerDisappeared();
    // Installs the reload callback on the session and starts a fresh load.
    void startLoading();
    // Starts decoding url; the state changes when the decode lands, unless a
    // later load started meanwhile. A reload keeps zoom and pan, and accepts
    // the outside change on the session once it applies.
    void loadImage(bool isReload);
    // A decode is running.
    bool isLoading() const { return m_loading; }
    // The device size a quick first decode of a large JPEG must cover; empty: none.
    void setPreviewBounds(const QSize &bounds) { m_previewBounds = bounds; }
    // The quick screen-sized decode of a large JPEG, shown until the full
    // decode lands; null otherwise. Never part of the edit state.
    const QImage &provisionalImage() const { return m_provisionalImage; }

    // --- View state (in declaration order)

    const ImageBitmap &baseCGImage() const { return m_baseCGImage; }
    const ImageBitmap &cutoutCGImage() const { return m_cutoutCGImage; }
    const ImageBitmap &pixelatedPreviewCGImage() const { return m_pixelatedPreviewCGImage; }
    const ImageBitmap &blurredPreviewCGImage() const { return m_blurredPreviewCGImage; }
    // The file, for playing, when it has several frames.
    bool animatedImage() const { return m_animatedImage; }
    bool isHoveringCanvas() const { return m_isHoveringCanvas; }
    void setHoveringCanvas(bool value);
    const QSizeF &panOffset() const { return m_panOffset; }
    void setPanOffset(const QSizeF &value);
    const QSizeF &dragPanStart() const { return m_dragPanStart; }
    void setDragPanStart(const QSizeF &value) { m_dragPanStart = value; }
    const std::optional<double> &pinchStartZoom() const { return m_pinchStartZoom; }
    void setPinchStartZoom(std::optional<double> value) { m_pinchStartZoom = value; }
    const std::optional<ImageEditTool> &selectedTool() const { return m_selectedTool; }
    void setSelectedTool(std::optional<ImageEditTool> tool);
    const QString &selectedSwatchID() const { return m_selectedSwatchID; }
    void setSelectedSwatchID(const QString &id);
    int strokePreset() const { return m_strokePreset; }
    void setStrokePreset(int preset);
    ImageMosaicStyle mosaicStyle() const { return m_mosaicStyle; }
    void setMosaicStyle(ImageMosaicStyle style);
    int mosaicPreset() const { return m_mosaicPreset; }
    // Rebuilds the mosaic previews when it changes.
    void setMosaicPreset(int preset);
    // 14, 26 or 38 for the current preset.
    int mosaicStrength() const;
    bool isRunningSmartMosaic() const { return m_isRunningSmartMosaic; }
    void setRunningSmartMosaic(bool value);
    // The running detection; cancelled when the shown bitmap changes.
    const std::optional<std::stop_source> &smartMosaicTask() const { return m_smartMosaicTask; }
    void setSmartMosaicTask(std::optional<std::stop_source> task) { m_smartMosaicTask = std::move(task); }
    const std::optional<SmartMosaicResult> &cachedSmartMosaicResult() const { return m_cachedSmartMosaicResult; }
    void setCachedSmartMosaicResult(std::optional<SmartMosaicResult> value) { m_cachedSmartMosaicResult = std::move(value); }
    const std::optional<QRectF> &hoveredCandidateRect() const { return m_hoveredCandidateRect; }
    void setHoveredCandidateRect(std::optional<QRectF> value);
    const std::optional<QUuid> &hoveredExistingMosaicID() const { return m_hoveredExistingMosaicID; }
    void setHoveredExistingMosaicID(std::optional<QUuid> value);
    const std::optional<QUuid> &hoveredAnnotationID() const { return m_hoveredAnnotationID; }
    void setHoveredAnnotationID(std::optional<QUuid> value);
    const QList<ImageAnnotationItem> &annotations() const { return m_annotations; }
    // Replaces the committed marks; callers push their undo snapshot first.
    void setAnnotations(QList<ImageAnnotationItem> annotations);
    const std::optional<ImageAnnotationItem> &activeAnnotation() const { return m_activeAnnotation; }
    void setActiveAnnotation(std::optional<ImageAnnotationItem> annotation);
    const std::optional<QUuid> &selectedAnnotationID() const { return m_selectedAnnotationID; }
    void setSelectedAnnotationID(std::optional<QUuid> id);
    const std::optional<CanvasDragSession> &dragSession() const { return m_dragSession; }
    void setDragSession(std::optional<CanvasDragSession> value) { m_dragSession = std::move(value); }
    bool dragDidPushUndo() const { return m_dragDidPushUndo; }
    void setDragDidPushUndo(bool value) { m_dragDidPushUndo = value; }
    bool baseEdited() const { return m_baseEdited; }
    const QList<ImageEditSnapshot> &undoStack() const { return m_undoStack; }
    const QList<ImageEditSnapshot> &redoStack() const { return m_redoStack; }
    const std::optional<QPointF> &pendingTextAnchor() const { return m_pendingTextAnchor; }
    void setPendingTextAnchor(std::optional<QPointF> anchor);
    const QString &pendingTextValue() const { return m_pendingTextValue; }
    void setPendingTextValue(const QString &value) { m_pendingTextValue = value; }
    const std::optional<QUuid> &editingTextAnnotationID() const { return m_editingTextAnnotationID; }
    void setEditingTextAnnotationID(std::optional<QUuid> id) { m_editingTextAnnotationID = id; }
    const std::optional<QRectF> &cropRect() const { return m_cropRect; }
    void setCropRect(std::optional<QRectF> rect);
    const std::optional<CropDragMode> &cropDragMode() const { return m_cropDragMode; }
    void setCropDragMode(std::optional<CropDragMode> mode) { m_cropDragMode = std::move(mode); }
    // The composite the export sheet shows; the sheet is up while it is set.
    const ImageBitmap &exportCompositeImage() const { return m_exportCompositeImage; }
    // The sheet was dismissed.
    void dismissExportSheet();
    const std::optional<QString> &loadError() const { return m_loadError; }

    // --- Derived values

    SwatchColor currentSwatch() const;
    double currentStrokeWidth() const;
    // The cut-out while it is shown, else the base bitmap.
    ImageBitmap displayedImage() const;
    // Its pixel size; empty without an image.
    QSize displayedPixelSize() const;
    std::optional<ImageAnnotationItem> selectedAnnotation() const;
    // A crop or rotation replaced the loaded bitmap, or marks exist, or the cut-out shows.
    bool hasEdits() const;
    // The image fitted into offered (never enlarged), times the session's zoom.
    QSizeF fittedDisplaySize(const QSizeF &offered) const;
    static QSizeF fittedDisplaySize(const QSize &pixelSize, const QSizeF &offered, double zoomScale);
    // Conditions of the layout.
    bool showsAnimation() const;
    bool showsSiblingArrows() const;
    bool showsFilmstrip() const;
    bool canPan() const;
    bool canUndo() const { return !m_undoStack.isEmpty() && !m_pendingTextAnchor; }
    bool canRedo() const { return !m_redoStack.isEmpty() && !m_pendingTextAnchor; }
    // When the Escape, Delete and Return commands take their key.
    bool canCancelInteraction() const;
    bool canDeleteSelection() const;
    bool canApplyCrop() const;

    // --- History

    std::optional<ImageEditSnapshot> makeSnapshot() const;
    // Records the current state before an edit; the redo history goes.
    void pushUndoSnapshot();
    void undo();
    void redo();
    // A quarter turn clockwise of what is shown, marks burnt in.
    void rotateRight();
    void deleteSelectedAnnotation();
    // Makes an edited bitmap (a crop) the new base: the cut-out, marks, selection
    // and crop state go. Callers push their undo snapshot first.
    void replaceBaseImage(ImageBitmap image);

    // --- Commands

    // Escape: drops an open text entry, else leaves the crop tool, else deselects.
    void cancelCurrentInteraction();
    // Return with a crop rectangle; the crop itself comes with the crop tool.
    std::function<void(ImagePreviewModel &)> applyCropHandler;
    void applyCrop();
    // Closes an open text entry; committing its text comes with the text tool.
    std::function<void(ImagePreviewModel &)> commitPendingTextHandler;
    void commitPendingText();
    // Renders the composite for the export sheet, or reports the failure.
    void prepareExport();
    void copyDrawerText(const QString &text);
    // Text recognition and image translation (the session's commands).
    ImageTextActions &textActions() const { return *m_textActions; }
    void closeDrawer();
    // Opens another file of the folder, after asking about unsaved changes,
    // from the event loop: the open replaces this viewer.
    void openFilmstripImage(const QUrl &url);
    // The sibling arrows: -1 previous, +1 next; from the event loop, as above.
    void showSibling(int offset);

    // --- Cut-out (imagecutout.cpp)

    // How one cut-out run ended, off the GUI thread.
    struct CutoutOutcome
    {
        enum class Kind { cutout, noSubject, renderingFailed, failed };
        Kind kind = Kind::failed;
        ImageBitmap image;
        QString error;
    };
    // Makes the cut-out of a base bitmap; the default masks it with the platform's
    // segmentation. Both throw CancellationError once stop is requested.
    using CutoutMaker = std::function<CutoutOutcome(const ImageBitmap &, std::stop_token)>;
    static CutoutOutcome generateCutoutImage(const ImageBitmap &source, std::stop_token stop);
    void setCutoutMaker(CutoutMaker maker) { m_cutoutMaker = std::move(maker); }
    // Shows, hides or computes the cut-out; installed as the session's toggle.
    void toggleCutout();
    // The shown cut-out is the only change, and the cache holds it as active.
    bool cutoutIsSoleCachedChange() const;

    // --- Output (imageoutput.cpp)

    // Copies the composite as PNG, off the GUI thread; installed on the session.
    void copyImageAsPNG();
    // Where copies go; the desktop's clipboard unless a test sets another (borrowed).
    void setPasteboard(platform::Pasteboard *pasteboard) { m_pasteboard = pasteboard; }
    // The session's save handler: writes the composite by the destination's
    // extension and makes it the new unedited image. Throws TolvaneError.
    void saveImage(const QUrl &destination);
    static ImageExportFormat saveFormat(const QUrl &destination, bool showingCutout);

    // --- Usage events (imageusage.cpp)

    // One usage event with the document's context; never fails.
    void reportUsage(AnalyticsEvent event, AnalyticsResult result, std::optional<AnalyticsFeature> feature, const AnalyticsParameters &extra = {});

    // Rebuilds the whole-image mosaic previews through the maker, off the GUI
    // thread; a result lands only while the shown bitmap and the strength it
    // was made for still hold.
    void refreshMosaicPreviews();
    // Replaces the engine's previews (mosaicpreviews::make) for tests.
    void setMosaicPreviewMaker(MosaicPreviewMaker maker) { m_mosaicPreviewMaker = std::move(maker); }

Q_SIGNALS:
    // Any part of the state changed; the view repaints from the model.
    void changed();
    // The bitmap object shown changed (by identity).
    void displayedImageChanged();
    void loadingChanged();
    // The provisional first decode arrived.
    void provisionalImageChanged();

private:
    void finishLoad(quint64 generation, bool isReload, std::optional<quint64> reloadRevision, DecodedImage decoded, std::optional<QString> failure);
    void applyDecoded(bool isReload, DecodedImage decoded);
    void failLoad(const QString &error);
    void installSessionCallbacks();
    void restoreSnapshot(const ImageEditSnapshot &snapshot);
    void cancelSmartMosaic();
    // The reactions to a new bitmap on show; called after every operation that may replace it.
    void noteDisplayedImage();
    void editingDidChange();
    void zoomDidChange();
    void setLoading(bool value);
    void notify() { Q_EMIT changed(); }
    void finishCutout(const ImageBitmap &cutout, const QUuid &token, const ImageBitmap &source);
    void finishCutoutWithoutSubject(const QUuid &token, const ImageBitmap &source);
    void failCutout(const QString &error, const QUuid &token, const ImageBitmap &source);
    void failCutoutRendering(const QUuid &token);
    void showCutoutBackdrop();
    void finishPNGCopy(const QByteArray &png, const QUuid &token, std::optional<AnalyticsFeature> feature);
    void failPNGCopy(const QString &error, const QUuid &token, std::optional<AnalyticsFeature> feature);
    // Keeps the session's promotion flag in step with the edit state.
    void updateCutoutPromotionFlag();

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    const bool m_isQuickGlimPanel;

    ImageBitmap m_baseCGImage;
    ImageBitmap m_cutoutCGImage;
    ImageBitmap m_pixelatedPreviewCGImage;
    ImageBitmap m_blurredPreviewCGImage;
    bool m_animatedImage = false;
    bool m_isHoveringCanvas = false;
    QSizeF m_panOffset { 0, 0 };
    QSizeF m_dragPanStart { 0, 0 };
    std::optional<double> m_pinchStartZoom;
    std::optional<ImageEditTool> m_selectedTool = ImageEditTool::arrow;
    QString m_selectedSwatchID = QStringLiteral("red");
    int m_strokePreset = 1;
    ImageMosaicStyle m_mosaicStyle = ImageMosaicStyle::pixelate;
    int m_mosaicPreset = 1;
    bool m_isRunningSmartMosaic = false;
    std::optional<std::stop_source> m_smartMosaicTask;
    std::optional<SmartMosaicResult> m_cachedSmartMosaicResult;
    std::optional<QRectF> m_hoveredCandidateRect;
    std::optional<QUuid> m_hoveredExistingMosaicID;
    std::optional<QUuid> m_hoveredAnnotationID;
    QList<ImageAnnotationItem> m_annotations;
    std::optional<ImageAnnotationItem> m_activeAnnotation;
    std::optional<QUuid> m_selectedAnnotationID;
    std::optional<CanvasDragSession> m_dragSession;
    bool m_dragDidPushUndo = false;
    bool m_baseEdited = false;
    QList<ImageEditSnapshot> m_undoStack;
    QList<ImageEditSnapshot> m_redoStack;
    std::optional<QPointF> m_pendingTextAnchor;
    QString m_pendingTextValue;
    std::optional<QUuid> m_editingTextAnnotationID;
    std::optional<QRectF> m_cropRect;
    std::optional<CropDragMode> m_cropDragMode;
    ImageBitmap m_exportCompositeImage;
    std::optional<QString> m_loadError;

    // Loading: a load applies only while its generation is the newest.
    quint64 m_loadGeneration = 0;
    bool m_loading = false;
    QSize m_previewBounds;
    QImage m_provisionalImage;
    // What noteDisplayedImage() last saw.
    std::weak_ptr<const QImage> m_lastDisplayed;
    MosaicPreviewMaker m_mosaicPreviewMaker;
    CutoutMaker m_cutoutMaker;
    // Stopped when the viewer goes; a run that outlives it changes nothing.
    std::stop_source m_cutoutStop;
    platform::Pasteboard *m_pasteboard = nullptr;
    ImageTextActions *m_textActions;
};

} // namespace tolvane
