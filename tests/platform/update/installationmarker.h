#pragma once

// The marker that `cmake --install` writes, for installation fixtures.

#include "platform/update/updateinstallation.h"

#include <QByteArray>
#include <QStringList>

namespace tolvane::test {

// The marker's text: its header, then files (relative to the folder) and the marker itself.
inline QByteArray installationMarker(QStringList files)
{
    files << QLatin1String(platform::installationMarkerPath);
    files.sort();
    return QByteArray(platform::installationMarkerHeader) + '\n' + files.join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace tolvane::test
