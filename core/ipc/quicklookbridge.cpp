/*
 * Carries commands and image requests between processes as notifications whose object is a string.
 * On the application side startHostServer subscribes handleHandoff, which parses and validates a
 * command before passing it on, and stageRequestedImage, which writes the copy and announces its
 * file name. On the asking side fetchImageDataViaHost moves to a private thread, uses a fresh copy
 * if there is one, and otherwise subscribes, asks and waits for the announcement or a time-out.
 * Both sides derive the file name from the path string exactly as sent, so that string must not be
 * altered on the way.
 */
#include "core/ipc/quicklookbridge.h"

#include "core/ipc/applicationgroup.h"
#include "core/files/fileerror.h"
#include "core/ipc/imagestaging.h"
#include "core/base/logging.h"
#include "core/ipc/notificationcenter_p.h"
#include "core/ipc/previewimagerequest.h"
#include "core/tolvaneconfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <memory>

TOLVANE_CORE_LOGGING_CATEGORY(lcBridge, "QuickLookBridge")

namespace tolvane {

namespace {

constexpr qint64 freshnessMs = 15000;
constexpr int waitWithoutCopyMs = 1500;
// Shorter than the wait without a copy, since an older copy can still be returned when time runs
// out.
constexpr int waitWithStaleCopyMs = 600;

// A thread of its own for the image fetches and their time-outs, so that
// they neither wait on the caller's thread nor depend on what it is doing.
class FetchThread
{
public:
    // A process-lifetime singleton, never destroyed; its thread stops with the application object.
    static FetchThread &instance()
    {
        static FetchThread *const thread = new FetchThread;
        return *thread;
    }

    // Work runs one item at a time in the order queued, so a slow read holds up those behind it.
    void run(std::function<void()> work) { QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection); }

    // The delay starts counting when the fetch thread takes up the request, not when schedule is
    // called.
    void schedule(int delayMs, std::function<void()> work)
    {
        QObject *context = m_context;
        QMetaObject::invokeMethod(
            context, [context, delayMs, work = std::move(work)] { QTimer::singleShot(delayMs, context, work); }, Qt::QueuedConnection);
    }

private:
    FetchThread()
    {
        m_thread.setObjectName(QStringLiteral("QuickLookBridgeFetches"));
        // Moved before the thread starts; whatever is queued on m_context then runs on m_thread.
        m_context->moveToThread(&m_thread);
        m_thread.start();
        // Pending time-outs are dropped when the application object goes away.
        qAddPostRoutine([] {
            // quit ends the event loop after the current item, and wait holds up the application
            // object's destruction until that item has returned.
            instance().m_thread.quit();
            instance().m_thread.wait();
        });
    }

    QThread m_thread;
    // Lives on m_thread, as long as the process.
    QObject *const m_context = new QObject;
};

// Shared by the notification callback and the time-out, whichever comes first. finished goes from
// false to true once, under lock.
struct WaitState
{
    std::mutex lock;
    bool finished = false;
    QUuid observer;
};

} // namespace

QuickLookBridge &QuickLookBridge::shared()
{
    // Process-lifetime singleton: made on first use and never destroyed, so that
    // calls made while the process shuts down still find it.
    static QuickLookBridge *const bridge = new QuickLookBridge;
    return *bridge;
}

QString QuickLookBridge::handoffNotification()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".ql.handoff");
}

QString QuickLookBridge::imageRequestNotification()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".ql.imageRequest");
}

QString QuickLookBridge::imageReadyNotification()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".ql.imageReady");
}

void QuickLookBridge::sendHandoff(const QuickLookHandoffPayload &payload)
{
    notificationCenter().post(handoffNotification(), QString::fromUtf8(payload.toJson()));
}

void QuickLookBridge::startHostServer(HandoffHandler onHandoff)
{
    {
        // The lock covers only the flag and is not held while subscribing, so a second call may
        // return before the first has subscribed.
        std::lock_guard guard(m_lock);
        if (m_hostStarted)
            return;
        m_hostStarted = true;
    }
    notificationCenter().addObserver(
        handoffNotification(), std::nullopt, [this, onHandoff = std::move(onHandoff)](const QString &object) { handleHandoff(object, onHandoff); });
    notificationCenter().addObserver(imageRequestNotification(), std::nullopt, [this](const QString &object) { stageRequestedImage(object); });
}

void QuickLookBridge::handleHandoff(const QString &object, const HandoffHandler &onHandoff)
{
    QString reason;
    const std::optional<QuickLookHandoffPayload> decoded = QuickLookHandoffPayload::fromJson(object.toUtf8(), &reason);
    if (!decoded) {
        qCCritical(lcBridge, "Cannot decode handoff: %s", qUtf8Printable(reason));
        return;
    }
    // Parsing proved only the types. The handler must get the validated payload, whose font size
    // is clamped.
    const std::optional<QuickLookHandoffPayload> payload = validatedHandoff(*decoded, &reason);
    if (!payload) {
        qCWarning(lcBridge, "Dropped handoff: %s", qUtf8Printable(reason));
        return;
    }
    onHandoff(*payload);
}

