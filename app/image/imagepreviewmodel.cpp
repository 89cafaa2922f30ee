/*
 * Drives one image viewer and editor: it decodes a file on the worker pool, holds the resulting
 * bitmaps and edit state on the GUI thread, and mirrors what must be shared into the document
 * session. A load runs from startLoading() through loadImage() and finishLoad() to applyDecoded(),
 * which resets the edit state and installs the session callbacks. Edits take an undo snapshot
 * first, then swap the bitmap or the marks, then update the session's size and unsaved flag.
 * Operations that may change the shown bitmap end in noteDisplayedImage(), which drops results
 * tied to the old one. Work finishing on a worker returns through the event loop and is checked
 * against the current state before it lands.
 */
#include "app/image/imagepreviewmodel.h"

#include "app/image/imagecutoutsessioncache.h"
#include "app/image/imagetextactions.h"
#include "app/image/mosaicpreviews.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/imaging/imageprocessingengine.h"
#include "platform/workerpool.h"
#include "shared-views/textviews/futurereply.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tolvane {

namespace {

// A null bitmap gives 0 x 0, not a default QSize, whose sides are -1; the session and the fitting
// code thus see an empty size when there is no image.
QSize pixelSize(const ImageBitmap &bitmap)
{
    return bitmap ? bitmap->size() : QSize(0, 0);
}

void logFeature(DocumentSession &session, AnalyticsFeature feature)
{
    session.logDocumentEvent(AnalyticsEvent::featureUsed,
        AnalyticsParameters().set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success)).set(AnalyticsParamKey::feature, toRaw(feature)));
}

} // namespace

// Built on the first call and shared from then on. Channels run from 0 to 1. The ids are what
// setSelectedSwatchID() stores and currentSwatch() looks up.
const std::array<SwatchColor, 6> &ImagePreviewModel::swatches()
{
    static const std::array<SwatchColor, 6> table = { {
        { QStringLiteral("red"), 0.93, 0.26, 0.26 },
        { QStringLiteral("amber"), 0.96, 0.62, 0.04 },
        { QStringLiteral("green"), 0.06, 0.72, 0.51 },
        { QStringLiteral("blue"), 0.15, 0.39, 0.92 },
        { QStringLiteral("black"), 0.09, 0.09, 0.11 },
        { QStringLiteral("white"), 0.99, 0.99, 0.99 },
    } };
    return table;
}

