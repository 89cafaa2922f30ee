#pragma once

#include <QString>

#include <optional>

namespace tolvane {

// The application-group container that the application and the extension share:
// the folder named by the group identifier under $XDG_DATA_HOME. Nothing when no
// data location is known. The folder itself may not exist yet; only the
// application creates it.
std::optional<QString> applicationGroupContainer();

} // namespace tolvane
