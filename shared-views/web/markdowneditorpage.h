#pragma once

#include "platform/web/isolatedwebpage.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWebEngineProfile;

namespace tolvane {

class MarkdownEditorHost;

// The isolated page that shows the framework's editor page. Its web channel
// lives in the page's own world, where the editor posts its messages to the
// host object; a message counts only while the page shows exactly the
// editor's URL. Every navigation but the editor page's is refused; requests
// pass the rules the web view installs. GUI thread.
class MarkdownEditorPage : public platform::IsolatedWebPage
{
    Q_OBJECT

public:
    // One off-the-record profile for every editor page, with the local-image
    // scheme handler; it lives until the application quits.
    static QWebEngineProfile *sharedProfile();

    // editorURL: the file URL of markdown_editor.html.
    MarkdownEditorPage(QWebEngineProfile *profile, const QUrl &editorURL, QObject *parent = nullptr);
    ~MarkdownEditorPage() override;

    const QUrl &editorURL() const { return m_editorURL; }
    // True while the main frame shows the editor page itself.
    bool showsEditor() const;

    // Runs body as an async function in the page's own world with the
    // arguments bound by name as JSON; the callback gets the value or the
    // error's text, and a failure when the page navigates or goes away first.
    // It runs only while context (not null) lives; an owner whose destruction
    // takes the page with it cancels its calls first.
    void callInPage(const QString &body, const QList<std::pair<QString, QJsonValue>> &arguments, const QObject *context, ScriptCallback callback);
    // Drops the pending calls of context without running their callbacks.
    void cancelCalls(const QObject *context);
    // Evaluates an expression in the page's world and forgets the result.
    void evaluateInPageWorld(const QString &expression);

    // The decision of a navigation: only the editor page, in the main frame.
    static bool allowsNavigation(const QUrl &editorURL, const NavigationRequest &request);

Q_SIGNALS:
    // A message the editor page posted while it was shown.
    void messageReceived(const QString &name, const QJsonValue &body);

private:
    friend class MarkdownEditorHost;
    void receive(const QString &name, const QJsonValue &body);
    void settle(int id, const ScriptResult &result);
    void failPending(const QString &reason);

    struct PendingCall
    {
        QPointer<const QObject> context;
        ScriptCallback callback;
    };

    QUrl m_editorURL;
    MarkdownEditorHost *m_host;
    QHash<int, PendingCall> m_pending;
    int m_nextId = 0;
    // Released first thing on destruction: the engine's late answers then find no page.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace tolvane
