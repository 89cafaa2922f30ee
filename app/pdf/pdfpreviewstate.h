#pragma once

#include "app/pdf/previewpdfview.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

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

    // Stops a running find in the document.
    void cancelFind();
    void clearDrawerTranslation();
    void endTranslation();

Q_SIGNALS:
    void documentReplaced();
    void showingAppearanceChanged();

private:
    void replaceDocument(const QUrl &url);

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    int m_documentRevision = 0;
    QPointer<PreviewPDFView> m_view;
    bool m_showingAppearance = false;
};

} // namespace tolvane
