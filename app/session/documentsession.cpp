/*
 * Holds the state of one previewed document and drives it from opening through outside changes to
 * editing and messages. open() probes read access and continues as readable, missing or denied;
 * the readable and denied paths first reset what belonged to the previous document. The file
 * watcher reports to handleFileEvent(), which reloads a document without edits and otherwise
 * records the change. Reloads that finish later are tied to the edit revision, which edits move
 * on, so that a stale result can be told from a current one. Viewers attach through callbacks and
 * state objects that resetState() removes again.
 */
#include "app/session/documentsession.h"

#include "platform/workerpool.h"
#include "shared-views/office/presentationstate.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/quickpanelvisibility.h"
#include "app/session/readaccess.h"
#include "app/textviews/textpreviewstate.h"
#include "core/base/localization.h"
#include "core/files/directorynavigator.h"
#include "core/files/fileerror.h"
#include "core/files/fileidentity.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "core/imaging/imagepixelsize.h"
#include "shared-views/textviews/previewsearch.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <utility>

#include <sys/stat.h>

namespace tolvane {

namespace {

// A URL that is no local file passes unchanged. /a/./b/../c becomes /a/c; only the text is
// cleaned, links are not resolved.
QUrl standardizedFileURL(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    return QUrl::fromLocalFile(QDir::cleanPath(url.toLocalFile()));
}

// The description of anything a viewer callback or a state may throw.
QString errorDescription(const std::exception &error)
{
    // The application's own errors bring their text along; any other exception falls back to the
    // general read error.
    if (const auto *own = dynamic_cast<const TolvaneError *>(&error))
        return own->description();
    return FileError(FileErrorCode::fileReadUnknown).description();
}

bool sameArchiveFile(const std::optional<ArchiveInspector::PreviewFile> &a, const std::optional<ArchiveInspector::PreviewFile> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Both are set or both are empty at this point, so testing a alone is enough before b is
    // dereferenced.
    return !a || (a->directory == b->directory && a->url == b->url && a->supported == b->supported);
}

} // namespace

// m_text gets an object from the start because resetState(), startWatching() and textFormat() use
// it without a null check.
DocumentSession::DocumentSession(AnalyticsService &analytics, QObject *parent)
    : QObject(parent)
    , m_analytics(analytics)
    , m_id(QUuid::createUuid())
    , m_loadToken(QUuid::createUuid())
    , m_externalReloadToken(QUuid::createUuid())
    , m_text(std::make_shared<TextPreviewState>())
    , m_search(std::make_shared<PreviewSearch>())
{
    m_statusTimer.setSingleShot(true);
    m_statusTimer.setTimerType(Qt::PreciseTimer);
    m_statusTimer.setInterval(statusDurationMs);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] {
        // Only its own message: a line set directly meanwhile stays.
        if (m_statusMessage == m_statusTimerMessage)
            setStatusMessage(std::nullopt);
    });
}

DocumentSession::DocumentSession(const QUrl &url, AnalyticsService &analytics, QObject *parent) : DocumentSession(analytics, parent)
{
    if (!url.isEmpty())
        reopen(url);
}

DocumentSession::~DocumentSession() = default;

// --- Opening

