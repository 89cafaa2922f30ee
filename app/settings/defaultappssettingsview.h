#pragma once

#include "app/settings/spaceglimsettingsview.h"
#include "app/shell/settingstab.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;

namespace tolvane {

class AnalyticsService;
class AppUpdatePhaseSource;
class DefaultAppAssociations;
class DefaultAppsPane;
class PanelTimer;
class SettingsNavigationState;

// The settings window's content: a sidebar with a row per page and the
// version at its foot, the selected page beside it and a strip along the top
// that moves the window. While the window is visible it keeps the
// default-application model fresh and clears its notices.
class DefaultAppsSettingsView : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        SettingsNavigationState *navigation = nullptr;
        DefaultAppAssociations *defaults = nullptr;
        AnalyticsService *analytics = nullptr;
        // The space-bar page's inputs (interceptor, preference, scheduler, Thunar).
        SpaceGlimSettingsView::Services space;
        // The version dot; none: no dot.
        AppUpdatePhaseSource *updates = nullptr;
        // The manifest's short version; none: the name alone.
        std::optional<QString> shortVersion;
        // The general page, until it is built here.
        std::function<QWidget *(bool compact)> makeGeneralPage;
    };

    // The sidebar's least width; a longer page title widens it.
    static constexpr int sidebarWidth = 192;
    static constexpr int dragStripHeight = 36;

    explicit DefaultAppsSettingsView(Services services, QWidget *parent = nullptr);
    ~DefaultAppsSettingsView() override;

    // The manifest's "CFBundleShortVersionString", when the resources carry one.
    static std::optional<QString> manifestShortVersion();

    QAbstractButton *sidebarRow(SettingsTab tab) const;
    QAbstractButton *versionButton() const { return m_version; }
    QWidget *currentPage() const;
    DefaultAppsPane *defaultAppsPane() const;
    SpaceGlimSettingsView *spacePage() const;
    bool isCompact() const { return m_compact; }
    QMargins pageMargins() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectFromSidebar(SettingsTab tab);
    void showTab();
    void visibilityChanged();
    void restartNoticeTask();
    void layoutPageArea();
    QWidget *page(SettingsTab tab);

    Services m_services;
    QWidget *m_sidebar;
    QWidget *m_pageArea;
    QStackedWidget *m_stack;
    QWidget *m_dragStrip;
    std::vector<QAbstractButton *> m_rows;
    QAbstractButton *m_version;
    bool m_compact = false;
    bool m_wasVisible = false;
    QPointer<SpaceGlimSettingsView> m_spacePage;
    QPointer<DefaultAppsPane> m_defaultsPage;
    QPointer<QWidget> m_generalPage;
    std::unique_ptr<PanelTimer> m_noticeTimer;
};

} // namespace tolvane
