#pragma once

#include "tests/app/session/heldsettingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <ostream>

#include <sys/socket.h>
#include <sys/un.h>

namespace tolvane::test {

// What can stand in a file's place and hold a reader that opens it by path.
enum class StandIn { pipe, socket, device };

inline const char *standInName(StandIn kind)
{
    switch (kind) {
    case StandIn::pipe:
        return "pipe";
    case StandIn::socket:
        return "socket";
    case StandIn::device:
        return "device";
    }
    return "";
}

inline void PrintTo(StandIn kind, std::ostream *os)
{
    *os << standInName(kind);
}

constexpr StandIn allStandIns[] = { StandIn::pipe, StandIn::socket, StandIn::device };

// Puts a pipe, a socket or a device (a link to /dev/zero, which never ends) at
// path, moving a file there aside until it goes. A reader that waits to open
// the pipe is let go after a long while, so that it fails the test instead of
// hanging it; wasWaitedOn() then tells.
class StandInFile
{
public:
    StandInFile(QString path, StandIn kind)
        : m_path(std::move(path))
        , m_valve([this] {
            const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        })
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink())
            m_aside = QFile::rename(m_path, m_path + QStringLiteral(".aside"));
        const QByteArray name = QFile::encodeName(m_path);
        switch (kind) {
        case StandIn::pipe:
            m_made = ::mkfifo(name.constData(), 0600) == 0;
            break;
        case StandIn::socket: {
            m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            m_made = m_socket >= 0 && size_t(name.size()) < sizeof address.sun_path;
            if (m_made) {
                std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
                m_made = ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 && ::listen(m_socket, 1) == 0;
            }
            break;
        }
        case StandIn::device:
            m_made = QFile::link(QStringLiteral("/dev/zero"), m_path);
            break;
        }
    }
    ~StandInFile() { release(); }
    StandInFile(const StandInFile &) = delete;
    StandInFile &operator=(const StandInFile &) = delete;

    bool isMade() const { return m_made; }
    bool wasWaitedOn() const { return m_valve.hasOpened(); }
    const QString &path() const { return m_path; }

    void release()
    {
        m_valve.release();
        if (m_socket >= 0)
            ::close(std::exchange(m_socket, -1));
        if (std::exchange(m_made, false) || QFileInfo(m_path).isSymLink() || QFileInfo::exists(m_path))
            QFile::remove(m_path);
        if (std::exchange(m_aside, false))
            QFile::rename(m_path + QStringLiteral(".aside"), m_path);
    }

private:
    const QString m_path;
    bool m_made = false;
    bool m_aside = false;
    int m_socket = -1;
    SettingsFileValve m_valve;
};

} // namespace tolvane::test