// Wires up the signals but loads nothing; decoding waits for viewerAppeared(), setURL() or
// startLoading(). The session is held by a QPointer, so methods that may run after it is gone test
// it first.
ImagePreviewModel::ImagePreviewModel(const QUrl &url, DocumentSession &session, bool isQuickGlimPanel, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_session(&session)
    , m_isQuickGlimPanel(isQuickGlimPanel)
    , m_textActions(new ImageTextActions(*this, this))
{
    connect(&session, &DocumentSession::imageZoomScaleChanged, this, &ImagePreviewModel::zoomDidChange);
    connect(&session, &DocumentSession::editingChanged, this, &ImagePreviewModel::editingDidChange);
    connect(&session, &DocumentSession::imageShowingCutoutChanged, this, &ImagePreviewModel::noteDisplayedImage);
    // Everything the layout reads of the session.
    for (auto signal : { &DocumentSession::imageBackdropModeChanged, &DocumentSession::siblingURLsChanged, &DocumentSession::isReadOnlyInlineChanged,
             &DocumentSession::imageShowFilmstripChanged, &DocumentSession::imageOverlayChanged, &DocumentSession::hasUnsavedChangesChanged,
             &DocumentSession::imageDrawerChanged })
        connect(&session, signal, this, &ImagePreviewModel::changed);
    // Runs after any state change, so edits need not update the promotion flag themselves. The
    // cut-out signal is connected separately as well, because a toggle that leaves the same bitmap
    // shown would not reach changed() through noteDisplayedImage().
    connect(this, &ImagePreviewModel::changed, this, &ImagePreviewModel::updateCutoutPromotionFlag);
    connect(&session, &DocumentSession::imageShowingCutoutChanged, this, &ImagePreviewModel::updateCutoutPromotionFlag);
}

ImagePreviewModel::~ImagePreviewModel()
{
    // Both calls merely ask the runs to stop and do not wait for them, so a worker may still be
    // busy after the model is destroyed.
    m_cutoutStop.request_stop();
    cancelSmartMosaic();
}

// --- Lifecycle

void ImagePreviewModel::setURL(const QUrl &url)
{
    if (url == m_url)
        return;
    m_url = url;
    startLoading();
}

void ImagePreviewModel::viewerAppeared()
{
    // The loading test avoids a second decode when setURL() has already begun one. After a first
    // load that failed there is neither an image nor a running load, so the next appearance tries
    // again.
    if (!m_baseCGImage && !m_loading)
        startLoading();
}

void ImagePreviewModel::viewerDisappeared()
{
    cancelSmartMosaic();
    // The session may already have moved on to another file; its drawer and overlay then belong to
    // that file and must stay.
    if (m_session && m_session->fileURL() == m_url) {
        m_session->closeImageDrawer();
        m_session->clearImageOverlay();
    }
}

void ImagePreviewModel::startLoading()
{
    if (!m_session)
        return;
    // The session keeps this callback and can outlive the model, so the callback holds a QPointer
    // and does nothing once the model is gone.
    const QPointer<ImagePreviewModel> self(this);
    m_session->setOnReloadFromDisk([self] {
        if (self)
            self->loadImage(true);
    });
    loadImage(false);
}

void ImagePreviewModel::setLoading(bool value)
{
    if (m_loading == value)
        return;
    m_loading = value;
    Q_EMIT loadingChanged();
}

void ImagePreviewModel::loadImage(bool isReload)
{
    if (!m_session)
        return;
    // Each load takes a new number, which makes earlier ones stale. If load 1 is still decoding
    // when setURL() starts load 2, the result of load 1 arrives with 1 against a current 2 and is
    // dropped.
    const quint64 generation = ++m_loadGeneration;
    // The edit revision the reload is based on: that of the pending outside change if there is
    // one, else the current one. With 7 recorded here, an edit that moves the session to 8 makes
    // finishLoad() discard the reload.
    const std::optional<quint64> reloadRevision = isReload ? std::optional(m_session->pendingReloadRevision().value_or(m_session->editRevision())) : std::nullopt;
    const QString path = m_url.toLocalFile();
    const QPointer<ImagePreviewModel> self(this);
    setLoading(true);
    notify();

    // The quick preview is for an empty canvas. On a reload, or when an earlier bitmap is still
    // shown, that picture stays up until the full decode lands.
    if (!isReload && !m_baseCGImage && !m_previewBounds.isEmpty()) {
        static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, path, generation, bounds = m_previewBounds] {
            QImage preview = decodeScreenSizedPreview(path, bounds);
            if (preview.isNull())
                return;
            // The worker passes self along without touching it; the model is tested and used on
            // the GUI thread, where it is also destroyed.
            QMetaObject::invokeMethod(qApp, [self, generation, preview = std::move(preview)]() mutable {
                // Drops a preview that lost the race: the viewer is gone, a newer load has begun,
                // or this load has already ended, with a bitmap or with a failure.
                if (!self || generation != self->m_loadGeneration || !self->m_loading || self->m_baseCGImage)
                    return;
                self->m_provisionalImage = std::move(preview);
                Q_EMIT self->provisionalImageChanged();
                self->notify();
            });
        }));
    }

    // The session's open may have started this file's decode already.
    QFuture<ImageDecodeOutcome> decode = isReload ? QFuture<ImageDecodeOutcome>() : m_session->takeImageDecode(m_url);
    // An invalid future means there is no decode to take over. A reload always gets here, since a
    // decode begun when the file was opened could hold the contents from before the change on
    // disk.
    if (!decode.isValid())
        decode = QtConcurrent::run(platform::workerPool(), [path] { return decodeImageForViewer(path); });
    whenFinished(this, decode, [this, generation, isReload, reloadRevision](const QFuture<ImageDecodeOutcome> &finished) {
        ImageDecodeOutcome outcome = finished.result();
        finishLoad(generation, isReload, reloadRevision, std::move(outcome.decoded), outcome.failure);
    });
}

void ImagePreviewModel::finishLoad(quint64 generation, bool isReload, std::optional<quint64> reloadRevision, DecodedImage decoded, std::optional<QString> failure)
{
    // A later load owns the outcome.
    if (generation != m_loadGeneration || !m_session)
        return;
    // Comes after the generation test, so a stale load cannot switch off the loading state of the
    // newer one.
    setLoading(false);
    m_provisionalImage = QImage();
    DocumentSession &session = *m_session;
    // A reload applies only while nothing was edited since it started; an
    // edit meanwhile turned it into the outside-change banner.
    const bool reloadCurrent = !isReload || (session.fileURL() == m_url && session.editRevision() == *reloadRevision);
    // A failed first load is kept as the model's load error. A failed reload goes to the session's
    // error message and leaves the present bitmap in place; if an edit has overtaken it, it ends
    // without a message.
    if (failure || !decoded.bitmap) {
        if (!isReload)
            failLoad(failure.value_or(ImageDecodeError().description()));
        else if (reloadCurrent)
            session.setErrorMessage(failure.value_or(ImageDecodeError().description()));
        notify();
        return;
    }
    if (!reloadCurrent) {
        notify();
        return;
    }
    // Decided before applyDecoded() changes the session. A reload with no pending outside change
    // compares an empty optional with a set one, gets false, and has nothing to accept.
    const bool accepts = isReload && session.pendingReloadRevision() == reloadRevision;
    applyDecoded(isReload, std::move(decoded));
    if (accepts)
        session.acceptExternalChange();
}

