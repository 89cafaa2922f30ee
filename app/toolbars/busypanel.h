#pragma once

#include <QWidget>

namespace tolvane {

// A window that must stay open while a menu or a share runs over it (the
// quick panel implements it): it counts as busy while sharing is set.
class BusyPanel
{
public:
    virtual ~BusyPanel() = default;
    virtual bool isSharing() const = 0;
    virtual void setSharing(bool sharing) = 0;
};

// The busy panel that widget sits in, or null.
inline BusyPanel *busyPanelOf(QWidget *widget)
{
    return widget ? dynamic_cast<BusyPanel *>(widget->window()) : nullptr;
}

} // namespace tolvane
