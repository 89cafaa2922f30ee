#include "app/quickpanel/settingswindowfinder.h"

namespace tolvane {

SettingsWindowFinder::SettingsWindowFinder(Lookup lookup)
    : m_lookup(std::move(lookup))
{
}

void SettingsWindowFinder::setProcess(std::optional<qint64> pid)
{
    ++m_state->generation;
    m_state->pid = pid;
    m_state->windows.clear();
    m_state->asking = false;
}

std::vector<QRect> SettingsWindowFinder::windows()
{
    State &state = *m_state;
    if (state.pid && !state.asking && m_lookup) {
        state.asking = true;
        const int generation = state.generation;
        m_lookup(*state.pid, [weak = std::weak_ptr<State>(m_state), generation](std::vector<QRect> found) {
            const std::shared_ptr<State> state = weak.lock();
            if (!state || state->generation != generation)
                return;
            state->asking = false;
            state->windows = std::move(found);
        });
    }
    return state.windows;
}

} // namespace tolvane
