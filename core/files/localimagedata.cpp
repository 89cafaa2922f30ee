/*
 * Turns a path into the bytes of an image that decodes, or throws FileError. Links are resolved
 * first; file type, category and size are then checked before readWhole, so a file found too large
 * is never loaded. The bytes are read in one piece and tried as SVG or as a raster image, chosen
 * by the suffix. Failures from errno and from UserFile are both mapped onto the same few codes.
 */
#include "core/files/localimagedata.h"

#include "core/files/filecategory.h"
#include "core/files/fileerror.h"
#include "core/files/userfile.h"
#include "core/imaging/imageprocessingengine.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace tolvane {

namespace {

[[noreturn]] void throwErrno(int error)
{
    // Any other error, such as ELOOP, ends as fileReadCorruptFile.
    const FileErrorCode code = (error == ENOENT || error == ENOTDIR) ? FileErrorCode::fileNoSuchFile
        : (error == EACCES || error == EPERM)                        ? FileErrorCode::fileReadNoPermission
                                                                     : FileErrorCode::fileReadCorruptFile;
    throw FileError(code, QString::fromLocal8Bit(std::strerror(error)));
}

QString resolvedPath(const QString &path)
{
    char resolved[PATH_MAX];
    // On failure the path comes back unchanged, so that the caller's stat decides and sets the
    // errno to report.
    return ::realpath(QFile::encodeName(path).constData(), resolved) ? QFile::decodeName(resolved) : path;
}

QByteArray readWhole(const QString &path, qint64 size)
{
    std::unique_ptr<QFile> opened;
    try {
        opened = UserFile(path).takeFile();
    } catch (const FileError &error) {
        // UserFile reports a missing file as fileReadNoSuchFile, while callers here expect
        // fileNoSuchFile. Anything but that and a refused permission, such as fileReadUnknown,
        // becomes fileReadCorruptFile.
        const FileErrorCode code = error.code() == FileErrorCode::fileReadNoSuchFile ? FileErrorCode::fileNoSuchFile
            : error.code() == FileErrorCode::fileReadNoPermission                    ? FileErrorCode::fileReadNoPermission
                                                                                     : FileErrorCode::fileReadCorruptFile;
        throw FileError(code, error.detail());
    }
    QFile &file = *opened;
    if (size == 0)
        return {};
    // The QByteArray copies the mapped bytes, so they outlive the mapping, which ends with the
    // file.
    if (const uchar *mapped = file.map(0, size))
        return QByteArray(reinterpret_cast<const char *>(mapped), size);
    QByteArray bytes = file.readAll();
    // size comes from the earlier stat, so a file that grew or shrank since then is refused here.
    if (bytes.size() != size)
        throw FileError(FileErrorCode::fileReadCorruptFile, file.errorString());
    return bytes;
}

bool isUsableSvg(const QByteArray &bytes)
{
    return ImageProcessingEngine::vectorRepresentation(bytes) != nullptr;
}

// A recognised format holding at least one image. The size is not asked for:
// some decoders (icns) only know it after decoding.
bool holdsRasterImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && reader.imageCount() > 0;
}

} // namespace

QByteArray readLocalImageData(const QString &path)
{
    const QString resolved = resolvedPath(path);
    struct stat info;
    if (::stat(QFile::encodeName(resolved).constData(), &info) != 0)
        throwErrno(errno);
    if (!S_ISREG(info.st_mode))
        throw FileError(FileErrorCode::fileReadUnsupportedScheme, QStringLiteral("not a regular file"));
    if (detectFileCategory(QUrl::fromLocalFile(resolved)) != FileCategory::image)
        throw FileError(FileErrorCode::fileReadUnsupportedScheme, QStringLiteral("not an image"));
    if (info.st_size > maximumLocalImageBytes)
        throw FileError(FileErrorCode::fileReadUnsupportedScheme, QStringLiteral("larger than 32 MiB"));
    const QByteArray bytes = readWhole(resolved, info.st_size);
    // Taken from the resolved name: a link "logo" to "art.SVG" is tried as SVG.
    const bool svg = QFileInfo(resolved).suffix().toLower() == QLatin1String("svg");
    if (!(svg ? isUsableSvg(bytes) : holdsRasterImage(bytes)))
        throw FileError(FileErrorCode::fileReadCorruptFile, svg ? QStringLiteral("not a usable SVG image") : QStringLiteral("not a decodable image"));
    return bytes;
}

} // namespace tolvane
