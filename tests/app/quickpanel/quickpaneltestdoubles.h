#pragma once

// Fakes of the space-bar road: a scheduler moved by hand, the quick panel
// controller, the file manager and the desktop's previewer, each recording
// its calls as text.

#include "app/quickpanel/interceptorplatform.h"
#include "app/quickpanel/keyrouter.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/quickpanelcontrol.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tolvane::test {

class ManualPanelScheduler : public PanelScheduler
{
public:
    qint64 now() const override { return m_now; }

    std::unique_ptr<PanelTimer> start(std::chrono::milliseconds delay, std::function<void()> action, bool repeating = false) override
    {
        auto entry = std::make_shared<Entry>(Entry { m_now + delay.count(), delay.count(), repeating, std::move(action), true });
        m_entries.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    void defer(std::function<void()> action) override { m_deferred.push_back(std::move(action)); }

    // Runs what was deferred, also what that defers in turn.
    void runDeferred()
    {
        while (!m_deferred.empty()) {
            auto action = std::move(m_deferred.front());
            m_deferred.erase(m_deferred.begin());
            action();
        }
    }

    // Moves time on, running deferred work and every due timer in order.
    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        runDeferred();
        for (;;) {
            std::erase_if(m_entries, [](const auto &entry) { return !entry->alive; });
            auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) { return a->due < b->due; });
            if (next == m_entries.end() || (*next)->due > target)
                break;
            auto entry = *next;
            m_now = entry->due;
            if (entry->repeating)
                entry->due += entry->interval;
            else
                entry->alive = false;
            const auto action = entry->action;
            action();
            runDeferred();
        }
        m_now = target;
    }

    int pendingTimers()
    {
        std::erase_if(m_entries, [](const auto &entry) { return !entry->alive; });
        return static_cast<int>(m_entries.size());
    }

private:
    struct Entry
    {
        qint64 due;
        qint64 interval;
        bool repeating;
        std::function<void()> action;
        bool alive;
    };
    struct Handle : PanelTimer
    {
        explicit Handle(std::shared_ptr<Entry> entry)
            : entry(std::move(entry))
        {
        }
        ~Handle() override { entry->alive = false; }
        std::shared_ptr<Entry> entry;
    };

    qint64 m_now = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<std::function<void()>> m_deferred;
};

inline QString fileName(const QUrl &url)
{
    return url.fileName();
}

class FakeQuickPanel : public QuickPanelControl
{
public:
    QuickGlimMode mode() const override { return modeValue; }
    bool isPanelVisible() const override { return visible; }
    bool isPresentingSheetOrSharing() const override { return sheetOrSharing; }
    bool hasModalWindow() const override { return modal; }
    bool panelIsKeyAndIdle() const override { return keyAndIdle; }
    bool panelIsKeyAndNotSearching() const override { return keyAndNotSearching; }
    bool isSupported(const QUrl &url) const override { return !url.fileName().endsWith(QLatin1String(".bin")); }

    void show(const QUrl &url, AnalyticsPreviewSource) override { calls << QStringLiteral("show ") + fileName(url); }
    void closePanel(bool refocus) override { calls << QStringLiteral("close ") + (refocus ? QStringLiteral("refocus") : QStringLiteral("stay")); }
    void scheduleDismissCheck(qint64 pid) override { calls << QStringLiteral("dismissCheck ") + QString::number(pid); }
    void cancelReclaim() override { calls << QStringLiteral("cancelReclaim"); }
    void followFinderSelection(qint64 pid) override { calls << QStringLiteral("follow ") + QString::number(pid); }
    void enterHandoffState(const QUrl &url, bool visible) override
    {
        calls << QStringLiteral("handoff ") + fileName(url) + (visible ? QStringLiteral(" visible") : QStringLiteral(" hidden"));
    }
    void endHandoffState() override { calls << QStringLiteral("endHandoff"); }

    QuickGlimMode modeValue;
    bool visible = false;
    bool sheetOrSharing = false;
    bool modal = false;
    bool keyAndIdle = false;
    bool keyAndNotSearching = false;
    QStringList calls;
};

class FakeFinder : public FinderEnvironment
{
public:
    static constexpr qint64 pid = 4242;