// The header shows no facts of a file that did not open: the size read from
// its header, or left by an earlier file, goes.
void ImagePreviewModel::failLoad(const QString &error)
{
    m_loadError = error;
    DocumentSession &session = *m_session;
    // The size shown belongs to the session's current file, so it is cleared only if that is still
    // the file that failed.
    if (session.fileURL() == m_url)
        session.setImagePixelSize(QSize(0, 0));
}

// Starts the file afresh. The order matters: old state goes first, then the new bitmap is set,
// then a cached cut-out is put back over it, and only then do the callbacks, previews and signals
// see the result.
void ImagePreviewModel::applyDecoded(bool isReload, DecodedImage decoded)
{
    DocumentSession &session = *m_session;
    cancelSmartMosaic();
    m_isRunningSmartMosaic = false;
    ImageCutoutSessionCache &cache = ImageCutoutSessionCache::shared();
    if (isReload) {
        // The cached cut-out was made from the contents before the reload. On a first load the
        // entry is kept, so that a cut-out made earlier for this file can return below.
        cache.remove(m_url);
    } else {
        session.setImageZoomScale(1.0);
        m_panOffset = QSizeF(0, 0);
        m_dragPanStart = QSizeF(0, 0);
    }
    session.setImageShowingCutout(false);
    session.setImageIsRunningCutout(false);
    session.closeImageDrawer();
    session.clearImageOverlay();

    m_annotations.clear();
    m_activeAnnotation.reset();
    m_selectedAnnotationID.reset();
    m_dragSession.reset();
    m_baseEdited = false;
    // Snapshots hold bitmaps and marks of the previous contents; undoing into them would bring
    // back a picture that no longer matches the file.
    m_undoStack.clear();
    m_redoStack.clear();
    m_cropRect.reset();
    m_cropDragMode.reset();
    m_pendingTextAnchor.reset();
    m_editingTextAnnotationID.reset();
    m_cutoutCGImage.reset();
    m_pixelatedPreviewCGImage.reset();
    m_blurredPreviewCGImage.reset();
    m_cachedSmartMosaicResult.reset();
    m_hoveredCandidateRect.reset();
    m_hoveredExistingMosaicID.reset();
    m_loadError.reset();

    m_animatedImage = decoded.isAnimated;
    m_baseCGImage = std::move(decoded.bitmap);
    session.setImagePixelSize(pixelSize(m_baseCGImage));

    if (const std::optional<ImageCutoutSessionCache::Entry> entry = cache.entry(m_url)) {
        // Set before the flag: the flag's signal runs noteDisplayedImage(), and displayedImage()
        // would still give the base bitmap if the cut-out were missing. An inactive entry is kept
        // in memory but not shown.
        m_cutoutCGImage = entry->cutoutCGImage;
        session.setImageShowingCutout(entry->isActive);
        // A cut-out on show differs from the file, so it counts as an unsaved change even right
        // after loading. Only the adaptive backdrop gives way to the checkerboard; another chosen
        // mode is kept.
        if (entry->isActive) {
            session.setHasUnsavedChanges(true);
            if (session.imageBackdropMode() == ImageBackdropMode::adaptive)
                session.setImageBackdropMode(ImageBackdropMode::checkerboard);
        }
    }
    // Applies whatever the current backdrop is, and in any letter case, so "logo.SVG" counts. A
    // reload leaves the backdrop as the user has set it since.
    if (!isReload && QFileInfo(m_url.toLocalFile()).suffix().toLower() == u"svg")
        session.setImageBackdropMode(ImageBackdropMode::checkerboard);

    installSessionCallbacks();
    // Outside edit mode the previews are not built here; editingDidChange() makes them when
    // editing starts.
    if (session.isEditing())
        refreshMosaicPreviews();
    noteDisplayedImage();
    notify();
}

// Runs on each applied decode, because the discard callback carries the URL of its file by value
// and would otherwise name the previous one. The other callbacks reach the model through a
// QPointer.
void ImagePreviewModel::installSessionCallbacks()
{
    DocumentSession &session = *m_session;
    const QPointer<ImagePreviewModel> self(this);
    session.setOnExportImage([self] {
        if (self)
            self->prepareExport();
    });
    session.setOnToggleCutout([self] {
        if (self)
            self->toggleCutout();
    });
    session.setOnCopyImagePNG([self] {
        if (self)
            self->copyImageAsPNG();
    });
    session.setSaveHandler([self](const QUrl &destination) {
        // The handler returns no value, so an exception is how it can tell its caller that nothing
        // was written once the viewer is gone.
        if (!self)
            throw TolvaneError(QStringLiteral("error.image_export_failed"));
        self->saveImage(destination);
    });
    // Over the file, not the viewer: discarding may outlive it.
    const QUrl url = m_url;
    session.setOnDiscardChanges([url] { ImageCutoutSessionCache::shared().remove(url); });
    m_textActions->install();
}

