#include "shared-views/web/markdowneditorpagepool.h"

#include "core/files/filecategory.h"
#include "core/files/fileerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "core/tolvaneconfig.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/localcontentrules.h"
#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/markdownlogging.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEngineSettings>

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcMarkdownView, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Markdown", QtInfoMsg)

namespace tolvane {

namespace {

// Calls fire once the GUI has gone quietMs without a widget paint after the
// first one, or ceilingMs after the first paint while paints go on: the
// views' content that paints after its window's first paint comes first.
// One that starts quiet counts from its making, as if it had seen a paint.
class FirstPaintWatch : public QObject
{
public:
    static constexpr int quietMs = 400;
    static constexpr int ceilingMs = 4000;

    FirstPaintWatch(std::function<void()> fire, QObject *parent, bool startsQuiet = false) : QObject(parent), m_fire(std::move(fire))
    {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(quietMs);
        m_ceiling.setSingleShot(true);
        m_ceiling.setInterval(ceilingMs);
        connect(&m_quiet, &QTimer::timeout, this, &FirstPaintWatch::fire);
        connect(&m_ceiling, &QTimer::timeout, this, &FirstPaintWatch::fire);
        qApp->installEventFilter(this);
        if (startsQuiet) {
            m_quiet.start();
            m_ceiling.start();
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_quiet.start();
            if (!m_ceiling.isActive())
                m_ceiling.start();
        }
        return false;
    }

private:
    void fire()
    {
        qApp->removeEventFilter(this);
        m_quiet.stop();
        m_ceiling.stop();
        m_fire();
        deleteLater();
    }

    std::function<void()> m_fire;
    QTimer m_quiet;
    QTimer m_ceiling;
};

// As root the engine starts only with its sandbox switched off, and otherwise
// ends the whole process: a start that may show no web page leaves it alone.
bool engineMayStart()
{
    if (::geteuid() != 0)
        return true;
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

// The folder's rules; the normal view lets web addresses through, which the
// page's own policy narrows to images.
std::shared_ptr<const platform::LocalContentRules> rulesFor(const QUrl &assets, bool isInline)
{
    const QByteArray encoded = platform::LocalContentRules::encodedRuleList(assets, isInline);
    if (isInline)
        return std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::compile(encoded));
    QJsonArray rules = QJsonDocument::fromJson(encoded).array();
    rules.append(QJsonObject { { QStringLiteral("trigger"), QJsonObject { { QStringLiteral("url-filter"), QStringLiteral("^https?://") } } },
        { QStringLiteral("action"), QJsonObject { { QStringLiteral("type"), QStringLiteral("ignore-previous-rules") } } } });
    return std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::compile(QJsonDocument(rules).toJson(QJsonDocument::Compact)));
}

// Every pool, so that their spares go before the engine does.
QList<MarkdownEditorPagePool *> &livePools()
{
    static QList<MarkdownEditorPagePool *> pools;
    return pools;
}

} // namespace

void MarkdownEditorPagePool::deleteSpares()
{
    for (MarkdownEditorPagePool *pool : livePools()) {
        pool->m_ready = false;
        delete pool->m_spare.data();
    }
}

MarkdownEditorPagePool &MarkdownEditorPagePool::shared()
{
    static QPointer<MarkdownEditorPagePool> pool;
    if (!pool)
        pool = new MarkdownEditorPagePool(QCoreApplication::instance());
    return *pool;
}

MarkdownEditorPagePool::MarkdownEditorPagePool(QObject *parent) : QObject(parent)
{
    livePools().append(this);
}

MarkdownEditorPagePool::~MarkdownEditorPagePool()
{
    livePools().removeOne(this);
    delete m_spare.data();
}

MarkdownEditorPage *MarkdownEditorPagePool::makePage(bool isInline, QObject *parent, QString *error)
{
    const std::optional<QUrl> assets = MarkdownAssetBundle::assetsDirectoryURL();
    // A page that never loads; until it gets rules it blocks every request.
    const auto unusable = [&](const QString &text) {
        if (error)
            *error = text;
        return new MarkdownEditorPage(MarkdownEditorPage::sharedProfile(), QUrl(), parent);
    };
    if (!assets)
        return unusable(FileError(FileErrorCode::fileNoSuchFile, QStringLiteral("MarkdownAssets")).description());
    std::shared_ptr<const platform::LocalContentRules> rules;
    try {
        rules = rulesFor(*assets, isInline);
    } catch (const platform::LocalContentRulesError &failure) {
        return unusable(QString::fromUtf8(failure.what()));
    }
    const QUrl editorURL = QUrl::fromLocalFile(QDir(assets->toLocalFile()).filePath(QStringLiteral("markdown_editor.html")));
    auto *page = new MarkdownEditorPage(MarkdownEditorPage::sharedProfile(), editorURL, parent);
    page->makeBackgroundTransparent();
    page->setContentRules(std::move(rules));
    // Web images of the normal view; the page's own policy refuses every other remote load.
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, !isInline);
    return page;
}

