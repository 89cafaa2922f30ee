// Saving and writing of DocumentSession: the unsaved-changes question, save,
// save as and the write itself, with the file watcher quiet during the write.
#include "app/session/appreferences.h"
#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "app/session/usercancellederror.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace tolvane {

namespace {

// Image formats the image editor writes back in place.
bool isWritableInPlace(const QString &extension)
{
    // Expects the lower-case extension without its dot, as lowerExtension() returns it. For an
    // image with any other extension, or none, requiresSaveAs() asks for a new PNG file.
    for (const char *writable : { "jpg", "jpeg", "tif", "tiff", "heic", "png" }) {
        if (extension == QLatin1String(writable))
            return true;
    }
    return false;
}

// Formats without transparency: a cut-out must become a PNG.
bool lacksTransparency(const QString &extension)
{
    // A cut-out shown on photo.jpg has to go to a new file, while one on photo.png can go back in
    // place, since PNG has an alpha channel.
    return extension == u"jpg" || extension == u"jpeg" || extension == u"bmp";
}

QString lowerExtension(const QUrl &url)
{
    return url.isEmpty() ? QString() : pathExtension(lastPathComponent(url)).toLower();
}

// The next typing after a save starts its own undo step: a text document merges
// typing into the previous step only while it is modified.
void endUndoCoalescing(QWidget *window)
{
    // Only the focused editor is touched; with the focus elsewhere, or without a window, nothing
    // happens.
    QWidget *focus = window ? window->focusWidget() : nullptr;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        plain->document()->setModified(false);
    else if (auto *rich = qobject_cast<QTextEdit *>(focus))
        rich->document()->setModified(false);
}

AnalyticsFailureKind failureKind(const std::exception &error)
{
    // Only an explicit permission error counts as permission; any other exception, of whatever
    // type, is logged as disk.
    const auto *fileError = dynamic_cast<const FileError *>(&error);
    return fileError && fileError->code() == FileErrorCode::fileWriteNoPermission ? AnalyticsFailureKind::permission : AnalyticsFailureKind::disk;
}

QString failureText(const std::exception &error)
{
    // The what() text of a foreign exception is not shown; the user gets the general write error
    // instead.
    if (const auto *own = dynamic_cast<const TolvaneError *>(&error))
        return own->description();
    return FileError(FileErrorCode::fileWriteUnknown).description();
}

} // namespace

bool DocumentSession::savesCutoutAsPNG() const
{
    return m_imageShowingCutout && lacksTransparency(lowerExtension(m_fileURL));
}

bool DocumentSession::requiresSaveAs() const
{
    if (!m_fileInfo || m_fileInfo->category != FileCategory::image)
        return false;
    return savesCutoutAsPNG() || !isWritableInPlace(lowerExtension(m_fileURL));
}

// True means the document may be left now. False means it stays: the user cancelled, the save
// failed, or a write is still going on. afterWrite is kept only when the save started here was
// deferred, and runs after that write has succeeded.
bool DocumentSession::confirmDiscardingChanges(std::function<void()> afterWrite)
{
    // The document is left only once its write ended.
    if (m_saving)
        return false;
    if (!m_hasUnsavedChanges)
        return true;
    if (m_previewWindow) {
        m_previewWindow->raise();
        m_previewWindow->activateWindow();
    }
    switch (DialogProvider::shared().askUnsavedChanges(m_previewWindow)) {
    case DialogProvider::UnsavedAnswer::save:
        if (save())
            return true;
        // save() returned false although a write is under way: the handler deferred it. After a
        // failed or cancelled save m_saving is false and afterWrite is dropped.
        if (m_saving)
            m_afterWrite = std::move(afterWrite);
        return false;
    case DialogProvider::UnsavedAnswer::discard:
        logDocumentEvent(AnalyticsEvent::featureUsed,
            AnalyticsParameters()
                .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success))
                .set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::discard)));
        // Runs before the flag is cleared, so that a change the callback marks while it restores
        // content does not stay behind as unsaved.
        if (m_onDiscardChanges)
            m_onDiscardChanges();
        setHasUnsavedChanges(false);
        return true;
    case DialogProvider::UnsavedAnswer::cancel:
        break;
    }
    return false;
}

// True means that the content was written or that there was nothing to save. False also covers a
// deferred write; m_saving tells that case from a refusal or a failure.
bool DocumentSession::save()
{
    if (m_saving || m_isReadOnlyInline || m_fileURL.isEmpty() || !m_saveHandler)
        return false;
    // The file's place on disk is gone.
    if (m_externalChange == ExternalChange::deletedOnDisk)
        return saveAs();
    // Comes after the deletion check, so a document whose file is gone is offered for saving even
    // without unsaved changes.
    if (!m_hasUnsavedChanges)
        return true;
    if (!m_externalChange && !requiresSaveAs())
        return write(m_fileURL, DocumentWriteMode::save, AnalyticsOutputFormat::original, false);
    // Never overwrite silently what another program changed, nor an image that must become a new file.
    return saveAs();
}

