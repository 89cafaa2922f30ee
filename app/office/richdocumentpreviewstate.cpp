/*
 * Reads a rich document on a detached thread, publishes the result on the GUI thread and serves
 * copy and PDF export from the current text. Each read carries the edit revision it started from,
 * and its result is dropped if the session has moved on since. An export draws a clone of the text
 * on its own thread, so editing can go on meanwhile. Workers reach this object only through calls
 * posted to the application, where a guarded pointer tells whether it still exists. Stop sources
 * mark the read and the export in progress.
 */
#include "app/office/richdocumentpreviewstate.h"

#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/text/filebytes.h"
#include "platform/pasteboard/pasteboard.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>

#include <thread>

namespace tolvane {

RichDocumentPreviewState::RichDocumentPreviewState(const QUrl &url, DocumentSession &session, QObject *parent)
    : QObject(parent), m_url(url), m_session(&session)
{ }

// Asks both workers to stop but does not wait for them. What they post later finds the guarded
// pointer null.
RichDocumentPreviewState::~RichDocumentPreviewState()
{
    if (m_reading)
        m_reading->request_stop();
    if (m_export)
        m_export->request_stop();
}

void RichDocumentPreviewState::load()
{
    if (!m_session)
        return;
    // After a successful read, further calls do nothing unless the session has a reload pending.
    if (m_document && !m_session->pendingReloadRevision())
        return;
    // Taken before the read starts, so that finish() can tell whether the text was edited in the
    // meantime.
    const quint64 revision = m_session->pendingReloadRevision().value_or(m_session->editRevision());
    if (m_reading)
        m_reading->request_stop();
    // A new source, since a stop request cannot be withdrawn. The earlier read keeps its token to
    // the old, stopped one.
    m_reading.emplace();
    QPointer<RichDocumentPreviewState> self(this);
    QThread *gui = thread();
    std::thread([self, gui, url = m_url, revision, stop = m_reading->get_token()] {
        std::shared_ptr<RichDocument> document;
        std::optional<QString> failure;
        bool cancelled = false;
        try {
            document = std::make_shared<RichDocument>(RichDocument::read(url, PreviewScope::application, stop, gui));
            throwIfCancelled(stop);
        } catch (const CancellationError &) {
            cancelled = true;
        } catch (const TolvaneError &error) {
            failure = error.description();
        } catch (const std::exception &error) {
            failure = QString::fromLocal8Bit(error.what());
        }
        // A stop that arrives after the read has succeeded still discards the result.
        cancelled = cancelled || stop.stop_requested();
        // The read text belongs to the GUI thread: no reference stays here.
        QMetaObject::invokeMethod(qApp, [self, document = std::move(document), failure, revision, cancelled]() mutable {
            // Tested on the GUI thread, where this object lives, so it cannot disappear between
            // the test and the call.
            if (self)
                self->finish(std::move(document), failure, revision, cancelled);
        });
    }).detach();
}

void RichDocumentPreviewState::finish(std::shared_ptr<RichDocument> document, std::optional<QString> failure, quint64 revision, bool cancelled)
{
    // Returns before touching m_reading, which may already belong to the newer read that cancelled
    // this one.
    if (cancelled || !m_session)
        return;
    m_reading.reset();
    if (failure) {
        // A failed reload keeps the text on show and reports through the session; only a failed
        // first read sets m_error.
        if (m_document)
            m_session->setErrorMessage(failure);
        else
            m_error = failure;
        Q_EMIT changed();
        return;
    }
    // A read begun at revision 7 is dropped if an edit has made it 8. Nothing is emitted then, and
    // the present text and editor stay.
    if (m_session->fileURL() != m_url || m_session->externalChange() == DocumentSession::ExternalChange::deletedOnDisk || m_session->editRevision() != revision)
        return;
    // The old editor's text stays until the view has taken the new one.
    const std::unique_ptr<RichTextEditor> previous = std::move(m_editor);
    // For a file that cannot be edited m_editor stays empty after the move above, and
    // currentText() falls back to the read text.
    if (m_session->canEdit()) {
        m_editor = std::make_unique<RichTextEditor>(*document, m_url, *m_session);
        // Said before any edit: a save would drop part of this file.
        if (m_editor->savesOnlyAsCopy())
            m_session->showStatus(localizedString("rich.save_copy_only"));
    }
    m_document = document->text();
    m_error.reset();
    m_session->acceptExternalChange();
    m_session->setPreviewReady(true);
    Q_EMIT changed();
}

const QTextDocument *RichDocumentPreviewState::currentText() const
{
    // The editor's storage holds unsaved edits, so copy and export include them. The pointer is
    // not owning and must not be kept across a reload.
    if (m_editor)
        return &m_editor->storage();
    return m_document.get();
}

QFuture<void> RichDocumentPreviewState::respond(const PreviewRequest &request, std::stop_token stop, platform::Pasteboard &pasteboard)
{
    const QTextDocument *text = currentText();
    if (!text || !m_session)
        return QtFuture::makeReadyFuture();
    if (std::holds_alternative<previewrequest::CopyText>(request)) {
        copyTextToPasteboard(text->toPlainText(), *m_session, pasteboard);
    } else if (std::holds_alternative<previewrequest::CopyRichText>(request)) {
        pasteboard.clearContents();
        // A failed copy is reported through the session; the returned future still ends without an
        // error.
        if (pasteboard.writeObjects(richTextMimeData(*text)))
            m_session->showStatus(localizedString("md.rich_text_copied"));
        else
            m_session->setErrorMessage(localizedString("file.copy_failed"));
    } else if (std::holds_alternative<previewrequest::ExportPDF>(request)) {
        officechrome::RequestCompletion completion;
        exportPDF(std::move(stop), completion);
        return completion.future();
    }
    return QtFuture::makeReadyFuture();
}

void RichDocumentPreviewState::exportPDF(std::stop_token stop, officechrome::RequestCompletion completion)
{
    DialogProvider::SavePanelRequest panel;
    // Drops only the last extension: "notes.v2.docx" is proposed as "notes.v2.pdf".
    panel.name = officechrome::safeFileName(QFileInfo(m_url.path()).completeBaseName() + QStringLiteral(".pdf"));
    panel.directory = proposedSaveFolder(m_url);
    panel.mimeTypes = { QStringLiteral("application/pdf") };
    QPointer<RichDocumentPreviewState> self(this);
    officechrome::SaveChooser::shared().choose(panel, m_session->previewWindow(), [self, stop, completion](std::optional<QUrl> target) {
        // Looked up once the file is chosen, so edits made while the chooser was open are exported
        // too.
        const QTextDocument *text = self ? self->currentText() : nullptr;
        // Dismissing the chooser, or losing the text or session meanwhile, counts as done and not
        // as an error.
        if (!target || !text || !self->m_session) {
            completion.succeed();
            return;
        }
        if (stop.stop_requested()) {
            completion.fail(std::make_exception_ptr(CancellationError()));
            return;
        }
        self->startExport(*text, target->toLocalFile(), stop, completion);
    });
}

void RichDocumentPreviewState::startExport(const QTextDocument &text, const QString &path, std::stop_token stop, officechrome::RequestCompletion completion)
{
    // At most one export is current: an earlier one is told to stop and reported as finished
    // before the new one starts.
    cancelExport();
    // Shared with the worker both to stop it and to identify it: comparing this pointer later
    // shows whether the export is still the current one.
    auto own = std::make_shared<std::stop_source>();
    m_export = own;
    // The copy is taken now, so edits made while it is drawn stay out of it.
    auto pages = std::make_shared<std::unique_ptr<QTextDocument>>(text.clone());
    QPointer<RichDocumentPreviewState> self(this);
    QThread *thread = QThread::create([pages, path, stop, own, self, completion] {
        std::unique_ptr<QTextDocument> copy = std::move(*pages);
        // The drawing takes a single token, so a stop from the request and one from cancelExport()
        // are merged into this source.
        std::stop_source either;
        const std::stop_callback fromRequest(stop, [&either] { either.request_stop(); });
        const std::stop_callback fromUser(own->get_token(), [&either] { either.request_stop(); });
        std::exception_ptr failure;
        try {
            const QByteArray pdf = RichDocument::pdf(*copy, either.get_token(), [self](int page, int count) {
                QMetaObject::invokeMethod(
                    qApp,
                    [self, page, count] {
                        if (self)
                            Q_EMIT self->exportProgress(page, count);
                    },
                    Qt::QueuedConnection);
            });
            // Catches a stop that came after the last page, before the file is written.
            throwIfCancelled(either.get_token());
            FileBytes::writeAtomically(path, pdf);
        } catch (...) {
            failure = std::current_exception();
        }
        // The clone was moved to this thread, so it is destroyed here while the thread still runs.
        copy.reset();
        QMetaObject::invokeMethod(
            qApp,
            [self, own, failure, completion] {
                // False once the export was cancelled or replaced. cancelExport() has emitted
                // exportFinished() by then, and a second one could end the display of the newer
                // export.
                if (self && self->m_export == own) {
                    self->m_export.reset();
                    Q_EMIT self->exportFinished();
                }
                if (failure) {
                    completion.fail(failure);
                    return;
                }
                if (self && self->m_session)
                    self->m_session->showStatus(localizedString("status.exported"));
                completion.succeed();
            },
            Qt::QueuedConnection);
    });
    (*pages)->moveToThread(thread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Emitted before the thread starts, so it comes ahead of any progress.
    Q_EMIT exportStarted();
    thread->start();
}

void RichDocumentPreviewState::cancelExport()
{
    if (!m_export)
        return;
    // Does not wait for the worker: isExporting() turns false at once, while the request's future
    // ends later, when the worker reports back.
    m_export->request_stop();
    m_export.reset();
    Q_EMIT exportFinished();
}

} // namespace tolvane