void DocumentSession::open(const QUrl &url, AnalyticsPreviewSource source, AnalyticsSurface surface, OpenOptions options)
{
    // Set before anything else, since the events logged on the way read both.
    m_analyticsSource = source;
    m_analyticsSurface = m_isReadOnlyInline ? AnalyticsSurface::inline_ : surface;
    // The readers open files by a path text, which cannot hold a name that is
    // not UTF-8 (it would name another file, or none): they read such a file
    // through a link whose name is the file's shown name.
    QUrl target = url;
    if (url.isLocalFile() && !hasTextPath(url)) {
        // A link to the same file is kept, so its URL stays the same when that file is opened
        // again.
        if (!m_textPathLink || m_textPathLink->file() != cleanedFileUrl(url))
            m_textPathLink = TextPathLink::create(url);
        if (!m_textPathLink) {
            struct stat status {};
            // Tells a file that is gone from one whose link could not be made: ENOENT is reported
            // as missing, anything else as a read error.
            if (::stat(nativePath(url).constData(), &status) != 0 && errno == ENOENT) {
                openMissing(false);
                return;
            }
            if (m_isReadOnlyInline)
                resetState();
            setErrorMessage(FileError(FileErrorCode::fileReadUnknown).description());
            return;
        }
        target = m_textPathLink->url();
    }
    const QUrl standardized = standardizedFileURL(target);
    // A link ends when another path is opened. Reopening the session's own m_fileURL passes the
    // link's URL, so the link stays.
    if (m_textPathLink && standardized != m_textPathLink->url())
        m_textPathLink.reset();
    // Worked out before the branches below, which clear or replace the denied URL.
    const bool wasDenied = !m_analyticsDeniedURL.isEmpty() && m_analyticsDeniedURL == standardized;
    // The refused folder is named from the file's own path, not the link's.
    const ReadAccessProbe probe = probeReadAccess(m_textPathLink ? m_textPathLink->file() : standardized);
    switch (probe.kind) {
    case ReadAccessProbe::Kind::readable:
        openReadable(standardized, wasDenied, options);
        break;
    case ReadAccessProbe::Kind::missing:
        openMissing(wasDenied);
        break;
    case ReadAccessProbe::Kind::denied:
        openDenied(standardized, probe.folderName, wasDenied);
        break;
    }
}

void DocumentSession::openReadable(const QUrl &url, bool wasDenied, const OpenOptions &options)
{
    // Copied before the reset, because the recovered event at the end still needs it.
    const std::optional<AnalyticsRetryKind> retryKind = m_analyticsPendingRetryKind;
    m_analyticsDeniedURL.clear();
    m_analyticsPendingRetryKind.reset();

    resetState();
    const FileInfoSummary info = FileInfoSummary::load(url);
    // Put in place before startWatching(), which asks this object for its format.
    setText(std::make_shared<TextPreviewState>(url));
    if (info.category == FileCategory::image) {
        // Starts the decode ahead of the viewer, which collects it with takeImageDecode(); an
        // inline session starts none.
        if (!m_isReadOnlyInline)
            startImageDecode(url);
        // 0 x 0 stands for a size that could not be read.
        setImagePixelSize(tolvane::imagePixelSize(url).value_or(QSize(0, 0)));
    } else {
        setImageShowFilmstrip(false);
    }
    setFileURL(url);
    setFileInfo(info);
    if (m_previewWindow)
        m_previewWindow->setWindowTitle(lastPathComponent(url));
    // Watching begins before the text, media or HTML is loaded, so a change made during the load
    // is still noticed.
    startWatching();

    switch (info.category) {
    case FileCategory::text:
        m_text->load(url, *this);
        break;
    case FileCategory::video:
    case FileCategory::audio:
        configureMedia(url);
        break;
    case FileCategory::html:
        setHtmlDocument(std::make_shared<HTMLDocument>(url));
        break;
    case FileCategory::image:
        if (!m_isReadOnlyInline)
            loadSiblings(url);
        break;
    default:
        // The viewer builds its own state (pdf, presentation).
        break;
    }

    // The same URL was refused before and can be read now. Without a pending retry the recovery
    // counts as automatic.
    if (wasDenied)
        logAccess(QStringLiteral("recovered"), retryKind.value_or(AnalyticsRetryKind::automatic));
    logOpened(url, options);
}

void DocumentSession::startImageDecode(const QUrl &url)
{
    m_imageDecodeURL = url;
    // A fresh stop source for each decode, so a stop requested for an earlier one does not reach
    // this one.
    m_imageDecodeStop = std::stop_source();
    // Captures the path and the stop token by value and not the session, which may be gone before
    // the task ends.
    m_imageDecode = QtConcurrent::run(platform::workerPool(), [path = url.toLocalFile(), stop = m_imageDecodeStop.get_token()] { return decodeImageForViewer(path, stop); });
}

