#pragma once

#include "app/audio/mediaplayback.h"
#include "app/image/imagedecoding.h"
#include "shared-views/chrome/editcommandhandler.h"
#include "shared-views/chrome/readingcanvastheme.h"
#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/overlaytranslationblock.h"
#include "app/session/documentwritemode.h"
#include "app/session/imagebackdropmode.h"
#include "app/session/previewrequest.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsservice.h"
#include "app/analytics/analyticsvalues.h"
#include "app/textviews/textpreviewstate.h"
#include "app/video/videoframeaction.h"
#include "app/web/htmldocument.h"
#include "core/files/fileinfosummary.h"
#include "core/files/filewatcher.h"
#include "core/files/previewdirectory.h"
#include "core/files/textpathlink.h"
#include "core/inspectors/archiveinspector.h"
#include "core/markdown/markdownexportformat.h"
#include "platform/pasteboard/pasteboard.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/textformat.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QKeyEvent;

namespace tolvane {

class PDFPreviewState;
class PresentationState;

// How an open reports itself.
struct DocumentOpenOptions
{
    // Report the open through the quick panel's debounced event.
    bool defersOpenedEvent = false;
    // Report no open event at all.
    bool suppressesOpenedEvent = false;
};

// The model of one document view: a preview window, the quick panel or an
// inline preview. It holds the identity of the open file and its load
// tokens, watches the file, keeps the edit and unsaved state, the status and
// error lines, the per-kind viewer states and the callbacks the active viewer
// installs. Views read it and write it; nothing else holds that state.
//
// Observed fields have a getter, a setter and a NOTIFY signal "<name>Changed"
// that fires only when the value changes (objects by identity); callback
// slots notify on every assignment; plain fields notify nobody.
//
// Hooks for the saving operations: hasUnsavedChanges() with its effects,
// editRevision() and advanceEditRevision() (a successful write moves it on),
// fileWatcher().stop() around a write and startWatching() after it,
// loadSiblings() and refreshFileInfo().
//
// GUI thread only. Nothing here waits on file content.
class DocumentSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl fileURL READ fileURL NOTIFY fileURLChanged)
    Q_PROPERTY(QUuid loadToken READ loadToken NOTIFY loadTokenChanged)
    Q_PROPERTY(QUuid externalReloadToken READ externalReloadToken NOTIFY externalReloadTokenChanged)
    Q_PROPERTY(bool isReadOnlyInline READ isReadOnlyInline WRITE setReadOnlyInline NOTIFY isReadOnlyInlineChanged)
    Q_PROPERTY(bool isEditing READ isEditing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges WRITE setHasUnsavedChanges NOTIFY hasUnsavedChangesChanged)

