#pragma once

#include "core/files/fileerror.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace tolvane {

// A regular file opened for reading without ever blocking on the open: FIFOs,
// devices, sockets and folders are refused after O_NONBLOCK and fstat, so a
// hostile folder cannot stall a reader. Owns its descriptor.
class BoundedFile
{
public:
    // Throws FileError (the file system's error, or fileReadUnknown for a
    // file that is not regular).
    explicit BoundedFile(const QString &path);
    // The file a file URL names by its path bytes, whatever their encoding.
    explicit BoundedFile(const QUrl &url);
    ~BoundedFile();
    BoundedFile(const BoundedFile &) = delete;
    BoundedFile &operator=(const BoundedFile &) = delete;

    int descriptor() const { return m_fd; }
    // The size fstat reported at the open.
    qint64 size() const { return m_size; }
    const QString &path() const { return m_path; }

    // Up to count bytes at offset; fewer only at the end of the file.
    // Throws FileError on a read error.
    QByteArray readAt(qint64 offset, qint64 count) const;
    // Up to count bytes from the current position; throws FileError.
    QByteArray read(qint64 count) const;

private:
    void open(const QByteArray &name);

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
};

// The whole of a regular file of at most cap bytes: at most cap + 1 bytes are
// read, and more throws PreviewLimitError. Other failures throw FileError.
QByteArray readBoundedFile(const QString &path, qint64 cap);
QByteArray readBoundedFile(const QUrl &url, qint64 cap);

// The file error for an errno of opening or reading path.
FileError fileErrorForErrno(int error, const QString &path);

} // namespace tolvane
