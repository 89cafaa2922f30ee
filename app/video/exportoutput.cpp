#include "app/video/exportoutput.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace tolvane {

QString temporaryExportName(const QString &extension)
{
    return QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('.') + extension;
}

FileError writeFailure(int errorNumber, const QString &path)
{
    const FileErrorCode code = (errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS) ? FileErrorCode::fileWriteNoPermission
                               : errorNumber == ENOENT                                               ? FileErrorCode::fileNoSuchFile
                                                                                                      : FileErrorCode::fileWriteUnknown;
    return FileError(code, path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errorNumber)));
}

ExportOutput::ExportOutput(const QString &destination, const QString &extension)
    : m_destination(QFileInfo(destination).absoluteFilePath())
    , m_temporary(QFileInfo(m_destination).absolutePath() + QLatin1Char('/') + temporaryExportName(extension))
{
}

ExportOutput::~ExportOutput()
{
    if (!m_placed)
        ::unlink(QFile::encodeName(m_temporary).constData());
}

int ExportOutput::create()
{
    // Not a user path: a new file made here, never one there.
    const int fd = ::open(QFile::encodeName(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw writeFailure(errno, m_destination);
    return fd;
}

void ExportOutput::place()
{
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_destination).constData()) != 0)
        throw writeFailure(errno, m_destination);
    m_placed = true;
}

void ExportOutput::discard()
{
    if (m_placed)
        return;
    if (::unlink(QFile::encodeName(m_temporary).constData()) != 0 && errno != ENOENT)
        throw writeFailure(errno, m_temporary);
}

double audioExportProgress(double elapsed, double clipDuration)
{
    if (!(elapsed >= 0))
        return 0;
    const double divisor = std::isfinite(clipDuration) ? std::max(clipDuration, 0.001) : 0.001;
    return std::min(elapsed / divisor, 0.98);
}

} // namespace tolvane
