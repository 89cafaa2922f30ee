#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

// Follows the windows of the settings programs Brevix started, for the guide
// to stand beside. Every start counts: a program that hands over to its
// running instance exits, and the window stays the earlier one's. The
// lookup answers later (it waits on the window system elsewhere); windows()
// answers from the last answer at once and asks again whenever no question
// is out, so the frames trail the screen by one lookup.
class SettingsWindowFinder
{
public:
    using Lookup = std::function<void(const std::vector<qint64> &pids, std::function<void(std::vector<QRect>)> done)>;
    // The starts remembered, the latest first.
    static constexpr std::size_t processLimit = 4;

    explicit SettingsWindowFinder(Lookup lookup);

    // A program just started: the frames found stay, an answer still out is dropped.
    void addProcess(qint64 pid);
    const std::vector<qint64> &processes() const { return m_state->pids; }
    // The frames of their windows as last found.
    std::vector<QRect> windows();

private:
    struct State
    {
        std::vector<qint64> pids;
        std::vector<QRect> windows;
        bool asking = false;
        int generation = 0;
    };
    Lookup m_lookup;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tolvane
