#pragma once

#include <QString>

namespace tolvane::platform {

// Whether the desktop has a default application for URLs of scheme ("mailto").
bool hasDefaultHandlerForScheme(const QString &scheme);

} // namespace tolvane::platform
