// The settings window's content over fakes: the sidebar, the default
// applications and space-bar pages, and what they ask of the models. The
// gallery at the end grabs each state in light and dark to PNG files under the
// build tree, for people to look at.
#include "app/chrome/appupdatephase.h"
#include "app/chrome/cadrokit.h"
#include "app/chrome/cadroswitch.h"
#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/settings/defaultappspane.h"
#include "app/settings/defaultappssettingsview.h"
#include "app/settings/settingspageheader.h"
#include "app/shell/settingsnavigationstate.h"
#include "platform/appearance/appearance.h"
#include "platform/xfconf/thunarviewsettings.h"
#include "tests/app/settings/settingstestsupport.h"
#include "tests/app/welcome/textcontrast.h"

#include <QAccessible>
#include <QDir>
#include <QScrollArea>
#include <QDirIterator>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

using Notice = DefaultAppAssociations::Notice;

// An update source that stays idle until set() is called; the update actions do nothing. The value
// is stored before the signal, so a slot that asks phase() already gets the new one.
class FixedUpdates : public AppUpdatePhaseSource
{
public:
    AppUpdatePhase phase() const override { return value; }
    void performUpdateAction(bool, AnalyticsSurface) override { }
    void dismissUpdateBanner(AnalyticsSurface) override { }
    void set(AppUpdatePhase phase)
    {
        value = std::move(phase);
        Q_EMIT phaseChanged();
    }
    AppUpdatePhase value = AppUpdatePhase::idle();
};

// Thunar's channel in memory; writes may be refused.
class MemoryXfconf : public platform::XfconfRunner
{
public:
    void run(const QStringList &arguments, std::function<void(const Result &)> done) override
    {
        const QString property = arguments.value(arguments.indexOf(QStringLiteral("--property")) + 1);
        const int set = arguments.indexOf(QStringLiteral("--set"));
        Result result;
        // A refused write reports failure and leaves the stored value as it was.
        if (set >= 0) {
            result.ok = !refuseWrites;
            if (result.ok)
                values[property] = arguments.value(set + 1);
        } else if (arguments.contains(QStringLiteral("--reset"))) {
            // A reset succeeds when there was something to remove; a second reset of the same
            // property fails.
            result.ok = values.erase(property) == 1;
        } else if (auto found = values.find(property); found != values.end()) {
            result = { true, found->second };
        }
        // The answer comes before run() returns, for writes, resets and reads alike, so no test
        // has to wait for a process.
        done(result);
    }
    std::map<QString, QString> values;
    bool refuseWrites = false;
};

class SettingsWindowTest : public ::testing::Test
{
protected:
    // Wires a real FinderSpaceInterceptor to fake surroundings. It keeps pointers to members of
    // this fixture, which are declared before it and so outlive it.
    SettingsWindowTest()
    {
        FinderSpaceInterceptor::Services services;
        services.platform = &platform;
        services.control = &panel;
        services.previewer = &previewer;
        services.scheduler = &models.scheduler;
        services.analytics = models.analytics.service.get();
        services.guide = &AccessibilityPermissionGuideController::shared();
        services.preference = [this] { return preference; };
        // Stores the value first and then tells the interceptor, which may ask for the preference
        // while it is being switched. Tests that set preference directly have to call setEnabled()
        // themselves.
        services.setPreference = [this](bool value) {
            preference = value;
            interceptor->setEnabled(value);
        };
        interceptor = std::make_unique<FinderSpaceInterceptor>(std::move(services));
        // The file manager's list view is there unless a test says otherwise.
        EXPECT_TRUE(platform.answerAccessCheck(true));
    }
    ~SettingsWindowTest() override
    {
        // The view goes first, while the models and the interceptor it points to still exist.
        view.reset();
        // The guide is shared by the whole process, so one left open would reach into the next
        // test.
        AccessibilityPermissionGuideController::shared().close();
    }

    // Builds the view from the fixture's present state and lets it come to rest. The former view
    // is destroyed, so references from an earlier make() are no longer valid.
    DefaultAppsSettingsView &make(std::optional<QString> version = QStringLiteral("0.1.0"), bool withThunar = true)
    {
        DefaultAppsSettingsView::Services services;
        services.navigation = &navigation;
        services.defaults = models.model.get();
        services.analytics = models.analytics.service.get();
        services.space.interceptor = interceptor.get();
        services.space.preference = [this] { return preference; };
        services.space.scheduler = &models.scheduler;
        // A null pointer stands for a system without Thunar's settings; the Thunar card then shows
        // its "missing" text.
        services.space.thunar = withThunar ? &thunar : nullptr;
        services.updates = &updates;
        services.shortVersion = std::move(version);
        view = std::make_unique<DefaultAppsSettingsView>(std::move(services));
        // Leaves a page area 528 wide, above the limits of the compact layout, so tests start with
        // the roomy one.
        view->resize(720, 500);
        settle();
        return *view;
    }

