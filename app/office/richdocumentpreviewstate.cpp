#include "app/office/richdocumentpreviewstate.h"

#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "platform/pasteboard/pasteboard.h"

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <thread>

namespace tolvane {

RichDocumentPreviewState::RichDocumentPreviewState(const QUrl &url, DocumentSession &session, QObject *parent)
    : QObject(parent), m_url(url), m_session(&session)
{ }

RichDocumentPreviewState::~RichDocumentPreviewState()
{
    if (m_reading)
        m_reading->request_stop();
}

void RichDocumentPreviewState::load()
{
    if (!m_session)
        return;
    if (m_document && !m_session->pendingReloadRevision())
        return;
    const quint64 revision = m_session->pendingReloadRevision().value_or(m_session->editRevision());
    if (m_reading)
        m_reading->request_stop();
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
        cancelled = cancelled || stop.stop_requested();
        // The read text belongs to the GUI thread: no reference stays here.
        QMetaObject::invokeMethod(qApp, [self, document = std::move(document), failure, revision, cancelled]() mutable {
            if (self)
                self->finish(std::move(document), failure, revision, cancelled);
        });
    }).detach();
}

void RichDocumentPreviewState::finish(std::shared_ptr<RichDocument> document, std::optional<QString> failure, quint64 revision, bool cancelled)
{
    if (cancelled || !m_session)
        return;
    m_reading.reset();
    if (failure) {
        if (m_document)
            m_session->setErrorMessage(failure);
        else
            m_error = failure;
        Q_EMIT changed();
        return;
    }
    if (m_session->fileURL() != m_url || m_session->externalChange() == DocumentSession::ExternalChange::deletedOnDisk || m_session->editRevision() != revision)
        return;
    m_editor.reset();
    if (m_session->canEdit())
        m_editor = std::make_unique<RichTextEditor>(*document, m_url, *m_session);
    m_document = document->text();
    m_error.reset();
    m_session->acceptExternalChange();
    m_session->setPreviewReady(true);
    Q_EMIT changed();
}

const QTextDocument *RichDocumentPreviewState::currentText() const
{
    if (m_editor)
        return &m_editor->storage();
    return m_document.get();
}

void RichDocumentPreviewState::respond(const PreviewRequest &request, platform::Pasteboard &pasteboard)
{
    const QTextDocument *text = currentText();
    if (!text || !m_session)
        return;
    if (std::holds_alternative<previewrequest::CopyText>(request)) {
        m_session->copyToPasteboard(text->toPlainText(), false, pasteboard);
    } else if (std::holds_alternative<previewrequest::CopyRichText>(request)) {
        pasteboard.clearContents();
        if (pasteboard.writeObjects(richTextMimeData(*text)))
            m_session->showStatus(localizedString("md.rich_text_copied"));
        else
            m_session->setErrorMessage(localizedString("file.copy_failed"));
    } else if (std::holds_alternative<previewrequest::ExportPDF>(request)) {
        exportPDF();
    }
}

void RichDocumentPreviewState::exportPDF()
{
    DialogProvider::SavePanelRequest panel;
    panel.name = QFileInfo(m_url.path()).completeBaseName() + QStringLiteral(".pdf");
    panel.directory = QFileInfo(m_url.toLocalFile()).absolutePath();
    panel.mimeTypes = { QStringLiteral("application/pdf") };
    const std::optional<QUrl> target = DialogProvider::shared().runSavePanel(panel, m_session->previewWindow());
    const QTextDocument *text = currentText();
    if (!target || !text)
        return;
    const QByteArray pdf = RichDocument::pdf(*text);
    QSaveFile file(target->toLocalFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        throw FileError(file.error() == QFileDevice::PermissionsError ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown);
    m_session->showStatus(localizedString("status.exported"));
}

} // namespace tolvane
