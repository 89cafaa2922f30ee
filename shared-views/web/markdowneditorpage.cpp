/*
 * Gives the host a private call and message path into one web page. The constructor swaps the
 * channel's registered objects for one host object and injects a script that exposes it as a
 * promise in the page's main world. Outgoing calls get an id and wait in m_pending until the page
 * answers through the host object with that id, or until a navigation, a dead render process or
 * destruction fails them. Messages from the page come in through the same object and pass on as a
 * signal only while the editor is shown.
 */
#include "shared-views/web/markdowneditorpage.h"

#include "core/markdown/localimageschemehandler.h"
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace tolvane {

namespace {

const char *const hostScriptName = "glim-host";

// A promise, because the channel's handshake is asynchronous: calls made before it completes queue
// on then() instead of failing.
const char *const hostSetup = R"JS(
window.__glimHost = new Promise(resolve => new QWebChannel(qt.webChannelTransport, channel => resolve(channel.objects.glimHost)));
)JS";

QString channelScript()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString jsonLiteral(const QJsonValue &value)
{
    // A one-element array keeps scalars valid JSON; its element is the literal.
    const QByteArray literal = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // Strips the array's brackets: the string a becomes ["a"], five bytes, and mid(1, 3) leaves
    // "a" with its quotes.
    return QString::fromUtf8(literal.mid(1, literal.size() - 2));
}

} // namespace

// The object the editor page reaches through the web channel.
class MarkdownEditorHost : public QObject
{
    Q_OBJECT

public:
    explicit MarkdownEditorHost(MarkdownEditorPage *page) : QObject(page), m_page(page) { }

public Q_SLOTS:
    void post(const QString &name, const QJsonValue &body) { m_page->receive(name, body); }
    // The id comes back from the page; settle ignores one that is no longer pending.
    void resolve(int id, const QJsonValue &value) { m_page->settle(id, { true, value, {} }); }
    void reject(int id, const QString &message) { m_page->settle(id, { false, {}, message }); }

private:
    MarkdownEditorPage *m_page;
};

QWebEngineProfile *MarkdownEditorPage::sharedProfile()
{
    // The application object owns the profile, so the QPointer turns null when it is deleted, and
    // a later call makes a new one.
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = IsolatedWebPage::makeIsolatedProfile().release();
        profile->setParent(QCoreApplication::instance());
        profile->installUrlSchemeHandler(LocalImageSchemeHandler::scheme(), new WebEngineLocalImageHandler(profile));
    }
    return profile;
}

MarkdownEditorPage::MarkdownEditorPage(QWebEngineProfile *profile, const QUrl &editorURL, QObject *parent)
    : IsolatedWebPage(profile, parent), m_editorURL(editorURL), m_host(new MarkdownEditorHost(this))
{
    // The editor talks in its own world; the application world's bootstrap is not needed here.
    for (const QWebEngineScript &script : scripts().find(QStringLiteral("tolvane-bridge")))
        scripts().remove(script);
    QWebChannel *channel = webChannel();
    // A copy of the table, so deregistering inside the loop does not disturb the iteration.
    const QHash<QString, QObject *> objects = channel->registeredObjects();
    for (QObject *object : objects)
        channel->deregisterObject(object);
    channel->registerObject(QStringLiteral("glimHost"), m_host);
    setWebChannel(channel, QWebEngineScript::MainWorld);

    QWebEngineScript setup;
    setup.setName(QString::fromLatin1(hostScriptName));
    // The library goes first, since the setup code uses QWebChannel as it runs.
    setup.setSourceCode(channelScript() + QString::fromLatin1(hostSetup));
    setup.setWorldId(QWebEngineScript::MainWorld);
    // Before the page's own scripts, so that they already find window.__glimHost.
    setup.setInjectionPoint(QWebEngineScript::DocumentCreation);
    setup.setRunsOnSubFrames(false);
    scripts().insert(setup);

    const QUrl editor = m_editorURL;
    setNavigationPolicy([editor](const NavigationRequest &request) { return allowsNavigation(editor, request); });
    // A new load discards the JavaScript context that would have answered.
    connect(this, &QWebEnginePage::loadStarted, this, [this] { failPending(QStringLiteral("navigated")); });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { failPending(QStringLiteral("terminated")); });
}

