#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one place where a path that a user or another program controls is opened.
// The open never waits (O_NONBLOCK): a pipe, a socket or a device standing in a
// file's place is opened at once and refused after fstat, with a reason that says
// what stands there. The framework's UserFile (core/files/userfile.h) and every
// platform wrapper open such paths here; any thread.
namespace tolvane::platform {

enum class UserFileKind { regularFile, folder };
// Whether a link as the path's last component is followed; refuse it where the
// path is to be replaced or trusted as it stands.
enum class LastLink { follow, refuse };

struct OpenedUserFile
{
    // The descriptor (O_CLOEXEC, still O_NONBLOCK), owned by the caller; -1 on failure.
    int fd = -1;
    // On failure: the open's errno, or 0 when something other than the kind asked stands at the path.
    int error = 0;
    // On that refusal: what stands there and what was wanted ("… is a pipe, not a file").
    QString refusal;
    // The size fstat reported.
    qint64 size = 0;
};

OpenedUserFile openUserFile(const QByteArray &nativePath, const QString &path, UserFileKind kind = UserFileKind::regularFile, LastLink link = LastLink::follow);
// The same for nativePath inside the open folder (relative names resolve there, as with openat).
OpenedUserFile openUserFileAt(int folder, const QByteArray &nativePath, const QString &path, UserFileKind kind = UserFileKind::regularFile, LastLink link = LastLink::follow);

// The whole of a regular file of at most cap bytes, or nothing with the reason in error.
std::optional<QByteArray> readUserFile(const QString &path, qint64 cap, QString *error = nullptr, LastLink link = LastLink::follow);

// The name under /proc/self/fd by which a library that takes only a path opens
// the file of fd, which this opener opened and checked: the same file, whatever
// stands at its path since.
QByteArray descriptorPath(int fd);

// Reads a resource compiled into the executable (":/..."), at most cap bytes.
std::optional<QByteArray> readCompiledInFile(const QString &path, qint64 cap, QString *error = nullptr);

// False, with why in error, when something other than kind stands at path; a
// missing or unreadable path holds nothing that could block a reader.
bool holdsNoStandIn(const QString &path, UserFileKind kind = UserFileKind::regularFile, QString *error = nullptr);

} // namespace tolvane::platform
