#include "platform/gio/applicationlaunch.h"
#include "platform/gio/defaultapplications.h"
#include "platform/workerpool.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace tolvane::platform {

namespace {

void rememberPid(GDesktopAppInfo *, GPid pid, gpointer data)
{
    *static_cast<std::optional<qint64> *>(data) = qint64(pid);
}

std::optional<qint64> launchFirst(const QStringList &desktopIds)
{
    if (!standInAmongApplicationFiles().isEmpty())
        return std::nullopt;
    for (const QString &id : desktopIds) {
        GDesktopAppInfo *app = g_desktop_app_info_new(id.toUtf8().constData());
        if (!app)
            continue;
        std::optional<qint64> pid;
        GError *failure = nullptr;
        const gboolean launched = g_desktop_app_info_launch_uris_as_manager(
            app, nullptr, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, rememberPid, &pid, &failure);
        if (failure)
            g_error_free(failure);
        g_object_unref(app);
        // An installed entry that fails to start is the answer: the next is another desktop's.
        return launched && pid && *pid > 0 ? pid : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void launchDesktopApplication(const QStringList &desktopIds, QObject *context, std::function<void(std::optional<qint64> pid)> done)
{
    // Starting may connect to the session bus and spawn: never on the caller's thread.
    // The watcher goes with context, and with it the answer.
    auto *watcher = new QFutureWatcher<std::optional<qint64>>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        if (done)
            done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(workerPool(), launchFirst, desktopIds));
}

} // namespace tolvane::platform
