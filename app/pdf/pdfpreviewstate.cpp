#include "app/pdf/pdfpreviewstate.h"

#include "app/session/documentsession.h"

#include <cmath>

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

void PDFPreviewState::setPage(int index, int count)
{
    if (index == m_pageIndex && count == m_pageCount)
        return;
    m_pageIndex = index;
    m_pageCount = count;
    Q_EMIT pageChanged();
}

void PDFPreviewState::setSidebarVisible(bool value)
{
    if (value == m_sidebarVisible)
        return;
    m_sidebarVisible = value;
    Q_EMIT sidebarVisibleChanged();
}

void PDFPreviewState::setPaper(PDFPaper paper)
{
    if (m_view)
        m_view->applyPaper(paper);
    if (paper == m_paper)
        return;
    m_paper = paper;
    Q_EMIT paperChanged();
}

void PDFPreviewState::setScale(double scale)
{
    if (std::abs(scale - m_scale) <= 0.0005)
        return;
    m_scale = scale;
    Q_EMIT scaleChanged();
}

void PDFPreviewState::setOverlayTranslator(std::shared_ptr<OverlayBatchTranslator> translator)
{
    if (translator == m_overlayTranslator)
        return;
    m_overlayTranslator = std::move(translator);
    Q_EMIT overlayTranslatorChanged();
}

void PDFPreviewState::setDrawerTranslator(std::shared_ptr<OverlayBatchTranslator> translator)
{
    if (translator == m_drawerTranslator)
        return;
    m_drawerTranslator = std::move(translator);
    Q_EMIT drawerTranslatorChanged();
}

void PDFPreviewState::toggleTranslation()
{
    const QString selection = m_view ? m_view->selectionString() : QString();
    if (!selection.trimmed().isEmpty()) {
        auto drawer = std::make_shared<OverlayBatchTranslator>();
        drawer->setInput({ selection });
        setDrawerTranslator(std::move(drawer));
        return;
    }
    if (m_overlayTranslator || m_drawerTranslator) {
        endTranslation();
        return;
    }
    setOverlayTranslator(std::make_shared<OverlayBatchTranslator>());
}

void PDFPreviewState::cancelFind()
{ }

void PDFPreviewState::clearDrawerTranslation()
{
    if (m_drawerTranslator)
        m_drawerTranslator->cancel();
    setDrawerTranslator(nullptr);
}

void PDFPreviewState::endTranslation()
{
    if (m_overlayTranslator)
        m_overlayTranslator->cancel();
    setOverlayTranslator(nullptr);
    clearDrawerTranslation();
}

} // namespace tolvane
