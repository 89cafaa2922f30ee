#pragma once

#include "app/settings/settingspresentation.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace tolvane {

namespace platform {
class ThunarViewSettings;
}

class CadroIconTile;
class CadroPillButton;
class CadroStatusPill;
class CadroSwitch;
class FinderSpaceInterceptor;
class InkLabel;
class PanelScheduler;

// The space-bar page: the switch with its state and shortcuts, the
// permission or restart row when one is needed, and Thunar's setup. While
// visible it re-reads the interceptor's trust and key grab every second.
class SpaceGlimSettingsView : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        FinderSpaceInterceptor *interceptor = nullptr;
        // The preference "pref.finderSpaceIntercept"; written only through the interceptor.
        std::function<bool()> preference;
        PanelScheduler *scheduler = nullptr;
        // Thunar's view settings; none when xfconf is not installed.
        platform::ThunarViewSettings *thunar = nullptr;
        // Opens the file manager, so that the access check finds it.
        std::function<void()> openFileManager;
    };

    SpaceGlimSettingsView(Services services, bool compact, QWidget *parent = nullptr);
    ~SpaceGlimSettingsView() override;

    void setPageVisible(bool visible);
    bool isPolling() const { return m_poll.isRunning(); }

    SpacePageState state() const { return m_state; }
    CadroSwitch *switchButton() const { return m_switch; }
    CadroStatusPill *statusPill() const { return m_pill; }
    CadroPillButton *grantButton() const { return m_grant; }
    CadroPillButton *restartButton() const { return m_restart; }
    CadroPillButton *thunarButton() const { return m_thunarApply; }
    QWidget *permissionRow() const { return m_permissionRow; }
    InkLabel *findingText() const { return m_findingText; }
    SpaceFindingLine findingLine() const { return m_findingLine; }
    QWidget *restartRow() const { return m_restartRow; }
    InkLabel *thunarStatus() const { return m_thunarStatus; }
    CadroStatusPill *thunarPill() const { return m_thunarPill; }

private:
    void showState();
    void showThunar();

    Services m_services;
    RefreshWhileVisible m_poll;
    SpacePageState m_state;
    SpaceFindingLine m_findingLine;
    InkLabel *m_findingText = nullptr;
    CadroIconTile *m_tile = nullptr;
    CadroStatusPill *m_pill = nullptr;
    CadroSwitch *m_switch = nullptr;
    QWidget *m_permissionRow = nullptr;
    QWidget *m_restartRow = nullptr;
    CadroPillButton *m_grant = nullptr;
    CadroPillButton *m_restart = nullptr;
    CadroPillButton *m_thunarApply = nullptr;
    CadroStatusPill *m_thunarPill = nullptr;
    InkLabel *m_thunarStatus = nullptr;
};

} // namespace tolvane