bool MarkdownEditorPagePool::hasReadySpare() const
{
    return m_spare && m_ready;
}

MarkdownEditorPage *MarkdownEditorPagePool::take(QObject *parent, bool *ready)
{
    MarkdownEditorPage *page = m_spare;
    if (ready)
        *ready = page && m_ready;
    if (!page)
        return nullptr;
    qCDebug(lcMarkdownView) << "spare taken" << (m_ready ? "ready" : "loading");
    disconnect(page, nullptr, this, nullptr);
    m_spare.clear();
    m_ready = false;
    page->setParent(parent);
    return page;
}

void MarkdownEditorPagePool::primeForLaunch(const QList<QUrl> &opening)
{
    if (!engineMayStart())
        return;
    const bool markdownFirst
        = std::any_of(opening.begin(), opening.end(), [](const QUrl &url) { return url.isLocalFile() && detectFileCategory(url) == FileCategory::markdown; });
    if (markdownFirst) {
        refill();
        return;
    }
    if (!m_launchWatch)
        m_launchWatch = new FirstPaintWatch([this] { launchPrimingDue(); }, this);
}

void MarkdownEditorPagePool::launchPrimingDue()
{
    if (m_launchHolds > 0)
        m_launchDue = true;
    else
        refill();
}

std::shared_ptr<void> MarkdownEditorPagePool::deferLaunchPriming()
{
    ++m_launchHolds;
    return std::shared_ptr<void>(this, [pool = QPointer<MarkdownEditorPagePool>(this)](void *) {
        if (!pool || --pool->m_launchHolds > 0 || !std::exchange(pool->m_launchDue, false))
            return;
        // After the paint that let go, not inside it.
        QMetaObject::invokeMethod(pool, &MarkdownEditorPagePool::refill, Qt::QueuedConnection);
    });
}

void MarkdownEditorPagePool::refillWhenQuiet()
{
    if (m_spare || m_quietWatch)
        return;
    m_quietWatch = new FirstPaintWatch(
        [this] {
            m_quietWatch.clear();
            refill();
        },
        this, true);
}

void MarkdownEditorPagePool::refill()
{
    if (m_spare)
        return;
    // The process's first spare starts the web engine, its first page and load included.
    const auto starting = platform::IsolatedWebPage::engineStartScope();
    QString error;
    MarkdownEditorPage *page = makePage(false, this, &error);
    if (!error.isEmpty()) {
        delete page;
        return;
    }
    // The engine releases its profiles in a routine of the application object's
    // end, registered with its first profile, before the pool goes with the
    // application's children; a routine registered later runs earlier.
    static std::once_flag routine;
    std::call_once(routine, [] { qAddPostRoutine(&MarkdownEditorPagePool::deleteSpares); });
    ++m_made;
    m_spare = page;
    m_ready = false;
    QElapsedTimer clock;
    clock.start();
    qCDebug(lcMarkdownView) << "spare loading";
    connect(page, &MarkdownEditorPage::messageReceived, this, [this, page, clock](const QString &name, const QJsonValue &) {
        if (page != m_spare || m_ready || name != QLatin1String("glimEditorReady"))
            return;
        m_ready = true;
        qCDebug(lcMarkdownView) << "spare ready after" << clock.elapsed() << "ms";
        Q_EMIT spareReady();
    });
    // A spare whose engine went away is of no use; the next view refills.
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this, page] {
        if (page == m_spare)
            drop();
    });
    page->load(page->editorURL());
}

void MarkdownEditorPagePool::drop()
{
    m_ready = false;
    if (MarkdownEditorPage *page = m_spare) {
        m_spare.clear();
        disconnect(page, nullptr, this, nullptr);
        page->deleteLater();
    }
}

} // namespace tolvane