void QuickLookBridge::stageRequestedImage(const QString &object)
{
    const std::optional<QString> cache = imageCacheDirectory();
    if (!cache)
        return;
    QString source = object;
    QString directory = *cache;
    // A plain path begins with "/" and a JSON object with "{", so the first character settles
    // which form this is.
    if (object.startsWith(QLatin1Char('{'))) {
        // A sandboxed preview's, passed on by the host: only what its document names, into its own folder.
        QString reason;
        const std::optional<PreviewImageRequest> request = PreviewImageRequest::fromJson(object.toUtf8(), &reason);
        if (!request) {
            qCWarning(lcBridge, "Dropped image request: %s", qUtf8Printable(reason));
            return;
        }
        const std::optional<QString> markdown = readPreviewedDocument(request->document);
        // Both sides are cleaned: "/a/./b.png" in the request matches "/a/b.png" in the set.
        if (!markdown || !referencedLocalFiles(*markdown, request->document).contains(QDir::cleanPath(request->path))) {
            qCWarning(lcBridge, "Dropped image request: the previewed document does not name the image");
            qCDebug(lcBridge) << "Image not named by" << request->document << ":" << request->path;
            return;
        }
        // Passed on uncleaned, because stageImage hashes this very string into the name the asker
        // waits for.
        source = request->path;
        directory = previewImageDirectory(request->preview);
        // The host made it for the preview and removes it when the preview ends.
        if (!QFileInfo(directory).isDir()) {
            // Checked before staging, since stageImage would create the folder again.
            qCWarning(lcBridge, "Dropped image request: its preview has ended");
            return;
        }
    } else if (!object.startsWith(QLatin1Char('/'))) {
        qCWarning(lcBridge, "Dropped image request: not an absolute path");
        return;
    }
    try {
        const QString name = stageImage(source, directory);
        // Posted only after the copy is in place. A dropped or failed request gets no answer, and
        // the asker's time-out ends its wait.
        notificationCenter().post(imageReadyNotification(), name);
    } catch (const FileError &error) {
        qCCritical(lcBridge, "Cannot stage Markdown image: %s", qUtf8Printable(error.description()));
        qCDebug(lcBridge) << "Image not staged:" << object;
    }
}

std::optional<QString> QuickLookBridge::imageCacheDirectory() const
{
    const std::optional<QString> container = applicationGroupContainer();
    if (!container)
        return std::nullopt;
    return *container + QStringLiteral("/ql_img_cache");
}

QString QuickLookBridge::previewImageDirectory(const QString &preview) const
{
    return imageCacheDirectory().value_or(QString()) + QLatin1Char('/') + preview;
}

QString QuickLookBridge::cacheFileName(const QString &absolutePath) const
{
    return imageCacheFileName(absolutePath);
}

void QuickLookBridge::fetchImageDataViaHost(const QString &absolutePath, ImageCompletion completion)
{
    // The cached copy is a file read, and the first subscription waits for the bus.
    FetchThread::instance().run(
        [this, absolutePath, completion = std::move(completion)]() mutable { fetchOnFetchThread(absolutePath, std::move(completion)); });
}

void QuickLookBridge::fetchOnFetchThread(const QString &absolutePath, ImageCompletion completion)
{
    const std::optional<QString> directory = imageCacheDirectory();
    if (!directory) {
        completion(std::nullopt);
        return;
    }
    const QString name = cacheFileName(absolutePath);
    const QString staged = *directory + QLatin1Char('/') + name;
    const QDateTime modified = QFileInfo(staged).fileTime(QFileDevice::FileModificationTime);
    // A copy 10 s old is used at once; at 20 s the application is asked. A fresh copy that cannot
    // be read also falls through to asking.
    if (modified.isValid() && modified.msecsTo(QDateTime::currentDateTimeUtc()) < freshnessMs) {
        if (std::optional<QByteArray> bytes = readStagedImage(staged)) {
            completion(std::move(bytes));
            return;
        }
    }
    const int waitMs = modified.isValid() ? waitWithStaleCopyMs : waitWithoutCopyMs;
    const auto state = std::make_shared<WaitState>();
    const auto finish = [state, staged, completion = std::move(completion)] {
        {
            std::lock_guard guard(state->lock);
            // The announcement and the time-out both call finish; the later one stops here.
            if (state->finished)
                return;
            state->finished = true;
            if (!state->observer.isNull()) {
                notificationCenter().removeObserver(state->observer);
                state->observer = QUuid();
            }
        }
        // Runs outside the lock. It reads what is there now: the new copy, an older one after a
        // time-out, or nothing.
        completion(readStagedImage(staged));
    };
    // Subscribed before the request is posted, or a quick answer would be missed. The name limits
    // this to the wanted image.
    const QUuid token = notificationCenter().addObserver(imageReadyNotification(), name, [finish](const QString &) { finish(); });
    {
        std::lock_guard guard(state->lock);
        if (!state->finished)
            state->observer = token;
    }
    notificationCenter().post(imageRequestNotification(), absolutePath);
    FetchThread::instance().schedule(waitMs, finish);
}

} // namespace tolvane
