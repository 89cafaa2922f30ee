/*
 * Answers a desktop launch on X11: it asks the window manager to activate a window and tells the
 * launcher that startup is over. The launch time is parsed out of the startup id and goes into the
 * activation request, and the full id goes back in the removal message. Both are client messages
 * sent to the root window and pushed out by one flush at the end.
 */
#include "platform/activation/startupactivation.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tolvane::platform {

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

// Fills in the response type itself, so callers set only the format, window, type and data.
void sendToRoot(xcb_connection_t *connection, xcb_window_t root, xcb_client_message_event_t &event, uint32_t mask)
{
    event.response_type = XCB_CLIENT_MESSAGE;
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char *>(&event));
}

// Startup-notification protocol: "remove: ID=..." in 20-byte pieces, the first
// as _NET_STARTUP_INFO_BEGIN, the rest as _NET_STARTUP_INFO, ending with a zero byte.
void sendRemove(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, const QString &startupId)
{
    QByteArray text = "remove: ID=";
    // Spaces, quotes and backslashes have a meaning in the message syntax, so each gets a
    // backslash in front: the id "a b" is sent as a, backslash, space, b.
    for (const char c : startupId.toLatin1()) {
        if (c == ' ' || c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    // The zero byte counts towards the size and is sent, as it tells the receiver that the text is
    // complete.
    text += '\0';
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // A plain id of 20 characters makes 11 + 20 + 1 = 32 bytes, so two messages go out with 20 and
    // 12 bytes. The event is zeroed each time, which leaves the rest of the last piece as zeros.
    for (qsizetype offset = 0; offset < text.size(); offset += 20) {
        xcb_client_message_event_t event {};
        event.format = 8;
        event.window = window;
        event.type = offset == 0 ? begin : more;
        memcpy(event.data.data8, text.constData() + offset, size_t(std::min<qsizetype>(20, text.size() - offset)));
        sendToRoot(connection, root, event, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
}

} // namespace

std::optional<quint32> startupIdTimestamp(QStringView startupId)
{
    // The last marker counts, so "a_TIME5_TIME42" gives 42.
    const qsizetype at = startupId.lastIndexOf(u"_TIME");
    if (at < 0)
        return std::nullopt;
    const QStringView digits = startupId.mid(at + 5);
    // Ten digits are enough for any 32-bit value and cannot overflow the 64-bit sum. The range
    // check after the loop then refuses values such as 4294967296.
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > 0xffffffffu)
        return std::nullopt;
    return quint32(value);
}

void activateForStartup(QWindow &window, const QString &startupId)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.isExposed())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto id = xcb_window_t(window.winId());

    // Source 1 is an application's own request; the time decides against focus stealing.
    xcb_client_message_event_t activate {};
    activate.format = 32;
    activate.window = id;
    activate.type = atom(connection, "_NET_ACTIVE_WINDOW");
    activate.data.data32[0] = 1;
    // An id without a readable time falls back to XCB_CURRENT_TIME, so activation is still
    // requested.
    activate.data.data32[1] = startupIdTimestamp(startupId).value_or(XCB_CURRENT_TIME);
    sendToRoot(connection, root, activate, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    if (!startupId.isEmpty())
        sendRemove(connection, root, id, startupId);
    xcb_flush(connection);
}

} // namespace tolvane::platform
