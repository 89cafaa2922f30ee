/*
 * Obtains an untrusted cookie from the X server over the caller's trusted connection, stores it in
 * an Xauthority file and withdraws it when the object is destroyed. Creation checks the display
 * first, then generates the cookie, writes the file and connects with the cookie; the first step
 * that fails gives null and a reason. The trusted connection stays open for the object's whole
 * life because the revocation is sent on it. Once the object exists, its destructor also cleans up
 * after later failures in creation.
 */
#include "platform/sandbox/untrusteddisplay.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdlib>
#include <cstring>

#include <X11/extensions/secur.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace tolvane::platform {

namespace {

// libxcb generates no binding for SECURITY: its three requests are written
// here as the protocol gives them (X11/extensions/securproto.h).
xcb_extension_t securityExtension = { SECURITY_EXTENSION_NAME, 0 };
constexpr quint8 generateOpcode = 1;
constexpr quint8 revokeOpcode = 2;

constexpr char cookieProtocol[] = "MIT-MAGIC-COOKIE-1";
// 18: the terminating NUL is not counted on the wire or in the file.
constexpr quint16 cookieProtocolLength = sizeof cookieProtocol - 1;
// Seconds the server keeps the authorization once no client uses it.
constexpr quint32 unusedTimeoutSeconds = 5;
// Xauthority's family for "any address".
constexpr quint16 familyWild = 0xffff;

// libxcb fills in both opcodes and length when it sends, so generate() leaves them zero. Length
// counts 4-byte units: these 12 bytes and the 28 of GenerateBody make 10.
struct GenerateRequest
{
    quint8 majorOpcode;
    quint8 minorOpcode;
    quint16 length;
    quint16 protocolLength;
    quint16 dataLength;
    quint32 valueMask;
};
// The struct is sent as raw memory, so padding between its fields would shift what the server
// reads.
static_assert(sizeof(GenerateRequest) == 12);

// Protocol name padded to 4 bytes, no data (the server makes the cookie), then
// the timeout and the trust level, in the order of their mask bits.
struct GenerateBody
{
    char protocol[20];
    quint32 timeout;
    quint32 trustLevel;
};
static_assert(sizeof(GenerateBody) == 28);

// The cookie follows these 32 bytes. length counts the 4-byte units after them, so a 16-byte
// cookie comes with length 4.
struct GenerateReply
{
    quint8 responseType;
    quint8 pad0;
    quint16 sequence;
    quint32 length;
    quint32 authorizationId;
    quint16 dataLength;
    quint8 pad1[18];
};
static_assert(sizeof(GenerateReply) == 32);

struct RevokeRequest
{
    quint8 majorOpcode;
    quint8 minorOpcode;
    quint16 length;
    quint32 authorizationId;
};
static_assert(sizeof(RevokeRequest) == 8);

// The authorization's id and cookie; nothing on an error.
bool generate(xcb_connection_t *connection, quint32 *id, QByteArray *cookie)
{
    GenerateRequest request {};
    request.protocolLength = cookieProtocolLength;
    // Each bit announces one 32-bit value after the name, so the mask and the fields of
    // GenerateBody have to change together.
    request.valueMask = XSecurityTimeout | XSecurityTrustLevel;
    GenerateBody body {};
    std::memcpy(body.protocol, cookieProtocol, cookieProtocolLength);
    body.timeout = unusedTimeoutSeconds;
    body.trustLevel = XSecurityClientUntrusted;
    // libxcb uses the two entries in front of the vector it is given for itself, hence the two
    // empty ones and the parts + 2 below.
    iovec parts[4] = {};
    parts[2] = { &request, sizeof request };
    parts[3] = { &body, sizeof body };
    const xcb_protocol_request_t protocol = { 2, &securityExtension, generateOpcode, 0 };
    const unsigned int sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
    xcb_generic_error_t *error = nullptr;
    // Blocks for the round trip. A refusal gives no reply but an error, which the caller has to
    // free.
    void *reply = xcb_wait_for_reply(connection, sequence, &error);
    std::free(error);
    if (!reply)
        return false;
    const auto *header = static_cast<const GenerateReply *>(reply);
    // Keeps the copy below inside the reply: with length 4, a dataLength of 16 passes and 17 does
    // not. An empty cookie counts as a failure.
    const bool whole = header->dataLength > 0 && sizeof(GenerateReply) + header->dataLength <= sizeof(GenerateReply) + 4 * size_t(header->length);
    if (whole) {
        *id = header->authorizationId;
        *cookie = QByteArray(static_cast<const char *>(reply) + sizeof(GenerateReply), header->dataLength);
    }
    std::free(reply);
    return whole;
}

// Waits until the server has handled the request, so the connection can be closed right after it.
// An error is freed and otherwise ignored.
void revoke(xcb_connection_t *connection, quint32 id)
{
    RevokeRequest request {};
    request.authorizationId = id;
    iovec parts[3] = {};
    parts[2] = { &request, sizeof request };
    const xcb_protocol_request_t protocol = { 1, &securityExtension, revokeOpcode, 1 };
    const unsigned int sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
    std::free(xcb_request_check(connection, { sequence }));
}

// Whether the server lets a client in that shows no cookie at all (it was
// started without -auth, or "xhost +" was run): it takes such a client as
// trusted, so a preview could connect so, past its untrusted authorization.
bool acceptsWithoutCookie(const QByteArray &display)
{
    // An explicit empty record, because with a null pointer libxcb would look up the user's own
    // cookie and the probe would prove nothing.
    xcb_auth_info_t none { 0, nullptr, 0, nullptr };
    xcb_connection_t *connection = xcb_connect_to_display_with_auth_info(display.constData(), &none, nullptr);
    // libxcb returns a connection object even on failure, so its state has to be asked for and the
    // object released either way.
    const bool accepted = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return accepted;
}

// Writes a two-byte length, high byte first, then the bytes: the 18-byte protocol name starts with
// 0x00 0x12. Sizes above 65535 do not fit.
void appendCounted(QByteArray &out, const QByteArray &bytes)
{
    out.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
}

// ":1.0" and "unix:1" both give "1"; "host:1" gives an empty string, which create() rejects.
QString displayNumber(const QString &display)
{
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)"));
    const QRegularExpressionMatch match = local.match(display);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// The order is fixed: family, address (empty for the wildcard), number, protocol name, cookie.
// Number "1" and a 16-byte cookie give 2 + 2 + 3 + 20 + 18 = 45 bytes.
QByteArray UntrustedDisplayAuthorization::authorityEntry(const QString &number, const QByteArray &cookie)
{
    QByteArray entry;
    entry.append(char(familyWild >> 8)).append(char(familyWild & 0xff));
    appendCounted(entry, QByteArray());
    appendCounted(entry, number.toLatin1());
    appendCounted(entry, QByteArray(cookieProtocol, cookieProtocolLength));
    appendCounted(entry, cookie);
    return entry;
}

// Takes ownership of trusted, which the destructor closes.
UntrustedDisplayAuthorization::UntrustedDisplayAuthorization(xcb_connection_t *trusted, quint32 id) : m_trusted(trusted), m_id(id)
{ }

std::unique_ptr<UntrustedDisplayAuthorization> UntrustedDisplayAuthorization::create(const QString &display, const QString &folder, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return nullptr;
    };
    const QString number = displayNumber(display);
    if (number.isEmpty())
        return fail(QStringLiteral("The display %1 is not a local X server").arg(display));
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t *trusted = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(trusted)) {
        xcb_disconnect(trusted);
        return fail(QStringLiteral("Cannot connect to the X server at %1").arg(display));
    }
    // The reply belongs to the connection's cache and must not be freed.
    const xcb_query_extension_reply_t *security = xcb_get_extension_data(trusted, &securityExtension);
    if (!security || !security->present) {
        xcb_disconnect(trusted);
        return fail(QStringLiteral("The X server at %1 has no SECURITY extension, so a preview could not be kept from reading and controlling every "
                                   "window on the display")
                        .arg(display));
    }
    if (acceptsWithoutCookie(name)) {
        xcb_disconnect(trusted);
        return fail(QStringLiteral("The X server at %1 lets local clients in without a cookie, as trusted, so a preview could not be kept from "
                                   "reading and controlling every window on the display")
                        .arg(display));
    }
    quint32 id = 0;
    QByteArray cookie;
    if (!generate(trusted, &id, &cookie)) {
        xcb_disconnect(trusted);
        return fail(QStringLiteral("The X server at %1 made no untrusted authorization").arg(display));
    }
    // Up to here each failure disconnects by hand; from here on, returning destroys made, which
    // revokes and disconnects.
    std::unique_ptr<UntrustedDisplayAuthorization> made(new UntrustedDisplayAuthorization(trusted, id));

    QSaveFile file(folder + QStringLiteral("/Xauthority"));
    // Access is narrowed before the cookie is written, and commit() renames the finished file into
    // place, so no reader finds half an entry.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(authorityEntry(number, cookie)) < 0 || !file.commit())
        return fail(QStringLiteral("Cannot write the preview's Xauthority file"));
    // Set only after the commit, so the destructor does not remove a file this object never wrote.
    made->m_file = file.fileName();

    QByteArray protocol(cookieProtocol, cookieProtocolLength);
    xcb_auth_info_t authorization { int(protocol.size()), protocol.data(), int(cookie.size()), cookie.data() };
    // Also proves that the cookie works. A failed connection is stored all the same, so that the
    // destructor closes it.
    made->m_holder = xcb_connect_to_display_with_auth_info(name.constData(), &authorization, nullptr);
    if (xcb_connection_has_error(made->m_holder))
        return fail(QStringLiteral("The X server at %1 refused its own untrusted authorization").arg(display));
    return made;
}

UntrustedDisplayAuthorization::~UntrustedDisplayAuthorization()
{
    // Has to precede the disconnects, as the request travels on m_trusted. If that connection is
    // already broken, the unused timeout ends the authorization once its last client is gone.
    if (!xcb_connection_has_error(m_trusted))
        revoke(m_trusted, m_id);
    if (m_holder)
        xcb_disconnect(m_holder);
    xcb_disconnect(m_trusted);
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}

} // namespace tolvane::platform