MarkdownEditorPage::~MarkdownEditorPage()
{
    m_lifetime.reset();
    failPending(QStringLiteral("destroyed"));
}

bool MarkdownEditorPage::allowsNavigation(const QUrl &editorURL, const NavigationRequest &request)
{
    // The fragment is dropped from the request only: the editor's URL with #top passes, with ?a=1
    // it does not.
    return request.isMainFrame && request.url.adjusted(QUrl::RemoveFragment) == editorURL;
}

bool MarkdownEditorPage::showsEditor() const
{
    return url() == m_editorURL;
}

void MarkdownEditorPage::receive(const QString &name, const QJsonValue &body)
{
    if (!showsEditor())
        return;
    Q_EMIT messageReceived(name, body);
}

void MarkdownEditorPage::callInPage(
    const QString &body, const QList<std::pair<QString, QJsonValue>> &arguments, const QObject *context, ScriptCallback callback)
{
    const int id = ++m_nextId;
    m_pending.insert(id, { context, std::move(callback) });
    if (isRenderProcessGone()) {
        // Deferred, so the callback does not run before callInPage returns.
        QTimer::singleShot(0, this, [this, id] { settle(id, { false, {}, QStringLiteral("terminated") }); });
        return;
    }
    QStringList names;
    QStringList values;
    for (const auto &[name, value] : arguments) {
        names << name;
        values << jsonLiteral(value);
    }
    // Joined, not filled in: a placeholder substitution would also replace "%1" inside the arguments.
    const QString number = QString::number(id);
    // With id 7 and markdown bound to "a", this runs (async function (markdown) { body })("a") and
    // then h.resolve(7, v). The outer function returns true at once; the result follows over the
    // channel. Names are pasted in unquoted, so they must be valid JavaScript identifiers.
    const QString script = QStringLiteral("(() => { const host = window.__glimHost; if (!host) return false;\n"
                                          "host.then(h => (async function (")
        + names.join(QLatin1Char(',')) + QStringLiteral(") {\n") + body + QStringLiteral("\n})(") + values.join(QLatin1Char(','))
        + QStringLiteral(").then(v => h.resolve(") + number + QStringLiteral(", v === undefined ? null : v), e => h.reject(") + number
        + QStringLiteral(", String(e && e.message || e))));\nreturn true; })()");
    const std::weak_ptr<int> alive = m_lifetime;
    runJavaScript(script, QWebEngineScript::MainWorld, [this, alive, id](const QVariant &started) {
        if (!alive.expired() && !started.toBool())
            settle(id, { false, {}, QStringLiteral("the editor page is not ready") });
    });
}

void MarkdownEditorPage::cancelCalls(const QObject *context)
{
    // Entries whose context has already died are swept out too.
    m_pending.removeIf([context](const auto &entry) { return !entry.value().context || entry.value().context == context; });
}

void MarkdownEditorPage::evaluateInPageWorld(const QString &expression)
{
    runJavaScript(expression, QWebEngineScript::MainWorld);
}

void MarkdownEditorPage::settle(int id, const ScriptResult &result)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    // Taken out before the callback runs, because the callback may start another call and change
    // m_pending.
    const PendingCall call = std::move(it.value());
    m_pending.erase(it);
    if (call.context)
        call.callback(result);
}

void MarkdownEditorPage::failPending(const QString &reason)
{
    // Emptied first: calls that the callbacks start go into the fresh table and are not failed by
    // this loop.
    const QHash<int, PendingCall> pending = std::exchange(m_pending, {});
    for (const PendingCall &call : pending) {
        if (call.context)
            call.callback({ false, {}, reason });
    }
}

} // namespace tolvane

#include "markdowneditorpage.moc"
