// The general page over the real preferences in sandbox folders, a scripted
// login item and update manager, and the analytics sink: what each row writes,
// what it logs and when it does nothing.
#include "app/chrome/cadrokit.h"
#include "app/chrome/cadroswitch.h"
#include "app/preview/glasssegmentbutton.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/session/launchatloginmanager.h"
#include "app/settings/generalsettingsview.h"
#include "app/settings/settingspresentation.h"
#include "core/base/tolvaneerror.h"
#include "core/ipc/sharedappearancestore.h"
#include "platform/appearance/appearance.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/settings/settingstestsupport.h"
#include "tests/app/welcome/textcontrast.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A login item held in memory. A test sets the fields and then clicks the switch; after changing
// current directly it must call refresh() on the manager, because nothing here signals a change.
class ScriptedLoginItem : public LoginItemService
{
public:
    LoginItemStatus status() const override { return current; }
    void registerItem() override
    {
        // The refusal is tested first, so it wins over needsApproval, and the throw leaves current
        // as it was.
        if (refusal)
            throw TolvaneError(QStringLiteral("settings.launch_at_login.title"), *refusal);
        current = needsApproval ? LoginItemStatus::requiresApproval : LoginItemStatus::enabled;
    }
    void unregisterItem() override { current = LoginItemStatus::notRegistered; }

    LoginItemStatus current = LoginItemStatus::notRegistered;
    bool needsApproval = false;
    std::optional<QString> refusal;
};

// Holds the phase the page shows and records what the page asks for, without updating anything.
class ScriptedUpdates : public AppUpdatePhaseSource
{
public:
    AppUpdatePhase phase() const override { return value; }
    void performUpdateAction(bool fromQuickPanel, AnalyticsSurface surface) override
    {
        // The flag is written as a number, so a click on the settings page reads "perform 0
        // general".
        calls << QStringLiteral("perform %1 %2").arg(fromQuickPanel).arg(toRaw(surface));
    }
    void dismissUpdateBanner(AnalyticsSurface) override { }
    // The value is replaced before the signal goes out, so a listener that calls phase() sees the
    // new one.
    void set(AppUpdatePhase phase)
    {
        value = std::move(phase);
        Q_EMIT phaseChanged();
    }
    AppUpdatePhase value = AppUpdatePhase::idle();
    QStringList calls;
};

// Builds the page over real preferences and scripted services. The page holds raw pointers and
// callbacks into this fixture, so whatever it uses must outlive it. Tests act through clicks or
// through prefs, updates and automatic, then read the stored value, the logged events and the
// calls that went outside.
class GeneralSettingsTest : public ::testing::Test
{
protected:
    GeneralSettingsTest()
    {
        // Static, so the pointer handed over stays valid after this fixture is gone and serves
        // every later test.
        static FakeInterceptorPlatform desktop;
        FinderSpaceInterceptor::useSharedPlatform(&desktop);
        // Before the store and the preferences are built, so that they start from defaults and not
        // from what an earlier test saved.
        QSettings().clear();
        qputenv("XDG_DATA_HOME", makeTempDir().toUtf8());
        store = std::make_unique<SharedAppearanceStore>(PreviewScope::application);
        prefs = std::make_unique<AppPreferences>(*store);
        login = std::make_unique<LaunchAtLoginManager>(loginItem, [] { return false; });
        GeneralSettingsView::Services services;
        services.prefs = prefs.get();
        services.loginItem = login.get();
        services.analytics = analytics.service.get();
        services.updates = &updates;
        // A fixed time keeps the update row independent of the clock.
        services.lastCheckedAt = [] { return std::optional(QDateTime(QDate(2026, 3, 1), QTime(9, 41))); };
        services.checkForUpdates = [this] { updates.calls << QStringLiteral("check"); };
        // Reads and writes the fixture's flag, so a test can also change it without the page being
        // told.
        services.automaticChecks = [this] { return automatic; };
        services.setAutomaticChecks = [this](bool on) { automatic = on; };
        services.currentVersion = QStringLiteral("0.1.0");
        services.relaunch = [this] { ++relaunches; };
        services.feedbackAddress = QStringLiteral("feedback@example.org");
        // Counting takes the events out of the sink. The number is how many were logged by the
        // time of the call, which is how a test proves the order: "feedback after 1" means the
        // event was there first.
        services.sendFeedback = [this] { outside << QStringLiteral("feedback after ") + QString::number(analytics.takeEvents().size()); };
        services.websiteAddress = website;
        services.openUrl = [this](const QUrl &url) { outside << QStringLiteral("open ") + url.toString(); };
        page = std::make_unique<GeneralSettingsView>(std::move(services), false);
        page->resize(528, 900);
        // Drops whatever building the page has logged, so a test sees only its own events.
        analytics.takeEvents();
    }
    ~GeneralSettingsTest() override
    {
        // The page goes first, while the services it points to still exist. Waiting afterwards
        // keeps a late write from landing in the next test's settings.
        page.reset();
        AppPreferences::waitForSettingsWrites();
    }

