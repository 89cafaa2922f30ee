#include "app/audio/audiodevicesprobe.h"
#include "platform/workerpool.h"

#include <QAudioDevice>
#include <QFuture>
#include <QFutureWatcher>
#include <QMediaDevices>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace tolvane {

namespace {

QMutex probeLock;
QFuture<void> probe;
std::atomic<bool> finished { false };

} // namespace

void AudioDevicesProbe::start()
{
    const QMutexLocker locker(&probeLock);
    if (probe.isValid())
        return;
    probe = QtConcurrent::run(platform::workerPool(), [] {
        (void)QMediaDevices::audioOutputs();
        finished.store(true);
    });
}

bool AudioDevicesProbe::isReady()
{
    return finished.load();
}

void AudioDevicesProbe::whenReady(QObject *context, std::function<void()> ready)
{
    start();
    if (isReady()) {
        ready();
        return;
    }
    QFuture<void> running;
    {
        const QMutexLocker locker(&probeLock);
        running = probe;
    }
    // The watcher goes with its context, and ready with it.
    auto *watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, ready = std::move(ready)] {
        watcher->deleteLater();
        ready();
    });
    watcher->setFuture(running);
}

} // namespace tolvane