QFuture<ImageDecodeOutcome> DocumentSession::takeImageDecode(const QUrl &url)
{
    // A decode is handed out once: the URL is cleared below, so a second call for the same file
    // gets a default future, as does a call for a file other than the one decoded.
    if (url != m_imageDecodeURL || !m_imageDecode.isValid())
        return {};
    m_imageDecodeURL.clear();
    return std::exchange(m_imageDecode, QFuture<ImageDecodeOutcome>());
}

void DocumentSession::openMissing(bool wasDenied)
{
    if (wasDenied) {
        // Logged before the reset, as the event reads the pending retry kind.
        logAccess(QStringLiteral("missing"), m_analyticsPendingRetryKind);
        m_analyticsDeniedURL.clear();
        m_analyticsPendingRetryKind.reset();
    } else {
        m_analyticsDeniedURL.clear();
        m_analyticsPendingRetryKind.reset();
        m_analytics.log(AnalyticsEvent::operationFailed,
            AnalyticsParameters()
                .set(AnalyticsParamKey::surface, toRaw(m_analyticsSurface))
                .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::failed))
                .set(AnalyticsParamKey::previewSource, toRaw(m_analyticsSource))
                .set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::open))
                .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::missing)));
    }
    // A window or the panel keeps the document it showed.
    if (m_isReadOnlyInline)
        resetState();
    setErrorMessage(localizedString("error.file_not_found"));
}

void DocumentSession::openDenied(const QUrl &url, const std::optional<QString> &folderName, bool wasDenied)
{
    resetState();
    // Kept although no content is shown, so that retryOpen() has a file to open again.
    setFileURL(url);
    // The presence of the value means denied, even when the folder's name is unknown and the text
    // empty; canEdit() tests only for presence.
    setAccessDeniedFolder(folderName.value_or(QString()));
    if (m_previewWindow)
        m_previewWindow->setWindowTitle(lastPathComponent(url));
    if (wasDenied) {
        // A repeated refusal is logged only when a retry asked for it. Opening the same refused
        // file again without one adds no event.
        if (const std::optional<AnalyticsRetryKind> kind = m_analyticsPendingRetryKind) {
            m_analyticsPendingRetryKind.reset();
            logAccess(QStringLiteral("still_denied"), kind);
        }
        return;
    }
    // Remembered so that the next open of this URL can be logged as recovered, missing or still
    // denied.
    m_analyticsDeniedURL = url;
    m_analyticsPendingRetryKind.reset();
    logAccess(QStringLiteral("denied"), std::nullopt);
}

void DocumentSession::logOpened(const QUrl &url, const OpenOptions &options)
{
    if (options.suppressesOpenedEvent)
        return;
    const AnalyticsParameters parameters = documentContext();
    if (!options.defersOpenedEvent) {
        m_analytics.log(AnalyticsEvent::previewOpened, parameters);
        return;
    }
    const QPointer<DocumentSession> self(this);
    const QUuid token = m_loadToken;
    // The condition holds only while the session lives, shows the same load of the same file, has
    // access to it and the panel is visible. A newer open replaces the load token and so fails it.
    m_analytics.schedulePreviewOpened(token, parameters,
        [self, token, url] { return self && self->loadToken() == token && self->fileURL() == url && !self->accessDeniedFolder() && isQuickPanelVisible(); });
}

void DocumentSession::logAccess(const QString &stage, const std::optional<AnalyticsRetryKind> &retryKind)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::surface, toRaw(m_analyticsSurface))
        .set(AnalyticsParamKey::previewSource, toRaw(m_analyticsSource))
        .set(AnalyticsParamKey::accessStage, stage);
    if (retryKind)
        parameters.set(AnalyticsParamKey::retryKind, toRaw(*retryKind));
    m_analytics.log(AnalyticsEvent::folderAccess, parameters);
}

