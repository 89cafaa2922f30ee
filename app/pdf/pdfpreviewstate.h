#pragma once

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

    // Stops a running find in the document.
    void cancelFind();
    void clearDrawerTranslation();
    void endTranslation();

Q_SIGNALS:
    void documentReplaced();

private:
    void replaceDocument(const QUrl &url);

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    int m_documentRevision = 0;
};

} // namespace tolvane
