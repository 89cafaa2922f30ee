#pragma once

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"

#include <QByteArrayView>
#include <QString>

#include <stop_token>

class QFileDevice;

namespace tolvane {

// The file error of a failed open, seek, read or write on file.
FileError fileErrorOf(const QFileDevice &file);

// Writes every byte to fd, again after interruptions; throws std::system_error.
void writeAll(int fd, QByteArrayView bytes);

} // namespace tolvane