    // Runs queued calls and the model's worker jobs until nothing is left.
    void settle()
    {
        // Several rounds, because a finished job may post events and a delivered event may start a
        // job. The fixed number keeps the loop from running forever if the two keep feeding each
        // other.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            models.held.runAll();
        }
        // processEvents() does not carry out deleteLater(), so deferred deletes are sent by hand.
        // Without this, replaced widgets would still be found by findChild() and findChildren().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Takes the events logged so far and empties the log. A bare call therefore clears it just
    // before the step under test.
    QStringList events() { return models.analytics.takeEvents(); }

    Translations translations;
    AssociationsFixture models;
    FakeInterceptorPlatform platform;
    FakeQuickPanel panel;
    FakePreviewer previewer;
    // The one stored preference: the interceptor and the view both read it through their own
    // function, so they cannot disagree.
    bool preference = false;
    std::unique_ptr<FinderSpaceInterceptor> interceptor;
    SettingsNavigationState navigation;
    FixedUpdates updates;
    // Declared before thunar, whose initializer uses it. Tests keep this pointer to look at the
    // stored values and to refuse writes.
    std::shared_ptr<MemoryXfconf> xfconf = std::make_shared<MemoryXfconf>();
    platform::ThunarViewSettings thunar { xfconf };
    std::unique_ptr<DefaultAppsSettingsView> view;
};

TEST_F(SettingsWindowTest, SidebarRowsChangeThePageAndLogOnlyAChange)
{
    DefaultAppsSettingsView &content = make();
    // Drops what opening the view logged, so the checks below see the clicks alone.
    events();
    QTest::mouseClick(content.sidebarRow(SettingsTab::spaceGlim), Qt::LeftButton);
    EXPECT_TRUE(events().isEmpty()) << "the page already shown";
    QTest::mouseClick(content.sidebarRow(SettingsTab::defaultApps), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigation.tab(), SettingsTab::defaultApps);
    EXPECT_EQ(content.currentPage(), content.defaultAppsPane());
    EXPECT_EQ(events(), QStringList { QStringLiteral("event surface_viewed surface=defaults") });
    QTest::mouseClick(content.versionButton(), Qt::LeftButton);
    EXPECT_EQ(navigation.tab(), SettingsTab::general);
    // A second click while the general page is shown must keep it there and not switch back.
    QTest::mouseClick(content.versionButton(), Qt::LeftButton);
    EXPECT_EQ(navigation.tab(), SettingsTab::general);
    EXPECT_TRUE(events().isEmpty()) << "the version line logs nothing";
    EXPECT_TRUE(content.sidebarRow(SettingsTab::general)->isChecked());
    EXPECT_FALSE(content.sidebarRow(SettingsTab::defaultApps)->isChecked());
}

TEST_F(SettingsWindowTest, VersionLineNamesTheVersionWhenThereIsOne)
{
    EXPECT_EQ(make().versionButton()->text(), qtTrId("app.name") + QLatin1Char(' ') + qtTrId("settings.version_fmt").arg(QStringLiteral("0.1.0")));
    EXPECT_EQ(make(std::nullopt).versionButton()->text(), qtTrId("app.name"));
}

TEST_F(SettingsWindowTest, PageMarginsAndCompactFollowTheAreaSize)
{
    DefaultAppsSettingsView &content = make();
    // A hidden widget gets its resize events when it is shown, so the layout is checked on a
    // visible one.
    content.show();
    settle();
    EXPECT_FALSE(content.isCompact());
    EXPECT_EQ(content.pageMargins(), QMargins(26, 44, 26, 0));
    // The sidebar takes 192 of the width: 620 leaves 428, below 480, which gives the side margin
    // 20. The height of 440 is also below 480, which gives the compact layout and the top margin
    // 38.
    content.resize(620, 440);
    settle();
    EXPECT_TRUE(content.isCompact());
    EXPECT_EQ(content.pageMargins(), QMargins(20, 38, 20, 0)) << "the page area is 428 wide";
    ASSERT_NE(content.spacePage(), nullptr) << "the page is made again for the compact layout";
}