// --- View state

void ImagePreviewModel::setHoveringCanvas(bool value)
{
    // Equal values stop here because changed() repaints the view and recomputes the promotion
    // flag. Setters without such a test, like setSelectedTool(), emit on every call.
    if (m_isHoveringCanvas == value)
        return;
    m_isHoveringCanvas = value;
    notify();
}

void ImagePreviewModel::setPanOffset(const QSizeF &value)
{
    if (m_panOffset == value)
        return;
    m_panOffset = value;
    notify();
}

void ImagePreviewModel::setSelectedTool(std::optional<ImageEditTool> tool)
{
    m_selectedTool = tool;
    notify();
}

void ImagePreviewModel::setSelectedSwatchID(const QString &id)
{
    m_selectedSwatchID = id;
    notify();
}

void ImagePreviewModel::setStrokePreset(int preset)
{
    m_strokePreset = preset;
    notify();
}

void ImagePreviewModel::setMosaicStyle(ImageMosaicStyle style)
{
    // Needs no rebuild, unlike a new preset: refreshMosaicPreviews() makes the pixelated and the
    // blurred bitmap together.
    m_mosaicStyle = style;
    notify();
}

void ImagePreviewModel::setMosaicPreset(int preset)
{
    if (m_mosaicPreset == preset)
        return;
    m_mosaicPreset = preset;
    // The rebuild is asynchronous, so the previews of the former preset stay available until the
    // new pair arrives.
    refreshMosaicPreviews();
    notify();
}

int ImagePreviewModel::mosaicStrength() const
{
    return mosaicpreviews::strength(m_mosaicPreset);
}

void ImagePreviewModel::setRunningSmartMosaic(bool value)
{
    if (m_isRunningSmartMosaic == value)
        return;
    m_isRunningSmartMosaic = value;
    notify();
}

void ImagePreviewModel::setHoveredCandidateRect(std::optional<QRectF> value)
{
    if (m_hoveredCandidateRect == value)
        return;
    m_hoveredCandidateRect = value;
    notify();
}

void ImagePreviewModel::setHoveredExistingMosaicID(std::optional<QUuid> value)
{
    if (m_hoveredExistingMosaicID == value)
        return;
    m_hoveredExistingMosaicID = value;
    notify();
}

void ImagePreviewModel::setHoveredAnnotationID(std::optional<QUuid> value)
{
    m_hoveredAnnotationID = value;
    notify();
}

void ImagePreviewModel::setAnnotations(QList<ImageAnnotationItem> annotations)
{
    // Touches neither the undo history nor the session's unsaved flag; both are left to the
    // caller.
    m_annotations = std::move(annotations);
    noteDisplayedImage();
    notify();
}

void ImagePreviewModel::setActiveAnnotation(std::optional<ImageAnnotationItem> annotation)
{
    m_activeAnnotation = std::move(annotation);
    notify();
}

void ImagePreviewModel::setSelectedAnnotationID(std::optional<QUuid> id)
{
    m_selectedAnnotationID = id;
    notify();
}

void ImagePreviewModel::setPendingTextAnchor(std::optional<QPointF> anchor)
{
    m_pendingTextAnchor = anchor;
    notify();
}

void ImagePreviewModel::setCropRect(std::optional<QRectF> rect)
{
    m_cropRect = rect;
    notify();
}

void ImagePreviewModel::dismissExportSheet()
{
    m_exportCompositeImage.reset();
    notify();
}

// --- Derived values

SwatchColor ImagePreviewModel::currentSwatch() const
{
    for (const SwatchColor &swatch : swatches()) {
        if (swatch.id == m_selectedSwatchID)
            return swatch;
    }
    // An id that is not in the table falls back to red. These values repeat the table's first
    // entry and must change along with it.
    return { QStringLiteral("red"), 0.93, 0.26, 0.26 };
}

double ImagePreviewModel::currentStrokeWidth() const
{
    // Presets 0 and 1 give 2.2 and 3.8; any other value gives 6.0. The highlighter is four times
    // as wide, so preset 1 draws at 15.2.
    const double width = m_strokePreset == 0 ? 2.2 : m_strokePreset == 1 ? 3.8 : 6.0;
    return m_selectedTool == ImageEditTool::highlight ? width * 4 : width;
}

ImageBitmap ImagePreviewModel::displayedImage() const
{
    // The flag lives in the session and the bitmap here, so both are tested; a flag without a
    // bitmap falls back to the base.
    if (m_session && m_session->imageShowingCutout() && m_cutoutCGImage)
        return m_cutoutCGImage;
    return m_baseCGImage;
}

QSize ImagePreviewModel::displayedPixelSize() const
{
    return pixelSize(displayedImage());
}