void DocumentSession::reopen(const QUrl &url)
{
    open(url, m_analyticsSource, m_isReadOnlyInline ? AnalyticsSurface::inline_ : m_analyticsSurface);
}

void DocumentSession::retryOpen(AnalyticsRetryKind kind)
{
    if (m_fileURL.isEmpty())
        return;
    // Set before open(), whose branches read and clear it.
    m_analyticsPendingRetryKind = kind;
    logAccess(QStringLiteral("retry"), kind);
    open(m_fileURL, m_analyticsSource, m_analyticsSurface);
}

void DocumentSession::resetState()
{
    // The watcher stops first, so it no longer reports on the old file while the state below is
    // taken apart.
    m_fileWatcher.stop();
    setExternalChange(std::nullopt);
    setOnReloadFromDisk(nullptr);

    // One new token for both: work that remembers the old load token can tell that its document
    // has gone. A later outside reload replaces only the reload token.
    const QUuid token = QUuid::createUuid();
    setLoadToken(token);
    setExternalReloadToken(token);

    setFileURL(QUrl());
    setFileInfo(std::nullopt);
    setSiblingURLs({});
    setCurrentSiblingIndex(0);

    // The text state is shared and may outlive its replacement here, so its load is cancelled
    // explicitly.
    m_text->cancelLoading();
    setText(std::make_shared<TextPreviewState>());

    if (m_pdf) {
        m_pdf->cancelFind();
        m_pdf->clearDrawerTranslation();
        m_pdf->endTranslation();
        setPdf(nullptr);
    }
    setPresentation(nullptr);
    setSearch(std::make_shared<PreviewSearch>());

    setErrorMessage(std::nullopt);
    setAccessDeniedFolder(std::nullopt);
    m_statusTimer.stop();
    setStatusMessage(std::nullopt);
    // A write still going on ends without the session.
    ++m_writeCall;
    setSaving(false);

    // Runs while m_media is still set, so the player is switched to preview before its teardown
    // further down.
    setEditing(false);
    setHasUnsavedChanges(false);
    // Clearing the unsaved flag forgets only an edit feature; this forgets any other as well, so
    // it is not logged for the next document.
    m_analyticsLastFeature.reset();
    m_analyticsDidLogEditCommit = false;
    advanceEditRevision();

    setSaveHandler(nullptr);
    setOnDiscardChanges(nullptr);
    setOnCopyRichText(nullptr);
    setOnExportMarkdown(nullptr);
    setOnRunOCR(nullptr);
    setOnTranslateImage(nullptr);
    setOnToggleCutout(nullptr);
    setOnCopyImagePNG(nullptr);
    setOnExportImage(nullptr);
    setOnReloadHTML(nullptr);

    // A decode no viewer took stops.
    if (m_imageDecode.isValid())
        m_imageDecodeStop.request_stop();
    m_imageDecode = QFuture<ImageDecodeOutcome>();
    m_imageDecodeURL.clear();
    setImagePixelSize(QSize(0, 0));
    setImageZoomScale(1.0);
    setImageBackdropMode(ImageBackdropMode::adaptive);
    setImageShowingCutout(false);
    setImageIsRunningCutout(false);
    m_imageCutoutIsSoleCachedChange = false;
    setImageShowingInspector(false);
    closeImageDrawer();
    clearImageOverlay();

    if (m_htmlDocument) {
        m_htmlDocument->close();
        setHtmlDocument(nullptr);
    }
    setHtmlViewportMode(HTMLViewportMode::desktop);
    setHtmlShowingSource(false);
    setOnExportHTML(nullptr);

    if (m_media) {
        // Disconnected first, so that signals sent during the teardown do not reach the session.
        m_media->disconnect(this);
        m_media->tearDown();
        setMedia(nullptr);
    }
    setOnToggleMediaPlayback(nullptr);
    setOnCaptureVideoFrame(nullptr);

    setDynamicSubtitle(std::nullopt);
    setPreviewRequest(std::nullopt);
    setPreviewReady(false);
    setFolderGridMode(false);
    setFolderHasReadme(false);
    setFolderShowReadme(false);
    setComputingHash(false);
    setRichCanvas(ReadingCanvasTheme::swiss);

    setSelectedArchiveFile(std::nullopt);
    setPreviewDirectory(nullptr);
}