TEST_F(SettingsWindowTest, TheModelIsRefreshedWhileTheWindowIsVisible)
{
    DefaultAppsSettingsView &content = make();
    EXPECT_TRUE(models.model->handlers().isEmpty()) << "hidden: no refresh";
    navigation.setVisible(true);
    // Becoming visible starts a refresh at once, but the job is held, so it can be counted before
    // settle() runs it.
    EXPECT_EQ(models.held.pending(), 1u);
    settle();
    // No default application has been set on the desktop yet, so groups without one have an entry
    // too.
    EXPECT_EQ(models.model->handlers().size(), 14);
    // The count badge follows the model.
    auto *badge = content.findChild<QLabel *>(QStringLiteral("sidebar.defaultCount"));
    ASSERT_NE(badge, nullptr);
    // With no group opened by Brevix the badge is hidden and does not show a zero.
    EXPECT_TRUE(badge->isHidden());
    models.desktop.setGroupToBrevix(QStringLiteral("pdf"));
    models.desktop.setGroupToBrevix(QStringLiteral("fonts"));
    models.model->refresh();
    settle();
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), qtTrId("settings.default_apps.active_badge_fmt").arg(2));
    // Hiding the window does not block a refresh that is asked for directly; it still queues its
    // job.
    navigation.setVisible(false);
    models.model->refresh();
    EXPECT_EQ(models.held.pending(), 1u);
    settle();
}

TEST_F(SettingsWindowTest, TheSpacePageRefreshesTheInterceptorEverySecondWhileShown)
{
    make();
    // The counter already holds refreshes from the setup, so the test compares it with earlier
    // readings and not with fixed numbers.
    const int before = platform.trustRefreshes;
    navigation.setVisible(true);
    settle();
    const int shown = platform.trustRefreshes;
    EXPECT_GT(shown, before) << "at once";
    models.scheduler.advance(1000);
    EXPECT_GT(platform.trustRefreshes, shown);
    navigation.setTab(SettingsTab::defaultApps);
    EXPECT_FALSE(view->spacePage()->isPolling());
    // Work put off by leaving the page is run before the count is read. Otherwise it could come
    // during the advance below and look like a tick.
    models.scheduler.runDeferred();
    const int ticking = platform.trustRefreshes;
    // Three periods, in which a timer still running would have refreshed three times.
    models.scheduler.advance(3000);
    EXPECT_EQ(platform.trustRefreshes, ticking) << "another page";
    navigation.setTab(SettingsTab::spaceGlim);
    EXPECT_TRUE(view->spacePage()->isPolling());
    navigation.setVisible(false);
    EXPECT_FALSE(view->spacePage()->isPolling());
    models.scheduler.runDeferred();
    const int hidden = platform.trustRefreshes;
    models.scheduler.advance(3000);
    EXPECT_EQ(platform.trustRefreshes, hidden) << "hidden";
}