    // Empties the sink as a side effect: each call returns only what was logged since the last
    // one, and events of other kinds are lost with it.
    QStringList settingEvents() { return analytics.takeEvents().filter(QStringLiteral("event setting_changed")); }

    Translations translations;
    SessionAnalytics analytics;
    std::unique_ptr<SharedAppearanceStore> store;
    std::unique_ptr<AppPreferences> prefs;
    ScriptedLoginItem loginItem;
    // Declared after loginItem, which it is built on, so it is destroyed before it.
    std::unique_ptr<LaunchAtLoginManager> login;
    ScriptedUpdates updates;
    bool automatic = true;
    int relaunches = 0;
    QString website = QStringLiteral("https://brevix.example/start");
    // Everything the page tried to do outside the application, in order.
    QStringList outside;
    // Declared last because it depends on the members above.
    std::unique_ptr<GeneralSettingsView> page;
};

TEST_F(GeneralSettingsTest, AppearanceWritesThenLogsAndTheCurrentModeDoesNothing)
{
    // The rest relies on this start: segment 0 is the system mode, 1 is light and 2 is dark.
    ASSERT_EQ(prefs->appearanceMode(), AppAppearanceMode::system);
    QTest::mouseClick(page->appearanceSegments()[0], Qt::LeftButton);
    EXPECT_TRUE(settingEvents().isEmpty());
    // Without the wait the next check could pass merely because a write was still on its way.
    AppPreferences::waitForSettingsWrites();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("pref.appAppearance"))) << "no write for the current mode";
    QTest::mouseClick(page->appearanceSegments()[2], Qt::LeftButton);
    EXPECT_EQ(prefs->appearanceMode(), AppAppearanceMode::dark);
    AppPreferences::waitForSettingsWrites();
    EXPECT_EQ(QSettings().value(QStringLiteral("pref.appAppearance")).toString(), QStringLiteral("dark"));
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=appearance setting_value=dark") });
    // Set through the preferences and not by a click, so the segments can only follow by listening
    // for the change.
    prefs->setAppearanceMode(AppAppearanceMode::light);
    EXPECT_TRUE(static_cast<GlassSegmentButton *>(page->appearanceSegments()[1])->isSelected()) << "a change made elsewhere shows";
    EXPECT_FALSE(static_cast<GlassSegmentButton *>(page->appearanceSegments()[2])->isSelected());
}

TEST_F(GeneralSettingsTest, AChoiceThatCannotBeSavedSaysSoUntilOneIs)
{
    page->show();
    AppPreferences::waitForSettingsWrites();
    EXPECT_TRUE(page->saveError()->isHidden());
    // Where the new settings file goes a folder stands: nothing can be written.
    const QString path = QSettings().fileName();
    // The name the settings file is written under before it takes its final place. The inner
    // folder keeps the blocker from being empty, so a plain removal of it fails as well.
    const QString blocker = path + QStringLiteral(".writing");
    ASSERT_TRUE(QDir().mkpath(blocker + QStringLiteral("/x")));
    QTest::mouseClick(page->appearanceSegments()[1], Qt::LeftButton);
    AppPreferences::waitForSettingsWrites();
    // Waiting ends the write, but the page learns of the failure through the event loop, so events
    // have to run before the label is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->saveError()->isHidden());
    EXPECT_EQ(page->saveError()->text(), qtTrId("settings.error.not_saved_fmt").arg(path));

    // With the way clear again, the next choice that is saved has to take the message down;
    // nothing else in the test does so.
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    QTest::mouseClick(page->appearanceSegments()[2], Qt::LeftButton);
    AppPreferences::waitForSettingsWrites();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->saveError()->isHidden());
}

