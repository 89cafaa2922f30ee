#pragma once

#include "core/files/fileerror.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QFile;

namespace tolvane {

// A file or folder opened for reading by a path that a user or another program
// controls. The open never waits (O_NONBLOCK): a pipe, a socket or a device in
// the path's place is opened at once and then refused after fstat, with an error
// that says what stands there. Every such path of the application and the
// framework is opened here. Owns its descriptor; any thread.
class UserFile
{
public:
    enum class Kind { regularFile, folder };
    // Whether a link as the path's last component is followed; refuse it where
    // the path is to be replaced or trusted as it stands.
    enum class LastLink { follow, refuse };

    // Throws FileError: fileReadNoSuchFile, fileReadNoPermission, or
    // fileReadUnknown with a detail naming what the path is instead.
    explicit UserFile(const QString &path, Kind kind = Kind::regularFile, LastLink link = LastLink::follow);
    // The path as the file system's bytes, whatever their encoding; path names it in errors.
    UserFile(const QByteArray &nativePath, const QString &path, Kind kind = Kind::regularFile, LastLink link = LastLink::follow);
    // nativeName inside the open folder descriptor, as with openat.
    UserFile(int folder, const QByteArray &nativeName, const QString &path, Kind kind = Kind::regularFile, LastLink link = LastLink::follow);
    ~UserFile();
    UserFile(const UserFile &) = delete;
    UserFile &operator=(const UserFile &) = delete;

    int descriptor() const { return m_fd; }
    // The size fstat reported at the open.
    qint64 size() const { return m_size; }
    const QString &path() const { return m_path; }

    // Up to count bytes from the current position; fewer only at the end. Throws FileError.
    QByteArray read(qint64 count) const;
    // Up to count bytes at offset; fewer only at the end. Throws FileError.
    QByteArray readAt(qint64 offset, qint64 count) const;
    // The rest of the file, at most cap bytes; fileReadTooLarge beyond. Throws FileError.
    QByteArray readAll(qint64 cap) const;

    // A QFile over the descriptor, which it then owns; this object is left closed.
    // The QFile has no name: a QImageReader wants UserImageReader.
    std::unique_ptr<QFile> takeFile();
    // The descriptor, which the caller then owns; this object is left closed.
    int release() { return std::exchange(m_fd, -1); }

    // The whole of a regular file of at most cap bytes, or nothing with the reason in error.
    static std::optional<QByteArray> tryRead(const QString &path, qint64 cap, QString *error = nullptr, LastLink link = LastLink::follow);
    // False, with why in error, when something other than kind stands at path;
    // a missing or unreadable path holds nothing that could block a reader.
    static bool isAbsentOr(const QString &path, Kind kind, QString *error = nullptr);

private:
    void open(int folder, const QByteArray &name, Kind kind, LastLink link);

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
};

// The file error for an errno of opening or reading path.
FileError fileErrorForErrno(int error, const QString &path);

} // namespace tolvane