TEST_F(SettingsWindowTest, TheDefaultsPageFollowsTheModel)
{
    // Page, visibility and desktop are set before make(), so the view opens on the defaults page
    // and its first settle() loads these handlers.
    navigation.setTab(SettingsTab::defaultApps);
    navigation.setVisible(true);
    models.desktop.setGroupToBrevix(QStringLiteral("pdf"));
    // The name holds markup on purpose: in a rich text label it would turn bold, and the
    // application's name would be shown wrongly.
    models.desktop.setGroup(QStringLiteral("markdown"), QStringLiteral("editor.desktop"), QStringLiteral("<b>Editor</b>"));
    DefaultAppsSettingsView &content = make();
    DefaultAppsPane *pane = content.defaultAppsPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->header()->subtitleLabel()->text(), qtTrId("settings.default_apps.active_subtitle_fmt").arg(1));
    EXPECT_EQ(pane->rowButton(QStringLiteral("pdf")), nullptr) << "opens with Brevix: the pill, no button";
    CadroPillButton *markdown = pane->rowButton(QStringLiteral("markdown"));
    ASSERT_NE(markdown, nullptr);
    auto *current = markdown->parentWidget()->findChild<QLabel *>();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->textFormat(), Qt::PlainText) << "a handler's name is plain text";
    EXPECT_TRUE(pane->applyAllButton()->isEnabled());

    QTest::mouseClick(markdown, Qt::LeftButton);
    settle();
    // The group has a single content type, so one write is expected, and nothing for the other
    // groups.
    EXPECT_EQ(models.desktop.written, QStringList { QStringLiteral("text/markdown") });
    EXPECT_EQ(pane->noticeText(), qtTrId("settings.applied_success"));
    EXPECT_EQ(pane->rowButton(QStringLiteral("markdown")), nullptr);

    // While an apply runs every button is disabled and the notice says so.
    models.model->apply(std::nullopt, AnalyticsOrigin::settings);
    // processEvents() and not settle(): the job stays held, so the apply is still under way while
    // the buttons and the notice are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->applyAllButton()->isEnabled());
    EXPECT_FALSE(pane->rowButton(QStringLiteral("plain_text"))->isEnabled());
    EXPECT_EQ(pane->noticeText(), qtTrId("settings.applying"));
    settle();
    // The button stays disabled after the apply because nothing is left for it to do, not because
    // an apply still runs.
    EXPECT_FALSE(pane->applyAllButton()->isEnabled()) << "every recommended group opens with Brevix";
    EXPECT_EQ(pane->header()->subtitleLabel()->text(), qtTrId("settings.default_apps.active_subtitle_fmt").arg(10));

    // The notice goes after 3 s through the content's task.
    models.scheduler.advance(3000);
    EXPECT_TRUE(pane->noticeText().isEmpty());
}

TEST_F(SettingsWindowTest, ExtensionsLabelShowsWhatFitsAndMarksUnclaimedOnes)
{
    const ManagedFileTypeGroup source = AssociationsFixture::group(QStringLiteral("source"));
    ExtensionsLabel label(source);
    EXPECT_TRUE(label.hasUnclaimedMark()) << "ts is a video type on this system";
    EXPECT_TRUE(label.accessibleDescription().contains(QStringLiteral("ts")));
    EXPECT_EQ(label.accessibleName(), source.extensionsLabel);
    // The limits are asked from the label because text widths depend on the font.
    const std::vector<int> widths = label.candidateWidths();
    // A candidate fits at exactly its own width; one pixel less moves on to the next. At 5 nothing
    // fits and the last one is shown all the same.
    label.resize(widths[1], 15);
    EXPECT_EQ(label.shownCandidate(), 1u);
    label.resize(widths[1] - 1, 15);
    EXPECT_EQ(label.shownCandidate(), 2u);
    label.resize(5, 15);
    EXPECT_EQ(label.shownCandidate(), 3u);
    ExtensionsLabel pdf(AssociationsFixture::group(QStringLiteral("pdf")));
    EXPECT_FALSE(pdf.hasUnclaimedMark());
}

TEST_F(SettingsWindowTest, TheSwitchAsksForTrustFirstAndLogsAChange)
{
    platform.setTrusted(false);
    // The platform's new answer reaches the interceptor with this refresh. It comes before make(),
    // so the page opens in the permission state.
    interceptor->refreshPermissionAndTapState();
    DefaultAppsSettingsView &content = make();
    SpaceGlimSettingsView *page = content.spacePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->state().row, SpacePageState::Row::permission);
    EXPECT_FALSE(page->switchButton()->isChecked());
    events();
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    settle();
    // The click starts the request for trust and leaves the preference alone, so the switch goes
    // back to off and no setting change is logged.
    EXPECT_FALSE(preference) << "the interceptor turns it on when trust arrives";
    EXPECT_FALSE(page->switchButton()->isChecked());
    // Kept in a variable because events() empties the log and two checks need the same lines.
    QStringList logged = events();
    EXPECT_EQ(logged.filter(QStringLiteral("accessibility_auth_started")).size(), 1) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged.filter(QStringLiteral("setting_changed")).isEmpty());
    // A request still open would turn the preference on by itself once trust arrives, and the
    // click below would then turn it off again.
    interceptor->cancelAuthorizationRequest();

    platform.setTrusted(true);
    // Trust alone leaves the page checking; the switch needs the access check's yes as well.
    ASSERT_TRUE(platform.answerAccessCheck(true));
    interceptor->refreshPermissionAndTapState();
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(preference);
    EXPECT_EQ(page->state().statusKey, QStringLiteral("settings.space_intercept.active"));
    // Clears the events of switching on, so the last check sees the change to "off" alone.
    events();
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(preference);
    EXPECT_EQ(events().filter(QStringLiteral("setting_changed")),
        QStringList { QStringLiteral("event setting_changed origin=settings setting_key=space setting_value=off") });
}