void DocumentSession::startWatching()
{
    if (m_isReadOnlyInline || m_fileURL.isEmpty())
        return;
    const QPointer<DocumentSession> self(this);
    // Captured so that handleFileEvent() can drop an event belonging to a document that was left
    // meanwhile.
    const QUrl watched = m_fileURL;
    const bool started = m_fileWatcher.watch(watched, m_text->format() == TextFormat::log, [self, watched](FileChangeEvent event) {
        if (self)
            self->handleFileEvent(event, watched);
    });
    if (started)
        return;
    // If the file exists, the failed watch is only a notice and the document stays usable. If it
    // has gone, the state is the same as after a reported deletion.
    if (QFileInfo::exists(watched.toLocalFile()))
        showStatus(localizedString("file.watch_failed"));
    else
        setExternalChange(ExternalChange::deletedOnDisk);
}

void DocumentSession::configureMedia(const QUrl &url)
{
    const FileCategory category = m_fileInfo ? m_fileInfo->category : FileCategory::unknown;
    // Built while the old player is still alive, because it receives a pointer to it; the teardown
    // has to come afterwards.
    auto media = std::make_shared<MediaPlayback>(url, category, m_media.get());
    if (m_media) {
        m_media->disconnect(this);
        m_media->tearDown();
    }
    setMedia(media);
    // isEditing() asks the player while there is one, so its mode change is the session's editing
    // change.
    connect(media.get(), &MediaPlayback::modeChanged, this, &DocumentSession::editingChanged);
    connect(media.get(), &MediaPlayback::statusMessage, this, &DocumentSession::showStatus);

    // Weak, so that a stored callback does not keep a replaced player alive; once it is gone the
    // callback does nothing.
    const std::weak_ptr<MediaPlayback> weakMedia = media;
    setOnToggleMediaPlayback([weakMedia] {
        if (const auto model = weakMedia.lock())
            model->togglePlayback();
    });
    if (category == FileCategory::video) {
        const QPointer<DocumentSession> self(this);
        setOnCaptureVideoFrame([weakMedia, self](VideoFrameAction action) {
            const auto model = weakMedia.lock();
            if (model && self)
                model->captureFrame(action, *self);
        });
    }
}

void DocumentSession::loadSiblings(const QUrl &url)
{
    const QList<QUrl> siblings = DirectoryNavigator::siblingFiles(url, FileCategory::image);
    // The siblings name the file by its own bytes, the session perhaps by its link.
    const FileIdentity file = FileIdentity::of(url);
    // Stays 0 when the file is not found among its siblings, or when there are none.
    int index = 0;
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        if (FileIdentity::of(siblings[i]) == file) {
            index = int(i);
            break;
        }
    }
    setSiblingURLs(siblings);
    setCurrentSiblingIndex(index);
}

// --- Outside changes

void DocumentSession::handleFileEvent(FileChangeEvent event, const QUrl &watchedURL)
{
    if (m_fileURL.isEmpty() || m_fileURL != watchedURL)
        return;
    if (event == FileChangeEvent::deleted) {
        // A deletion is recorded whether or not there are edits; there is nothing to reload.
        recordOutsideChange(ExternalChange::deletedOnDisk);
        return;
    }
    // These edits live in the player and are looked up apart from m_hasUnsavedChanges. A reload
    // would replace the player, so any of them, or a running clip task, turns the event into a
    // recorded change.
    const bool mediaHoldsEdits = m_media
        && (m_media->isTrimmed() || m_media->videoExportOptions().rotationDegrees != 0 || m_media->videoExportOptions().stripAudio || m_media->clipTask());
    if (!m_hasUnsavedChanges && !mediaHoldsEdits)
        reloadFromDisk();
    else
        recordOutsideChange(ExternalChange::modifiedOnDisk);
}

