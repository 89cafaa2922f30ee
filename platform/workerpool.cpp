
#include <QCoreApplication>
#include <QThreadPool>

namespace tolvane::platform {

namespace {

// As many threads as the global pool.
Q_GLOBAL_STATIC(QThreadPool, theWorkerPool)

void finishWorkerPool()
{
    if (theWorkerPool.exists())
        theWorkerPool->waitForDone();
}

} // namespace

QThreadPool *workerPool()
{
    // Its tasks end while the application still exists, as the global pool's do.
    static const bool finishes = [] {
        qAddPostRoutine(finishWorkerPool);
        return true;
    }();
    static_cast<void>(finishes);
    return theWorkerPool();
}

} // namespace tolvane::platform
