/*
 * Reports changes to one path, although inotify follows the inode and not the name. A hub reads
 * the kernel's events and passes them to the watchers, which gather bursts with a single-shot
 * timer and call back when it fires. When the file is moved, deleted or replaced, the watcher
 * drops its watch and, after a delay, opens the path anew; if that fails, it watches the folder
 * until the name returns. Which of these steps is due is held in one pending value that travels
 * with the timer.
 */
#include "core/files/filewatcher.h"

#include "core/base/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

TOLVANE_CORE_LOGGING_CATEGORY(lcFileWatcher, "FileWatcher")

namespace tolvane {

namespace {

constexpr int contentDelayMs = 160;
constexpr int structuralDelayMs = 120;
constexpr quint32 fileMask = IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
// Create and moved-to show the name's return, and close-write restarts the delay once a writer has
// finished. IN_ONLYDIR makes the call fail if the path is not a directory.
constexpr quint32 folderMask = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

using Handler = std::function<void(int wd, quint32 mask, const QByteArray &name)>;

// One inotify instance for every watcher of the GUI thread, so that many
// watchers use one descriptor. Watches of the same file share a watch
// descriptor in the kernel; the hub counts its subscribers and dispatches
// each event to all of them.
class InotifyHub
{
public:
    static InotifyHub &instance()
    {
        // Process-lifetime singleton: made on first use, destroyed at exit.
        static InotifyHub hub;
        return hub;
    }

    // The watch descriptor, or -1 with errno set.
    int add(const QByteArray &path, quint32 mask, const void *owner, Handler handler)
    {
        // The failure happened when the hub was made, so its stored errno is set again for this
        // caller.
        if (m_fd < 0) {
            errno = m_initError;
            return -1;
        }
        ensureNotifier();
        // Two paths to one inode give the same descriptor. Without IN_MASK_ADD the second call
        // would replace the first subscriber's mask instead of widening it.
        const int wd = ::inotify_add_watch(m_fd, path.constData(), mask | IN_MASK_ADD);
        if (wd < 0)
            return -1;
        m_subscribers[wd].push_back(Subscriber { owner, mask, std::move(handler) });
        return wd;
    }

    void remove(int wd, const void *owner)
    {
        const auto it = m_subscribers.find(wd);
        if (it == m_subscribers.end())
            return;
        std::erase_if(it->second, [owner](const Subscriber &s) { return s.owner == owner; });
        // The kernel watch is shared, so it goes only with its last subscriber.
        if (it->second.empty()) {
            m_subscribers.erase(it);
            ::inotify_rm_watch(m_fd, wd);
        }
    }

private:
    struct Subscriber
    {
        // Serves as a key for comparison and is not dereferenced.
        const void *owner;
        quint32 mask;
        Handler handler;
    };

    InotifyHub() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_initError(m_fd < 0 ? errno : 0)
    {
        if (m_fd < 0)
            qCCritical(lcFileWatcher, "Cannot create the file-system event queue: errno %d", m_initError);
    }

    void ensureNotifier()
    {
        if (m_notifier)
            return;
        // The application owns the notifier. When it is destroyed the QPointer becomes null, and
        // the next add makes a new one.
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { readEvents(); });
    }