void DocumentSession::recordOutsideChange(ExternalChange change)
{
    // Also drops a pending reload, so that a load begun before this change no longer matches the
    // current revision.
    advanceEditRevision();
    setExternalChange(change);
}

void DocumentSession::reloadFromDisk()
{
    if (m_fileURL.isEmpty())
        return;
    const QUrl url = m_fileURL;
    if (!QFileInfo::exists(url.toLocalFile())) {
        setExternalChange(ExternalChange::deletedOnDisk);
        return;
    }
    // The file is back: a recorded deletion is out of date, and would make
    // the viewers drop the reload that shows it again.
    if (m_externalChange == ExternalChange::deletedOnDisk)
        setExternalChange(std::nullopt);
    const std::optional<FileCategory> category = m_fileInfo ? std::optional(m_fileInfo->category) : std::nullopt;
    switch (category.value_or(FileCategory::unknown)) {
    case FileCategory::pdf:
        try {
            // The change is accepted only when this does not throw. After an error the unsaved
            // flag stays as it was and the message is shown.
            PDFPreviewState::open(url, *this);
        } catch (const std::exception &error) {
            setErrorMessage(errorDescription(error));
            return;
        }
        acceptExternalChange();
        return;
    case FileCategory::image:
        if (m_onReloadFromDisk) {
            // The viewer decodes in the background and accepts the change
            // itself, while the revision still matches.
            m_pendingReloadRevision = m_editRevision;
            try {
                m_onReloadFromDisk();
            } catch (const std::exception &error) {
                // The reload did not start. A pending revision left behind would make the next
                // edit be recorded as a conflict with the file on disk.
                m_pendingReloadRevision.reset();
                setErrorMessage(errorDescription(error));
            }
            return;
        }
        // Without a viewer's callback only the size is read again, and the change can be accepted
        // at once.
        setImagePixelSize(tolvane::imagePixelSize(url).value_or(QSize(0, 0)));
        acceptExternalChange();
        return;
    case FileCategory::markdown:
        if (m_onReloadFromDisk) {
            try {
                // Counts as complete when it returns, unlike the image callback, so the change is
                // accepted right after it. An exception leaves it unaccepted.
                m_onReloadFromDisk();
            } catch (const std::exception &error) {
                setErrorMessage(errorDescription(error));
                return;
            }
        }
        acceptExternalChange();
        return;
    case FileCategory::html:
        // Nothing is accepted in this branch; the reload is given the revision it was started for.
        m_pendingReloadRevision = m_editRevision;
        if (m_htmlDocument && m_htmlDocument->session())
            m_htmlDocument->reload(HTMLDocument::FileChange { m_editRevision });
        return;
    case FileCategory::video:
    case FileCategory::audio:
        configureMedia(url);
        setExternalReloadToken(QUuid::createUuid());
        acceptExternalChange();
        return;
    case FileCategory::text:
        // The load takes the revision as its token: nothing may move it in between.
        m_pendingReloadRevision = m_editRevision;
        m_text->load(url, *this);
        return;
    case FileCategory::richDocument:
        m_pendingReloadRevision = m_editRevision;
        // With unsaved changes the old file info stays until acceptExternalChange() refreshes it.
        if (!m_hasUnsavedChanges)
            setFileInfo(FileInfoSummary::load(url));
        setExternalReloadToken(QUuid::createUuid());
        return;
    default:
        setDynamicSubtitle(std::nullopt);
        setPreviewRequest(std::nullopt);
        setPreviewReady(false);
        setSelectedArchiveFile(std::nullopt);
        setComputingHash(false);
        setPresentation(nullptr);
        setExternalReloadToken(QUuid::createUuid());
        acceptExternalChange();
        return;
    }
}