// The bus answering is not enough: the page and the sidebar's dot read
// "checking" until the access check answered, "needs setup" after a no,
// and the switch turns the grab on only after a yes.
TEST_F(SettingsWindowTest, TheSpacePageReadsAllowedOnlyAfterTheAccessCheck)
{
    platform.setTrusted(true);
    // Trust set anew starts a new check, and the yes given in the fixture's constructor no longer
    // counts.
    interceptor->refreshPermissionAndTapState();
    DefaultAppsSettingsView &content = make();
    SpaceGlimSettingsView *page = content.spacePage();
    ASSERT_NE(page, nullptr);
    // The dot is recognised by its accessible name, so this also checks that assistive technology
    // gets the same state as the page.
    auto dotSays = [&content](const char *key) {
        for (const QWidget *child : content.sidebarRow(SettingsTab::spaceGlim)->findChildren<QWidget *>())
            if (child->accessibleName() == qtTrId(key))
                return true;
        return false;
    };
    EXPECT_EQ(page->state().statusKey, QStringLiteral("settings.space_intercept.checking"));
    EXPECT_EQ(page->state().row, SpacePageState::Row::none);
    EXPECT_TRUE(dotSays("settings.space_intercept.checking"));

    ASSERT_TRUE(platform.answerAccessCheck(false));
    settle();
    EXPECT_EQ(page->state().statusKey, QStringLiteral("settings.space_intercept.needs_permission"));
    EXPECT_EQ(page->state().row, SpacePageState::Row::permission);
    EXPECT_TRUE(dotSays("settings.space_intercept.needs_permission"));

    // After a no, a fresh check has to be started before a yes can be given.
    platform.setTrusted(true);
    ASSERT_TRUE(platform.answerAccessCheck(true));
    settle();
    // Access is allowed now, but the preference is still false, so the page reads off and not
    // active.
    EXPECT_EQ(page->state().statusKey, QStringLiteral("settings.space_intercept.off"));
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(preference);
    // Looks past the preference: the grab itself must have been started.
    EXPECT_TRUE(platform.running);
    EXPECT_EQ(page->state().statusKey, QStringLiteral("settings.space_intercept.active"));
    EXPECT_TRUE(dotSays("settings.space_intercept.active"));
}

