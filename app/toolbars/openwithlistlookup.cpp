#include "app/toolbars/openwithlistlookup.h"

#include "platform/workerpool.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

namespace tolvane {

OpenWithListLookup::OpenWithListLookup(QObject *parent, Find find, QThreadPool *pool)
    : QObject(parent)
    , m_find(find ? std::move(find) : Find([workspace = OpenWithApps::systemWorkspace()](const QUrl &url) { return OpenWithApps::choices(url, workspace); }))
    , m_pool(pool ? pool : platform::workerPool())
{
}

OpenWithListLookup::~OpenWithListLookup() = default;

void OpenWithListLookup::start(const QUrl &url)
{
    m_pending = url;
    const quint64 generation = ++m_generation;
    // The watcher is a child: once this object is gone, the worker's answer reaches no one.
    auto *watcher = new QFutureWatcher<std::vector<OpenWithApps::Choice>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_pending.clear();
        std::vector<OpenWithApps::Application> apps;
        if (watcher->future().resultCount() > 0) {
            for (const OpenWithApps::Choice &choice : watcher->result())
                apps.push_back(OpenWithApps::application(choice));
        }
        Q_EMIT found(url, apps);
    });
    watcher->setFuture(QtConcurrent::run(m_pool, [find = m_find, url] { return find(url); }));
}

} // namespace tolvane