public:
    enum class ExternalChange {
        modifiedOnDisk,
        deletedOnDisk,
    };

    // Content of the recognised-text drawer and the translator that translates it.
    struct ImageDrawer
    {
        QString text;
        std::shared_ptr<OverlayBatchTranslator> translator;
        friend bool operator==(const ImageDrawer &, const ImageDrawer &) = default;
    };

    using OpenOptions = DocumentOpenOptions;

    // An empty session; every event goes to analytics.
    explicit DocumentSession(AnalyticsService &analytics = AnalyticsService::shared(), QObject *parent = nullptr);
    // A session that opens url at once.
    explicit DocumentSession(const QUrl &url, AnalyticsService &analytics = AnalyticsService::shared(), QObject *parent = nullptr);
    ~DocumentSession() override;

    // --- Operations

    // Opens a file: probes read permission, then either loads it (summary,
    // watcher, per-kind state), records a refusal (accessDeniedFolder), or,
    // for a missing file, keeps the previous document and sets errorMessage.
    // Never throws; the outcome is in the fields.
    void open(const QUrl &url, AnalyticsPreviewSource source, AnalyticsSurface surface, OpenOptions options = {});
    // Opens url again with the session's own source and surface.
    void reopen(const QUrl &url);
    // The folder-permission view's retry.
    void retryOpen(AnalyticsRetryKind kind);
    // Tears the current document down and issues a new load token. Owners
    // call it before they let the session go.
    void resetState();
    void startWatching();
    void configureMedia(const QUrl &url);
    void loadSiblings(const QUrl &url);

    // A report of the watcher installed for watchedURL.
    void handleFileEvent(FileChangeEvent event, const QUrl &watchedURL);
    // Reloads the open file after an outside change; failures go to errorMessage.
    void reloadFromDisk();
    // The banner's Keep: dismisses a recorded modification, keeps the edits.
    void keepLocalVersion();
    // The shown content now equals the file on disk.
    void acceptExternalChange();

    // A transient status line that clears itself after statusDuration unless
    // something else replaced it meanwhile.
    void showStatus(const QString &message);
    static constexpr int statusDurationMs = 2500;
    void closeImageDrawer();
    void clearImageOverlay();

    // --- Saving and writing (documentsaving.cpp)

    // Asks Save, Discard or Cancel when there are unsaved changes; true when
    // the caller may leave the document (nothing unsaved, saved, or discarded).
    // False while a write goes on. When Save was answered and the write goes
    // on after the call, afterWrite runs once it ended written, from the event
    // loop (where the caller may try to leave again).
    bool confirmDiscardingChanges(std::function<void()> afterWrite = {});
    // True when the document is saved or had nothing to save. A file changed or
    // deleted on disk, or an image that cannot be written in place, goes to saveAs().
    bool save();
    // True when the document was written where the user chose.
    bool saveAs();
    bool requiresSaveAs() const;
    bool savesCutoutAsPNG() const;
    // Runs the save handler for target with the watcher stopped around it;
    // startedLogged: the caller already logged the "started" event. False
    // also while a write the handler deferred goes on.
    bool write(const QUrl &target, DocumentWriteMode mode, AnalyticsOutputFormat format, bool startedLogged);
    // The end of a deferred write, called once on the GUI thread: the
    // handler's failure (UserCancelledError or another), or null once written.
    using WriteCompletion = std::function<void(std::exception_ptr failure)>;
    // From within the save handler called by write(): the write goes on after
    // the handler returns (on a worker) and ends when the completion is
    // called; null for a handler called otherwise, which writes at once. Until then
    // isSaving() holds, the status says so, and every save, save as, close
    // question and other write is refused; a reset drops the completion.
    // The completion is never called from within the handler.
    WriteCompletion deferWrite();
    bool isSaving() const { return m_saving; }

    // --- Commands (sessioncommands.cpp)

    // The keys PDF and text previews take before their window: Ctrl+C and
    // Ctrl+A in a PDF, Escape, Ctrl+F. window: where the event was sent, for
    // its focus widget. True when the key was consumed.
    bool handleKeyDown(const QKeyEvent &event, QWidget *window = nullptr);
    // An Edit menu command no view on the focus's way took: a PDF copies its
    // selection or selects all its text wherever the focus is, outside a text
    // field. True when the command was done.
    bool performEditCommand(EditCommand command, QWidget *window = nullptr);
    bool copyToPasteboard(const QString &text, bool concealed, platform::Pasteboard &pasteboard = platform::Pasteboard::general());
    // Throws FileError when the pasteboard refused; it is left cleared.
    void copyPNGToPasteboard(const QByteArray &png, platform::Pasteboard &pasteboard);
    void revealInFinder();
    // -1 previous, 1 next, wrapping; asks about unsaved changes first.
    void showSibling(int offset);

    // --- Identity, tokens and watching

    const QUuid &id() const { return m_id; }
    QWidget *previewWindow() const { return m_previewWindow; }
    // Only the window manager sets it.
    void setPreviewWindow(QWidget *window) { m_previewWindow = window; }
    // Standardised URL of the open file as its readers take it; empty when none.
    const QUrl &fileURL() const { return m_fileURL; }
    // The open file as its own bytes name it: fileURL(), or for a name that is
    // not UTF-8 (or an item of such a folder) the file its readers reach
    // through a link. For revealing, copying the path and finding the window
    // of a file.
    QUrl shownFileURL() const { return TextPathLink::fileFor(m_fileURL); }
    const QUuid &loadToken() const { return m_loadToken; }
    const QUuid &externalReloadToken() const { return m_externalReloadToken; }
    const std::optional<ExternalChange> &externalChange() const { return m_externalChange; }
    FileWatcher &fileWatcher() { return m_fileWatcher; }
    quint64 editRevision() const { return m_editRevision; }
    const std::optional<quint64> &pendingReloadRevision() const { return m_pendingReloadRevision; }
    // +1 (wrapping) and no reload pending: invalidates every reload in flight.
    void advanceEditRevision();

    // --- File state

    const std::optional<FileInfoSummary> &fileInfo() const { return m_fileInfo; }
    // Reloads the summary of fileURL from disk.
    void refreshFileInfo();
    const QList<QUrl> &siblingURLs() const { return m_siblingURLs; }
    int currentSiblingIndex() const { return m_currentSiblingIndex; }

    // --- Mode and edit state

    bool isReadOnlyInline() const { return m_isReadOnlyInline; }
    void setReadOnlyInline(bool value) { assign(m_isReadOnlyInline, value, &DocumentSession::isReadOnlyInlineChanged); }
    bool isEditing() const;
    // Enters edit mode only while canEdit(); leaving always works.
    void setEditing(bool value);
    bool canEdit() const;
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    // Every assignment runs the edit-commit, pending-reload and revision rules.
    void setHasUnsavedChanges(bool value);

    // --- Messages

    const std::optional<QString> &statusMessage() const { return m_statusMessage; }
    void setStatusMessage(const std::optional<QString> &value) { assign(m_statusMessage, value, &DocumentSession::statusMessageChanged); }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString> &value) { assign(m_errorMessage, value, &DocumentSession::errorMessageChanged); }
    // Set while the last open was refused for lack of read permission: the
    // protected folder's display name, empty when none is known.
    const std::optional<QString> &accessDeniedFolder() const { return m_accessDeniedFolder; }
    bool isStatusClearPending() const { return m_statusTimer.isActive(); }

    // --- Analytics bookkeeping (plain fields)

    AnalyticsPreviewSource analyticsSource() const { return m_analyticsSource; }
    void setAnalyticsSource(AnalyticsPreviewSource source) { m_analyticsSource = source; }
    AnalyticsSurface analyticsSurface() const { return m_analyticsSurface; }
    void setAnalyticsSurface(AnalyticsSurface surface) { m_analyticsSurface = surface; }
    const std::optional<AnalyticsFeature> &analyticsLastFeature() const { return m_analyticsLastFeature; }
    void setAnalyticsLastFeature(std::optional<AnalyticsFeature> feature) { m_analyticsLastFeature = feature; }
    bool analyticsDidLogEditCommit() const { return m_analyticsDidLogEditCommit; }
    const QUrl &analyticsDeniedURL() const { return m_analyticsDeniedURL; }
    const std::optional<AnalyticsRetryKind> &analyticsPendingRetryKind() const { return m_analyticsPendingRetryKind; }
    // The parameters every event about this document carries.
    AnalyticsParameters documentContext() const;
    AnalyticsService &analytics() const { return m_analytics; }
    // Logs event with the document context plus extra, flushing a pending
    // quick-panel open event of this load first.
    void logDocumentEvent(AnalyticsEvent event, const AnalyticsParameters &extra = {});

    // --- Image viewer state

    const QSize &imagePixelSize() const { return m_imagePixelSize; }
    // The picture's decode, started by the open so that it runs while the viewer is built.
    // The viewer of url takes it, once; invalid when none was started for url since the last open.
    QFuture<ImageDecodeOutcome> takeImageDecode(const QUrl &url);
    void setImagePixelSize(const QSize &value) { assign(m_imagePixelSize, value, &DocumentSession::imagePixelSizeChanged); }
    double imageZoomScale() const { return m_imageZoomScale; }
    void setImageZoomScale(double value) { assign(m_imageZoomScale, value, &DocumentSession::imageZoomScaleChanged); }
    ImageBackdropMode imageBackdropMode() const { return m_imageBackdropMode; }
    void setImageBackdropMode(ImageBackdropMode value) { assign(m_imageBackdropMode, value, &DocumentSession::imageBackdropModeChanged); }
    bool imageShowingCutout() const { return m_imageShowingCutout; }
    void setImageShowingCutout(bool value) { assign(m_imageShowingCutout, value, &DocumentSession::imageShowingCutoutChanged); }
    // Kept by the image viewer: the shown cut-out is the only change and is
    // cached as active, so leaving the viewer loses nothing.
    bool imageCutoutIsSoleCachedChange() const { return m_imageCutoutIsSoleCachedChange; }
    void setImageCutoutIsSoleCachedChange(bool value) { m_imageCutoutIsSoleCachedChange = value; }
    bool imageIsRunningCutout() const { return m_imageIsRunningCutout; }
    void setImageIsRunningCutout(bool value) { assign(m_imageIsRunningCutout, value, &DocumentSession::imageIsRunningCutoutChanged); }
    bool imageShowingInspector() const { return m_imageShowingInspector; }
    void setImageShowingInspector(bool value) { assign(m_imageShowingInspector, value, &DocumentSession::imageShowingInspectorChanged); }
    // Running text recognition for the drawer; the viewer starts it, the session only stops it.
    const std::optional<std::stop_source> &imageOCRTask() const { return m_imageOCRTask; }
    void setImageOCRTask(const std::optional<std::stop_source> &value) { assign(m_imageOCRTask, value, &DocumentSession::imageOCRTaskChanged); }
    const std::optional<ImageDrawer> &imageDrawer() const { return m_imageDrawer; }
    void setImageDrawer(const std::optional<ImageDrawer> &value) { assign(m_imageDrawer, value, &DocumentSession::imageDrawerChanged); }
    bool imageDrawerShowingTranslation() const { return m_imageDrawerShowingTranslation; }
    void setImageDrawerShowingTranslation(bool value)
    {
        assign(m_imageDrawerShowingTranslation, value, &DocumentSession::imageDrawerShowingTranslationChanged);
    }
    bool imageDrawerBilingual() const { return m_imageDrawerBilingual; }
    void setImageDrawerBilingual(bool value) { assign(m_imageDrawerBilingual, value, &DocumentSession::imageDrawerBilingualChanged); }
    const std::shared_ptr<OverlayBatchTranslator> &imageOverlay() const { return m_imageOverlay; }
    void setImageOverlay(const std::shared_ptr<OverlayBatchTranslator> &value) { assign(m_imageOverlay, value, &DocumentSession::imageOverlayChanged); }
    const std::optional<std::stop_source> &imageOverlayRecognition() const { return m_imageOverlayRecognition; }
    void setImageOverlayRecognition(const std::optional<std::stop_source> &value)
    {
        assign(m_imageOverlayRecognition, value, &DocumentSession::imageOverlayRecognitionChanged);
    }
    const QList<OverlayTranslationBlock> &imageOverlayBlocks() const { return m_imageOverlayBlocks; }
    void setImageOverlayBlocks(const QList<OverlayTranslationBlock> &value)
    {
        assign(m_imageOverlayBlocks, value, &DocumentSession::imageOverlayBlocksChanged);
    }
    bool imageOverlayShowOriginal() const { return m_imageOverlayShowOriginal; }
    void setImageOverlayShowOriginal(bool value) { assign(m_imageOverlayShowOriginal, value, &DocumentSession::imageOverlayShowOriginalChanged); }
    // Survives a reset; opening a file that is not an image turns it off.
    bool imageShowFilmstrip() const { return m_imageShowFilmstrip; }
    void setImageShowFilmstrip(bool value) { assign(m_imageShowFilmstrip, value, &DocumentSession::imageShowFilmstripChanged); }

    bool isImageProcessing() const { return m_imageOCRTask || m_imageIsRunningCutout || m_imageOverlayRecognition; }
    bool isImageOCRRunning() const { return m_imageOCRTask.has_value(); }
    bool imageOverlayIsBusy() const { return m_imageOverlayRecognition || (m_imageOverlay && m_imageOverlay->isTranslating()); }
    QList<OverlayTranslationBlock> imageOverlayVisibleBlocks() const;
    bool imageOverlayShowsTranslation() const { return m_imageOverlay && m_imageOverlay->output() && !m_imageOverlayShowOriginal; }

    // --- Per-kind viewer states

    const std::shared_ptr<PDFPreviewState> &pdf() const { return m_pdf; }
    void setPdf(const std::shared_ptr<PDFPreviewState> &value) { assign(m_pdf, value, &DocumentSession::pdfChanged); }
    const std::shared_ptr<PresentationState> &presentation() const { return m_presentation; }
    void setPresentation(const std::shared_ptr<PresentationState> &value) { assign(m_presentation, value, &DocumentSession::presentationChanged); }
    // Never null; a new one for every opened file.
    const std::shared_ptr<TextPreviewState> &text() const { return m_text; }
    // Never null; a new one at every reset.
    const std::shared_ptr<PreviewSearch> &search() const { return m_search; }
    const std::shared_ptr<HTMLDocument> &htmlDocument() const { return m_htmlDocument; }
    HTMLViewportMode htmlViewportMode() const { return m_htmlViewportMode; }
    void setHtmlViewportMode(HTMLViewportMode value) { assign(m_htmlViewportMode, value, &DocumentSession::htmlViewportModeChanged); }
    bool htmlShowingSource() const { return m_htmlShowingSource; }
    void setHtmlShowingSource(bool value) { assign(m_htmlShowingSource, value, &DocumentSession::htmlShowingSourceChanged); }
    const std::shared_ptr<MediaPlayback> &media() const { return m_media; }

    // --- Viewer presentation state

    const std::optional<QString> &dynamicSubtitle() const { return m_dynamicSubtitle; }
    void setDynamicSubtitle(const std::optional<QString> &value) { assign(m_dynamicSubtitle, value, &DocumentSession::dynamicSubtitleChanged); }
    const std::optional<PreviewRequest> &previewRequest() const { return m_previewRequest; }
    void setPreviewRequest(const std::optional<PreviewRequest> &value) { assign(m_previewRequest, value, &DocumentSession::previewRequestChanged); }
    bool previewReady() const { return m_previewReady; }
    void setPreviewReady(bool value) { assign(m_previewReady, value, &DocumentSession::previewReadyChanged); }
    bool folderGridMode() const { return m_folderGridMode; }
    void setFolderGridMode(bool value) { assign(m_folderGridMode, value, &DocumentSession::folderGridModeChanged); }
    bool folderHasReadme() const { return m_folderHasReadme; }
    void setFolderHasReadme(bool value) { assign(m_folderHasReadme, value, &DocumentSession::folderHasReadmeChanged); }
    bool folderShowReadme() const { return m_folderShowReadme; }
    void setFolderShowReadme(bool value) { assign(m_folderShowReadme, value, &DocumentSession::folderShowReadmeChanged); }
    bool computingHash() const { return m_computingHash; }
    void setComputingHash(bool value) { assign(m_computingHash, value, &DocumentSession::computingHashChanged); }
    ReadingCanvasTheme richCanvas() const { return m_richCanvas; }
    void setRichCanvas(ReadingCanvasTheme value) { assign(m_richCanvas, value, &DocumentSession::richCanvasChanged); }
    const std::optional<ArchiveInspector::PreviewFile> &selectedArchiveFile() const { return m_selectedArchiveFile; }
    void setSelectedArchiveFile(const std::optional<ArchiveInspector::PreviewFile> &value);
    // The scratch folder of a file extracted from an archive; removed with its last holder.
    const std::shared_ptr<PreviewDirectory> &previewDirectory() const { return m_previewDirectory; }
    void setPreviewDirectory(const std::shared_ptr<PreviewDirectory> &value) { assign(m_previewDirectory, value, &DocumentSession::previewDirectoryChanged); }

    // --- Derived

    // The format of the text state while the open file is text.
    std::optional<TextFormat> textFormat() const;
    // The identity the root view builds the routed viewer under.
    QUuid previewIdentity() const;
    bool canNavigateSiblings() const { return !m_isReadOnlyInline && m_siblingURLs.size() > 1; }

    // --- Callback slots, installed by the active viewer and cleared by every reset

    using SaveHandler = std::function<void(const QUrl &)>; // may throw TolvaneError
    using Action = std::function<void()>;
    const SaveHandler &saveHandler() const { return m_saveHandler; }
    void setSaveHandler(SaveHandler value) { assignCallback(m_saveHandler, std::move(value), &DocumentSession::saveHandlerChanged); }
    // Re-reads the file in place; may throw TolvaneError.
    const Action &onReloadFromDisk() const { return m_onReloadFromDisk; }
    void setOnReloadFromDisk(Action value) { assignCallback(m_onReloadFromDisk, std::move(value), &DocumentSession::onReloadFromDiskChanged); }
    const Action &onDiscardChanges() const { return m_onDiscardChanges; }
    void setOnDiscardChanges(Action value) { assignCallback(m_onDiscardChanges, std::move(value), &DocumentSession::onDiscardChangesChanged); }
    const Action &onCopyRichText() const { return m_onCopyRichText; }
    void setOnCopyRichText(Action value) { assignCallback(m_onCopyRichText, std::move(value), &DocumentSession::onCopyRichTextChanged); }
    const std::function<void(MarkdownExportFormat)> &onExportMarkdown() const { return m_onExportMarkdown; }
    void setOnExportMarkdown(std::function<void(MarkdownExportFormat)> value)
    {
        assignCallback(m_onExportMarkdown, std::move(value), &DocumentSession::onExportMarkdownChanged);
    }
    const Action &onRunOCR() const { return m_onRunOCR; }
    void setOnRunOCR(Action value) { assignCallback(m_onRunOCR, std::move(value), &DocumentSession::onRunOCRChanged); }
    const Action &onTranslateImage() const { return m_onTranslateImage; }
    void setOnTranslateImage(Action value) { assignCallback(m_onTranslateImage, std::move(value), &DocumentSession::onTranslateImageChanged); }
    const Action &onToggleCutout() const { return m_onToggleCutout; }
    void setOnToggleCutout(Action value) { assignCallback(m_onToggleCutout, std::move(value), &DocumentSession::onToggleCutoutChanged); }
    const Action &onCopyImagePNG() const { return m_onCopyImagePNG; }
    void setOnCopyImagePNG(Action value) { assignCallback(m_onCopyImagePNG, std::move(value), &DocumentSession::onCopyImagePNGChanged); }
    const Action &onExportImage() const { return m_onExportImage; }
    void setOnExportImage(Action value) { assignCallback(m_onExportImage, std::move(value), &DocumentSession::onExportImageChanged); }
    const Action &onReloadHTML() const { return m_onReloadHTML; }
    void setOnReloadHTML(Action value) { assignCallback(m_onReloadHTML, std::move(value), &DocumentSession::onReloadHTMLChanged); }
    const std::function<void(HTMLExportAction)> &onExportHTML() const { return m_onExportHTML; }
    void setOnExportHTML(std::function<void(HTMLExportAction)> value)
    {
        assignCallback(m_onExportHTML, std::move(value), &DocumentSession::onExportHTMLChanged);
    }
    const Action &onToggleMediaPlayback() const { return m_onToggleMediaPlayback; }
    const std::function<void(VideoFrameAction)> &onCaptureVideoFrame() const { return m_onCaptureVideoFrame; }

