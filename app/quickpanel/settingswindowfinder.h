#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

// Follows the windows of the settings program Brevix started, for the guide
// to stand beside. The lookup answers later (it waits on the window system
// elsewhere); windows() answers from the last answer at once and asks again
// whenever no question is out, so the frames trail the screen by one lookup.
class SettingsWindowFinder
{
public:
    using Lookup = std::function<void(qint64 pid, std::function<void(std::vector<QRect>)> done)>;

    explicit SettingsWindowFinder(Lookup lookup);

    // The program just started; none forgets it. Answers about an earlier one are dropped.
    void setProcess(std::optional<qint64> pid);
    const std::optional<qint64> &process() const { return m_state->pid; }
    // The frames of its windows as last found.
    std::vector<QRect> windows();

private:
    struct State
    {
        std::optional<qint64> pid;
        std::vector<QRect> windows;
        bool asking = false;
        int generation = 0;
    };
    Lookup m_lookup;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tolvane
