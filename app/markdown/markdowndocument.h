#pragma once

#include "app/analytics/analyticsvalues.h"
#include "core/text/textencodingdetector.h"
#include "shared-views/web/markdownbridge.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

namespace tolvane {

class AnalyticsService;
class DocumentSession;

// What a clicked link may make the application do. A file is never
// launched: one of unknown kind is shown in the file manager.
struct MarkdownLinkOpener
{
    // Web and mail addresses, with the desktop's default application.
    std::function<void(const QUrl &address)> openExternal;
    std::function<void(const QUrl &file, AnalyticsPreviewSource source)> openInPreviewWindow;
    std::function<void(const QUrl &file)> reveal;

    // The desktop's handlers, the shell's preview windows and the file manager.
    static MarkdownLinkOpener standard();
};

// The state of one Markdown document view: the text as read and as edited,
// the requests to the editor page, and the callbacks it installs in the
// window's session (reload, save, rich copy, export). Saves keep the
// encoding and byte-order mark of the latest read. GUI thread; reads and
// writes are synchronous, as the session expects of its handlers.
class MarkdownDocument : public QObject
{
    Q_OBJECT

public:
    // The largest file the view reads (16 MiB); a larger one is refused with PreviewLimitError.
    static constexpr qint64 sizeLimit = qint64(16) << 20;

    MarkdownDocument(const QUrl &url, DocumentSession &session, AnalyticsService &analytics, MarkdownLinkOpener opener = MarkdownLinkOpener::standard(),
        QObject *parent = nullptr);

    const QUrl &url() const { return m_url; }
    DocumentSession *session() const { return m_session; }
    const QString &sourceText() const { return m_sourceText; }
    const QString &savedText() const { return m_savedText; }
    const QUuid &reloadTrigger() const { return m_reloadTrigger; }
    const QUuid &copyRichTextTrigger() const { return m_copyRichTextTrigger; }
    bool pendingRichCopy() const { return m_pendingRichCopy; }
    const std::optional<MarkdownExportRequest> &pendingExportRequest() const { return m_pendingExportRequest; }
    const std::optional<QString> &loadError() const { return m_loadError; }

    // On first appearance: reads the file unless the session already holds
    // this view's save handler.
    void appear();
    // Installs the reload callback, then reads; a failure goes to loadError.
    void setUpDocument();
    // Throws FileError or PreviewLimitError before anything changes.
    void loadDocument();
    // Throws FileError; nothing is written then and savedText stays.
    void saveDocument(const QUrl &destination, const TextEncodingDetector::DecodedText &decoded);

    // The page's whole text, with LF line breaks only.
    void handleMarkdownChange(const QString &text);
    void openLink(const QString &reference);
    void handleToast(const QString &text);
    void handleError(const QString &text);

    // The session's rich-copy and export entry points.
    void requestRichCopy();
    void requestExport(MarkdownExportFormat format);

    // The web view's values for the current state, session and preferences.
    MarkdownEditorValues editorValues(const QString &theme, int fontSize, bool dark) const;

    // The analytics of the exports this document started.
    AnalyticsService &analytics() const { return m_analytics; }
    // Logs one "document_output" event of an export.
    void logExport(AnalyticsResult result, MarkdownExportFormat format, AnalyticsSurface surface, AnalyticsPreviewSource source) const;

Q_SIGNALS:
    // Any of the values above changed.
    void changed();

private:
    void finishRichCopy(bool success);
    void logRichCopy(AnalyticsResult result) const;
    void flushPanelPreviewOpened() const;

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    AnalyticsService &m_analytics;
    MarkdownLinkOpener m_opener;
    QString m_sourceText;
    QString m_savedText;
    QUuid m_reloadTrigger = QUuid::createUuid();
    QUuid m_copyRichTextTrigger = QUuid::createUuid();
    bool m_pendingRichCopy = false;
    std::optional<MarkdownExportRequest> m_pendingExportRequest;
    std::optional<QString> m_loadError;
    // Identifies this document's save handler in the session.
    bool m_installedHandlers = false;
};

} // namespace tolvane
