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

namespace {

qsizetype extensionDot(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && dot + 1 < fileName.size() ? dot : -1;
}

} // namespace

QString pathExtension(const QString &fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

QString deletingPathExtension(const QString &fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? fileName : fileName.left(dot);
}

QString lastPathComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

} // namespace tolvane