TEST_F(SettingsWindowTest, ThunarCardSetsUpThunarOrSaysWhyNot)
{
    {
        DefaultAppsSettingsView &content = make();
        SpaceGlimSettingsView *page = content.spacePage();
        EXPECT_FALSE(page->thunarButton()->isHidden());
        EXPECT_TRUE(page->thunarPill()->isHidden());
        QTest::mouseClick(page->thunarButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(xfconf->values[platform::ThunarViewSettings::defaultViewProperty], platform::ThunarViewSettings::listView);
        EXPECT_FALSE(page->thunarPill()->isHidden());
        EXPECT_TRUE(page->thunarButton()->isHidden());
    }
    {
        // The first block has set Thunar up. Without clearing this, the new view would hide the
        // button the test has to click.
        xfconf->values.clear();
        xfconf->refuseWrites = true;
        DefaultAppsSettingsView &content = make();
        QTest::mouseClick(content.spacePage()->thunarButton(), Qt::LeftButton);
        settle();
        // A refused write must lead to a text on the card; the button alone would leave the user
        // without an answer.
        EXPECT_EQ(content.spacePage()->thunarStatus()->text(), qtTrId("permission.guide.check.thunar_failed"));
    }
    {
        DefaultAppsSettingsView &content = make(QStringLiteral("0.1.0"), false);
        EXPECT_EQ(content.spacePage()->thunarStatus()->text(), qtTrId("settings.thunar.missing"));
        EXPECT_TRUE(content.spacePage()->thunarButton()->isHidden());
    }
}

// Each page state in light and dark, written for people to look at.
// The appearance switched both ways while a page is open: every text on it
// stays readable on what is behind it.
TEST_F(SettingsWindowTest, TextFollowsTheAppearanceSwitchedWhileOpen)
{
    using Mode = platform::Appearance::Mode;
    models.desktop.setGroupToBrevix(QStringLiteral("pdf"));
    const auto name = [](Mode mode) { return mode == Mode::dark ? QStringLiteral("dark") : QStringLiteral("light"); };
    // The general page is made by its own services: generalsettings_test.
    for (const SettingsTab tab : { SettingsTab::spaceGlim, SettingsTab::defaultApps }) {
        for (const auto &[from, to] : { std::pair { Mode::light, Mode::dark }, std::pair { Mode::dark, Mode::light } }) {
            SCOPED_TRACE(int(tab));
            // Set before make(), so the view is built in the first appearance and has to follow
            // the switch while open. A view built afterwards would have the right colours anyway.
            platform::Appearance::shared().setMode(from);
            DefaultAppsSettingsView &content = make();
            navigation.setVisible(true);
            content.show();
            QTest::mouseClick(content.sidebarRow(tab), Qt::LeftButton);
            settle();
            // Pictures to look at, when asked for.
            const QString folder = qEnvironmentVariable("BREVIX_GRAB_DIR");
            const auto grab = [&](const QString &what) {
                if (!folder.isEmpty())
                    content.grab().save(QStringLiteral("%1/settings-%2-%3.png").arg(folder, toRaw(tab), what));
            };
            grab(QStringLiteral("%1-opened").arg(name(from)));
            // Switched while open, then back.
            for (const Mode mode : { to, from }) {
                SCOPED_TRACE(mode == to ? "switched" : "switched back");
                platform::Appearance::shared().setMode(mode);
                settle();
                grab(mode == to ? QStringLiteral("%1-switched-from-%2").arg(name(to), name(from)) : QStringLiteral("%1-switched-back").arg(name(from)));
                // Counts the labels really checked, so a page without visible text cannot pass.
                int seen = 0;
                for (const QLabel *label : content.findChildren<QLabel *>()) {
                    // The contrast is read from pixels, so a label that is hidden, partly covered
                    // or empty has nothing to measure.
                    if (!isFullyShown(label) || label->text().isEmpty())
                        continue;
                    ++seen;
                    SCOPED_TRACE(label->text().toStdString());
                    const TextOnBackground text = readText(onScreen(label));
                    EXPECT_GE(text.contrast, 3.0);
                    // Contrast alone is not enough: a label that kept the old text and background
                    // together would still be readable. In dark the text must be lighter than its
                    // background, in light darker.
                    EXPECT_EQ(text.lighter, mode == Mode::dark);
                }
                EXPECT_GT(seen, 0);
            }
        }
    }
    // The appearance is shared by the whole process, so it is put back for the tests that follow.
    platform::Appearance::shared().setMode(Mode::system);
}

// A row's Set as Default moves the row to another section: the row stays in
// view and keeps the focus, which does not fall back to the sidebar.
TEST_F(SettingsWindowTest, SetAsDefaultKeepsTheRowInViewAndFocused)
{
    navigation.setTab(SettingsTab::defaultApps);
    navigation.setVisible(true);
    DefaultAppsSettingsView &content = make();
    content.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&content));
    settle();
    DefaultAppsPane *pane = content.defaultAppsPane();
    ASSERT_NE(pane, nullptr);
    CadroPillButton *audio = pane->rowButton(QStringLiteral("audio"));
    ASSERT_NE(audio, nullptr);
    auto *scroll = pane->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    // The row is brought into view before the click; otherwise the check at the end could fail for
    // a row that was never visible.
    scroll->ensureWidgetVisible(audio);
    settle();
    // The focus is set explicitly, because a mouse click gives it only to widgets whose focus
    // policy accepts clicks.
    audio->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(audio, Qt::LeftButton);
    settle();
    ASSERT_TRUE(models.model->recommendedIDs().contains(QStringLiteral("audio"))) << "the group moved to the recommended section";
    // Looked up again by name, because the row's button may be gone after the move; audio is not
    // used past the click.
    auto *row = pane->findChild<QWidget *>(QStringLiteral("row.audio"));
    ASSERT_NE(row, nullptr);
    QWidget *focus = QApplication::focusWidget();
    // The row itself or something inside it may hold the focus, since the button that had it is no
    // longer offered there.
    EXPECT_TRUE(focus == row || row->isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "no focus");
    EXPECT_FALSE(content.sidebarRow(SettingsTab::defaultApps)->hasFocus());
    // The row's rectangle is moved into the viewport's coordinates, and contains() asks for the
    // whole row, so a partly visible one fails.
    const QRect shown(row->mapTo(scroll->viewport(), QPoint()), row->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
}