    Frontmost frontmost() const override { return front; }
    std::optional<QUrl> selectedFinderFileURL(qint64) override
    {
        ++selectionReads;
        return selection;
    }
    // Answers at once, or once answerReads() runs when answersLater is set.
    void readFinderSelection(qint64, std::function<void(std::optional<QUrl>)> done) override
    {
        ++laterReads;
        if (!answersLater) {
            done(selection);
            return;
        }
        pendingReads.push_back(std::move(done));
    }
    // Answers the reads asked for so far with the selection as it is now.
    void answerReads()
    {
        const auto reads = std::move(pendingReads);
        pendingReads.clear();
        for (const auto &done : reads)
            done(selection);
    }
    bool isTextInputFocused(qint64) override { return textFocused; }
    std::optional<qint64> postKeyToFinder(quint32 keycode) override
    {
        if (!running)
            return std::nullopt;
        posted << keycode;
        return pid;
    }
    bool activateFinder() override
    {
        ++activations;
        return running;
    }
    bool moveFinderSelection(qint64, int rows) override
    {
        moves << rows;
        return running;
    }
    quint64 finderWindow() const override { return running ? window : 0; }
    std::optional<quint64> selectionChangeCount() const override { return changes; }

    Frontmost front { Frontmost::Kind::finder, pid };
    std::optional<QUrl> selection;
    bool textFocused = false;
    bool running = true;
    // Reads that waited on the file manager, and reads that did not.
    int selectionReads = 0;
    int laterReads = 0;
    bool answersLater = false;
    std::vector<std::function<void(std::optional<QUrl>)>> pendingReads;
    int activations = 0;
    quint64 window = 0x2a00003;
    // The changes the file manager announced; none: it announces none.
    std::optional<quint64> changes;
    QList<int> moves;
    QList<quint32> posted;
};

class FakePreviewer : public SystemPreviewer
{
public:
    bool isAvailable() const override { return available; }
    bool isVisible() const override { return visible; }
    void showFile(const QUrl &url, std::function<void()> failed) override
    {
        calls << QStringLiteral("previewer show ") + fileName(url);
        showFailures.push_back(std::move(failed));
    }
    // Answers the oldest show still waiting as a previewer that could not start.
    void failShow()
    {
        auto failed = std::move(showFailures.front());
        showFailures.erase(showFailures.begin());
        if (failed)
            failed();
    }
    void close() override
    {
        calls << QStringLiteral("previewer close");
        if (!refusesClose)
            visible = false;
    }

    bool available = true;
    bool visible = false;
    bool refusesClose = false;
    QStringList calls;
    std::vector<std::function<void()>> showFailures;
};

// The desktop of the interceptor: trust as the test sets it, a grab that
// starts unless told otherwise, and the fake file manager's facts.
class FakeInterceptorPlatform : public InterceptorPlatform
{
public:
    bool isTrustKnown() const override { return trustKnown; }
    bool isTrusted() const override { return trusted; }
    void refreshTrust() override { ++trustRefreshes; }
    bool startTap() override
    {
        ++tapStarts;
        running = grabWorks;
        return grabWorks;
    }
    void stopTap() override { running = false; }
    void setWatchesPanelKeys(bool watch) override { watches = watch; }
    bool claim(quint64 ticket) override { return ticket == claimable; }
    bool decide(quint64 ticket, bool swallow) override
    {
        decisions << (swallow ? QStringLiteral("swallow") : QStringLiteral("pass"));
        return ticket == decidable;
    }
    void openAccessibilitySettings() override { ++settingsOpened; }
    // Held until the test answers it (answerAccessCheck), as the bus answers later.
    void checkFileManagerAccess(std::function<void(bool)> answer) override { accessChecks.push_back(std::move(answer)); }
    // Answers the oldest check still waiting; false when none waits.
    bool answerAccessCheck(bool reachable)
    {
        if (accessChecks.empty())
            return false;
        const std::function<void(bool)> answer = std::move(accessChecks.front());
        accessChecks.erase(accessChecks.begin());
        answer(reachable);
        return true;
    }

    Frontmost frontmost() const override { return finder.frontmost(); }
    std::optional<QUrl> selectedFinderFileURL(qint64 pid) override { return finder.selectedFinderFileURL(pid); }
    bool isTextInputFocused(qint64 pid) override { return finder.isTextInputFocused(pid); }
    std::optional<qint64> postKeyToFinder(quint32 keycode) override { return finder.postKeyToFinder(keycode); }

    // A window of the file manager becomes the active window.
    void activateFileManager() { Q_EMIT fileManagerActivated(); }

    // Sets trust and announces it as the bus would.
    void setTrusted(bool value)
    {
        trustKnown = true;
        trusted = value;
        Q_EMIT trustChanged();
    }

    FakeFinder finder;
    bool trustKnown = true;
    bool trusted = true;
    bool grabWorks = true;
    bool running = false;
    bool watches = false;
    quint64 claimable = 0;
    quint64 decidable = 0;
    int tapStarts = 0;
    int trustRefreshes = 0;
    int settingsOpened = 0;
    QStringList decisions;
    std::vector<std::function<void(bool)>> accessChecks;
};

} // namespace tolvane::test
