#include "app/toolbars/defaultapplicationlookup.h"
#include "platform/workerpool.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

namespace tolvane {

DefaultApplicationLookup::DefaultApplicationLookup(QObject *parent, Find find, QThreadPool *pool)
    : QObject(parent)
    , m_find(find ? std::move(find) : Find([workspace = OpenWithApps::systemWorkspace()](const QUrl &url) { return OpenWithApps::defaultChoice(url, workspace); }))
    , m_pool(pool ? pool : platform::workerPool())
{
}

DefaultApplicationLookup::~DefaultApplicationLookup() = default;

void DefaultApplicationLookup::start(const QUrl &url)
{
    m_pending = url;
    const quint64 generation = ++m_generation;
    // The watcher is a child: once this object is gone, the worker's answer reaches no one.
    auto *watcher = new QFutureWatcher<std::optional<OpenWithApps::Choice>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_pending.clear();
        const std::optional<OpenWithApps::Choice> choice = watcher->future().resultCount() > 0 ? watcher->result() : std::nullopt;
        Q_EMIT found(url, choice ? std::optional(OpenWithApps::application(*choice)) : std::nullopt);
    });
    watcher->setFuture(QtConcurrent::run(m_pool, [find = m_find, url] { return find(url); }));
}

} // namespace tolvane
