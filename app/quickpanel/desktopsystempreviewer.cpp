/*
 * Turns arrows typed into the desktop's previewer into moves of the file manager's selection. The
 * shared instance and its bus object are both parented to the application object.
 */
#include "app/quickpanel/desktopsystempreviewer.h"

#include <QCoreApplication>

namespace tolvane {

DesktopSystemPreviewer::DesktopSystemPreviewer(platform::DesktopPreviewer &previewer, FinderEnvironment &finder, QObject *parent)
    : QObject(parent)
    , m_previewer(previewer)
    , m_finder(finder)
{
    connect(&m_previewer, &platform::DesktopPreviewer::selectionEvent, this, [this](platform::PreviewerDirection direction) {
        // Zero rows means the direction is ignored, so tab directions do not reach
        // moveFinderSelection().
        if (const int rows = rowsFor(direction))
            m_finder.moveFinderSelection(0, rows);
    });
}

DesktopSystemPreviewer &DesktopSystemPreviewer::shared(FinderEnvironment &finder)
{
    // The first caller's finder is kept; later calls get the same object whatever they pass.
    static auto *const previewer = [&finder] {
        auto *bus = new platform::DesktopPreviewer(QDBusConnection::sessionBus(), QLatin1String(platform::DesktopPreviewer::defaultService), qApp);
        return new DesktopSystemPreviewer(*bus, finder, qApp);
    }();
    return *previewer;
}

int DesktopSystemPreviewer::rowsFor(platform::PreviewerDirection direction)
{
    // A list has one axis, so left counts as up and right as down.
    switch (direction) {
    case platform::PreviewerDirection::up:
    case platform::PreviewerDirection::left:
        return -1;
    case platform::PreviewerDirection::down:
    case platform::PreviewerDirection::right:
        return 1;
    case platform::PreviewerDirection::tabForward:
    case platform::PreviewerDirection::tabBackward:
        return 0;
    }
    return 0;
}

} // namespace tolvane