// The appearance switched both ways while the page is open, and back again:
// every text on it stays readable on what is behind it.
TEST_F(GeneralSettingsTest, TextFollowsTheAppearanceSwitchedWhileOpen)
{
    using Mode = platform::Appearance::Mode;
    const auto name = [](Mode mode) { return mode == Mode::dark ? QStringLiteral("dark") : QStringLiteral("light"); };
    page->show();
    // Both starting modes are tried, because a colour fixed when the page is set up would look
    // right in the mode it was made for.
    for (const auto &[from, to] : { std::pair { Mode::light, Mode::dark }, std::pair { Mode::dark, Mode::light } }) {
        platform::Appearance::shared().setMode(from);
        QCoreApplication::processEvents();
        // Pictures to look at, when asked for.
        const QString folder = qEnvironmentVariable("BREVIX_GRAB_DIR");
        // Does nothing while the folder variable is empty, so a normal run writes no pictures.
        const auto grab = [&](const QString &what) {
            if (!folder.isEmpty())
                page->grab().save(QStringLiteral("%1/settings-general-%2.png").arg(folder, what));
        };
        grab(QStringLiteral("%1-opened").arg(name(from)));
        // First to the other mode, then back: a text that changes once but does not return fails
        // in the second round.
        for (const Mode mode : { to, from }) {
            SCOPED_TRACE(mode == to ? "switched" : "switched back");
            platform::Appearance::shared().setMode(mode);
            // Lets the new palette reach the widgets and be painted; the readings below come from
            // what is on screen.
            QCoreApplication::processEvents();
            grab(mode == to ? QStringLiteral("%1-switched-from-%2").arg(name(to), name(from)) : QStringLiteral("%1-switched-back").arg(name(from)));
            int seen = 0;
            for (const QLabel *label : page->findChildren<QLabel *>()) {
                // A label that is partly covered or scrolled away has no complete picture to read.
                if (!isFullyShown(label) || label->text().isEmpty())
                    continue;
                ++seen;
                SCOPED_TRACE(label->text().toStdString());
                const TextOnBackground text = readText(onScreen(label));
                EXPECT_GE(text.contrast, 3.0);
                // Contrast alone is not enough: the text must also be the lighter part in dark
                // mode and the darker one in light mode, which catches a label that kept both its
                // old text and its old background.
                EXPECT_EQ(text.lighter, mode == Mode::dark);
            }
            // Guards against a loop that passes because every label was skipped.
            EXPECT_GT(seen, 0);
        }
    }
    // The appearance is shared by the whole process, so later tests would otherwise inherit the
    // last mode.
    platform::Appearance::shared().setMode(Mode::system);
}

// Wrapped texts get the height of all their lines, at the page's usual width
// and at the narrowest one, with the relaunch hint showing.
TEST_F(GeneralSettingsTest, WrappedTextsAreNeverCut)
{
    // A language other than the current one brings up the relaunch hint, one more wrapped text to
    // measure.
    page->languageButton()->choose(QStringLiteral("fr"));
    for (const int width : { 528, 428, 360 }) {
        SCOPED_TRACE(width);
        page->resize(width, 900);
        page->show();
        QCoreApplication::processEvents();
        int wrapped = 0;
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty())
                continue;
            ++wrapped;
            SCOPED_TRACE(label->text().toStdString());
            // heightForWidth() includes the margins while contentsRect() leaves them out, so both
            // are taken off: a label that needs 40 with margins of 2 above and below must have at
            // least 36 inside.
            EXPECT_GE(label->contentsRect().height(), label->heightForWidth(label->width()) - label->contentsMargins().top() - label->contentsMargins().bottom());
        }
        EXPECT_GT(wrapped, 0);
    }
}