std::optional<ImageAnnotationItem> ImagePreviewModel::selectedAnnotation() const
{
    // The selection is stored as an id, not a position, so it survives changes to the list. An id
    // whose mark is gone yields no selection.
    if (!m_selectedAnnotationID)
        return std::nullopt;
    for (const ImageAnnotationItem &item : m_annotations) {
        if (item.id() == *m_selectedAnnotationID)
            return item;
    }
    return std::nullopt;
}

bool ImagePreviewModel::hasEdits() const
{
    return m_baseEdited || !m_annotations.isEmpty() || (m_session && m_session->imageShowingCutout());
}

QSizeF ImagePreviewModel::fittedDisplaySize(const QSize &pixelSize, const QSizeF &offered, double zoomScale)
{
    const double w = pixelSize.width();
    const double h = pixelSize.height();
    if (w < 1 || !(h > 0) || offered.width() <= fittingMargin || offered.height() <= fittingMargin)
        return { 0, 0 };
    // The tighter side decides, and the cap at 1 keeps small images at their own size. A 2000 x
    // 1000 image offered 1024 x 624 has ratios 0.6 and 0.5, so it fits at 1000 x 500; zoom 2 then
    // gives 2000 x 1000. Zoom is applied after the cap and may exceed the offered space.
    const double k = std::min((offered.height() - fittingMargin) / h, (offered.width() - fittingMargin) / w);
    const double f = std::min(1.0, k);
    return { f * w * zoomScale, f * h * zoomScale };
}

QSizeF ImagePreviewModel::fittedDisplaySize(const QSizeF &offered) const
{
    return fittedDisplaySize(pixelSize(displayedImage()), offered, m_session ? m_session->imageZoomScale() : 1.0);
}

bool ImagePreviewModel::showsAnimation() const
{
    return m_animatedImage && m_session && !m_session->imageOverlay() && !m_session->isEditing() && !m_session->imageShowingCutout()
        && m_annotations.isEmpty();
}

bool ImagePreviewModel::showsSiblingArrows() const
{
    // Needs at least two entries in the sibling list. The arrows go away while editing, whereas
    // the filmstrip stays and follows its own setting.
    return !m_isQuickGlimPanel && m_session && !m_session->isReadOnlyInline() && m_session->siblingURLs().size() > 1 && !m_session->isEditing();
}

bool ImagePreviewModel::showsFilmstrip() const
{
    return !m_isQuickGlimPanel && m_session && !m_session->isReadOnlyInline() && m_session->siblingURLs().size() > 1 && m_session->imageShowFilmstrip();
}

bool ImagePreviewModel::canPan() const
{
    // Without Live Text the canvas pans itself, outside edit mode only.
    return m_session && m_session->imageZoomScale() > panZoomThreshold && !m_session->isEditing();
}

bool ImagePreviewModel::canCancelInteraction() const
{
    // Mirrors the branches of cancelCurrentInteraction(); a new kind of interaction has to be
    // added in both places, or Escape is not taken for it.
    return m_session && m_session->isEditing() && (m_pendingTextAnchor || m_selectedTool == ImageEditTool::crop || m_selectedAnnotationID);
}

bool ImagePreviewModel::canDeleteSelection() const
{
    return m_session && m_session->isEditing() && m_selectedAnnotationID && !m_pendingTextAnchor;
}

bool ImagePreviewModel::canApplyCrop() const
{
    return m_session && m_session->isEditing() && m_selectedTool == ImageEditTool::crop && m_cropRect;
}

// --- History

std::optional<ImageEditSnapshot> ImagePreviewModel::makeSnapshot() const
{
    if (!m_baseCGImage)
        return std::nullopt;
    // Cheap despite holding whole images: an ImageBitmap is a shared pointer to a constant QImage,
    // so the snapshot shares the pixels. This relies on edits replacing bitmaps and not painting
    // into them.
    return ImageEditSnapshot { m_baseCGImage, m_baseEdited, m_cutoutCGImage, m_session && m_session->imageShowingCutout(), m_annotations };
}

// Must run before the edit changes anything, since it records the state as it is now. Without a
// base bitmap it records nothing and leaves the redo history alone.
void ImagePreviewModel::pushUndoSnapshot()
{
    if (m_session && m_session->imageOverlay())
        m_session->clearImageOverlay();
    std::optional<ImageEditSnapshot> snapshot = makeSnapshot();
    if (!snapshot)
        return;
    m_undoStack.append(std::move(*snapshot));
    // With a depth of 25, the 26th push drops the oldest state. undo() and redo() need no such
    // trim, because they move one state from one stack to the other and the total does not grow.
    if (m_undoStack.size() > maxUndoDepth)
        m_undoStack.removeFirst();
    m_redoStack.clear();
    notify();
}

