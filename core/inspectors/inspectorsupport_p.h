#pragma once

#include "core/files/cancellationerror.h"
#include "core/files/fileerror.h"

#include <QString>

#include <stop_token>

class QFileDevice;

namespace tolvane {

inline void throwIfCancelled(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throw CancellationError();
}

// The file error of a failed open, seek, read or write on file.
FileError fileErrorOf(const QFileDevice &file);

// The extension of a file name: the text after its last dot, empty when the
// only dot begins the name. Not lower-cased.
QString pathExtension(const QString &fileName);
// The file name without its extension and that dot.
QString deletingPathExtension(const QString &fileName);
// The last component of a local path.
QString lastPathComponent(const QString &path);

} // namespace tolvane