TEST_F(GeneralSettingsTest, LanguageMenuListsEveryLanguageAndChoosingWritesThenLogs)
{
    LanguageMenuButton *button = page->languageButton();
    const std::unique_ptr<QMenu> menu = button->makeMenu();
    const QList<QAction *> items = menu->actions();
    // The system choice and 16 languages. The places checked below are fixed, so a language added
    // in the middle shifts them.
    ASSERT_EQ(items.size(), 17);
    EXPECT_EQ(items[0]->text(), qtTrId("settings.language.system"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("繁體中文"));
    EXPECT_EQ(items[16]->text(), QStringLiteral("Tiếng Việt"));
    // The item carries the raw value that choose() expects, not the text shown.
    EXPECT_EQ(items[9]->data().toString(), QStringLiteral("pt-BR"));
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(items[i]->isChecked(), i == 0) << i;
    page->show();
    // The menu opens 4 pixels below the button's lower left corner, in screen coordinates.
    EXPECT_EQ(button->menuPosition(), button->button()->mapToGlobal(button->button()->rect().bottomLeft() + QPoint(0, 4)));

    EXPECT_TRUE(page->relaunchHint()->isHidden());
    button->choose(QStringLiteral("xx"));
    // 7 is the place of French in the menu, as checked further down, but a place is not a raw
    // value and must not select anything.
    button->choose(7);
    button->choose(QString());
    EXPECT_TRUE(settingEvents().isEmpty()) << "no raw value, or the current one";
    button->choose(QStringLiteral("fr"));
    EXPECT_EQ(prefs->appLanguage(), AppLanguageOption::fr);
    AppPreferences::waitForSettingsWrites();
    // Stored as a list, even for a single language.
    EXPECT_EQ(QSettings().value(QStringLiteral("AppleLanguages")).toStringList(), QStringList { QStringLiteral("fr") });
    // The event says only that a language was picked, not which one.
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=language setting_value=explicit") });
    EXPECT_FALSE(page->relaunchHint()->isHidden());
    // makeMenu() builds a new menu with the current check mark; the one made at the top still
    // shows the old state.
    EXPECT_TRUE(button->makeMenu()->actions()[7]->isChecked());
    QTest::mouseClick(page->relaunchButton(), Qt::LeftButton);
    EXPECT_EQ(relaunches, 1);
    button->choose(QString::fromLatin1(""));
    // Going back to the system choice is logged as a change of its own and takes the relaunch hint
    // away, since the language is again the one the page started with.
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=language setting_value=system") });
    EXPECT_TRUE(page->relaunchHint()->isHidden());
}

// Each case sets up the login item, clicks the switch once and then compares status, switch, hints
// and event. What the switch shows must come from the status after the attempt, not from the
// click.
TEST_F(GeneralSettingsTest, LaunchAtLoginShowsTheRealStatusAndLogsTheOutcome)
{
    struct Case
    {
        const char *name;
        bool approval;
        std::optional<QString> refusal;
        LoginItemStatus status;
        const char *result;
    };
    const Case cases[] = {
        { "registered", false, std::nullopt, LoginItemStatus::enabled, "success" },
        { "needs approval", true, QStringLiteral("also refused"), LoginItemStatus::requiresApproval, "pending" },
        { "refused", false, QStringLiteral("<b>Permission denied</b>"), LoginItemStatus::notRegistered, "failed" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        loginItem.current = LoginItemStatus::notRegistered;
        loginItem.needsApproval = c.approval;
        // The refusal given for the approval case is dropped here: registerItem() would throw
        // before it got to needsApproval.
        loginItem.refusal = c.approval ? std::nullopt : c.refusal;
        // The manager has to read the status again, as it was changed behind its back.
        login->refresh();
        QTest::mouseClick(page->loginSwitch(), Qt::LeftButton);
        EXPECT_EQ(login->status(), c.status);
        // Only an enabled item turns the switch on. While approval is pending it stays off and the
        // hint explains why.
        EXPECT_EQ(page->loginSwitch()->isChecked(), c.status == LoginItemStatus::enabled);
        EXPECT_EQ(page->approvalHint()->isHidden(), !c.approval);
        EXPECT_EQ(page->loginError()->isHidden(), !(c.refusal && !c.approval));
        if (!page->loginError()->isHidden()) {
            // The refusal contains markup. As plain text its tags are shown as they are, so a
            // message from outside cannot style the label.
            EXPECT_EQ(page->loginError()->textFormat(), Qt::PlainText);
            EXPECT_TRUE(page->loginError()->text().contains(*c.refusal));
        }
        // The value is what was asked for, so it reads "on" even when the attempt failed; the
        // outcome is in result.
        EXPECT_EQ(settingEvents(),
            QStringList { QStringLiteral("event setting_changed origin=settings result=%1 setting_key=login setting_value=on").arg(QLatin1String(c.result)) });
        // Leaves a willing, unregistered item behind, so no state runs into the next case.
        loginItem.refusal.reset();
        loginItem.current = LoginItemStatus::notRegistered;
        login->refresh();
    }
}

// Needs no fixture, because updateRowPresentation() works out the whole row from the phase and the
// time of the last check.
TEST(UpdateRow, EveryPhaseHasItsTileTextAndButton)
{
    using Tint = UpdateRowPresentation::Tint;
    const AvailableUpdate update { QStringLiteral("2.0") };
    const QDateTime checked(QDate(2026, 3, 1), QTime(9, 41), Qt::LocalTime);
    // Formatted with the same locale as the row, so the expected text holds on any machine.
    const QString time = QLocale().toString(QTime(9, 41), QLocale::ShortFormat);
    AppUpdatePhase failed = AppUpdatePhase::failed();
    failed.message = QStringLiteral("No connection");
    AppUpdatePhase moveApps = AppUpdatePhase::requiresApplicationsFolder();
    struct Case
    {
        const char *name;
        AppUpdatePhase phase;
        // Filled by position, so a field added or moved in UpdateRowPresentation changes what the
        // flags below mean. The sixth value is false and the seventh true in just two cases,
        // installing and checking, where work is under way.
        UpdateRowPresentation row;
    };
    const QString check = qtTrId("settings.updates.action.check");
    const QString install = qtTrId("settings.updates.action.install_fmt").arg(QStringLiteral("2.0"));
    // Two failures differ here: failed knows no update, so its button offers a new check, while
    // retryableFailure carries the update and its button offers to try it again. Both show the
    // message from the phase instead of a fixed text.
    const Case cases[] = {
        { "up to date", AppUpdatePhase::upToDate(),
            { Tint::ink, qtTrId("settings.updates.status.up_to_date_fmt").arg(time), false, check, false, true, false, false } },
        { "available", AppUpdatePhase::available(update, false),
            { Tint::green, qtTrId("settings.updates.status.available_fmt").arg(QStringLiteral("2.0")), false, install, true, true, false, true } },
        { "ready", AppUpdatePhase::available(update, true),
            { Tint::green, qtTrId("settings.updates.status.ready_fmt").arg(QStringLiteral("2.0")), false, install, true, true, false, true } },
        { "installing", AppUpdatePhase::installing(update),
            { Tint::green, qtTrId("settings.updates.status.installing_fmt").arg(QStringLiteral("2.0")), false, qtTrId("update.badge.installing"), true, false,
                true, true } },
        { "move", moveApps, { Tint::amber, qtTrId("update.move_apps.short"), true, qtTrId("update.badge.move_apps"), true, true, false, true } },
        { "failed", failed, { Tint::ink, QStringLiteral("No connection"), false, check, false, true, false, false } },
        { "retryable", AppUpdatePhase::retryableFailure(update, QStringLiteral("Download broke")),
            { Tint::amber, QStringLiteral("Download broke"), true, qtTrId("update.badge.retry"), true, true, false, true } },
        { "idle", AppUpdatePhase::idle(), { Tint::ink, qtTrId("settings.updates.status.idle"), false, check, false, true, false, false } },
        { "checking", AppUpdatePhase::checking(),
            { Tint::ink, qtTrId("settings.updates.status.checking"), false, qtTrId("settings.updates.action.checking"), false, false, true, false } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(updateRowPresentation(c.phase, checked), c.row);
    }
    EXPECT_FALSE(updateRowPresentation(AppUpdatePhase::upToDate(), checked).status.contains(QStringLiteral("2026"))) << "the time only";
}

TEST_F(GeneralSettingsTest, UpdateRowFollowsThePhaseAndItsButtonChecksOrPerforms)
{
    // The phase is still idle, so the click asks for a check and performs nothing.
    QTest::mouseClick(page->updateButton(), Qt::LeftButton);
    EXPECT_EQ(updates.calls, QStringList { QStringLiteral("check") });
    updates.set(AppUpdatePhase::checking());
    // The button is off while a check runs, so a second click cannot start another.
    EXPECT_FALSE(page->updateButton()->isEnabled());
    EXPECT_EQ(page->updateStatus()->text(), qtTrId("settings.updates.status.checking"));
    updates.set(AppUpdatePhase::retryableFailure({ QStringLiteral("2.0") }, QStringLiteral("Download broke")));
    // Leaving the checking phase has to switch the button on again, and the same button now
    // performs the update instead of checking.
    EXPECT_TRUE(page->updateButton()->isEnabled());
    EXPECT_EQ(page->updateButton()->appearance(), CadroPillButton::Appearance::primary);
    QTest::mouseClick(page->updateButton(), Qt::LeftButton);
    // The 0 is fromQuickPanel: the request came from this page, and the surface says so too.
    EXPECT_EQ(updates.calls.last(), QStringLiteral("perform 0 general"));
    EXPECT_TRUE(settingEvents().isEmpty()) << "the update button logs nothing here";
}

TEST_F(GeneralSettingsTest, AutomaticChecksLogOnlyAChange)
{
    EXPECT_TRUE(page->automaticCheckSwitch()->isChecked());
    QTest::mouseClick(page->automaticCheckSwitch(), Qt::LeftButton);
    EXPECT_FALSE(automatic);
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=auto_check setting_value=off") });
    // Changed without a signal, so the switch can only catch up when showUpdates() asks for the
    // value again.
    automatic = true;
    page->showUpdates();
    EXPECT_TRUE(page->automaticCheckSwitch()->isChecked()) << "a change made elsewhere shows";
}

TEST_F(GeneralSettingsTest, DockThemeAndSizeWriteThenLogAndIgnoreTheCurrentValue)
{
    QTest::mouseClick(page->dockSwitch(), Qt::LeftButton);
    EXPECT_TRUE(prefs->hideDockIcon());
    EXPECT_TRUE(page->dockSwitch()->isChecked());
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=hide_dock setting_value=on") });

    // The theme's enum value doubles as the index of its card, so cards and enum must keep the
    // same order.
    const ReadingCanvasTheme current = prefs->markdownCanvasTheme();
    QTest::mouseClick(page->themeCards()[std::size_t(current)], Qt::LeftButton);
    EXPECT_TRUE(settingEvents().isEmpty()) << "the selected card";
    // Picks a card that is not selected whatever the default theme is: index 1, or 2 when sepia is
    // the current one.
    const std::size_t other = current == ReadingCanvasTheme::sepia ? 2 : 1;
    QTest::mouseClick(page->themeCards()[other], Qt::LeftButton);
    EXPECT_EQ(prefs->markdownCanvasTheme(), allReadingCanvasThemes[other]);
    EXPECT_EQ(settingEvents(),
        QStringList {
            QStringLiteral("event setting_changed origin=settings setting_key=reading_theme setting_value=") + toRaw(allReadingCanvasThemes[other]) });
    EXPECT_TRUE(page->themeCards()[other]->isChecked());

    prefs->setMarkdownFontSize(20);
    EXPECT_EQ(page->fontSizeValue()->text(), qtTrId("font.points").arg(20));
    EXPECT_TRUE(settingEvents().isEmpty()) << "a change made elsewhere logs nothing here";
    // One step below the top, so a single click reaches 22 and has to turn the increase button
    // off. Setting 21 here logs nothing, which is why just one event is expected.
    prefs->setMarkdownFontSize(21);
    QTest::mouseClick(page->increaseButton(), Qt::LeftButton);
    EXPECT_EQ(prefs->markdownFontSize(), 22);
    EXPECT_FALSE(page->increaseButton()->isEnabled());
    EXPECT_TRUE(page->decreaseButton()->isEnabled());
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=font_size setting_value=increase") });
    // The lower end: at 12 only the increase button is left.
    prefs->setMarkdownFontSize(12);
    EXPECT_FALSE(page->decreaseButton()->isEnabled());
    EXPECT_TRUE(page->increaseButton()->isEnabled());
}

// A size outside 12–22 written by another path (a hand-off's font size)
// must not lock the stepper: it steps back one point at a time.
TEST_F(GeneralSettingsTest, AFontSizeOutsideTheRangeStillSteps)
{
    struct Case
    {
        int size;
        bool minus;
        bool plus;
    };
    // Above the range only the step down is open, below it only the step up, and inside it both.
    // 23 and 11 are the first sizes outside each end.
    const Case cases[] = { { 30, true, false }, { 23, true, false }, { 8, false, true }, { 11, false, true }, { 15, true, true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        prefs->setMarkdownFontSize(c.size);
        EXPECT_EQ(page->decreaseButton()->isEnabled(), c.minus);
        EXPECT_EQ(page->increaseButton()->isEnabled(), c.plus);
    }
    prefs->setMarkdownFontSize(30);
    // Empties the sink before the click, so that only the step is compared.
    settingEvents();
    QTest::mouseClick(page->decreaseButton(), Qt::LeftButton);
    // One point down from 30, not a jump to the limit of 22.
    EXPECT_EQ(prefs->markdownFontSize(), 29);
    EXPECT_EQ(settingEvents(), QStringList { QStringLiteral("event setting_changed origin=settings setting_key=font_size setting_value=decrease") });
    prefs->setMarkdownFontSize(8);
    QTest::mouseClick(page->increaseButton(), Qt::LeftButton);
    // The same from below: 8 goes to 9, although 9 is still under 12.
    EXPECT_EQ(prefs->markdownFontSize(), 9);
}

TEST_F(GeneralSettingsTest, SupportButtonsLogBeforeTheyAct)
{
    QTest::mouseClick(page->feedbackButton(), Qt::LeftButton);
    EXPECT_EQ(outside, QStringList { QStringLiteral("feedback after 1") }) << "the event came first";
    // Clears what may have been logged after the feedback call, so the website click is compared
    // alone.
    analytics.takeEvents();
    outside.clear();
    QTest::mouseClick(page->websiteButton(), Qt::LeftButton);
    // The result is "requested" because the event is written before the address is opened and
    // cannot know how that ends.
    EXPECT_EQ(analytics.takeEvents(), QStringList { QStringLiteral("event file_action file_command=website result=requested surface=general") });
    EXPECT_EQ(outside, QStringList { QStringLiteral("open https://brevix.example/start") });
}

// The real login item: the autostart entry in the sandbox's configuration
// folder comes and goes with the switch and is a valid desktop entry.
TEST_F(GeneralSettingsTest, TheSwitchWritesAndRemovesARealAutostartEntry)
{
    // Uses the real service in place of the scripted one, so the clicks below create and delete a
    // file.
    AutostartLoginItemService service(QStringLiteral("/usr/bin/brevix"));
    LaunchAtLoginManager manager(service, [] { return false; });
    GeneralSettingsView::Services services;
    services.prefs = prefs.get();
    services.loginItem = &manager;
    services.analytics = analytics.service.get();
    services.updates = &updates;
    services.automaticChecks = [] { return false; };
    // The page gets a setter that does nothing, as this test never touches the automatic checks.
    services.setAutomaticChecks = [](bool) {};
    GeneralSettingsView real(std::move(services), false);
    const QString path = service.entry().entryPath();
    // An ASSERT, so that the test stops before a click could write into the user's own autostart
    // folder.
    ASSERT_TRUE(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))) << path.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    QTest::mouseClick(real.loginSwitch(), Qt::LeftButton);
    EXPECT_TRUE(real.loginSwitch()->isChecked());
    ASSERT_TRUE(QFile::exists(path));
    // The validator is optional: where it is not installed, the test checks only that the file
    // comes and goes.
    if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), { path });
        ASSERT_TRUE(validate.waitForFinished(30000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
    // The second click goes the other way: the switch is on, so the entry is removed.
    QTest::mouseClick(real.loginSwitch(), Qt::LeftButton);
    EXPECT_FALSE(real.loginSwitch()->isChecked());
    EXPECT_FALSE(QFile::exists(path));
    // The extra parentheses keep the macro from taking the comma between the two strings as the
    // end of an argument.
    EXPECT_EQ(settingEvents(),
        (QStringList { QStringLiteral("event setting_changed origin=settings result=success setting_key=login setting_value=on"),
            QStringLiteral("event setting_changed origin=settings result=success setting_key=login setting_value=off") }));
}

// The click is logged in every case, but openUrl must not be reached for a script, a local file or
// no address at all.
TEST_F(GeneralSettingsTest, AWebSiteAddressThatIsNoWebURLOpensNothingButIsLogged)
{
    for (const char *address : { "javascript:alert(1)", "file:///etc/passwd", "" }) {
        SCOPED_TRACE(address);
        GeneralSettingsView::Services services;
        services.prefs = prefs.get();
        services.loginItem = login.get();
        services.analytics = analytics.service.get();
        services.updates = &updates;
        services.automaticChecks = [] { return false; };
        services.setAutomaticChecks = [](bool) {};
        services.websiteAddress = QString::fromLatin1(address);
        // Records any address that gets through, so an empty list proves that the page stopped it
        // before the callback.
        services.openUrl = [this](const QUrl &url) { outside << url.toString(); };
        GeneralSettingsView other(std::move(services), false);
        // A second page was just built on the same sink; whatever that logged must not count as
        // the click's.
        analytics.takeEvents();
        QTest::mouseClick(other.websiteButton(), Qt::LeftButton);
        EXPECT_EQ(analytics.takeEvents(), QStringList { QStringLiteral("event file_action file_command=website result=requested surface=general") });
        EXPECT_TRUE(outside.isEmpty());
    }
}

} // namespace

namespace {

// The page in light and dark, regular and compact, and the update row in
// three phases, written for people to look at.
TEST_F(GeneralSettingsTest, Gallery)
{
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    // Sets the palette on the widget itself and leaves the shared appearance alone, so no later
    // test is affected. Events run before the picture is taken, so that the layout and the new
    // colours are in it.
    const auto save = [](QWidget &widget, const QString &name, bool dark) {
        widget.setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        widget.show();
        QCoreApplication::processEvents();
        const QString path = QStringLiteral(GALLERY_DIR "/settings-general-%1-%2.png").arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    };
    page->resize(476, 1300);
    page->show();
    QCoreApplication::processEvents();
    // Chosen while the page shows: the hint comes in under the language row.
    prefs->setAppLanguage(AppLanguageOption::de);
    for (const bool dark : { false, true }) {
        // Each phase is set just before its picture; the page follows through phaseChanged, as it
        // does in use.
        updates.set(AppUpdatePhase::available({ QStringLiteral("2.0") }, false));
        save(*page, QStringLiteral("regular-available"), dark);
        updates.set(AppUpdatePhase::checking());
        save(*page, QStringLiteral("regular-checking"), dark);
        updates.set(AppUpdatePhase::retryableFailure({ QStringLiteral("2.0") }, QStringLiteral("The download broke off.")));
        save(*page, QStringLiteral("regular-retry"), dark);
    }
    GeneralSettingsView::Services services;
    services.prefs = prefs.get();
    services.loginItem = login.get();
    services.analytics = analytics.service.get();
    services.updates = &updates;
    services.automaticChecks = [] { return true; };
    services.setAutomaticChecks = [](bool) {};
    services.currentVersion = QStringLiteral("0.1.0");
    // Built on the same preferences and updates as the page above, so the phase set last, the
    // retryable failure, is still the current one. The second argument selects the compact layout.
    GeneralSettingsView compact(std::move(services), true);
    compact.resize(428, 1250);
    for (const bool dark : { false, true })
        save(compact, QStringLiteral("compact"), dark);
}

} // namespace
