#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <stop_token>

namespace tolvane {

// One finished run of an external tool.
struct InspectionCommand
{
    // Where a tool's standard output goes.
    class OutputTarget
    {
    public:
        enum class Kind {
            memory,
            discard,
            file,
        };

        // Every chunk is appended to output.
        static OutputTarget memory() { return OutputTarget(Kind::memory, -1); }
        // Chunks are only counted.
        static OutputTarget discard() { return OutputTarget(Kind::discard, -1); }
        // Every chunk is written to the open descriptor fd, which stays the caller's.
        static OutputTarget file(int fd) { return OutputTarget(Kind::file, fd); }

        Kind kind() const { return m_kind; }
        int fileDescriptor() const { return m_fd; }

    private:
        OutputTarget(Kind kind, int fd) : m_kind(kind), m_fd(fd) { }

        Kind m_kind;
        int m_fd;
    };

    // Exit status, or the signal number when the tool was ended by a signal.
    std::int32_t status = 0;
    // Standard output when the target was memory, otherwise empty.
    QByteArray output;
    // Standard error as UTF-8, trimmed of surrounding white space.
    QString diagnostics;
    // Bytes written to standard output, for every target.
    qint64 byteCount = 0;

    // output decoded as UTF-8, invalid sequences replaced.
    QString text() const;

    // Runs the executable at the absolute path executable with arguments,
    // without a shell, standard input from /dev/null, and a fixed environment
    // (PATH of the system folders, LC_ALL=C.UTF-8, archive tools' option
    // variables removed). Both pipes are drained while the tool runs; the tool
    // is terminated at the time-out, when standard output passes limit bytes
    // (or standard error passes 1 MiB), or when stop is requested.
    //
    // A positive addressSpace bounds the tool's address space in bytes
    // (RLIMIT_AS): a tool that would take more fails its allocation.
    //
    // Throws CancellationError, InspectionError ("quicklook.unsupported" in the
    // extension, "inspection.timeout"), PreviewLimitError, or std::system_error
    // when the tool cannot be started or a pipe or the target file fails.
    // A non-zero exit status is returned, not thrown. Blocking: run it on a
    // worker thread.
    static InspectionCommand run(const QString &executable, const QStringList &arguments, std::chrono::milliseconds timeout, qint64 limit,
        const OutputTarget &target = OutputTarget::memory(), std::stop_token stop = {}, qint64 addressSpace = 0);
};

} // namespace tolvane
