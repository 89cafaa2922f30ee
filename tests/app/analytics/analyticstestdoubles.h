/*
 * Replaces real time and the real analytics backend so that tests can step through both. A started
 * timer becomes an entry shared between the clock and the returned handle, and its action runs
 * only inside advance(), on the thread that calls it. The client turns events and user properties
 * into text lines kept in one list, which tests read whole or by prefix. The client guards its
 * state with a mutex, so one thread can deliver while another inspects; the clock takes no lock.
 */
#pragma once

// Test doubles of the analytics facade's environment: a clock moved by hand and a client that
// records every call in order.

#include "app/analytics/analyticsclock.h"
#include "platform/analytics/analyticsclient.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace tolvane::test {

class ManualAnalyticsClock : public AnalyticsClock
{
public:
    explicit ManualAnalyticsClock(QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC)) : m_now(std::move(start)) { }

    QDateTime now() const override { return m_now; }

    std::unique_ptr<AnalyticsTimer> startTimer(std::chrono::milliseconds delay, std::function<void()> action) override
    {
        // Due times count from m_elapsed, not from m_now, so setNow() shifts the reported date
        // without moving a timer. A zero delay waits for the next advance(), even one of zero
        // length.
        auto entry = std::make_shared<Entry>(Entry { m_elapsed + delay, std::move(action), true });
        m_entries.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    // Moves time on, running every due action in order of its due time.
    void advance(std::chrono::milliseconds step)
    {
        const auto target = m_elapsed + step;
        for (;;) {
            // Repeated on each pass because an action may destroy the handles of other timers,
            // which must then not run.
            std::erase_if(m_entries, [](const auto &entry) { return !entry->alive; });
            auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) { return a->due < b->due; });
            if (next == m_entries.end() || (*next)->due > target)
                break;
            auto entry = *next;
            // Removed before the action runs, since the action may start timers and so change
            // m_entries. A new timer due by the target still runs in this call: with
            // advance(1000), an action at 300 that starts a 500 timer sees it run at 800.
            m_entries.erase(next);
            m_now = m_now.addMSecs((entry->due - m_elapsed).count());
            m_elapsed = entry->due;
            entry->alive = false;
            entry->action();
        }
        m_now = m_now.addMSecs((target - m_elapsed).count());
        m_elapsed = target;
    }

    void setNow(const QDateTime &now) { m_now = now; }

private:
    struct Entry
    {
        std::chrono::milliseconds due;
        std::function<void()> action;
        bool alive;
    };
    struct Handle : AnalyticsTimer
    {
        explicit Handle(std::shared_ptr<Entry> entry) : entry(std::move(entry)) { }
        // Destroying the handle cancels the timer. Shared ownership keeps the flag valid after the
        // entry has left the clock's list.
        ~Handle() override { entry->alive = false; }
        std::shared_ptr<Entry> entry;
    };

    QDateTime m_now;
    std::chrono::milliseconds m_elapsed { 0 };
    std::vector<std::shared_ptr<Entry>> m_entries;
};

// Records calls as text: "property space_ready=yes", "event app_launch launch_kind=first",
// "event x" for an event without a parameter dictionary.
class RecordingAnalyticsClient : public platform::AnalyticsClient
{
public:
    bool hasConfiguredDefaultInstance() const override
    {
        std::lock_guard lock(m_mutex);
        return m_alreadyConfigured;
    }

    std::optional<platform::AnalyticsClientOptions> createOptions(const QString &) const override
    {
        std::lock_guard lock(m_mutex);
        if (!m_optionsAvailable)
            return std::nullopt;
        return platform::AnalyticsClientOptions { QStringLiteral("app"), QStringLiteral("sender"), QStringLiteral("io.brevix.Brevix") };
    }

    void configure(const platform::AnalyticsClientOptions &) override
    {
        std::lock_guard lock(m_mutex);
        // Only counted: it bypasses record(), so it adds no line to calls() and does not wait
        // while held.
        ++m_configureCount;
    }

    void logEvent(const QString &name, const std::optional<QMap<QString, QString>> &parameters) override
    {
        QString line = QStringLiteral("event ") + name;
        if (parameters) {
            // QMap iterates in key order, so the text doesn't depend on insertion order. An empty
            // map gives the same line as no map.
            for (auto it = parameters->cbegin(); it != parameters->cend(); ++it)
                line += QLatin1Char(' ') + it.key() + QLatin1Char('=') + it.value();
        }
        record(line);
    }

    // The value comes first in the signature, but the recorded line puts the name first.
    void setUserProperty(const QString &value, const QString &name) override { record(QStringLiteral("property ") + name + QLatin1Char('=') + value); }

    QStringList calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

    QStringList events() const { return filtered(QStringLiteral("event ")); }

    QStringList properties() const { return filtered(QStringLiteral("property ")); }

    int configureCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_configureCount;
    }

    void setAlreadyConfigured(bool value)
    {
        std::lock_guard lock(m_mutex);
        m_alreadyConfigured = value;
    }

    void setOptionsAvailable(bool value)
    {
        std::lock_guard lock(m_mutex);
        m_optionsAvailable = value;
    }

    // While held, every call blocks on the delivery thread until release().
    void hold()
    {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }

    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_wake.notify_all();
    }

    // True once a call is blocked in hold().
    bool isBlocked() const
    {
        std::lock_guard lock(m_mutex);
        return m_blocked;
    }

private:
    void record(const QString &line)
    {
        std::unique_lock lock(m_mutex);
        // Appended before the wait, so a blocked call already shows in calls().
        m_calls.append(line);
        m_blocked = m_held;
        // The wait gives up the mutex while blocked, which lets release() and the readers take it.
        // The predicate makes the call return at once when nothing is held.
        m_wake.wait(lock, [this] { return !m_held; });
        m_blocked = false;
    }

    QStringList filtered(const QString &prefix) const
    {
        QStringList lines;
        // calls() takes the lock itself and returns a copy; holding the non-recursive m_mutex here
        // would deadlock.
        for (const QString &call : calls()) {
            if (call.startsWith(prefix))
                lines.append(call);
        }
        return lines;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QStringList m_calls;
    bool m_alreadyConfigured = false;
    bool m_optionsAvailable = true;
    int m_configureCount = 0;
    bool m_held = false;
    bool m_blocked = false;
};

} // namespace tolvane::test
