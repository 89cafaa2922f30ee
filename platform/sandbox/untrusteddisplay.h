#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct xcb_connection_t;

namespace tolvane::platform {

// An untrusted authorization of the X server, made through its SECURITY
// extension for one preview, and a private Xauthority file holding it alone.
// A client that connects with it sees only its own windows: no other
// client's window, no screen contents, no synthetic input, no input of other
// windows. A second connection made with it keeps it in use while the object
// lives; the destructor revokes it (which also disconnects its clients) and
// removes the file. Should the host die first, the server drops it a few
// seconds after the last connection using it closed.
class UntrustedDisplayAuthorization
{
public:
    // For display (":N"), connecting with the caller's own authorization;
    // the file is written into folder, which must be private to the caller.
    // Null when the server cannot be reached or offers no SECURITY extension,
    // with the reason in reason.
    static std::unique_ptr<UntrustedDisplayAuthorization> create(const QString &display, const QString &folder, QString *reason);
    ~UntrustedDisplayAuthorization();

    UntrustedDisplayAuthorization(const UntrustedDisplayAuthorization &) = delete;
    UntrustedDisplayAuthorization &operator=(const UntrustedDisplayAuthorization &) = delete;

    // The Xauthority file: one entry for any host and the display's number.
    const QString &authorityFile() const { return m_file; }

    // The bytes of an Xauthority file with one MIT-MAGIC-COOKIE-1 entry for
    // every address of display number, in the format libXau reads.
    static QByteArray authorityEntry(const QString &number, const QByteArray &cookie);

private:
    UntrustedDisplayAuthorization(xcb_connection_t *trusted, quint32 id);

    xcb_connection_t *m_trusted = nullptr;
    xcb_connection_t *m_holder = nullptr;
    quint32 m_id = 0;
    QString m_file;
};

} // namespace tolvane::platform