void ImagePreviewModel::undo()
{
    if (!m_baseCGImage || m_undoStack.isEmpty())
        return;
    // The base test above guarantees a value here. The state is appended to the redo stack
    // directly, since pushUndoSnapshot() would clear that very stack.
    std::optional<ImageEditSnapshot> current = makeSnapshot();
    ImageEditSnapshot previous = m_undoStack.takeLast();
    m_redoStack.append(std::move(*current));
    restoreSnapshot(previous);
}

void ImagePreviewModel::redo()
{
    if (!m_baseCGImage || m_redoStack.isEmpty())
        return;
    std::optional<ImageEditSnapshot> current = makeSnapshot();
    ImageEditSnapshot next = m_redoStack.takeLast();
    m_undoStack.append(std::move(*current));
    restoreSnapshot(next);
}

void ImagePreviewModel::restoreSnapshot(const ImageEditSnapshot &snapshot)
{
    DocumentSession &session = *m_session;
    session.clearImageOverlay();
    m_baseCGImage = snapshot.baseCGImage;
    m_baseEdited = snapshot.baseEdited;
    // The cut-out goes in before the flag, so that code reacting to the flag's signal finds the
    // bitmap it refers to.
    m_cutoutCGImage = snapshot.cutout;
    session.setImageShowingCutout(snapshot.showingCutout);
    ImageCutoutSessionCache &cache = ImageCutoutSessionCache::shared();
    // The cache is keyed by file and read again on the next load, so it may hold only cut-outs of
    // the unedited picture. One made from a cropped or rotated base would otherwise appear over
    // the original file.
    if (!snapshot.cutout || snapshot.baseEdited)
        cache.remove(m_url);
    else
        cache.store(snapshot.cutout, snapshot.showingCutout, m_url);
    m_annotations = snapshot.annotations;
    // The selected mark or crop rectangle may not exist in the restored state, so neither is
    // carried over.
    m_selectedAnnotationID.reset();
    m_cropRect.reset();
    m_cropDragMode.reset();
    refreshMosaicPreviews();
    session.setImagePixelSize(pixelSize(m_baseCGImage));
    // hasEdits() reads the base flag, the marks and the session's cut-out flag, all restored
    // above. Undoing the first edit of an untouched file therefore clears the unsaved state.
    session.setHasUnsavedChanges(hasEdits());
    noteDisplayedImage();
    notify();
}

void ImagePreviewModel::rotateRight()
{
    // An open text entry turns with the picture.
    if (m_pendingTextAnchor)
        commitPendingText();
    const ImageBitmap shown = displayedImage();
    if (!shown || !m_session)
        return;
    // Renders before any state changes: if the composite or the rotation fails, the picture and
    // both histories stay as they were.
    const QImage composite = ImageProcessingEngine::renderComposite(*shown, m_annotations);
    if (composite.isNull())
        return;
    ImageBitmap rotated = makeImageBitmap(ImageProcessingEngine::rotateClockwise90(composite));
    if (!rotated)
        return;
    pushUndoSnapshot();
    DocumentSession &session = *m_session;
    m_baseEdited = true;
    m_baseCGImage = std::move(rotated);
    // The cut-out, if shown, is already drawn into the rotated base; the separate bitmap still has
    // the old orientation. A 4000 x 3000 image is now 3000 x 4000, so crop and detection
    // rectangles go too.
    m_cutoutCGImage.reset();
    ImageCutoutSessionCache::shared().remove(m_url);
    session.setImageShowingCutout(false);
    m_annotations.clear();
    m_selectedAnnotationID.reset();
    m_cropRect.reset();
    m_cachedSmartMosaicResult.reset();
    m_hoveredCandidateRect.reset();
    m_hoveredExistingMosaicID.reset();
    refreshMosaicPreviews();
    session.setImagePixelSize(pixelSize(m_baseCGImage));
    session.setHasUnsavedChanges(true);
    session.setAnalyticsLastFeature(AnalyticsFeature::rotate);
    logFeature(session, AnalyticsFeature::rotate);
    noteDisplayedImage();
    notify();
}

// Performs the same swap as rotateRight() for a bitmap the caller has rendered. Marks and cut-out
// are dropped here, so whatever should remain visible must already be drawn into it. A null bitmap
// changes nothing.
void ImagePreviewModel::replaceBaseImage(ImageBitmap image)
{
    if (!image || !m_session)
        return;
    DocumentSession &session = *m_session;
    m_baseEdited = true;
    m_baseCGImage = std::move(image);
    m_cutoutCGImage.reset();
    ImageCutoutSessionCache::shared().remove(m_url);
    session.setImageShowingCutout(false);
    m_annotations.clear();
    m_selectedAnnotationID.reset();
    m_cropRect.reset();
    m_cropDragMode.reset();
    m_cachedSmartMosaicResult.reset();
    m_hoveredCandidateRect.reset();
    m_hoveredExistingMosaicID.reset();
    refreshMosaicPreviews();
    if (session.imagePixelSize() != pixelSize(m_baseCGImage))
        session.setImagePixelSize(pixelSize(m_baseCGImage));
    session.setHasUnsavedChanges(true);
    noteDisplayedImage();
    notify();
}

