#pragma once

#include <QString>

namespace tolvane {

// Normalises a member name as an archive stores it into a relative path that
// cannot leave the folder it is unpacked in: empty and "." pieces are dropped,
// everything else that could escape is refused with InspectionError
// "archive.invalid_path". The result may be empty. Pure; any thread.
QString safeArchivePath(const QString &name);

} // namespace tolvane
