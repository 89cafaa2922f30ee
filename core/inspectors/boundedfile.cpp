#include "core/inspectors/boundedfile.h"

#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"

#include <QFile>

namespace tolvane {

BoundedFile::BoundedFile(const QString &path) : m_file(path) { }

BoundedFile::BoundedFile(const QUrl &url) : m_file(nativePath(url), url.toLocalFile()) { }

QByteArray BoundedFile::readAt(qint64 offset, qint64 count) const
{
    return m_file.readAt(offset, count);
}

QByteArray BoundedFile::read(qint64 count) const
{
    return m_file.read(count);
}

namespace {

QByteArray readWhole(const BoundedFile &file, qint64 cap)
{
    if (file.size() > cap)
        throw PreviewLimitError();
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap)
        throw PreviewLimitError();
    return bytes;
}

} // namespace

QByteArray readBoundedFile(const QString &path, qint64 cap)
{
    return readWhole(BoundedFile(path), cap);
}

QByteArray readBoundedFile(const QUrl &url, qint64 cap)
{
    return readWhole(BoundedFile(url), cap);
}

} // namespace tolvane
