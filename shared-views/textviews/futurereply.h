#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <utility>

namespace tolvane {

// Calls handler(future) on context's thread once future finishes, unless
// context is gone by then. (QFuture::then with a context asserts on a
// context destroyed before the future ends.)
template<typename T, typename Handler> void whenFinished(QObject *context, const QFuture<T> &future, Handler &&handler)
{
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, handler = std::forward<Handler>(handler)]() mutable {
        watcher->deleteLater();
        handler(watcher->future());
    });
    watcher->setFuture(future);
}

} // namespace tolvane
