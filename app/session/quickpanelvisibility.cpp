/*
 * Keeps one process-wide callback that the setter replaces and the query calls; while it is empty
 * the answer is false.
 */
#include "app/session/quickpanelvisibility.h"

namespace tolvane {

namespace {

std::function<bool()> &panelVisibility()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

bool isQuickPanelVisible()
{
    const auto &check = panelVisibility();
    return check && check();
}

void setQuickPanelVisibility(std::function<bool()> isVisible)
{
    panelVisibility() = std::move(isVisible);
}

} // namespace tolvane
