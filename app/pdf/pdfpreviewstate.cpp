#include "app/pdf/pdfpreviewstate.h"

#include "app/session/documentsession.h"

namespace tolvane {

PDFPreviewState::PDFPreviewState(const QUrl &url, DocumentSession &session) : m_url(url), m_session(&session)
{ }

void PDFPreviewState::open(const QUrl &url, DocumentSession &session)
{
    if (const auto &existing = session.pdf()) {
        existing->replaceDocument(url);
        return;
    }
    session.setPdf(std::make_shared<PDFPreviewState>(url, session));
}

void PDFPreviewState::replaceDocument(const QUrl &url)
{
    m_url = url;
    ++m_documentRevision;
    Q_EMIT documentReplaced();
}

void PDFPreviewState::cancelFind()
{ }

void PDFPreviewState::clearDrawerTranslation()
{ }

void PDFPreviewState::endTranslation()
{ }

} // namespace tolvane