bool DocumentSession::saveAs()
{
    if (m_saving || m_isReadOnlyInline || m_fileURL.isEmpty() || !m_saveHandler || !canEdit())
        return false;
    const bool asPNG = requiresSaveAs();
    const AnalyticsOutputFormat format = asPNG ? AnalyticsOutputFormat::png : AnalyticsOutputFormat::original;
    // Shared by the started and the cancelled event. write() logs the outcome otherwise, and is
    // told through its last argument that started has been logged.
    AnalyticsParameters parameters;
    if (m_analyticsLastFeature)
        parameters.set(AnalyticsParamKey::feature, toRaw(*m_analyticsLastFeature));
    parameters.set(AnalyticsParamKey::outputAction, toRaw(DocumentWriteMode::saveAs)).set(AnalyticsParamKey::outputFormat, toRaw(format));
    logDocumentEvent(AnalyticsEvent::documentOutput, AnalyticsParameters(parameters).set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started)));

    const QFileInfo file(m_fileURL.toLocalFile());
    DialogProvider::SavePanelRequest request { file.fileName(), proposedSaveFolder(m_fileURL), {}, {} };
    if (asPNG) {
        request.mimeTypes = { QStringLiteral("image/png") };
        // holiday.jpg showing a cut-out proposes holiday-cutout.png. An image scan.v2.webp
        // proposes scan.v2.png, because completeBaseName() drops only the last suffix.
        request.name = file.completeBaseName() + (savesCutoutAsPNG() ? QStringLiteral("-cutout") : QString()) + QStringLiteral(".png");
        if (savesCutoutAsPNG())
            request.message = localizedString("image.cutout.save_png_message");
    } else if (const QString extension = lowerExtension(m_fileURL); !extension.isEmpty()) {
        // Matched by extension alone through a made-up name, so no file is read. An unknown
        // extension yields the default type, and the panel then offers any file.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
        if (type.isValid() && !type.isDefault())
            request.mimeTypes = { type.name() };
    }

    const std::optional<QUrl> chosen = DialogProvider::shared().runSavePanel(request, m_previewWindow);
    if (chosen && chosen->isLocalFile())
        return write(QUrl::fromLocalFile(QDir::cleanPath(chosen->toLocalFile())), DocumentWriteMode::saveAs, format, true);
    logDocumentEvent(AnalyticsEvent::documentOutput, parameters.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::cancelled)));
    return false;
}

namespace {

void logOutput(DocumentSession &session, const AnalyticsParameters &parameters, AnalyticsResult result, std::optional<AnalyticsFailureKind> failure = std::nullopt)
{
    AnalyticsParameters event = parameters;
    event.set(AnalyticsParamKey::result, toRaw(result));
    if (failure)
        event.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::save)).set(AnalyticsParamKey::failureKind, toRaw(*failure));
    session.logDocumentEvent(AnalyticsEvent::documentOutput, event);
}

} // namespace

bool DocumentSession::write(const QUrl &target, DocumentWriteMode mode, AnalyticsOutputFormat format, bool startedLogged)
{
    // Checked here again because saveAs() arrives after a modal panel, whose event loop may have
    // let the session change.
    if (m_saving || m_isReadOnlyInline || !m_saveHandler || m_fileURL.isEmpty())
        return false;
    // Collected before the handler runs: finishWrite() clears the unsaved flag, and with it the
    // edit feature that these parameters may name.
    AnalyticsParameters parameters;
    if (m_analyticsLastFeature)
        parameters.set(AnalyticsParamKey::feature, toRaw(*m_analyticsLastFeature));
    parameters.set(AnalyticsParamKey::outputAction, toRaw(mode)).set(AnalyticsParamKey::outputFormat, toRaw(format));
    if (!startedLogged)
        logOutput(*this, parameters, AnalyticsResult::started);

    if (m_previewDirectory) {
        setErrorMessage(localizedString("archive.extract_to_edit"));
        logOutput(*this, parameters, AnalyticsResult::failed, AnalyticsFailureKind::permission);
        return false;
    }
    // A save in place writes beside the file, which needs its real name.
    if (m_textPathLink && target == m_fileURL) {
        setErrorMessage(localizedString("file.save_name_not_utf8"));
        logOutput(*this, parameters, AnalyticsResult::failed, AnalyticsFailureKind::permission);
        return false;
    }

    // The session's own write must not come back as an outside change.
    m_fileWatcher.stop();
    // Numbers the write. deferWrite() stores the number in its completion, and a later write or
    // resetState() moves it on, which makes the old completion do nothing.
    ++m_writeCall;
    // A handler may write a copy through the session from within its call.
    const bool outerInHandler = std::exchange(m_inSaveHandler, true);
    // Both flags describe the innermost handler call. A nested write starts with deferred false
    // and puts the outer values back below, so its deferral is not taken for the outer one's.
    const bool outerDeferred = std::exchange(m_writeDeferred, false);
    std::exception_ptr failure;
    try {
        m_saveHandler(target);
    } catch (...) {
        // Held back whatever its type, so that the flags are restored and finishWrite() can report
        // it and start the watcher again.
        failure = std::current_exception();
    }
    // A handler that defers and then throws counts as failed, not as deferred.
    const bool deferred = m_writeDeferred && !failure;
    m_inSaveHandler = outerInHandler;
    m_writeDeferred = outerDeferred;
    if (deferred) {
        m_pendingWrite = { target, parameters };
        setSaving(true);
        // Keeps callers from leaving the document yet. The watcher stays stopped until the
        // completion leads to finishWrite().
        return false;
    }
    return finishWrite(target, parameters, failure);
}