void ImagePreviewModel::deleteSelectedAnnotation()
{
    if (!m_selectedAnnotationID || !m_session)
        return;
    const auto found = std::find_if(m_annotations.cbegin(), m_annotations.cend(), [this](const ImageAnnotationItem &item) { return item.id() == *m_selectedAnnotationID; });
    if (found == m_annotations.cend())
        return;
    // An index stays meaningful across the snapshot, which shares the list's storage and makes the
    // removal detach into a new copy. A selection whose mark is missing has already returned,
    // leaving no empty undo step.
    const qsizetype index = found - m_annotations.cbegin();
    pushUndoSnapshot();
    m_annotations.removeAt(index);
    m_selectedAnnotationID.reset();
    m_session->setHasUnsavedChanges(hasEdits());
    notify();
}

// --- Commands

void ImagePreviewModel::cancelCurrentInteraction()
{
    // One call undoes one level: with a text entry open over a selected mark, the first call
    // closes the entry and the next one deselects.
    if (m_pendingTextAnchor) {
        m_pendingTextAnchor.reset();
        m_pendingTextValue.clear();
        m_editingTextAnnotationID.reset();
        // Recomputed from what remains, so dropping a text entry on an otherwise untouched file
        // leaves no unsaved changes.
        if (m_session)
            m_session->setHasUnsavedChanges(hasEdits());
    } else if (m_selectedTool == ImageEditTool::crop) {
        m_cropRect.reset();
        m_cropDragMode.reset();
        m_selectedTool.reset();
    } else if (m_selectedAnnotationID) {
        m_selectedAnnotationID.reset();
    }
    notify();
}

void ImagePreviewModel::applyCrop()
{
    if (applyCropHandler)
        applyCropHandler(*this);
}

void ImagePreviewModel::commitPendingText()
{
    // An installed handler takes over completely, including closing the entry and notifying.
    // Without one, the entry closes and its text is discarded.
    if (commitPendingTextHandler) {
        commitPendingTextHandler(*this);
        return;
    }
    m_pendingTextAnchor.reset();
    m_pendingTextValue.clear();
    m_editingTextAnnotationID.reset();
    notify();
}

void ImagePreviewModel::prepareExport()
{
    // Turns open text into a mark first, if the handler does so, because the composite is drawn
    // from the committed marks.
    if (m_pendingTextAnchor)
        commitPendingText();
    const ImageBitmap shown = displayedImage();
    if (shown) {
        if (m_annotations.isEmpty()) {
            // With no marks there is nothing to draw, so the export shares the shown bitmap and
            // skips rendering.
            m_exportCompositeImage = shown;
            notify();
            return;
        }
        if (ImageBitmap composite = makeImageBitmap(ImageProcessingEngine::renderComposite(*shown, m_annotations))) {
            m_exportCompositeImage = std::move(composite);
            notify();
            return;
        }
    }
    // Reached both when there is no image and when the composite could not be made.
    if (m_session)
        m_session->setErrorMessage(localizedString("error.image_export_failed"));
}

void ImagePreviewModel::copyDrawerText(const QString &text)
{
    if (!m_session)
        return;
    DocumentSession &session = *m_session;
    const AnalyticsFeature feature = session.imageDrawerShowingTranslation() ? AnalyticsFeature::imageTranslate : AnalyticsFeature::ocr;
    // Builds a fresh set for each event, so the failure keys appended below do not reach the
    // others. A copy logs "started" and then either "success" or "failed", with the feature read
    // once so that both events agree.
    auto output = [&](AnalyticsResult result) {
        return AnalyticsParameters()
            .set(AnalyticsParamKey::result, toRaw(result))
            .set(AnalyticsParamKey::feature, toRaw(feature))
            .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::copy))
            .set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::plain));
    };
    session.logDocumentEvent(AnalyticsEvent::documentOutput, output(AnalyticsResult::started));
    if (session.copyToPasteboard(text, false)) {
        session.logDocumentEvent(AnalyticsEvent::documentOutput, output(AnalyticsResult::success));
        return;
    }
    session.logDocumentEvent(AnalyticsEvent::documentOutput,
        output(AnalyticsResult::failed)
            .set(AnalyticsParamKey::failureStage, QStringLiteral("copy"))
            .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other)));
}

void ImagePreviewModel::closeDrawer()
{
    if (m_session)
        m_session->closeImageDrawer();
}

