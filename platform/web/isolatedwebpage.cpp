#include "platform/web/isolatedwebpage.h"

#include "platform/web/webengineflags.h"
#include "platform/web/webenginesharecontext.h"
#include "platform/web/webviewgraphics.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QQuickWindow>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <optional>
#include <utility>

namespace tolvane::platform {
namespace {

constexpr qint64 activationLifetimeMs = 1000;
const char *const bootstrapName = "tolvane-bridge";

// Sets up the channel in the application world and reports trusted
// activations of anchors. Synthetic events (a.click(), dispatchEvent) are
// not trusted, and a page that stops an event keeps it from us too.
const char *const bootstrapScript = R"JS(
(() => {
    globalThis.__tolvaneBridge = new Promise(resolve => new QWebChannel(qt.webChannelTransport, channel => resolve(channel.objects.bridge)));
    const anchorOf = node => node instanceof Element ? node.closest('a[href], area[href]') : null;
    const report = anchor => { const href = anchor.href; globalThis.__tolvaneBridge.then(bridge => bridge.activated(String(href))); };
    addEventListener('click', event => {
        if (!event.isTrusted || event.button !== 0) return;
        const anchor = anchorOf(event.target);
        if (anchor) report(anchor);
    }, true);
    addEventListener('keydown', event => {
        if (!event.isTrusted || event.key !== 'Enter') return;
        const anchor = anchorOf(event.target);
        if (anchor) report(anchor);
    }, true);
})();
)JS";

const char *const guardName = "tolvane-network-guard";

// Runs first in every document of every frame, in the page's own world: takes
// away the constructors of the channels that reach the network without a URL
// load. A frame's first document (before its own navigation commits) gets no
// scripts of its own, yet the page can use it at once; so the parent guards
// each frame as it enters the document: synchronously on insertion by script,
// at the parser's next script boundary for markup, and on the frame's load.
// Shadow roots and documents opened anew are watched again.
const char *const guardScript = R"JS(
(() => {
    const names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCIceTransport', 'WebTransport'];
    const frameTags = new Set(['IFRAME', 'FRAME', 'OBJECT', 'EMBED']);
    const frameSelector = 'iframe, frame, object, embed';
    const guardFrame = frame => {
        let child = null;
        try { child = frame.contentWindow; } catch (e) { }
        if (child)
            guard(child);
    };
    const scan = node => {
        if (!node || typeof node.querySelectorAll !== 'function')
            return;
        if (frameTags.has(node.tagName))
            guardFrame(node);
        for (const frame of node.querySelectorAll(frameSelector))
            guardFrame(frame);
        for (const element of [node, ...node.querySelectorAll('*')]) {
            if (element.shadowRoot)
                watch(element.shadowRoot);
        }
    };
    const onLoad = event => {
        if (event.target && frameTags.has(event.target.tagName))
            guardFrame(event.target);
    };
    const onInserted = event => scan(event.target);
    const observers = new WeakMap();
    const watch = root => {
        root.addEventListener('load', onLoad, true);
        root.addEventListener('DOMNodeInserted', onInserted, true);
        if (observers.has(root))
            return;
        const observer = new MutationObserver(records => {
            for (const record of records)
                for (const node of record.addedNodes)
                    scan(node);
        });
        observer.observe(root, { childList: true, subtree: true });
        observers.set(root, observer);
        scan(root);
    };
    const patched = new WeakSet();
    const guard = win => {
        if (!win)
            return;
        try {
            for (const name of names)
                delete win[name];
            watch(win.document);
            if (patched.has(win))
                return;
            patched.add(win);
            const element = win.Element.prototype;
            const attachShadow = element.attachShadow;
            element.attachShadow = function () {
                const root = attachShadow.apply(this, arguments);
                watch(root);
                return root;
            };
            // Frames in shadow trees report no insertions: their windows are guarded as they are asked for.
            for (const type of ['HTMLIFrameElement', 'HTMLFrameElement', 'HTMLObjectElement']) {
                const prototype = win[type] && win[type].prototype;
                for (const property of ['contentWindow', 'contentDocument']) {
                    const descriptor = prototype && Object.getOwnPropertyDescriptor(prototype, property);
                    if (!descriptor || !descriptor.get)
                        continue;
                    const get = descriptor.get;
                    Object.defineProperty(prototype, property, { ...descriptor, get() {
                        const child = get.call(this);
                        if (child)
                            guard(property === 'contentWindow' ? child : child.defaultView);
                        return child;
                    } });
                }
            }
            const documentPrototype = win.Document.prototype;
            for (const name of ['open', 'write', 'writeln']) {
                const original = documentPrototype[name];
                documentPrototype[name] = function () {
                    try {
                        return original.apply(this, arguments);
                    } finally {
                        watch(this);
                        const view = this.defaultView;
                        if (view)
                            for (const key of names)
                                delete view[key];
                    }
                };
            }
        } catch (e) {
            // Another origin: out of the page's reach as well.
        }
    };
    guard(window);
})();
)JS";

