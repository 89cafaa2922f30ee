#pragma once

#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/quickpanelcontrol.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tolvane {

// Which application is in front: none, the file manager (with its pid), this one, or another.
struct Frontmost
{
    enum class Kind { none, finder, self, other };
    Kind kind = Kind::none;
    qint64 pid = 0;

    bool isFinder() const { return kind == Kind::finder; }
    bool isSelf() const { return kind == Kind::self; }
};

// What the router asks of the desktop: who is in front, the file manager's
// selection and focus, and key posting. GUI thread.
class FinderEnvironment
{
public:
    virtual ~FinderEnvironment() = default;

    virtual Frontmost frontmost() const = 0;
    virtual std::optional<QUrl> selectedFinderFileURL(qint64 finderPID) = 0;
    // The same read without waiting on the file manager: done runs later on the GUI thread
    // (at once here, where the read cannot wait).
    virtual void readFinderSelection(qint64 finderPID, std::function<void(std::optional<QUrl>)> done) { done(selectedFinderFileURL(finderPID)); }
    virtual bool isTextInputFocused(qint64 finderPID) = 0;
    // Activates the file manager's last active window and posts a press and a
    // release of keycode to it; its pid, none when there is no such window.
    virtual std::optional<qint64> postKeyToFinder(quint32 keycode) = 0;
    // Activates the file manager's last active window; false without one.
    virtual bool activateFinder() { return false; }
    // Moves the selection of the file manager's window by rows (negative: up).
    virtual bool moveFinderSelection(qint64 finderPID, int rows)
    {
        Q_UNUSED(finderPID)
        Q_UNUSED(rows)
        return false;
    }
    // The file manager's last active window (an X11 window id), 0 without one.
    virtual quint64 finderWindow() const { return 0; }
    // A count that grows with every selection, focus or title change the
    // file manager announces, so that an unchanged count means an unchanged
    // selection; none when changes are not announced and only a read tells.
    virtual std::optional<quint64> selectionChangeCount() const { return std::nullopt; }
};

// The decision over one key press or release, fed by the X11 grab and by
// the quick panel's own Qt keys: pass it on or swallow it, and the
// controller actions to start after the decision is returned. Pure: every
// fact comes from the controller, the environment and the previewer.
class KeyRouter
{
public:
    enum class Key { space, escape, arrow, other };
    enum class Decision { pass, swallow };

    struct Event
    {
        Key key = Key::other;
        bool isDown = true;
        quint32 keycode = 0;
        // Shift, Control, Alt, Super or Mod5 held; Caps Lock and Num Lock do not count.
        bool modifiers = false;
        bool autorepeat = false;
        // A key this process posted itself.
        bool own = false;
    };

    struct Result
    {
        Decision decision = Decision::pass;
        // Started only once the decision stands, in order, after it was returned.
        std::vector<std::function<void()>> tasks;
    };

    static constexpr int arrowFollowMs = 35;
    static constexpr int handoffArrowFollowMs = 45;
    static constexpr int forwardedArrowFollowMs = 45;

    KeyRouter(QuickPanelControl &control, FinderEnvironment &finder, SystemPreviewer &previewer, PanelScheduler &scheduler);

    Result route(const Event &event);
    // The key was let through although the router swallowed it (its decision came too late).
    void keyReplayed(const Event &event);
    // Follows the file manager's selection after delay, replacing a pending follow.
    void scheduleArrowSync(qint64 finderPID, int delayMs);
    // Forgets pairing state and pending follows.
    void reset();

    bool swallowedSpaceDown() const { return m_swallowedSpaceDown; }
    const std::set<quint32> &forwardedArrows() const { return m_forwardedArrows; }
    bool hasPendingArrowSync() const { return m_arrowSync != nullptr; }

private:
    Result arrowOrEscape(const Event &event, const Frontmost &front);
    Result space(const Event &event, const Frontmost &front);
    Result lookUp(const Event &event, const Frontmost &front);
    Result swallowSpace(std::vector<std::function<void()>> tasks = {});

    QuickPanelControl &m_control;
    FinderEnvironment &m_finder;
    SystemPreviewer &m_previewer;
    PanelScheduler &m_scheduler;
    bool m_swallowedSpaceDown = false;
    std::set<quint32> m_forwardedArrows;
    std::unique_ptr<PanelTimer> m_arrowSync;
    // Held weakly by the previewer's late answers: they do nothing once the router is gone.
    const std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace tolvane
