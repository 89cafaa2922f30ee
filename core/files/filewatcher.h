#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

#include <sys/types.h>

namespace tolvane {

// What a watcher reports about its file.
enum class FileChangeEvent {
    modified,
    deleted,
};

// Tells its owner that a file was changed or removed by someone else. Bursts
// of kernel events are coalesced into one report (0.16 s after the last write,
// 0.12 s after a rename or delete), and a file replaced by an atomic save is
// followed to its new version. When the name is gone, the watcher keeps an
// eye on the folder and reports the file again once it comes back.
// Lives on the GUI thread; callbacks run there.
class FileWatcher : public QObject
{
    Q_OBJECT

public:
    using EventCallback = std::function<void(FileChangeEvent)>;
    using ChangeCallback = std::function<void()>;

    explicit FileWatcher(QObject *parent = nullptr);
    ~FileWatcher() override;

    // Replaces any current watch. False when the file cannot be watched
    // (errno as the kernel set it). In continuous mode a file that keeps
    // changing is reported at most once per 0.16 s instead of once it settles.
    bool watch(const QUrl &url, bool continuous, EventCallback onEvent);
    // The same, with one callback for both kinds of report.
    bool watch(const QUrl &url, bool continuous, ChangeCallback onChange);

    // Drops the watch and any pending report. Safe when idle.
    void stop();

private:
    enum class Pending {
        none,
        content,
        structural,
        reappeared,
    };

    bool startFileWatch();
    void stopFileWatch();
    void waitForName();
    void stopWaitingForName();
    void onFileEvent(int wd, quint32 mask);
    void onFolderEvent(int wd, quint32 mask, const QByteArray &name);
    void schedule(Pending kind, int delayMs);
    void deliver();
    void report(FileChangeEvent event);

    QByteArray m_path;
    QByteArray m_folder;
    QByteArray m_name;
    bool m_continuous = false;
    EventCallback m_callback;
    int m_fileWd = -1;
    int m_folderWd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    Pending m_pending = Pending::none;
    QTimer m_timer;
};

} // namespace tolvane
