#pragma once

#include "app/toolbars/openwithapps.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <optional>

class QMenu;
class QThreadPool;

namespace tolvane {

class AnalyticsService;
class DocumentSession;
class HoverFade;
class OpenWithListLookup;

// Fills menu with the applications: one item each (icon, name, the desktop
// file's URL as data), a separator after the default when others follow, or
// the single disabled "file.no_apps". choose runs with the URL of the item picked.
void fillOpenWithMenu(QMenu &menu, const std::vector<OpenWithApps::Application> &apps, const std::function<void(const QUrl &)> &choose);

// Opens a menu 4 below anchor's bottom-left and returns when it has closed;
// the busy panel anchor sits in, if any, is marked sharing meanwhile.
void execMenuUnder(QMenu &menu, QWidget *anchor);

// Opens fileURL with the application of a desktop file for session's root.
// The desktop entry is read and the program started on a worker (launch runs
// there); then, on the GUI thread and only while session lives, it logs
// "file_action" open_with requested, or failed with the desktop's error on
// the session's error line while it still shows fileURL, and calls done.
using LaunchApplication = std::function<bool(const QUrl &app, const QUrl &file, QString *error)>;
void openWithApplication(DocumentSession &session, const QUrl &fileURL, const QUrl &appURL, const LaunchApplication &launch = {},
    std::function<void(bool started)> done = {}, QThreadPool *pool = nullptr);

// Opens the file in its default application with one click on the primary
// part, or in one chosen from the menu of the chevron part; without a
// default application the whole control opens the menu. A button to the
// keyboard and to screen readers: Space or Return opens in the default
// application (the menu without one), Alt+Down or F4 opens the menu.
// The menu opens at once with what is known (the list found the last time,
// else the default application and a line saying the rest is being found)
// while a worker lists the applications; the answer fills the open menu.
class OpenWithButton : public QAbstractButton
{
    Q_OBJECT

public:
    // Runs on a worker thread.
    using ListApplications = std::function<std::vector<OpenWithApps::Choice>(const QUrl &)>;

    OpenWithButton(const QUrl &url, std::optional<OpenWithApps::Application> defaultApp, bool compact, bool iconOnly,
        std::function<void(const QUrl &)> open, QWidget *parent = nullptr);
    ~OpenWithButton() override;

    // Where the menu's list comes from (the desktop's by default), and the pool it runs on.
    void setListApplications(ListApplications list, QThreadPool *pool = nullptr);
    // The menu about to be shown (tests close it from here).
    void setMenuHook(std::function<void(QMenu &)> hook) { m_menuHook = std::move(hook); }

    // The default application once it is known; the control takes its new form.
    void setDefaultApplication(std::optional<OpenWithApps::Application> app);
    const std::optional<OpenWithApps::Application> &defaultApplication() const { return m_defaultApp; }

    bool hasPrimary() const { return m_defaultApp.has_value(); }
    QRect primaryRect() const;
    QRect menuRect() const;
    QString primaryToolTip() const;
    // The primary part's text; empty with iconOnly.
    QString primaryText() const;
    void showMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    int primaryWidth() const;
    void fillMenu(QMenu &menu) const;
    void takeApplications(const QUrl &url, const std::vector<OpenWithApps::Application> &apps);
    int menuWidth() const;

    QUrl m_url;
    std::optional<OpenWithApps::Application> m_defaultApp;
    bool m_compact;
    bool m_iconOnly;
    std::function<void(const QUrl &)> m_open;
    OpenWithListLookup *m_lookup = nullptr;
    // The list the last lookup found; none before the first answer.
    std::optional<std::vector<OpenWithApps::Application>> m_known;
    QPointer<QMenu> m_menu;
    std::function<void(QMenu &)> m_menuHook;
    bool m_hoveringPrimary = false;
    bool m_hoveringMenu = false;
    bool m_pressedPrimary = false;
};

} // namespace tolvane
