#pragma once

#include "app/quickpanel/keyrouter.h"
#include "app/quickpanel/quickpanelcontrol.h"
#include "platform/previewer/desktoppreviewer.h"

#include <QObject>

namespace tolvane {

// The desktop's previewer as the quick panel uses it: files shown over the
// file manager's window, and arrows typed into the previewer moving the
// file manager's row, which the panel's follow step then picks up.
class DesktopSystemPreviewer : public QObject, public SystemPreviewer
{
    Q_OBJECT

public:
    DesktopSystemPreviewer(platform::DesktopPreviewer &previewer, FinderEnvironment &finder, QObject *parent = nullptr);

    bool isAvailable() const override { return m_previewer.isAvailable(); }
    bool isVisible() const override { return m_previewer.isVisible(); }
    void showFile(const QUrl &url, std::function<void()> failed) override { m_previewer.showFile(url, m_finder.finderWindow(), std::move(failed)); }
    void close() override { m_previewer.close(); }

    // The application's previewer over the session bus, made on first use with finder.
    static DesktopSystemPreviewer &shared(FinderEnvironment &finder);

    // Rows an arrow moves the file manager's list by; 0 for the ones it ignores.
    static int rowsFor(platform::PreviewerDirection direction);

private:
    platform::DesktopPreviewer &m_previewer;
    FinderEnvironment &m_finder;
};

} // namespace tolvane