Q_SIGNALS:
    void fileURLChanged();
    void loadTokenChanged();
    void externalReloadTokenChanged();
    void externalChangeChanged();
    void fileInfoChanged();
    void siblingURLsChanged();
    void currentSiblingIndexChanged();
    void isReadOnlyInlineChanged();
    void editingChanged();
    void hasUnsavedChangesChanged();
    void savingChanged();
    void statusMessageChanged();
    void errorMessageChanged();
    void accessDeniedFolderChanged();
    void imagePixelSizeChanged();
    void imageZoomScaleChanged();
    void imageBackdropModeChanged();
    void imageShowingCutoutChanged();
    void imageIsRunningCutoutChanged();
    void imageShowingInspectorChanged();
    void imageOCRTaskChanged();
    void imageDrawerChanged();
    void imageDrawerShowingTranslationChanged();
    void imageDrawerBilingualChanged();
    void imageOverlayChanged();
    void imageOverlayRecognitionChanged();
    void imageOverlayBlocksChanged();
    void imageOverlayShowOriginalChanged();
    void imageShowFilmstripChanged();
    void pdfChanged();
    void presentationChanged();
    void textChanged();
    void searchChanged();
    void htmlDocumentChanged();
    void htmlViewportModeChanged();
    void htmlShowingSourceChanged();
    void mediaChanged();
    void dynamicSubtitleChanged();
    void previewRequestChanged();
    void previewReadyChanged();
    void folderGridModeChanged();
    void folderHasReadmeChanged();
    void folderShowReadmeChanged();
    void computingHashChanged();
    void richCanvasChanged();
    void selectedArchiveFileChanged();
    void previewDirectoryChanged();
    void saveHandlerChanged();
    void onReloadFromDiskChanged();
    void onDiscardChangesChanged();
    void onCopyRichTextChanged();
    void onExportMarkdownChanged();
    void onRunOCRChanged();
    void onTranslateImageChanged();
    void onToggleCutoutChanged();
    void onCopyImagePNGChanged();
    void onExportImageChanged();
    void onReloadHTMLChanged();
    void onExportHTMLChanged();
    void onToggleMediaPlaybackChanged();
    void onCaptureVideoFrameChanged();