void DocumentSession::keepLocalVersion()
{
    // A recorded deletion is not dismissed here, so save() goes on asking for a new place.
    if (m_externalChange != ExternalChange::modifiedOnDisk)
        return;
    advanceEditRevision();
    // With the mark gone, save() may write in place again and so overwrite the outside version.
    setExternalChange(std::nullopt);
    logDocumentEvent(AnalyticsEvent::featureUsed,
        AnalyticsParameters().set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success)).set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::keep)));
}

void DocumentSession::acceptExternalChange()
{
    if (m_fileURL.isEmpty())
        return;
    refreshFileInfo();
    // Cleared explicitly, because setHasUnsavedChanges(false) leaves it set when nothing was
    // unsaved. The next edit would then be marked as modifiedOnDisk although the reload is done.
    m_pendingReloadRevision.reset();
    setHasUnsavedChanges(false);
    setExternalChange(std::nullopt);
}

void DocumentSession::advanceEditRevision()
{
    ++m_editRevision; // unsigned: wraps
    // A reload started for the previous revision is no longer awaited, so a later edit is not
    // taken for a conflict with it.
    m_pendingReloadRevision.reset();
}

void DocumentSession::refreshFileInfo()
{
    if (!m_fileURL.isEmpty())
        setFileInfo(FileInfoSummary::load(m_fileURL));
}

// --- Edit state

bool DocumentSession::isEditing() const
{
    if (m_media)
        return m_media->mode() == MediaPlayback::Mode::edit;
    return m_editing;
}

void DocumentSession::setEditing(bool value)
{
    // Switching editing off always goes through; switching it on needs canEdit().
    const bool allowed = value && canEdit();
    if (m_media) {
        // m_editing is left alone here, and the change signal comes from modeChanged, connected in
        // configureMedia().
        m_media->setMode(allowed ? MediaPlayback::Mode::edit : MediaPlayback::Mode::preview);
        return;
    }
    assign(m_editing, allowed, &DocumentSession::editingChanged);
}

bool DocumentSession::canEdit() const
{
    if (m_isReadOnlyInline || m_previewDirectory || m_accessDeniedFolder)
        return false;
    if (m_fileInfo && m_fileInfo->category == FileCategory::richDocument) {
        // Decided by the extension alone, without supportsEditing(): Letter.RTF can be edited,
        // letter.docx cannot.
        const QString extension = pathExtension(lastPathComponent(m_fileURL)).toLower();
        return !m_fileURL.isEmpty() && (extension == u"rtf" || extension == u"rtfd");
    }
    if (!m_fileInfo || !supportsEditing(m_fileInfo->category))
        return false;
    // Bytes the text reader had to take as text would not survive an edit.
    if (m_text && m_text->readSource() && m_text->readSource()->isBinary())
        return false;
    // A player that runs on its fallback or reports an error offers no editing.
    if (m_media && (m_media->webKitFallback() || m_media->error()))
        return false;
    return true;
}

void DocumentSession::setHasUnsavedChanges(bool value)
{
    const bool old = m_hasUnsavedChanges;
    assign(m_hasUnsavedChanges, value, &DocumentSession::hasUnsavedChangesChanged);
    if (value && !old && isEditing() && !m_analyticsDidLogEditCommit) {
        // Logs one edit event for each run from clean to unsaved, not one per keystroke; the flag
        // is cleared when the document is clean again.
        m_analyticsDidLogEditCommit = true;
        m_analyticsLastFeature = AnalyticsFeature::edit;
        logDocumentEvent(AnalyticsEvent::featureUsed,
            AnalyticsParameters()
                .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success))
                .set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::edit)));
    } else if (old && !value) {
        m_analyticsDidLogEditCommit = false;
        if (m_analyticsLastFeature == AnalyticsFeature::edit)
            m_analyticsLastFeature.reset();
    }
    // An edit while an asynchronous reload runs turns the reload into a recorded change.
    if (value && m_pendingReloadRevision && m_externalChange != ExternalChange::deletedOnDisk)
        setExternalChange(ExternalChange::modifiedOnDisk);
    // Has to follow the check above, since advancing clears m_pendingReloadRevision. A repeated
    // true counts as a further edit and moves the revision; false on a clean document leaves it
    // alone.
    if (old || value)
        advanceEditRevision();
}