QString channelScript()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The requests of one page, checked against its rules on the GUI thread.
class LocalContentInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() == IsolatedWebPage::localPageScheme())
            return;
        const std::shared_ptr<const LocalContentRules> rules = this->rules();
        if (!rules || rules->blocks(url))
            info.block(true);
    }

    std::shared_ptr<const LocalContentRules> rules() const
    {
        QMutexLocker lock(&m_mutex);
        return m_rules;
    }

    void setRules(std::shared_ptr<const LocalContentRules> rules)
    {
        QMutexLocker lock(&m_mutex);
        m_rules = std::move(rules);
    }

private:
    mutable QMutex m_mutex;
    std::shared_ptr<const LocalContentRules> m_rules;
};

// Pages from memory: serves the one published page of its profile.
class LocalPageSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    QUrl publish(const QByteArray &html, const QString &fileName)
    {
        m_html = html;
        m_url = QUrl(QStringLiteral("%1:/page/%2/").arg(IsolatedWebPage::localPageScheme()).arg(++m_serial));
        m_url = m_url.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(fileName.isEmpty() ? QStringLiteral("page.html") : fileName))));
        return m_url;
    }

    const QUrl &current() const { return m_url; }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestMethod() != "GET" || job->requestUrl().adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) != m_url) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(m_html);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
    }

private:
    QByteArray m_html;
    QUrl m_url;
    int m_serial = 0;
};

// The application world's side of the channel.
class WebScriptBridge : public QObject
{
    Q_OBJECT

public:
    explicit WebScriptBridge(IsolatedWebPage *page) : QObject(page), m_page(page) { }

public Q_SLOTS:
    void resolve(int id, const QJsonValue &value) { m_page->resolveScript(id, { true, value, {} }); }
    void reject(int id, const QString &message) { m_page->resolveScript(id, { false, {}, message }); }
    void activated(const QString &href) { m_page->recordActivation(href); }

private:
    IsolatedWebPage *m_page;
};

