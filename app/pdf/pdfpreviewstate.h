#pragma once

#include "app/overlays/overlaybatchtranslator.h"
#include "app/pdf/previewpdfview.h"
#include "shared-views/textviews/previewsearch.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace tolvane {

class DocumentSession;

// The per-document state of the PDF viewer, kept in the document session's
// pdf. Here only what the session calls: opening (or reopening in place) and
// the three stops of a reset; the PDF subsystem fills in the document.
class PDFPreviewState : public QObject
{
    Q_OBJECT

public:
    PDFPreviewState(const QUrl &url, DocumentSession &session);

    // Stores a new state in session, or swaps the document of the existing
    // one in place (page and scale kept).
    static void open(const QUrl &url, DocumentSession &session);

    const QUrl &url() const { return m_url; }
    // Moves on with every document swapped in.
    int documentRevision() const { return m_documentRevision; }

    // The page shown, zero-based, and the document's page count (0 until a
    // document is in); notifies when either changes.
    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return m_pageCount; }
    void setPage(int index, int count);

    // The view showing the document, while there is one.
    PreviewPDFView *view() const { return m_view; }
    void setView(PreviewPDFView *view) { m_view = view; }
    // The reading-appearance popover is open.
    bool showingAppearance() const { return m_showingAppearance; }
    void setShowingAppearance(bool value)
    {
        if (value == m_showingAppearance)
            return;
        m_showingAppearance = value;
        Q_EMIT showingAppearanceChanged();
    }

    bool sidebarVisible() const { return m_sidebarVisible; }
    void setSidebarVisible(bool value);
    PDFPaper paper() const { return m_paper; }
    // Applies the tint to the view on every assignment; notifies only on change.
    void setPaper(PDFPaper paper);
    // The view's scale (1 is 100 %); a change of 0.0005 or less is not one.
    double scale() const { return m_scale; }
    void setScale(double scale);
    // Present while a page-overlay translation or a translation of the selection runs.
    const std::shared_ptr<OverlayBatchTranslator> &overlayTranslator() const { return m_overlayTranslator; }
    void setOverlayTranslator(std::shared_ptr<OverlayBatchTranslator> translator);
    const std::shared_ptr<OverlayBatchTranslator> &drawerTranslator() const { return m_drawerTranslator; }
    void setDrawerTranslator(std::shared_ptr<OverlayBatchTranslator> translator);
    // With selected text, translates it in the drawer; else ends a running
    // translation; else starts translating the page.
    void toggleTranslation();
    // The document's own find state.
    PreviewSearch &search() { return m_search; }

    // Stops a running find in the document.
    void cancelFind();
    void clearDrawerTranslation();
    void endTranslation();

Q_SIGNALS:
    void documentReplaced();
    void pageChanged();
    void showingAppearanceChanged();
    void sidebarVisibleChanged();
    void paperChanged();
    void scaleChanged();
    void overlayTranslatorChanged();
    void drawerTranslatorChanged();

private:
    void replaceDocument(const QUrl &url);

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    int m_documentRevision = 0;
    int m_pageIndex = 0;
    int m_pageCount = 0;
    QPointer<PreviewPDFView> m_view;
    bool m_showingAppearance = false;
    bool m_sidebarVisible = false;
    PDFPaper m_paper = PDFPaper::swiss;
    double m_scale = 1.0;
    std::shared_ptr<OverlayBatchTranslator> m_overlayTranslator;
    std::shared_ptr<OverlayBatchTranslator> m_drawerTranslator;
    PreviewSearch m_search;
};

} // namespace tolvane
