/*
 * Keeps the selected tab and a visibility flag, and emits a change signal only when the value
 * differs. attach() puts this object's event filter on both the widget and its native window, and
 * the filter turns their events into setVisible() calls without consuming them.
 */
#include "app/shell/settingsnavigationstate.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tolvane {

void SettingsNavigationState::setTab(SettingsTab tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

void SettingsNavigationState::setVisible(bool visible)
{
    if (m_isVisible == visible)
        return;
    m_isVisible = visible;
    Q_EMIT isVisibleChanged();
}

void SettingsNavigationState::attach(QWidget *window)
{
    m_window = window;
    window->installEventFilter(this);
    // Exposure reaches the native window only.
    window->winId();
    // winId() creates the native window; before that, windowHandle() may be null and expose events
    // would go unseen.
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(this);
}

bool SettingsNavigationState::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_window || (watched != m_window && watched != m_window->windowHandle()))
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        setVisible(true);
        break;
    case QEvent::Expose:
        setVisible(m_window->windowHandle() && m_window->windowHandle()->isExposed());
        break;
    case QEvent::Hide:
    case QEvent::Close:
        setVisible(false);
        break;
    default:
        break;
    }
    return false;
}

} // namespace tolvane