DocumentSession::WriteCompletion DocumentSession::deferWrite()
{
    // Outside a save handler there is no write to defer, so the caller must check for null.
    if (!m_inSaveHandler)
        return nullptr;
    m_writeDeferred = true;
    return [self = QPointer<DocumentSession>(this), call = m_writeCall](std::exception_ptr failure) {
        // Does nothing once the session is gone, the write has ended or another number is current.
        // m_saving is set only after the handler returned, so the completion takes effect from
        // then on and at most once.
        if (!self || !self->m_saving || self->m_writeCall != call)
            return;
        const PendingWrite pending = self->m_pendingWrite;
        // Taken out first, since setSaving(false) clears m_afterWrite.
        std::function<void()> after = std::move(self->m_afterWrite);
        self->setSaving(false);
        // Queued: the handler marks what it wrote after this returns.
        if (self->finishWrite(pending.target, pending.parameters, failure) && after)
            QMetaObject::invokeMethod(self, std::move(after), Qt::QueuedConnection);
    };
}

void DocumentSession::setSaving(bool value)
{
    if (value == m_saving)
        return;
    m_saving = value;
    if (!value)
        m_afterWrite = nullptr;
    if (value) {
        // Stops the timeout of an earlier message, so that it cannot end while the write runs; the
        // saving line itself has no timeout.
        m_statusTimer.stop();
        setStatusMessage(localizedString("status.saving"));
    } else if (m_statusMessage == localizedString("status.saving")) {
        // Only the saving line is removed; a message set meanwhile stays.
        setStatusMessage(std::nullopt);
    }
    Q_EMIT savingChanged();
}

bool DocumentSession::finishWrite(const QUrl &target, const AnalyticsParameters &parameters, std::exception_ptr failure)
{
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const UserCancelledError &) {
            // A cancel from within the handler shows no error and leaves the unsaved flag as it
            // was.
            logOutput(*this, parameters, AnalyticsResult::cancelled);
        } catch (const std::exception &error) {
            setErrorMessage(failureText(error));
            logOutput(*this, parameters, AnalyticsResult::failed, failureKind(error));
        } catch (...) {
            setErrorMessage(FileError(FileErrorCode::fileWriteUnknown).description());
            logOutput(*this, parameters, AnalyticsResult::failed, AnalyticsFailureKind::disk);
        }
        // write() stopped the watcher, so both outcomes have to start it again, or outside changes
        // would go unnoticed.
        startWatching();
        return false;
    }

    endUndoCoalescing(m_previewWindow);
    setHasUnsavedChanges(false);
    advanceEditRevision();
    setExternalChange(std::nullopt);
    if (target != m_fileURL) {
        // The session moves on to the new file, so the link that stood for the old one is dropped.
        m_textPathLink.reset();
        setFileURL(target);
        if (m_previewWindow)
            m_previewWindow->setWindowTitle(lastPathComponent(target));
        AppPreferences::shared().addRecentFile(target);
        if (m_fileInfo && m_fileInfo->category == FileCategory::image)
            loadSiblings(target);
    }
    setFileInfo(FileInfoSummary::load(target));
    showStatus(localizedString("status.saved"));
    logOutput(*this, parameters, AnalyticsResult::success);
    // Comes last because it watches m_fileURL, which is the new file by now. If the watch cannot
    // start, its message replaces the saved one.
    startWatching();
    return true;
}

} // namespace tolvane
