#pragma once

#include <QFile>
#include <QLockFile>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::test {

// Calls letGo on a thread of its own when release() has not come after a long
// while, and again every few milliseconds until it comes, so that code that
// waits on what the test holds fails the test instead of hanging it.
class SettingsFileValve
{
public:
    explicit SettingsFileValve(std::function<void()> letGo) : m_letGo(std::move(letGo))
    {
        m_thread = std::thread([this] {
            std::unique_lock guard(m_mutex);
            if (m_done.wait_for(guard, std::chrono::seconds(20), [this] { return m_finished; }))
                return;
            m_opened = true;
            do
                m_letGo();
            while (!m_done.wait_for(guard, std::chrono::milliseconds(10), [this] { return m_finished; }));
        });
    }
    ~SettingsFileValve() { release(); }

    bool hasOpened() const { return m_opened; }
    void release()
    {
        {
            std::lock_guard guard(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    const std::function<void()> m_letGo;
    std::atomic<bool> m_opened = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// Holds the settings file's lock file, as another process writing or a slow
// disk would, and lets go after a long while so that a read that waits for the
// writer fails the test instead of hanging it.
class HeldSettingsFile
{
public:
    HeldSettingsFile() : m_lock(QSettings().fileName() + QStringLiteral(".lock")), m_held(m_lock.lock()), m_valve([this] { m_lock.unlock(); }) { }
    ~HeldSettingsFile() { release(); }

    bool isHeld() const { return m_held && !m_valve.hasOpened(); }
    void release()
    {
        m_valve.release();
        m_lock.unlock();
    }

private:
    QLockFile m_lock;
    const bool m_held;
    SettingsFileValve m_valve;
};

// Stands a pipe where the settings file is, as a file on a stalled disk would
// stand: opening it waits until release(), or a long while, so that a read that
// opens the file fails the test instead of hanging it.
class StalledSettingsFile
{
public:
    StalledSettingsFile()
        : m_path(QSettings().fileName())
        , m_stalled(QFile::rename(m_path, m_path + QStringLiteral(".aside")) && mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0)
        , m_valve([this] {
            // A reader waiting to open the pipe gets an empty file.
            const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        })
    { }
    ~StalledSettingsFile() { release(); }

    bool isStalled() const { return m_stalled && !m_valve.hasOpened(); }
    void release()
    {
        m_valve.release();
        if (std::exchange(m_stalled, false)) {
            QFile::remove(m_path);
            QFile::rename(m_path + QStringLiteral(".aside"), m_path);
        }
    }

private:
    const QString m_path;
    bool m_stalled;
    SettingsFileValve m_valve;
};

} // namespace tolvane::test
