#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <variant>

namespace tolvane {

class DocumentSession;

// Device width of the HTML preview: pages of 1280, 768 and 390 points.
enum class HTMLViewportMode {
    desktop,
    tablet,
    mobile,
};

enum class HTMLExportAction {
    copyPNG,
    savePNG,
    pdf,
};

// The document of the HTML preview. Here only what the document session
// calls: creation, reload after an outside change and close; the page
// itself belongs to the web subsystem. GUI thread.
class HTMLDocument : public QObject
{
    Q_OBJECT

public:
    // Why the page reloads; a file change carries the session's edit revision
    // at the time the reload was asked for.
    struct FileChange
    {
        quint64 editRevision;
    };
    struct Requested
    {
    };
    struct Edit
    {
    };
    using Reload = std::variant<FileChange, Requested, Edit>;

    explicit HTMLDocument(const QUrl &url);

    const QUrl &url() const { return m_url; }

    // The session the viewer shows the page for; held weakly.
    DocumentSession *session() const { return m_session; }
    void setSession(DocumentSession *session);

    // A file-change reload is skipped when the session is gone, records the
    // file as deleted, or has moved past the carried revision; it accepts the
    // change on the session once the page has reloaded, under the same rule.
    void reload(const Reload &reason);
    bool isReloading() const { return m_reloadGeneration != m_completedGeneration; }

    // Detaches from the session and drops a pending reload.
    void close();

private:
    void complete(int generation, Reload reason);
    bool fileChangeStillCurrent(quint64 editRevision) const;

    const QUrl m_url;
    QPointer<DocumentSession> m_session;
    int m_reloadGeneration = 0;
    int m_completedGeneration = 0;
};

} // namespace tolvane