    void readEvents()
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            // The descriptor is non-blocking, so an empty queue makes read return -1 and ends the
            // loop.
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                return;
            for (ssize_t offset = 0; offset < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
                // The kernel pads the name with null bytes; this constructor stops at the first
                // one.
                const QByteArray name = event->len ? QByteArray(event->name) : QByteArray();
                dispatch(event->wd, event->mask, name);
                // The step includes the padding: a 16-byte header with len 16 advances by 32.
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    void dispatch(int wd, quint32 mask, const QByteArray &name)
    {
        if (mask & IN_Q_OVERFLOW) {
            qCWarning(lcFileWatcher, "File-system event queue overflowed");
            // An overflow belongs to no single watch, so each subscriber is told that events were
            // lost. The list is copied first because handlers may add or remove subscriptions
            // while it is being walked.
            std::vector<std::pair<int, const void *>> everyone;
            for (const auto &[watch, subscribers] : m_subscribers)
                for (const Subscriber &s : subscribers)
                    everyone.emplace_back(watch, s.owner);
            for (const auto &[watch, owner] : everyone)
                call(watch, owner, mask, name);
            return;
        }
        const auto it = m_subscribers.find(wd);
        if (it == m_subscribers.end())
            return;
        std::vector<const void *> owners;
        for (const Subscriber &s : it->second)
            owners.push_back(s.owner);
        for (const void *owner : owners)
            call(wd, owner, mask, name);
        // The kernel has already removed this watch, so only the entry here is dropped, without
        // inotify_rm_watch.
        if (mask & IN_IGNORED)
            m_subscribers.erase(wd);
    }

    // Calls a subscriber that is still subscribed; an earlier handler may have removed it.
    void call(int wd, const void *owner, quint32 mask, const QByteArray &name)
    {
        const auto it = m_subscribers.find(wd);
        if (it == m_subscribers.end())
            return;
        const auto s = std::find_if(it->second.begin(), it->second.end(), [owner](const Subscriber &x) { return x.owner == owner; });
        // The kernel's mask is the union of the subscribers' masks.
        if (s == it->second.end() || !(mask & (s->mask | IN_IGNORED | IN_Q_OVERFLOW)))
            return;
        // A copy, since the handler may remove its own subscription and with it the stored
        // function.
        const Handler handler = s->handler;
        handler(wd, mask, name);
    }

    int m_fd;
    int m_initError;
    QPointer<QSocketNotifier> m_notifier;
    std::unordered_map<int, std::vector<Subscriber>> m_subscribers;
};

} // namespace

FileWatcher::FileWatcher(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FileWatcher::deliver);
}

FileWatcher::~FileWatcher()
{
    // The hub's handlers capture this object, so they must be gone before it is.
    stop();
}

bool FileWatcher::watch(const QUrl &url, bool continuous, EventCallback onEvent)
{
    stop();
    const QString path = url.toLocalFile();
    m_path = QFile::encodeName(path);
    const qsizetype slash = m_path.lastIndexOf('/');
    // "/d/a.txt" gives folder "/d" and name "a.txt"; for "/a.txt" the slash is at 0 and the folder
    // is "/".
    m_folder = slash <= 0 ? QByteArray("/") : m_path.left(slash);
    m_name = m_path.mid(slash + 1);
    m_continuous = continuous;
    m_callback = std::move(onEvent);
    if (!startFileWatch()) {
        m_callback = nullptr;
        return false;
    }
    return true;
}

bool FileWatcher::watch(const QUrl &url, bool continuous, ChangeCallback onChange)
{
    return watch(url, continuous, [onChange = std::move(onChange)](FileChangeEvent) { onChange(); });
}

void FileWatcher::stop()
{
    m_timer.stop();
    m_pending = Pending::none;
    stopFileWatch();
    stopWaitingForName();
}

bool FileWatcher::startFileWatch()
{
    const int wd = InotifyHub::instance().add(m_path, fileMask, this, [this](int w, quint32 mask, const QByteArray &) { onFileEvent(w, mask); });
    if (wd < 0)
        return false;
    struct stat st
    {
    };
    if (::stat(m_path.constData(), &st) != 0) {
        // Kept across remove, because deliver reads errno to tell a missing file from other
        // failures.
        const int error = errno;
        InotifyHub::instance().remove(wd, this);
        errno = error;
        return false;
    }
    m_fileWd = wd;
    // Device and inode together identify the file, so a later stat of the path can show whether
    // the name leads to another one.
    m_device = st.st_dev;
    m_inode = st.st_ino;
    return true;
}

void FileWatcher::stopFileWatch()
{
    if (m_fileWd < 0)
        return;
    InotifyHub::instance().remove(m_fileWd, this);
    m_fileWd = -1;
}

void FileWatcher::waitForName()
{
    if (m_folderWd >= 0)
        return;
    m_folderWd = InotifyHub::instance().add(m_folder, folderMask, this, [this](int w, quint32 mask, const QByteArray &name) { onFolderEvent(w, mask, name); });
    if (m_folderWd < 0) {
        qCWarning(lcFileWatcher, "Cannot watch the folder for the file's return: errno %d", errno);
        return;
    }
    // The name may have come back before the folder was watched.
    struct stat st
    {
    };
    if (::stat(m_path.constData(), &st) == 0)
        schedule(Pending::reappeared, structuralDelayMs);
}