void IsolatedWebPage::registerLocalPageScheme()
{
    appendWebEngineFlags(networkChannelFlags() + pageLayoutFlags());
    QWebEngineUrlScheme scheme(localPageScheme().toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QString IsolatedWebPage::localPageScheme()
{
    return QStringLiteral("tolvane-page");
}

std::optional<KnownGuiThreadStall> IsolatedWebPage::engineStartScope()
{
    static bool started = false;
    if (std::exchange(started, true))
        return std::nullopt;
    return std::optional<KnownGuiThreadStall>(std::in_place, "starting the web engine");
}

std::unique_ptr<QWebEngineProfile> IsolatedWebPage::makeIsolatedProfile()
{
    // The first profile starts the engine's runtime, settles how the views draw
    // before the first one exists, and makes the shared OpenGL context when
    // they draw through OpenGL (drawn in software, the engine composites without it).
    const auto starting = engineStartScope();
    chooseWebViewGraphics();
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        ensureWebEngineShareContext();
    auto profile = std::make_unique<QWebEngineProfile>();
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    QObject::connect(profile.get(), &QWebEngineProfile::downloadRequested, profile.get(), [](QWebEngineDownloadRequest *download) { download->cancel(); });
    profile->installUrlSchemeHandler(localPageScheme().toLatin1(), new LocalPageSchemeHandler(profile.get()));
    return profile;
}

IsolatedWebPage::IsolatedWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_interceptor(new LocalContentInterceptor(this))
    , m_pages(static_cast<LocalPageSchemeHandler *>(const_cast<QWebEngineUrlSchemeHandler *>(profile->urlSchemeHandler(localPageScheme().toLatin1()))))
    , m_bridge(new WebScriptBridge(this))
    , m_channel(new QWebChannel(this))
{
    m_clock.start();
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    setUrlRequestInterceptor(m_interceptor);

    connect(this, &QWebEnginePage::featurePermissionRequested, this,
        [this](const QUrl &origin, Feature feature) { setFeaturePermission(origin, feature, PermissionDeniedByUser); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this, [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this, [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::loadStarted, this, [this] {
        m_renderProcessGone = false;
        failPendingScripts(QStringLiteral("navigated"));
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_renderProcessGone = true;
        failPendingScripts(QStringLiteral("terminated"));
    });

    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript bootstrap;
    bootstrap.setName(QString::fromLatin1(bootstrapName));
    bootstrap.setSourceCode(channelScript() + QString::fromLatin1(bootstrapScript));
    bootstrap.setWorldId(QWebEngineScript::ApplicationWorld);
    bootstrap.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bootstrap.setRunsOnSubFrames(false);
    scripts().insert(bootstrap);
    QWebEngineScript guard;
    guard.setName(QString::fromLatin1(guardName));
    guard.setSourceCode(QString::fromLatin1(guardScript));
    guard.setWorldId(QWebEngineScript::MainWorld);
    guard.setInjectionPoint(QWebEngineScript::DocumentCreation);
    guard.setRunsOnSubFrames(true);
    scripts().insert(guard);
}

IsolatedWebPage::~IsolatedWebPage()
{
    // Callers may hold things the callbacks free; they learn the page is gone.
    failPendingScripts(QStringLiteral("destroyed"));
}

void IsolatedWebPage::setContentRules(std::shared_ptr<const LocalContentRules> rules)
{
    m_interceptor->setRules(std::move(rules));
}

std::shared_ptr<const LocalContentRules> IsolatedWebPage::contentRules() const
{
    return m_interceptor->rules();
}

QUrl IsolatedWebPage::publishLocalPage(const QByteArray &html, const QString &fileName)
{
    return m_pages->publish(html, fileName);
}

bool IsolatedWebPage::isPublishedLocalPage(const QUrl &url) const
{
    return !m_pages->current().isEmpty() && url.adjusted(QUrl::RemoveFragment) == m_pages->current();
}

void IsolatedWebPage::callAsyncJavaScript(const QString &body, const QList<std::pair<QString, QJsonValue>> &arguments, ScriptCallback callback)
{
    // A dead render process never answers; the next load brings a new one.
    if (m_renderProcessGone) {
        QTimer::singleShot(0, this, [callback = std::move(callback)] { callback({ false, {}, QStringLiteral("terminated") }); });
        return;
    }
    const int id = ++m_nextScriptId;
    QStringList names;
    QStringList values;
    for (const auto &[name, value] : arguments) {
        names << name;
        // A one-element array keeps scalars valid JSON; its element is the literal.
        const QByteArray literal = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
        values << QString::fromUtf8(literal.mid(1, literal.size() - 2));
    }
    // Joined, not filled in: a placeholder substitution would also replace "%1" inside the arguments.
    const QString number = QString::number(id);
    const QString script = QStringLiteral("(() => { const bridge = globalThis.__tolvaneBridge; if (!bridge) return false;\n"
                                          "bridge.then(b => (async function (")
        + names.join(QLatin1Char(',')) + QStringLiteral(") {\n") + body + QStringLiteral("\n})(") + values.join(QLatin1Char(','))
        + QStringLiteral(").then(v => b.resolve(") + number + QStringLiteral(", v === undefined ? null : v), e => b.reject(") + number
        + QStringLiteral(", String(e && e.message || e))));\nreturn true; })()");
    m_pendingScripts.insert(id, std::move(callback));
    QPointer<IsolatedWebPage> self(this);
    runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, id](const QVariant &started) {
        if (self && !started.toBool())
            self->resolveScript(id, { false, {}, QStringLiteral("no script world") });
    });
}

void IsolatedWebPage::evaluateInPage(const QString &expression, std::function<void(const QVariant &)> callback)
{
    runJavaScript(expression, QWebEngineScript::MainWorld, std::move(callback));
}

void IsolatedWebPage::resolveScript(int id, const ScriptResult &result)
{
    const auto it = m_pendingScripts.find(id);
    if (it == m_pendingScripts.end())
        return;
    const ScriptCallback callback = std::move(it.value());
    m_pendingScripts.erase(it);
    callback(result);
}

void IsolatedWebPage::failPendingScripts(const QString &reason)
{
    const QHash<int, ScriptCallback> pending = std::exchange(m_pendingScripts, {});
    for (const ScriptCallback &callback : pending)
        callback({ false, {}, reason });
}

void IsolatedWebPage::recordActivation(const QString &href)
{
    const qint64 now = m_clock.elapsed();
    m_activations.removeIf([now](const auto &entry) { return now - entry.second > activationLifetimeMs; });
    m_activations.append({ QUrl(href), now });
    if (m_heldLink && consumeActivation(*m_heldLink))
        settleHeldLink(true);
}

void IsolatedWebPage::settleHeldLink(bool activated)
{
    if (!m_heldLink)
        return;
    const QUrl url = *std::exchange(m_heldLink, std::nullopt);
    if (decide({ url, NavigationTypeLinkClicked, true, activated }))
        load(url);
}

bool IsolatedWebPage::decide(const NavigationRequest &request)
{
    if (m_policy)
        return m_policy(request);
    const std::shared_ptr<const LocalContentRules> rules = m_interceptor->rules();
    return isPublishedLocalPage(request.url) || (rules && !rules->blocks(request.url));
}

bool IsolatedWebPage::consumeActivation(const QUrl &url)
{
    const qint64 now = m_clock.elapsed();
    for (qsizetype i = m_activations.size() - 1; i >= 0; --i) {
        if (now - m_activations[i].second > activationLifetimeMs)
            break;
        if (m_activations[i].first.adjusted(QUrl::NormalizePathSegments) == url.adjusted(QUrl::NormalizePathSegments)) {
            m_activations.remove(i);
            return true;
        }
    }
    return false;
}

bool IsolatedWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type != NavigationTypeLinkClicked || !isMainFrame)
        return decide({ url, type, isMainFrame, false });
    if (consumeActivation(url))
        return decide({ url, type, isMainFrame, true });
    // The report of a click travels apart from the navigation and may come second.
    settleHeldLink(false);
    m_heldLink = url;
    const int serial = ++m_heldSerial;
    QTimer::singleShot(std::chrono::milliseconds(activationLifetimeMs), this, [this, serial] {
        if (serial == m_heldSerial)
            settleHeldLink(false);
    });
    return false;
}

QWebEnginePage *IsolatedWebPage::createWindow(WebWindowType)
{
    return nullptr;
}

void IsolatedWebPage::javaScriptAlert(const QUrl &, const QString &)
{ }

bool IsolatedWebPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool IsolatedWebPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    return false;
}

void IsolatedWebPage::makeBackgroundTransparent()
{
    setBackgroundColor(QColor(Qt::transparent));
}

} // namespace tolvane::platform

#include "isolatedwebpage.moc"