private:
    // Stores value and notifies, only when it differs from field.
    template<typename T, typename Signal> void assign(T &field, const T &value, Signal signal)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*signal)();
    }
    // The rest of write() once the handler's part is done; failure as the
    // completion's. True when written.
    bool finishWrite(const QUrl &target, const AnalyticsParameters &parameters, std::exception_ptr failure);
    void setSaving(bool value);
    // Closures cannot be compared: every assignment notifies.
    template<typename F, typename Signal> void assignCallback(F &field, F value, Signal signal)
    {
        field = std::move(value);
        Q_EMIT(this->*signal)();
    }

    void openReadable(const QUrl &url, bool wasDenied, const OpenOptions &options);
    void openMissing(bool wasDenied);
    void startImageDecode(const QUrl &url);
    void openDenied(const QUrl &url, const std::optional<QString> &folderName, bool wasDenied);
    void logOpened(const QUrl &url, const OpenOptions &options);
    void logAccess(const QString &stage, const std::optional<AnalyticsRetryKind> &retryKind);
    void recordOutsideChange(ExternalChange change);
    void clearStatusTimer();
    void setText(const std::shared_ptr<TextPreviewState> &value) { assign(m_text, value, &DocumentSession::textChanged); }
    void setSearch(const std::shared_ptr<PreviewSearch> &value) { assign(m_search, value, &DocumentSession::searchChanged); }
    void setMedia(const std::shared_ptr<MediaPlayback> &value) { assign(m_media, value, &DocumentSession::mediaChanged); }
    void setHtmlDocument(const std::shared_ptr<HTMLDocument> &value) { assign(m_htmlDocument, value, &DocumentSession::htmlDocumentChanged); }
    void setFileURL(const QUrl &value) { assign(m_fileURL, value, &DocumentSession::fileURLChanged); }
    void setLoadToken(const QUuid &value) { assign(m_loadToken, value, &DocumentSession::loadTokenChanged); }
    void setExternalReloadToken(const QUuid &value) { assign(m_externalReloadToken, value, &DocumentSession::externalReloadTokenChanged); }
    void setExternalChange(const std::optional<ExternalChange> &value) { assign(m_externalChange, value, &DocumentSession::externalChangeChanged); }
    void setFileInfo(const std::optional<FileInfoSummary> &value) { assign(m_fileInfo, value, &DocumentSession::fileInfoChanged); }
    void setSiblingURLs(const QList<QUrl> &value) { assign(m_siblingURLs, value, &DocumentSession::siblingURLsChanged); }
    void setCurrentSiblingIndex(int value) { assign(m_currentSiblingIndex, value, &DocumentSession::currentSiblingIndexChanged); }
    void setAccessDeniedFolder(const std::optional<QString> &value) { assign(m_accessDeniedFolder, value, &DocumentSession::accessDeniedFolderChanged); }
    void setOnToggleMediaPlayback(Action value) { assignCallback(m_onToggleMediaPlayback, std::move(value), &DocumentSession::onToggleMediaPlaybackChanged); }
    void setOnCaptureVideoFrame(std::function<void(VideoFrameAction)> value)
    {
        assignCallback(m_onCaptureVideoFrame, std::move(value), &DocumentSession::onCaptureVideoFrameChanged);
    }

    AnalyticsService &m_analytics;

    // Identity, tokens and watching
    const QUuid m_id;
    QPointer<QWidget> m_previewWindow;
    QUrl m_fileURL;
    // The link fileURL is while the file's name is not UTF-8.
    std::unique_ptr<TextPathLink> m_textPathLink;
    QUuid m_loadToken;
    QUuid m_externalReloadToken;
    std::optional<ExternalChange> m_externalChange;
    FileWatcher m_fileWatcher;
    quint64 m_editRevision = 0;
    std::optional<quint64> m_pendingReloadRevision;

    // File state
    std::optional<FileInfoSummary> m_fileInfo;
    QList<QUrl> m_siblingURLs;
    int m_currentSiblingIndex = 0;

    // Mode and edit state
    bool m_isReadOnlyInline = false;
    bool m_editing = false;
    bool m_hasUnsavedChanges = false;
    // A deferred write goes on; m_writeCall counts the writes started (and
    // resets), so that a completion of an earlier one does nothing.
    bool m_saving = false;
    struct PendingWrite
    {
        QUrl target;
        AnalyticsParameters parameters;
    };
    PendingWrite m_pendingWrite;
    // What confirmDiscardingChanges was given for the write going on.
    std::function<void()> m_afterWrite;
    bool m_inSaveHandler = false;
    bool m_writeDeferred = false;
    quint64 m_writeCall = 0;

    // Messages
    std::optional<QString> m_statusMessage;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_accessDeniedFolder;
    QTimer m_statusTimer;
    QString m_statusTimerMessage;

    // Analytics bookkeeping
    AnalyticsPreviewSource m_analyticsSource = AnalyticsPreviewSource::osOpen;
    AnalyticsSurface m_analyticsSurface = AnalyticsSurface::window;
    std::optional<AnalyticsFeature> m_analyticsLastFeature;
    bool m_analyticsDidLogEditCommit = false;
    QUrl m_analyticsDeniedURL;
    std::optional<AnalyticsRetryKind> m_analyticsPendingRetryKind;

    // Image viewer state
    QSize m_imagePixelSize { 0, 0 };
    QUrl m_imageDecodeURL;
    QFuture<ImageDecodeOutcome> m_imageDecode;
    std::stop_source m_imageDecodeStop;
    double m_imageZoomScale = 1.0;
    ImageBackdropMode m_imageBackdropMode = ImageBackdropMode::adaptive;
    bool m_imageShowingCutout = false;
    bool m_imageIsRunningCutout = false;
    bool m_imageCutoutIsSoleCachedChange = false;
    bool m_imageShowingInspector = false;
    std::optional<std::stop_source> m_imageOCRTask;
    std::optional<ImageDrawer> m_imageDrawer;
    bool m_imageDrawerShowingTranslation = false;
    bool m_imageDrawerBilingual = false;
    std::shared_ptr<OverlayBatchTranslator> m_imageOverlay;
    std::optional<std::stop_source> m_imageOverlayRecognition;
    QList<OverlayTranslationBlock> m_imageOverlayBlocks;
    bool m_imageOverlayShowOriginal = false;
    bool m_imageShowFilmstrip = false;

    // Per-kind viewer states
    std::shared_ptr<PDFPreviewState> m_pdf;
    std::shared_ptr<PresentationState> m_presentation;
    std::shared_ptr<TextPreviewState> m_text;
    std::shared_ptr<PreviewSearch> m_search;
    std::shared_ptr<HTMLDocument> m_htmlDocument;
    HTMLViewportMode m_htmlViewportMode = HTMLViewportMode::desktop;
    bool m_htmlShowingSource = false;
    std::shared_ptr<MediaPlayback> m_media;

    // Viewer presentation state
    std::optional<QString> m_dynamicSubtitle;
    std::optional<PreviewRequest> m_previewRequest;
    bool m_previewReady = false;
    bool m_folderGridMode = false;
    bool m_folderHasReadme = false;
    bool m_folderShowReadme = false;
    bool m_computingHash = false;
    ReadingCanvasTheme m_richCanvas = ReadingCanvasTheme::swiss;
    std::optional<ArchiveInspector::PreviewFile> m_selectedArchiveFile;
    std::shared_ptr<PreviewDirectory> m_previewDirectory;

    // Callback slots
    SaveHandler m_saveHandler;
    Action m_onReloadFromDisk;
    Action m_onDiscardChanges;
    Action m_onCopyRichText;
    std::function<void(MarkdownExportFormat)> m_onExportMarkdown;
    Action m_onRunOCR;
    Action m_onTranslateImage;
    Action m_onToggleCutout;
    Action m_onCopyImagePNG;
    Action m_onExportImage;
    Action m_onReloadHTML;
    std::function<void(HTMLExportAction)> m_onExportHTML;
    Action m_onToggleMediaPlayback;
    std::function<void(VideoFrameAction)> m_onCaptureVideoFrame;
};

} // namespace tolvane