// --- Messages

void DocumentSession::showStatus(const QString &message)
{
    m_statusTimer.stop();
    setStatusMessage(message);
    // Remembered for the timeout, which clears the line only while it still shows this text.
    // Stopping and starting the timer gives each message its full time.
    m_statusTimerMessage = message;
    m_statusTimer.start();
}

void DocumentSession::closeImageDrawer()
{
    if (m_imageOCRTask) {
        // Only asks the recognition to stop; its work may still be running when this returns.
        m_imageOCRTask->request_stop();
        setImageOCRTask(std::nullopt);
    }
    if (m_imageDrawer && m_imageDrawer->translator) {
        m_imageDrawer->translator->setInput({});
        m_imageDrawer->translator->cancel();
    }
    setImageDrawer(std::nullopt);
    setImageDrawerShowingTranslation(false);
    setImageDrawerBilingual(false);
}

void DocumentSession::clearImageOverlay()
{
    if (m_imageOverlayRecognition) {
        m_imageOverlayRecognition->request_stop();
        setImageOverlayRecognition(std::nullopt);
    }
    if (m_imageOverlay) {
        m_imageOverlay->setInput({});
        m_imageOverlay->cancel();
    }
    setImageOverlay(nullptr);
    setImageOverlayBlocks({});
    setImageOverlayShowOriginal(false);
}

QList<OverlayTranslationBlock> DocumentSession::imageOverlayVisibleBlocks() const
{
    // Empty until the overlay's translation has output, and again after clearImageOverlay().
    if (!m_imageOverlay || !m_imageOverlay->output())
        return {};
    return translatedBlocks(m_imageOverlayBlocks, *m_imageOverlay->output());
}

// --- Analytics

AnalyticsParameters DocumentSession::documentContext() const
{
    const std::optional<TextFormat> format = textFormat();
    return AnalyticsParameters::documentContext(
        m_analyticsSurface, m_analyticsSource, m_fileInfo ? std::optional(m_fileInfo->category) : std::nullopt, format ? toRaw(*format) : QString());
}

void DocumentSession::logDocumentEvent(AnalyticsEvent event, const AnalyticsParameters &extra)
{
    // In the panel the opened event may still be waiting for its delay; it is flushed here so that
    // it comes before the event that builds on it.
    if (m_analyticsSurface == AnalyticsSurface::panel)
        m_analytics.flushPendingPreviewOpened(m_loadToken);
    AnalyticsParameters parameters = documentContext();
    for (const auto &[key, value] : extra.values)
        parameters.set(key, value);
    m_analytics.log(event, parameters);
}

// --- Derived and viewer state

std::optional<TextFormat> DocumentSession::textFormat() const
{
    if (!m_fileInfo || m_fileInfo->category != FileCategory::text)
        return std::nullopt;
    // Asked only for the text category: m_text exists for other documents too, but its format says
    // nothing about them.
    return m_text->format();
}

QUuid DocumentSession::previewIdentity() const
{
    // A rich document keeps its identity across an outside reload, which changes only the reload
    // token. For any other document the identity changes together with that token.
    if (m_fileInfo && m_fileInfo->category == FileCategory::richDocument)
        return m_loadToken;
    return m_externalReloadToken;
}

void DocumentSession::setSelectedArchiveFile(const std::optional<ArchiveInspector::PreviewFile> &value)
{
    // Compared by content, so selecting the same entry again sends no change signal.
    if (sameArchiveFile(m_selectedArchiveFile, value))
        return;
    m_selectedArchiveFile = value;
    Q_EMIT selectedArchiveFileChanged();
}

} // namespace tolvane
