#pragma once

#include "core/markdown/markdownexportformat.h"

#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>
#include <variant>

namespace tolvane {

struct MarkdownExportRequest
{
    QUuid id;
    MarkdownExportFormat format;
    friend bool operator==(const MarkdownExportRequest &, const MarkdownExportRequest &) = default;
};

// What the host wants the editor page to show, handed over on every update.
struct MarkdownEditorValues
{
    QUrl documentURL;
    QString markdownText;
    bool isReadonly = true;
    bool isInline = false;
    bool ephemeral = false;
    QString canvasTheme = QStringLiteral("swiss");
    int fontSize = 15;
    bool isDark = false;
    QUuid reloadTrigger;
    QUuid copyRichTextTrigger;
    std::optional<MarkdownExportRequest> exportRequest;
};

// The arguments of one mount of the editor page.
struct MarkdownMount
{
    QString markdown;
    bool readonly;
    QString folder;
    QString theme;
    int fontSize;
};

// The messages the editor page posts, once their bodies have the expected shape.
namespace MarkdownPageMessage {
struct EditorReady
{
};
struct MarkdownChanged
{
    QString text;
};
struct CopyTable
{
    QString html;
    QString tsv;
};
struct OpenLink
{
    QString href;
};
using Any = std::variant<EditorReady, MarkdownChanged, CopyTable, OpenLink>;

// Nothing for an unknown name or a body of another shape: the text messages
// take a string, the table copy an object whose members are strings.
std::optional<Any> parse(const QString &name, const QJsonValue &body);
} // namespace MarkdownPageMessage

// The bridge state between the host and the editor page: what the host wants
// now (pending) and what the page was last sent (last), so that only changes
// reach the page. Text goes in only on a new reload trigger; nothing goes in
// before the page has loaded, and no mount before it reported ready. Plain
// logic; the web view carries out what it asks through the page sink.
class MarkdownBridgeCoordinator
{
public:
    struct PageSink
    {
        // A script evaluated without waiting for an answer.
        std::function<void(const QString &script)> evaluate;
        std::function<void(const MarkdownMount &mount)> mount;
    };
    // What an update asks the view to do besides talking to the page.
    struct UpdateEffects
    {
        bool copyRenderedDocument = false;
        std::optional<MarkdownExportFormat> exportFormat;
    };

    // Requests set at creation are never acted on.
    MarkdownBridgeCoordinator(const MarkdownEditorValues &initial, PageSink sink);

    UpdateEffects update(const MarkdownEditorValues &values);
    // A navigation of the page finished.
    void pageLoaded();
    // The page posted "glimEditorReady".
    void editorReady();

    bool isPageLoaded() const { return m_isPageLoaded; }
    bool isReady() const { return m_isReady; }
    const QUrl &pendingDocumentURL() const { return m_pending.documentURL; }
    const QString &pendingCanvasTheme() const { return m_pending.canvasTheme; }
    bool pendingIsDark() const { return m_pending.isDark; }
    // Drops the text at once; used when the view goes away.
    void dropText() { m_pending.markdownText.clear(); }

    static QString themeScript(const QString &theme);
    static QString fontSizeScript(int size);
    static QString appearanceScript(bool dark);
    static QString readonlyScript(bool readonly);
    static QString mountScript();
    // The path of the document's folder, handed to the page for relative references.
    static QString folderOf(const QUrl &documentURL);

private:
    void flush();

    PageSink m_sink;
    MarkdownEditorValues m_pending;
    bool m_isPageLoaded = false;
    bool m_isReady = false;
    std::optional<QUuid> m_lastReloadTrigger;
    std::optional<bool> m_lastReadonly;
    std::optional<QString> m_lastCanvasTheme;
    std::optional<int> m_lastFontSize;
    std::optional<bool> m_lastDark;
    std::optional<QUuid> m_lastCopyTrigger;
    std::optional<QUuid> m_lastExportRequestID;
};

} // namespace tolvane
