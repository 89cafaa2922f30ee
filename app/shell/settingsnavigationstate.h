#pragma once

#include "app/shell/settingstab.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace tolvane {

// The selected settings page and whether the settings window is on screen.
// Watches the settings window it is attached to. GUI thread.
class SettingsNavigationState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SettingsTab tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)

public:
    using QObject::QObject;

    SettingsTab tab() const { return m_tab; }
    void setTab(SettingsTab tab);
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible);

    // Follows window's activation, exposure and closing (X11 tells no occlusion beyond exposure).
    void attach(QWidget *window);

Q_SIGNALS:
    void tabChanged();
    void isVisibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsTab m_tab = SettingsTab::spaceGlim;
    bool m_isVisible = false;
    QPointer<QWidget> m_window;
};

} // namespace tolvane