// Opening another file replaces this viewer, its filmstrip and its arrows, whose
// click may still be running: the open waits for the event loop.
void ImagePreviewModel::openFilmstripImage(const QUrl &url)
{
    if (!m_session)
        return;
    const QPointer<DocumentSession> session = m_session;
    // The session is the context object and the lambda does not capture this, so the call still
    // runs if the viewer is destroyed before the event loop gets to it.
    QMetaObject::invokeMethod(
        session.data(),
        [session, url] {
            // The question is asked when the queued call runs, so it reflects the changes at that
            // moment. If the user declines, the file is neither opened nor added to the recent
            // list.
            if (!session || !session->confirmDiscardingChanges())
                return;
            const AnalyticsSurface surface = session->isReadOnlyInline() ? AnalyticsSurface::inline_ : session->analyticsSurface();
            session->open(url, session->analyticsSource(), surface);
            AppPreferences::shared().addRecentFile(url);
        },
        Qt::QueuedConnection);
}

void ImagePreviewModel::showSibling(int offset)
{
    if (!m_session)
        return;
    // Captures the session and not this, for the same reason as openFilmstripImage().
    const QPointer<DocumentSession> session = m_session;
    QMetaObject::invokeMethod(
        session.data(),
        [session, offset] {
            if (session)
                session->showSibling(offset);
        },
        Qt::QueuedConnection);
}

void ImagePreviewModel::refreshMosaicPreviews()
{
    const ImageBitmap shown = displayedImage();
    if (!shown) {
        m_pixelatedPreviewCGImage.reset();
        m_blurredPreviewCGImage.reset();
        notify();
        return;
    }
    const int preset = m_mosaicPreset;
    const int strength = mosaicStrength();
    // Copied on the GUI thread, so a later setMosaicPreviewMaker() cannot alter the function while
    // a worker runs it.
    MosaicPreviewMaker maker = m_mosaicPreviewMaker;
    if (!maker)
        maker = [](const ImageBitmap &image, int preset) { return mosaicpreviews::make(image, mosaicpreviews::strength(preset)); };
    const QPointer<ImagePreviewModel> self(this);
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, shown, preset, strength, maker = std::move(maker)] {
        std::pair<ImageBitmap, ImageBitmap> previews = maker(shown, preset);
        QMetaObject::invokeMethod(qApp, [self, shown, strength, previews = std::move(previews)]() mutable {
            // Runs may finish in any order. Going quickly from preset 0 to 1 to 2 starts two
            // rebuilds, and the result for 1 fails the strength test even if it arrives last.
            // Comparing bitmap pointers likewise drops previews of a replaced image.
            if (!self || self->displayedImage() != shown || self->mosaicStrength() != strength)
                return;
            self->m_pixelatedPreviewCGImage = std::move(previews.first);
            self->m_blurredPreviewCGImage = std::move(previews.second);
            self->notify();
        });
    }));
}

// --- Reactions

void ImagePreviewModel::cancelSmartMosaic()
{
    // Requests the stop and leaves the task in place; asking again has no further effect, so the
    // several callers need not coordinate.
    if (m_smartMosaicTask)
        m_smartMosaicTask->request_stop();
}

void ImagePreviewModel::noteDisplayedImage()
{
    const ImageBitmap shown = displayedImage();
    // Compares by identity, not by pixels. The weak pointer does not keep the old bitmap alive,
    // and once that bitmap is freed it locks to null, so a new one at the same address is not
    // mistaken for it.
    if (m_lastDisplayed.lock() == shown)
        return;
    // Stored before anything is emitted, so a slot that leads back here finds no difference and
    // returns at once.
    m_lastDisplayed = shown;
    cancelSmartMosaic();
    m_isRunningSmartMosaic = false;
    m_cachedSmartMosaicResult.reset();
    m_hoveredCandidateRect.reset();
    m_hoveredExistingMosaicID.reset();
    if (m_session)
        m_session->clearImageOverlay();
    Q_EMIT displayedImageChanged();
    notify();
}

void ImagePreviewModel::zoomDidChange()
{
    // The complement of the zoom test in canPan(): at 1.01 the offset is reset, at 1.02 it is
    // kept. Without the reset, an image could stay off centre with no way to drag it back.
    if (m_session && m_session->imageZoomScale() <= panZoomThreshold) {
        m_panOffset = QSizeF(0, 0);
        m_dragPanStart = QSizeF(0, 0);
    }
    notify();
}

void ImagePreviewModel::editingDidChange()
{
    if (!m_session)
        return;
    if (m_session->isEditing()) {
        refreshMosaicPreviews();
    } else {
        // Open text is committed when editing ends, while an unapplied crop rectangle is dropped.
        // The crop tool is deselected with it; other tools stay chosen for the next time.
        if (m_pendingTextAnchor)
            commitPendingText();
        m_cropRect.reset();
        m_selectedAnnotationID.reset();
        m_hoveredAnnotationID.reset();
        if (m_selectedTool == ImageEditTool::crop)
            m_selectedTool.reset();
    }
    notify();
}

} // namespace tolvane
