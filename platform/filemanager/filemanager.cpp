#include "platform/filemanager/filemanager.h"

#include "platform/platformlogging.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcFileManager, "FileManager")

namespace tolvane::platform {

namespace {

const auto service = QStringLiteral("org.freedesktop.FileManager1");
const auto path = QStringLiteral("/org/freedesktop/FileManager1");

// Bus activation may have to start the file manager first.
constexpr int callTimeoutMs = 10000;

void finish(const FileManagerDone &done, FileManagerOutcome outcome)
{
    if (done)
        done(outcome);
}

void callFileManager(const QString &method, const QList<QUrl> &urls, const QUrl &fallback, FileManagerDone done)
{
    if (urls.isEmpty()) {
        finish(done, FileManagerOutcome::failed);
        return;
    }
    QStringList uris;
    for (const QUrl &url : urls)
        uris << QString::fromUtf8(url.toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, method);
    call << uris << QString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        finish(done, QDesktopServices::openUrl(fallback) ? FileManagerOutcome::openedFolder : FileManagerOutcome::failed);
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, callTimeoutMs), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp, [fallback, done](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<> reply = *finished;
        if (!reply.isError()) {
            finish(done, FileManagerOutcome::fileManager);
            return;
        }
        qCInfo(lcFileManager) << "No file manager on the bus:" << reply.error().name();
        finish(done, QDesktopServices::openUrl(fallback) ? FileManagerOutcome::openedFolder : FileManagerOutcome::failed);
    });
}

} // namespace

void revealItems(const QList<QUrl> &files, FileManagerDone done)
{
    // The folder taken from the URL, not from a path text, so that a name
    // that is not UTF-8 keeps its bytes.
    const QUrl folder = files.isEmpty() ? QUrl()
                                        : files.constFirst()
                                              .adjusted(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                              .adjusted(QUrl::RemoveFilename)
                                              .adjusted(QUrl::StripTrailingSlash);
    callFileManager(QStringLiteral("ShowItems"), files, folder, std::move(done));
}

void showFolders(const QList<QUrl> &folders, FileManagerDone done)
{
    callFileManager(QStringLiteral("ShowFolders"), folders, folders.value(0), std::move(done));
}

} // namespace tolvane::platform
