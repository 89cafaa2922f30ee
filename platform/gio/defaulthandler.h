#pragma once

#include <QString>

namespace tolvane::platform {

// Opens uri with the default application of its type (a file URI: of the
// file's content type), as the file manager would; never executes the file.
// False, with the desktop's message in error, when nothing could be started.
bool launchDefaultForURI(const QString &uri, QString *error);

} // namespace tolvane::platform
