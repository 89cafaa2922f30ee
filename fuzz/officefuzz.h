#pragma once

// What the office fuzz targets share: a file in memory (memfd_create) that
// the readers open by path, and small stored packages built around one part.

#include "tests/core/inspectors/archivefixtures.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace tolvane::fuzz {

class MemoryFile
{
public:
    explicit MemoryFile(QByteArrayView bytes) : m_fd(memfd_create("office-fuzz", MFD_CLOEXEC))
    {
        for (qsizetype done = 0; m_fd >= 0 && done < bytes.size();) {
            const ssize_t written = ::write(m_fd, bytes.data() + done, size_t(bytes.size() - done));
            if (written <= 0)
                break;
            done += written;
        }
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    const int m_fd;
};

// A ZIP file of stored members.
inline QByteArray storedPackage(const std::vector<std::pair<QByteArray, QByteArray>> &parts)
{
    std::vector<fixtures::ZipMember> members;
    for (const auto &[name, data] : parts)
        members.push_back(fixtures::zipFile(name, data));
    return fixtures::buildZip(members).bytes;
}

} // namespace tolvane::fuzz
