#pragma once

#include "app/chrome/appupdatephase.h"
#include "app/session/appreferences.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace tolvane {

class AccentActionButton;
class AnalyticsService;
class CadroIconTile;
class CadroPillButton;
class CadroSwitch;
class InkLabel;
class LaunchAtLoginManager;

// The language row's control: a pill naming the chosen language that pops up
// the seventeen languages under itself, the chosen one checked. Choosing
// another writes it and logs one event.
class LanguageMenuButton : public QWidget
{
    Q_OBJECT

public:
    LanguageMenuButton(AppPreferences &prefs, AnalyticsService &analytics, QWidget *parent = nullptr);

    // The menu as it pops up: one checkable item per language, the raw value as data.
    std::unique_ptr<QMenu> makeMenu() const;
    // Where the menu's top-left corner goes: 4 below the button's bottom-left corner.
    QPoint menuPosition() const;
    // A chosen item; data that is no raw value does nothing.
    void choose(const QVariant &data);
    void apply(AppLanguageOption option);
    CadroPillButton *button() const { return m_button; }
    QMenu *openMenu() const { return m_menu.get(); }

private:
    void showMenu();
    void showSelection();

    AppPreferences &m_prefs;
    AnalyticsService &m_analytics;
    CadroPillButton *m_button;
    std::unique_ptr<QMenu> m_menu;
};

// The general page: appearance, language with its relaunch hint, launch at
// login, and the update rows. Every row views one shared object and shows its
// changes at once; a change made here writes first and then logs one event.
class GeneralSettingsView : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        AppPreferences *prefs = nullptr;
        LaunchAtLoginManager *loginItem = nullptr;
        AnalyticsService *analytics = nullptr;
        // The update manager's phase and update action.
        AppUpdatePhaseSource *updates = nullptr;
        std::function<std::optional<QDateTime>()> lastCheckedAt;
        std::function<void()> checkForUpdates;
        std::function<bool()> automaticChecks;
        std::function<void(bool)> setAutomaticChecks;
        QString currentVersion;
        std::function<void()> relaunch;
        // Shows the login entry (the approval hint's button).
        std::function<void()> openLoginItems;
        QString feedbackAddress;
        std::function<void()> sendFeedback;
        QString websiteAddress;
        std::function<void(const QUrl &)> openUrl;
    };

    GeneralSettingsView(Services services, bool compact, QWidget *parent = nullptr);
    ~GeneralSettingsView() override;

    std::vector<QAbstractButton *> appearanceSegments() const { return m_segments; }
    LanguageMenuButton *languageButton() const { return m_language; }
    QWidget *relaunchHint() const { return m_relaunchHint; }
    AccentActionButton *relaunchButton() const { return m_relaunch; }
    CadroSwitch *loginSwitch() const { return m_loginSwitch; }
    QWidget *approvalHint() const { return m_approvalHint; }
    InkLabel *loginError() const { return m_loginError; }
    // Says that settings could not be saved, while that is so.
    InkLabel *saveError() const { return m_saveError; }
    CadroIconTile *loginTile() const { return m_loginTile; }
    CadroPillButton *updateButton() const { return m_updateButton; }
    InkLabel *updateStatus() const { return m_updateStatus; }
    CadroSwitch *automaticCheckSwitch() const { return m_autoSwitch; }
    CadroSwitch *dockSwitch() const { return m_dockSwitch; }
    std::vector<QAbstractButton *> themeCards() const { return m_themeCards; }
    QAbstractButton *decreaseButton() const { return m_decrease; }
    QAbstractButton *increaseButton() const { return m_increase; }
    InkLabel *fontSizeValue() const { return m_fontSize; }
    CadroPillButton *feedbackButton() const { return m_feedback; }
    CadroPillButton *websiteButton() const { return m_website; }

    // Shows the update phase and the automatic checks as they are now.
    void showUpdates();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseAppearance(AppAppearanceMode mode);
    void flipLogin(bool on);
    void flipAutomaticChecks(bool on);
    void showAppearance();
    void showLanguage();
    void showLogin();
    void showDock();
    void showReading();
    void showSaveError();
    void stepFontSize(int step);

    Services m_services;
    std::vector<QAbstractButton *> m_segments;
    LanguageMenuButton *m_language = nullptr;
    QWidget *m_relaunchHint = nullptr;
    AccentActionButton *m_relaunch = nullptr;
    CadroIconTile *m_loginTile = nullptr;
    CadroSwitch *m_loginSwitch = nullptr;
    QWidget *m_approvalHint = nullptr;
    InkLabel *m_loginError = nullptr;
    InkLabel *m_saveError = nullptr;
    CadroIconTile *m_updateTile = nullptr;
    InkLabel *m_updateStatus = nullptr;
    CadroPillButton *m_updateButton = nullptr;
    QWidget *m_updateSpinner = nullptr;
    CadroSwitch *m_autoSwitch = nullptr;
    CadroSwitch *m_dockSwitch = nullptr;
    std::vector<QAbstractButton *> m_themeCards;
    QAbstractButton *m_decrease = nullptr;
    QAbstractButton *m_increase = nullptr;
    InkLabel *m_fontSize = nullptr;
    CadroPillButton *m_feedback = nullptr;
    CadroPillButton *m_website = nullptr;
    bool m_compact = false;
};

} // namespace tolvane