// Tooltips are rich text; what assistive technology reads is plain.
TEST_F(SettingsWindowTest, AccessibleDescriptionsCarryNoMarkup)
{
    // The application's name is known here, so the plain description can be compared as a whole
    // below.
    models.desktop.setGroup(QStringLiteral("video"), QStringLiteral("mpv.desktop"), QStringLiteral("mpv Media Player"));
    DefaultAppsSettingsView &content = make();
    navigation.setVisible(true);
    content.show();
    QTest::mouseClick(content.sidebarRow(SettingsTab::defaultApps), Qt::LeftButton);
    settle();
    int described = 0;
    for (QWidget *widget : content.findChildren<QWidget *>()) {
        if (widget->toolTip().isEmpty())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        const QString description = accessible->text(QAccessible::Description);
        SCOPED_TRACE(description.toStdString());
        EXPECT_FALSE(description.contains(QLatin1Char('<')));
        // The comparison adds 1 for a match. Without the count, the test would pass even if no
        // widget had a tooltip.
        described += description == u"mpv Media Player";
    }
    EXPECT_GT(described, 0);
}

// The parameter is true for dark and false for light, so both appearances run through the same
// steps.
class SettingsGallery : public SettingsWindowTest, public ::testing::WithParamInterface<bool>
{
protected:
    void save(const QString &name)
    {
        // The palette is set on this view alone, which leaves the shared appearance unchanged for
        // other tests. A view must have been built with make() before.
        view->setPalette(GetParam() ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        view->show();
        settle();
        const QString path = QStringLiteral(GALLERY_DIR "/settings-%1-%2.png").arg(name, GetParam() ? QStringLiteral("dark") : QStringLiteral("light"));
        // Creates the folder before the first picture, since saving a picture does not.
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        EXPECT_TRUE(view->grab().save(path)) << path.toStdString();
    }
};

TEST_P(SettingsGallery, DefaultsPage)
{
    navigation.setTab(SettingsTab::defaultApps);
    navigation.setVisible(true);
    models.desktop.setGroupToBrevix(QStringLiteral("pdf"));
    models.desktop.setGroup(QStringLiteral("markdown"), QStringLiteral("org.xfce.mousepad.desktop"), QStringLiteral("Mousepad"));
    models.desktop.setGroup(QStringLiteral("video"), QStringLiteral("vlc.desktop"), QStringLiteral("VLC media player"));
    make();
    save(QStringLiteral("defaults-idle"));
    models.model->apply(std::nullopt, AnalyticsOrigin::settings);
    // save() cannot be used here: its settle() would run the held job and finish the apply before
    // the picture is taken.
    QCoreApplication::processEvents();
    view->setPalette(GetParam() ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
    view->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        view->grab().save(QStringLiteral(GALLERY_DIR "/settings-defaults-applying-%1.png").arg(GetParam() ? QStringLiteral("dark") : QStringLiteral("light"))));
    // The held job has not written anything yet, so the refusal still takes effect: settle() runs
    // the job, text/plain throws and the notice turns to failed.
    models.desktop.refused.insert(QStringLiteral("text/plain"));
    settle();
    save(QStringLiteral("defaults-failed"));
}

TEST_P(SettingsGallery, SpacePage)
{
    platform.setTrusted(false);
    interceptor->refreshPermissionAndTapState();
    make();
    save(QStringLiteral("space-permission"));
    platform.setTrusted(true);
    // The access check is left unanswered for this picture, which is what keeps the page checking.
    interceptor->refreshPermissionAndTapState();
    settle();
    save(QStringLiteral("space-checking"));
    ASSERT_TRUE(platform.answerAccessCheck(true));
    // Set directly and not through the switch, so the interceptor has to be told in the next line.
    preference = true;
    interceptor->setEnabled(true);
    settle();
    save(QStringLiteral("space-active"));
    // The grab stops and cannot start again while the preference stays on. Allowed with the
    // preference but without a grab is the state that offers the restart row.
    platform.grabWorks = false;
    platform.running = false;
    interceptor->stop();
    settle();
    save(QStringLiteral("space-restart"));
}

// The last argument turns the parameter into the end of the test's name, "dark" or "light", so a
// failure shows its appearance without a lookup.
INSTANTIATE_TEST_SUITE_P(Appearances, SettingsGallery, ::testing::Values(false, true), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
