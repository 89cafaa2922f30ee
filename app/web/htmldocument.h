#pragma once

#include "app/web/htmllinkopener.h"
#include "app/web/htmlviewport.h"
#include "app/web/htmlviewportmode.h"
#include "core/text/textencodingdetector.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QWebEngineLoadingInfo;

namespace tolvane {

class DocumentSession;
class HTMLPageCapture;
namespace platform {
class Pasteboard;
}

enum class HTMLExportAction {
    copyPNG,
    savePNG,
    pdf,
};

// The model of one open HTML file: reads it in its encoding, shows it in the
// web view of its viewport, reloads after outside changes and 180 ms after
// typing pauses, keeps the scroll position across reloads, saves the source
// in the encoding it was read in and decides which navigations the page may
// make. Loads are numbered; only events of the latest one count. GUI thread.
class HTMLDocument : public QObject
{
    Q_OBJECT

public:
    // Why the page reloads; a file change carries the session's edit revision
    // at the time the reload was asked for.
    struct FileChange
    {
        quint64 editRevision;
        friend bool operator==(const FileChange &, const FileChange &) = default;
    };
    struct Requested
    {
        friend bool operator==(const Requested &, const Requested &) = default;
    };
    struct Edit
    {
        friend bool operator==(const Edit &, const Edit &) = default;
    };
    using Reload = std::variant<FileChange, Requested, Edit>;

    // Runs work after delay unless context is gone; tests drive it by hand.
    using Scheduler = std::function<void(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)>;
    static constexpr std::chrono::milliseconds editDelay { 180 };

    explicit HTMLDocument(const QUrl &url);
    ~HTMLDocument() override;

    // Made on first use, so that a document that is never shown starts no web engine.
    HTMLViewport &viewport();
    bool hasViewport() const { return m_viewport != nullptr; }

    const QUrl &url() const { return m_url; }
    const QString &source() const { return m_source; }
    const QString &savedSource() const { return m_savedSource; }
    const std::optional<QString> &savedEncoding() const { return m_savedEncoding; }
    bool isReady() const { return m_isReady; }
    bool isExporting() const { return m_isExporting; }
    // Ending an export replays a parked reload.
    void setExporting(bool exporting);
    bool rulesPending() const { return m_rulesPending; }
    const std::optional<Reload> &pendingReload() const { return m_pendingReload; }
    bool awaitingFileCommit() const { return m_awaitingFileCommit; }
    const std::optional<QPointF> &restoring() const { return m_restoring; }
    // Pages this document has started loading.
    int loadCount() const { return m_loadCount; }

    // The session the page is shown for; held weakly.
    DocumentSession *session() const { return m_session; }
    // Installs the reload command on session and loads the page; nothing when
    // session is already the attached one.
    void attach(DocumentSession &session);
    // Detaches and stops every load, reload, script and export.
    void close();

    // Copies the page as one long PNG or saves it as PNG or PDF at the
    // session's preset width; nothing unless ready, idle and attached.
    void exportPage(HTMLExportAction action);
    // The running capture, while its page is borrowed.
    HTMLPageCapture *capture() const;
    // Where copies go; the general pasteboard unless set.
    void setPasteboard(platform::Pasteboard *pasteboard) { m_pasteboard = pasteboard; }
    // Writes a saved export; FileBytes::writeAtomically unless set. Throws the write's error.
    using FileWriter = std::function<void(const QString &path, const QByteArray &bytes)>;
    void setFileWriter(FileWriter writer) { m_fileWriter = std::move(writer); }

    // The source editor's text: marks the session dirty or clean and shows
    // the text 180 ms after the last call.
    void edit(const QString &text);
    // Skips a file change that the session has overtaken or that would show
    // the same text; parks reasons while an export runs or a file load has
    // not yet committed.
    void reload(const Reload &reason);
    // The save handler: source in decoded's encoding and byte-order mark,
    // written atomically to target, which becomes the document's file.
    // FileError when the document is gone, the text does not fit the
    // encoding or the write fails; nothing changes then.
    static void save(const QPointer<HTMLDocument> &document, const QUrl &target, const TextEncodingDetector::DecodedText &decoded);

    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }
    void setLinkOpener(HTMLLinkOpener opener) { m_linkOpener = std::move(opener); }
    // A load or script that does not answer within this time fails with an error line.
    void setResponseTimeout(std::chrono::milliseconds timeout) { m_responseTimeout = timeout; }

    // source with a <base> of baseURL after its doctype, so that a page built
    // from memory resolves its links and resources against its file.
    static QString withBaseURL(const QString &source, const QUrl &baseURL);

Q_SIGNALS:
    void isReadyChanged();
    void sourceChanged();
    void urlChanged();
    void exportingChanged();

private:
    struct Task;

    void setReady(bool ready);
    void setSource(const QString &source);
    QUrl folderURL() const;
    // For a page read through a link: the URL its references resolve against,
    // in its own folder. Nothing when the page is read where it lies.
    std::optional<QUrl> ownBaseURL() const;
    void startTask(const Reload &reason, std::optional<quint64> expectedRevision, bool skipIfUnchanged);
    void runTask(int task, Reload reason, std::optional<quint64> expectedRevision, bool skipIfUnchanged);
    bool installRules();
    void readSource(int task, quint64 revision, bool skipIfUnchanged, std::function<void(bool changed)> then);
    void adoptRead(int task, quint64 revision, bool skipIfUnchanged, const TextEncodingDetector::DecodedText &decoded, std::function<void(bool)> then);
    void prepareLoad(int task, Reload reason, bool fromSource);
    void load(bool fromSource);
    void fail(const QString &message);

    void connectPage();
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void onUrlChanged(const QUrl &url);
    void commit();
    void finish();
    void failNavigation(const QString &detail);
    void onRenderProcessTerminated();
    void replayPendingReload();
    void deliverExport(HTMLExportAction action, const QByteArray &bytes, std::exception_ptr error, bool cancelled);
    void finishExport();
    void probeBackground(int navigation);
    void restoreScroll(int navigation, QPointF point);
    void readScrollPosition(int task, std::function<void(std::optional<QPointF>, QString error)> then);
    void armWatchdog(int navigation);

    bool decideNavigation(const QUrl &target, int type, bool isMainFrame, bool userActivated);
    void followLink(const QUrl &target);
    bool sourceShows(const QUrl &address) const;

    QUrl m_url;
    // Owned; a view that adopted it as a child may have deleted it already.
    QPointer<HTMLViewport> m_viewport;
    QPointer<DocumentSession> m_session;
    QString m_source;
    QString m_savedSource;
    std::optional<QString> m_savedEncoding;
    bool m_isReady = false;
    bool m_isExporting = false;
    bool m_rulesPending = false;
    std::optional<Reload> m_pendingReload;
    bool m_awaitingFileCommit = false;
    std::optional<QPointF> m_restoring;
    // The running reload; a new one or close() moves it on.
    int m_task = 0;
    // The load this document started last, 0 when none is current.
    int m_navigation = 0;
    int m_loadCount = 0;
    int m_finishedNavigation = 0;
    QUrl m_expectedURL;
    bool m_loadStarted = false;
    Scheduler m_scheduler;
    HTMLLinkOpener m_linkOpener;
    QPointer<HTMLPageCapture> m_capture;
    // The export run's session, held until it ends.
    QPointer<DocumentSession> m_exportSession;
    bool m_exportCancelled = false;
    platform::Pasteboard *m_pasteboard = nullptr;
    FileWriter m_fileWriter;
    std::chrono::milliseconds m_responseTimeout { 10000 };
};

} // namespace tolvane
