#pragma once

#include "core/files/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"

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

} // namespace tolvane
