/*
 * Keeps the windows' skip-taskbar state in step with one application-wide policy on X11. A policy
 * change walks the visible windows and asks the window manager to update each, while an
 * application-wide event filter marks other windows as they are shown. Both paths meet in applyTo,
 * which reads the stored policy and chooses between a message to the root window and a direct
 * property write. The choice depends on whether the window is mapped, because the window manager
 * owns the state from then on.
 */
#include "platform/activation/activationpolicy.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace tolvane::platform {

namespace {

// Blocks for a server round trip. The atom is created if it does not exist yet, so XCB_ATOM_NONE
// comes back only when the request fails. The reply belongs to the caller and must be freed.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Null on any platform other than X11, which is how the rest of the code turns into a no-op there.
xcb_connection_t *x11Connection()
{
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

// Popups, tool tips and tool windows are top-level too, but have other window types and are left
// alone.
bool isManagedWindow(const QWidget &widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// An unmapped window carries its own _NET_WM_STATE; the window manager reads it when the window maps.
void setStateOnUnmappedWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state, xcb_atom_t skipTaskbar, bool skip)
{
    // The write below replaces the whole property, so the states already there must be read first
    // or they would be lost. A window without the property gives a reply of another type and
    // leaves the list empty.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The reply gives its length in bytes and each atom takes four, so 8 bytes are two atoms.
        atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    // Erasing before appending keeps the atom from being listed twice when a window is shown
    // again.
    std::erase(atoms, skipTaskbar);
    if (skip)
        atoms.push_back(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()), atoms.data());
}

// A mapped window asks the window manager (EWMH _NET_WM_STATE client message).
void requestStateOnMappedWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state, xcb_atom_t skipTaskbar, bool skip)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = state;
    message.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD : _NET_WM_STATE_REMOVE
    message.data.data32[1] = skipTaskbar;
    message.data.data32[3] = 1; // a normal application
    // The message goes to the root window with the substructure masks because that is where a
    // window manager listens for such requests; the window itself is named inside the message.
    xcb_send_event(
        connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, reinterpret_cast<const char *>(&message));
}

} // namespace

ActivationPolicy &ActivationPolicy::shared()
{
    // The application object is the parent and deletes the policy, so only a pointer is static.
    // The first call needs an existing QApplication.
    static ActivationPolicy *const policy = new ActivationPolicy;
    return *policy;
}

ActivationPolicy::ActivationPolicy() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

void ActivationPolicy::setPolicy(Policy policy)
{
    if (policy == m_policy)
        return;
    // Must be stored before the loop, since applyTo takes the policy from the member.
    m_policy = policy;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && isManagedWindow(*window))
            applyTo(*window, true);
    }
    Q_EMIT policyChanged(policy);
}

bool ActivationPolicy::eventFilter(QObject *watched, QEvent *event)
{
    // A widget's show event comes after its native window exists and before it maps.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (isManagedWindow(*widget) && widget->windowHandle())
            applyTo(*widget, false);
    }
    // The event is only observed; the base class returns false, so the widget still receives it.
    return QObject::eventFilter(watched, event);
}

void ActivationPolicy::applyTo(QWidget &window, bool mapped) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.windowHandle())
        return;
    const bool skip = m_policy == Policy::accessory;
    // A window not yet mapped needs work only under the accessory policy, so the property write
    // below always runs with skip true.
    if (!mapped && !skip)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window.winId());
    if (mapped)
        requestStateOnMappedWindow(connection, id, state, skipTaskbar, skip);
    else
        setStateOnUnmappedWindow(connection, id, state, skipTaskbar, skip);
    xcb_flush(connection);
}

} // namespace tolvane::platform
