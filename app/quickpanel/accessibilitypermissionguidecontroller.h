#pragma once

#include "app/quickpanel/guidecard.h"
#include "app/quickpanel/guidetracker.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/session/readaccess.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tolvane {

// The floating guide that says what to set up while the user grants access:
// a frameless tool window above everything, beside the desktop's settings
// window when Brevix opened one, else at the right of the main screen. It
// notices access arriving by itself, shows the granted card for a moment
// and closes. GUI thread.
class AccessibilityPermissionGuideController : public QObject
{
    Q_OBJECT

public:
    struct FilesAndFolders
    {
        std::optional<QUrl> targetURL;
        std::optional<QString> folderName;
    };
    struct Accessibility
    {
    };
    using Mode = std::variant<FilesAndFolders, Accessibility>;

    // How often the refused file, or the space bar's access, is probed at most.
    static constexpr int accessProbeIntervalMs = 350;

    struct Services
    {
        PanelScheduler *scheduler = nullptr;
        // The last answer of the space bar's access check; recheckAccessibility asks again without waiting.
        std::function<bool()> accessibilityGranted;
        std::function<void()> recheckAccessibility;
        std::function<ReadAccessProbe(const QUrl &)> probe;
        // The frames of the windows of the settings application Brevix opened; none when there is none.
        std::function<std::vector<QRect>()> settingsWindows;
        // The screens, the main one first.
        std::function<std::vector<GuideScreen>()> screens;
        // Access to the accessibility bus arrived: the interceptor starts without waiting.
        std::function<void()> accessibilityArrived;
        std::function<void()> cancelAuthorization;
        std::function<void()> reopenAccessibilitySettings;
        std::function<void(const std::optional<QUrl> &)> revealRefusedFolder;
        // What the space bar needs here, with the buttons that set it up.
        std::function<std::vector<GuideChecklistItem>()> checklist;
    };

    explicit AccessibilityPermissionGuideController(Services services, QObject *parent = nullptr);
    ~AccessibilityPermissionGuideController() override;

    static AccessibilityPermissionGuideController &shared();
    // The localised name of the settings list that holds the permission.
    static QString accessibilityPaneName();

    void show(const Mode &mode);
    // Ends the guide at once; safe when nothing is open. The mode stays.
    void close();
    bool isOpen() const { return m_panel != nullptr; }
    const std::optional<Mode> &mode() const { return m_mode; }
    QWidget *panel() const { return m_panel; }
    GuideCard *card() const { return m_card; }
    const GuideTracker &tracker() const { return m_tracker; }

    // One tracking step (every GuideTracker::tickMs while open).
    void refreshGuideState();
    // The application came to the front: close when access is there.
    void handleAppDidBecomeActive();
    // Shows the checklist anew, when the guide shows it.
    void refreshChecklist();

Q_SIGNALS:
    void shown();

private:
    bool isAccessGranted();
    std::optional<QPoint> settingsWindowOrigin() const;
    void setCard(bool isAuthorized);
    void putPanel(const QPoint &origin, bool fadeIn);

    Services m_services;
    std::optional<Mode> m_mode;
    QPointer<QWidget> m_panel;
    GuideCard *m_card = nullptr;
    GuideTracker m_tracker;
    std::unique_ptr<PanelTimer> m_trackingTimer;
    std::unique_ptr<PanelTimer> m_grantedClose;
    std::optional<qint64> m_lastAccessProbe;
    QMetaObject::Connection m_activeObserver;
};

} // namespace tolvane
