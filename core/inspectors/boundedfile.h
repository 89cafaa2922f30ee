#pragma once

#include "core/files/fileerror.h"
#include "core/files/userfile.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace tolvane {

// A regular file opened for reading through UserFile, so that a FIFO, device,
// socket or folder in a hostile folder cannot stall a reader. Owns its descriptor.
class BoundedFile
{
public:
    // Throws FileError (the file system's error, or fileReadUnknown for a
    // file that is not regular).
    explicit BoundedFile(const QString &path);
    // The file a file URL names by its path bytes, whatever their encoding.
    explicit BoundedFile(const QUrl &url);
    BoundedFile(const BoundedFile &) = delete;
    BoundedFile &operator=(const BoundedFile &) = delete;

    int descriptor() const { return m_file.descriptor(); }
    // The size fstat reported at the open.
    qint64 size() const { return m_file.size(); }
    const QString &path() const { return m_file.path(); }

    // Up to count bytes at offset; fewer only at the end of the file.
    // Throws FileError on a read error.
    QByteArray readAt(qint64 offset, qint64 count) const;
    // Up to count bytes from the current position; throws FileError.
    QByteArray read(qint64 count) const;

private:
    UserFile m_file;
};

// The whole of a regular file of at most cap bytes: at most cap + 1 bytes are
// read, and more throws PreviewLimitError. Other failures throw FileError.
QByteArray readBoundedFile(const QString &path, qint64 cap);
QByteArray readBoundedFile(const QUrl &url, qint64 cap);

} // namespace tolvane
