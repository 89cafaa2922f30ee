#pragma once

#include <functional>

namespace tolvane {

// Whether the quick panel exists and is shown. False until the panel
// controller installs its answer; GUI thread.
bool isQuickPanelVisible();
void setQuickPanelVisibility(std::function<bool()> isVisible);

} // namespace tolvane
