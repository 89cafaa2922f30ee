#include "core/inspectors/inspectorsupport_p.h"

#include <QFile>

namespace tolvane {

FileError fileErrorOf(const QFileDevice &file)
{
    const QString name = file.fileName();
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return FileError(FileErrorCode::fileReadNoPermission, name);
    case QFileDevice::OpenError:
        return FileError(QFile::exists(name) ? FileErrorCode::fileReadNoPermission : FileErrorCode::fileNoSuchFile, name);
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return FileError(FileErrorCode::fileWriteUnknown, name);
    default:
        return FileError(FileErrorCode::fileReadCorruptFile, name);
    }
}

} // namespace tolvane
