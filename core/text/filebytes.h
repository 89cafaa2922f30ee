#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

// File access of the text readers: whole and capped reads into memory, and
// atomic writes. Errors are FileError; blocking, any thread.
class FileBytes
{
public:
    FileBytes() = delete;

    // Largest file read whole: its text takes about twice as much memory again,
    // so anything bigger would risk exhausting memory rather than show a preview.
    static constexpr qint64 wholeFileReadLimit = qint64(512) * 1024 * 1024;

    // The whole file; PreviewLimitError above wholeFileReadLimit. The file is
    // read rather than mapped, so a file truncated meanwhile cannot fault.
    static QByteArray readWhole(const QString &path);

    // At most count bytes from the start of the file (count >= 0).
    static QByteArray readPrefix(const QString &path, qint64 count);

    // Writes bytes aside and moves them into place; the old file stays on failure.
    static void writeAtomically(const QString &path, const QByteArray &bytes);
};

} // namespace tolvane
