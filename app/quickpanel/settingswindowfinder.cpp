/*
 * Remembers recently started process ids and serves the last frames found for them, with one
 * lookup out at a time.
 */
#include "app/quickpanel/settingswindowfinder.h"

#include <algorithm>

namespace tolvane {

SettingsWindowFinder::SettingsWindowFinder(Lookup lookup)
    : m_lookup(std::move(lookup))
{
}

void SettingsWindowFinder::addProcess(qint64 pid)
{
    std::vector<qint64> &pids = m_state->pids;
    // A known pid moves to the front: adding 7 to 5, 7, 9 gives 7, 5, 9.
    pids.erase(std::remove(pids.begin(), pids.end(), pid), pids.end());
    pids.insert(pids.begin(), pid);
    if (pids.size() > processLimit)
        pids.resize(processLimit);
    // Outdates the answer still out, which was asked for the old list; clearing asking lets the
    // next windows() call ask for the new one.
    ++m_state->generation;
    m_state->asking = false;
}

std::vector<QRect> SettingsWindowFinder::windows()
{
    State &state = *m_state;
    if (!state.pids.empty() && !state.asking && m_lookup) {
        state.asking = true;
        const int generation = state.generation;
        m_lookup(state.pids, [weak = std::weak_ptr<State>(m_state), generation](std::vector<QRect> found) {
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