void FileWatcher::stopWaitingForName()
{
    if (m_folderWd < 0)
        return;
    InotifyHub::instance().remove(m_folderWd, this);
    m_folderWd = -1;
}

void FileWatcher::onFileEvent(int wd, quint32 mask)
{
    if (wd != m_fileWd && !(mask & IN_Q_OVERFLOW))
        return;
    bool structural = mask & (IN_MOVE_SELF | IN_DELETE_SELF | IN_IGNORED | IN_Q_OVERFLOW);
    if (!structural && (mask & IN_ATTRIB)) {
        // A drop in the link count arrives as an attribute change: the name may now be gone or lead elsewhere.
        struct stat st
        {
        };
        // After a chmod the path still leads to the same inode, so it counts as content. After
        // another file is renamed over it, the inode differs and the change is structural.
        structural = ::stat(m_path.constData(), &st) != 0 || st.st_dev != m_device || st.st_ino != m_inode;
    }
    // In continuous mode a pending delivery keeps its deadline: events at 0 and 100 ms are
    // reported at 160 ms. Otherwise each event restarts the delay, giving 260 ms.
    if (!structural && m_continuous && m_pending != Pending::none)
        return;
    // The old watch would go on following the old inode; deliver sets a new one by path.
    if (structural)
        stopFileWatch();
    schedule(structural ? Pending::structural : Pending::content, structural ? structuralDelayMs : contentDelayMs);
}

void FileWatcher::onFolderEvent(int wd, quint32 mask, const QByteArray &name)
{
    if (wd != m_folderWd && !(mask & IN_Q_OVERFLOW))
        return;
    // With the folder moved or deleted, this watch can no longer show the name's return to the
    // path.
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
        qCInfo(lcFileWatcher, "The watched file's folder is gone; no longer watching");
        stopWaitingForName();
        return;
    }
    if ((mask & IN_Q_OVERFLOW) || name == m_name)
        schedule(Pending::reappeared, structuralDelayMs);
}

void FileWatcher::schedule(Pending kind, int delayMs)
{
    // The newest kind replaces the pending one, and start restarts a running timer.
    m_pending = kind;
    m_timer.start(delayMs);
}

void FileWatcher::deliver()
{
    // Cleared before the callback runs, so a watch() or stop() made from it is not overwritten
    // afterwards.
    const Pending kind = std::exchange(m_pending, Pending::none);
    switch (kind) {
    case Pending::none:
        return;
    case Pending::content:
        report(FileChangeEvent::modified);
        return;
    case Pending::structural: {
        struct stat st
        {
        };
        if (::stat(m_path.constData(), &st) != 0) {
            // Waiting starts before the report, so that a stop() in the callback also ends the
            // waiting.
            waitForName();
            report(FileChangeEvent::deleted);
            return;
        }
        // The path exists again or still, as after a save by rename, so this counts as a
        // modification and the new inode is watched.
        if (startFileWatch()) {
            report(FileChangeEvent::modified);
            return;
        }
        const int error = errno;
        waitForName();
        // The file vanished between the stat above and the new watch.
        if (error == ENOENT) {
            report(FileChangeEvent::deleted);
            return;
        }
        qCCritical(lcFileWatcher, "Failed to reopen file for monitoring: errno %d", error);
        report(FileChangeEvent::modified);
        return;
    }
    case Pending::reappeared:
        if (m_fileWd >= 0)
            return;
        // On failure the folder watch stays, and a later event for the name tries again.
        if (!startFileWatch()) {
            if (errno != ENOENT)
                qCWarning(lcFileWatcher, "Failed to reopen file for monitoring: errno %d", errno);
            return;
        }
        stopWaitingForName();
        report(FileChangeEvent::modified);
        return;
    }
}

void FileWatcher::report(FileChangeEvent event)
{
    // A copy: the callback may call watch() or stop(), which replace or drop the stored one.
    const EventCallback callback = m_callback;
    if (callback)
        callback(event);
}

} // namespace tolvane
