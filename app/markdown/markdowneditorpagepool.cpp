/*
 * Builds editor pages with their request rules and keeps one normal page loaded ahead of need.
 * refill() makes the page and starts its load, the page's ready message sets m_ready, and take()
 * hands the page to a view and leaves the pool empty until the next refill(). The pointer and the
 * flag belong together: take(), refill() and drop() reset the flag when they change the pointer.
 * Inline pages have other rules and are not pooled.
 */
#include "app/markdown/markdowneditorpagepool.h"

#include "app/markdown/markdowneditorpage.h"
#include "core/files/fileerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "platform/web/localcontentrules.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineSettings>

namespace tolvane {

namespace {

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

} // namespace

MarkdownEditorPagePool &MarkdownEditorPagePool::shared()
{
    // As a child of the application object the pool is deleted with it, not during static
    // destruction. The QPointer then turns null, so a later call makes a new pool instead of using
    // a dead one.
    static QPointer<MarkdownEditorPagePool> pool;
    if (!pool)
        pool = new MarkdownEditorPagePool(QCoreApplication::instance());
    return *pool;
}

MarkdownEditorPagePool::MarkdownEditorPagePool(QObject *parent) : QObject(parent) { }

MarkdownEditorPagePool::~MarkdownEditorPagePool()
{
    // Deletes the spare while the pool's members still exist; as a child it would otherwise go
    // only in ~QObject, after them.
    delete m_spare.data();
}

MarkdownEditorPage *MarkdownEditorPagePool::makePage(bool isInline, QObject *parent, QString *error)
{
    const std::optional<QUrl> assets = MarkdownAssetBundle::assetsDirectoryURL();
    // A page that never loads; until it gets rules it blocks every request.
    const auto unusable = [&](const QString &text) {
        // A page comes back even on failure, so callers tell the two cases apart by the error
        // text, as refill() does.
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
    // The rules have to be in place before the caller starts the load, since until then the page
    // blocks its requests.
    page->setContentRules(std::move(rules));
    // Web images of the normal view; the page's own policy refuses every other remote load.
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, !isInline);
    return page;
}

MarkdownEditorPage *MarkdownEditorPagePool::take(QObject *parent)
{
    if (!hasReadySpare())
        return nullptr;
    MarkdownEditorPage *page = m_spare;
    // From here on the page's messages and the end of its engine concern the view, so the pool's
    // handlers are removed before the page changes hands.
    disconnect(page, nullptr, this, nullptr);
    m_spare.clear();
    m_ready = false;
    // Moves ownership; left as the pool's child, the page would be deleted with the pool.
    page->setParent(parent);
    return page;
}

void MarkdownEditorPagePool::refill()
{
    // A spare that is still loading counts too, so repeated calls do not start a second load.
    if (m_spare)
        return;
    QString error;
    MarkdownEditorPage *page = makePage(false, this, &error);
    // A failed page is neither kept nor counted, and the next refill() tries again.
    if (!error.isEmpty()) {
        delete page;
        return;
    }
    ++m_made;
    m_spare = page;
    m_ready = false;
    connect(page, &MarkdownEditorPage::messageReceived, this, [this, page](const QString &name, const QJsonValue &) {
        if (page != m_spare || m_ready || name != QLatin1String("glimEditorReady"))
            return;
        m_ready = true;
        Q_EMIT spareReady();
    });
    // A spare whose engine went away is of no use; the next view refills.
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this, page] {
        if (page == m_spare)
            drop();
    });
    // Loading starts after both connections, so the ready message cannot be missed.
    page->load(page->editorURL());
}

void MarkdownEditorPagePool::drop()
{
    m_ready = false;
    if (MarkdownEditorPage *page = m_spare) {
        // Cleared first, so the pool no longer offers the page. The deletion is deferred because
        // drop() runs inside a signal of this very page, and deleting the sender there would pull
        // it from under its own call.
        m_spare.clear();
        disconnect(page, nullptr, this, nullptr);
        page->deleteLater();
    }
}

} // namespace tolvane
