// The onboarding view's page change on screen: the old and the new page's
// pictures over the page area while it runs, none under reduce motion, and
// reduce motion turned on mid-change landing it at once.
#include "app/chrome/reducemotion.h"
#include "app/onboarding/onboardingmotion.h"
#include "app/onboarding/onboardingview.h"
#include "app/onboarding/onboardingwelcome.h"
#include "app/shell/onboardingwindowcontroller.h"
#include "app/welcome/welcomeherostage.h"
#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/chrome/cadrokit.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "platform/appearance/appearance.h"
#include "tests/app/settings/settingstestsupport.h"
#include "tests/app/welcome/textcontrast.h"

#include "core/base/localization.h"

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class OnboardingViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static test::FakeInterceptorPlatform desktop;
        FinderSpaceInterceptor::useSharedPlatform(&desktop);
        ReduceMotion::shared().setAnimationsEnabled(true);
        window.resize(780, 540);
        view = new OnboardingView(AnalyticsOrigin::onboarding, {}, &window);
        view->resize(780, 540);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { ReduceMotion::shared().setAnimationsEnabled(true); }

    QWidget *transition() const { return view->findChild<QWidget *>(QStringLiteral("onboardingPageTransition")); }

    QWidget window;
    OnboardingView *view = nullptr;
};

TEST_F(OnboardingViewTest, APageChangeDrawsBothPagesUntilItSettles)
{
    ASSERT_NE(transition(), nullptr);
    EXPECT_TRUE(transition()->isHidden());
    view->flow().go(OnboardingStep::space);
    EXPECT_FALSE(transition()->isHidden()) << "the new page came in without its slide";
    view->settleMotion();
    EXPECT_TRUE(transition()->isHidden());
}

TEST_F(OnboardingViewTest, UnderReduceMotionPagesSwapAtOnce)
{
    ReduceMotion::shared().setAnimationsEnabled(false);
    ASSERT_TRUE(view->motion().reduceMotion());
    view->flow().go(OnboardingStep::defaults);
    EXPECT_TRUE(transition()->isHidden());
    EXPECT_EQ(view->motion().dotEmphasis(2, 0), 1);
    EXPECT_EQ(view->motion().dotEmphasis(0, 0), 0);
}

TEST_F(OnboardingViewTest, ReduceMotionTurnedOnMidChangeEndsItAtOnce)
{
    view->flow().go(OnboardingStep::space);
    ASSERT_FALSE(transition()->isHidden());
    ReduceMotion::shared().setAnimationsEnabled(false);
    EXPECT_TRUE(transition()->isHidden());
    // Back again: at once too.
    view->flow().go(OnboardingStep::welcome);
    EXPECT_TRUE(transition()->isHidden());
    EXPECT_EQ(view->motion().dotEmphasis(0, 0), 1);
}

// The defaults page over a scripted desktop: the failed apply's message under
// the chips until its time is up, and the applied pill once every recommended
// group opens with Brevix.
TEST(OnboardingDefaultsPage, ShowsAFailedApplyAndTheAppliedState)
{
    static test::FakeInterceptorPlatform desktop;
    FinderSpaceInterceptor::useSharedPlatform(&desktop);
    test::AssociationsFixture models;
    models.desktop.refused.insert(QStringLiteral("application/pdf"));
    QWidget window;
    window.resize(780, 540);
    auto *view = new OnboardingView(AnalyticsOrigin::onboarding, {}, &window, models.model.get());
    view->resize(780, 540);
    view->flow().go(OnboardingStep::defaults);
    view->settleMotion();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    models.held.runAll();
    EXPECT_TRUE(view->applyButton()->isVisible());
    EXPECT_FALSE(view->appliedPill()->isVisible());
    EXPECT_FALSE(view->defaultsFailure()->isVisible());

    QTest::mouseClick(view->applyButton(), Qt::LeftButton);
    EXPECT_FALSE(view->applyButton()->isEnabled()) << "applying";
    models.held.runAll();
    ASSERT_TRUE(view->defaultsFailure()->isVisible());
    EXPECT_TRUE(view->defaultsFailure()->text().contains(QStringLiteral("Can't create user MIME configuration folder /x: Not a directory")))
        << view->defaultsFailure()->text().toStdString();
    EXPECT_TRUE(view->applyButton()->isVisible());
    EXPECT_TRUE(view->applyButton()->isEnabled()) << "the user can try again";
    models.scheduler.advance(5999);
    EXPECT_TRUE(view->defaultsFailure()->isVisible());
    models.scheduler.advance(1);
    EXPECT_FALSE(view->defaultsFailure()->isVisible());

    models.desktop.refused.clear();
    QTest::mouseClick(view->applyButton(), Qt::LeftButton);
    models.held.runAll();
    EXPECT_TRUE(view->appliedPill()->isVisible());
    EXPECT_EQ(view->appliedPill()->title(), qtTrId("onboarding.defaults.applied"));
    EXPECT_FALSE(view->applyButton()->isVisible());
    EXPECT_FALSE(view->defaultsFailure()->isVisible());
}

// The welcome page: the stage above the title and the subtitle, the subtitle
// on one line, and the pointer leaning the stage from the page's centre to
// ±2.5 degrees at its edges, upright again when it leaves or under reduce motion.
TEST_F(OnboardingViewTest, TheWelcomePageHoldsTheStageTitleAndSubtitleAndLeansTowardsThePointer)
{
    OnboardingWelcome *page = view->welcomePage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(view->flow().step(), OnboardingStep::welcome);
    EXPECT_TRUE(page->stage()->isVisible());
    EXPECT_TRUE(page->title()->isVisible());
    EXPECT_EQ(page->title()->text(), qtTrId("onboarding.welcome.title"));
    EXPECT_TRUE(page->subtitle()->isVisible());
    EXPECT_LT(page->stage()->geometry().bottom(), page->title()->geometry().top());
    EXPECT_LT(page->title()->geometry().bottom(), page->subtitle()->geometry().top());
    EXPECT_LE(page->subtitle()->sizeHint().height(), 2 * QFontMetrics(page->subtitle()->font()).height() - 1) << "one line";

    const QSize size = page->size();
    const struct
    {
        QPoint at;
        QSizeF tilt;
    } rows[] = {
        { { size.width() / 2, size.height() / 2 }, { 0, 0 } },
        { { size.width() - 1, 0 }, { 2.5, 2.5 } },
        { { 0, size.height() - 1 }, { -2.5, -2.5 } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.at.x());
        QTest::mouseMove(page, row.at);
        QCoreApplication::processEvents();
        EXPECT_NEAR(page->tilt().width(), row.tilt.width(), 0.05);
        EXPECT_NEAR(page->tilt().height(), row.tilt.height(), 0.05);
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(page, &leave);
    EXPECT_EQ(page->tilt(), QSizeF(0, 0));

    ReduceMotion::shared().setAnimationsEnabled(false);
    QTest::mouseMove(page, QPoint(size.width() - 1, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->tilt(), QSizeF(0, 0));
}

// The defaults page's cards take the height of what they hold: every chip and
// tag is whole, at the window's size and at a narrow one.
TEST(OnboardingDefaultsPage, CardsShowEveryChipWhole)
{
    static test::FakeInterceptorPlatform desktop;
    FinderSpaceInterceptor::useSharedPlatform(&desktop);
    test::AssociationsFixture models;
    for (const QSize size : { QSize(780, 540), QSize(560, 620) }) {
        SCOPED_TRACE(size.width());
        QWidget window;
        window.resize(size);
        auto *view = new OnboardingView(AnalyticsOrigin::onboarding, {}, &window, models.model.get());
        view->resize(size);
        view->flow().go(OnboardingStep::defaults);
        view->settleMotion();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        models.held.runAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        int chips = 0;
        for (const QLabel *label : view->findChildren<QLabel *>()) {
            if (!label->isVisible() || !label->text().startsWith(QLatin1String("filetype.")))
                continue;
            ++chips;
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_TRUE(test::isFullyShown(label));
        }
        EXPECT_GE(chips, 6);
    }
}

// The appearance switched both ways while each page is open, and back
// again: every text on it stays readable on what is behind it.
TEST(OnboardingPages, TextFollowsTheAppearanceSwitchedWhileOpen)
{
    installTranslations(*qApp);
    static test::FakeInterceptorPlatform desktop;
    FinderSpaceInterceptor::useSharedPlatform(&desktop);
    ReduceMotion::shared().setAnimationsEnabled(false);
    test::AssociationsFixture models;
    models.desktop.setGroupToBrevix(QStringLiteral("pdf"));
    using Mode = platform::Appearance::Mode;
    const auto name = [](Mode mode) { return mode == Mode::dark ? QStringLiteral("dark") : QStringLiteral("light"); };
    for (const OnboardingStep step : { OnboardingStep::welcome, OnboardingStep::space, OnboardingStep::defaults }) {
        for (const auto &[from, to] : { std::pair { Mode::light, Mode::dark }, std::pair { Mode::dark, Mode::light } }) {
            SCOPED_TRACE(int(step));
            platform::Appearance::shared().setMode(from);
            QWidget window;
            window.resize(780, 540);
            auto *view = new OnboardingView(AnalyticsOrigin::onboarding, {}, &window, models.model.get());
            view->resize(780, 540);
            view->flow().go(step);
            view->settleMotion();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            models.held.runAll();
            // Pictures to look at, when asked for.
            const QString folder = qEnvironmentVariable("BREVIX_GRAB_DIR");
            const auto grab = [&](const QString &what) {
                if (!folder.isEmpty())
                    window.grab().save(QStringLiteral("%1/onboarding-%2-%3.png").arg(folder, toRaw(step), what));
            };
            QCoreApplication::processEvents();
            grab(QStringLiteral("%1-opened").arg(name(from)));
            for (const Mode mode : { to, from }) {
                SCOPED_TRACE(mode == to ? "switched" : "switched back");
                platform::Appearance::shared().setMode(mode);
                QCoreApplication::processEvents();
                grab(mode == to ? QStringLiteral("%1-switched-from-%2").arg(name(to), name(from)) : QStringLiteral("%1-switched-back").arg(name(from)));
                int seen = 0;
                QSet<QString> places;
                for (const QLabel *label : view->findChildren<QLabel *>()) {
                    if (!label->isVisible() || label->text().isEmpty())
                        continue;
                    ++seen;
                    SCOPED_TRACE(label->text().toStdString());
                    // A label rebuilt for the new colours is not drawn over the one it replaced.
                    const QRect place(label->mapTo(view, QPoint(0, 0)), label->size());
                    const QString key = QStringLiteral("%1 %2,%3 %4x%5").arg(label->text()).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
                    EXPECT_FALSE(places.contains(key)) << "shown twice in one place";
                    places.insert(key);
                    const test::TextOnBackground text = test::readText(test::onScreen(label));
                    EXPECT_GE(text.contrast, 3.0);
                    EXPECT_EQ(text.lighter, mode == Mode::dark);
                }
                EXPECT_GT(seen, 0);
            }
        }
    }
    platform::Appearance::shared().setMode(Mode::system);
    ReduceMotion::shared().setAnimationsEnabled(true);
}

// The space page's permission card over a scripted check: no "allowed" while
// the check of the file manager on the accessibility bus has not answered or
// answered no, even with the bus there; "allowed" once it answered yes.
TEST(OnboardingSpacePage, ThePermissionCardReadsAllowedOnlyAfterTheCheckSaidYes)
{
    static test::FakeInterceptorPlatform fake;
    FinderSpaceInterceptor::useSharedPlatform(&fake);
    auto &desktop = static_cast<test::FakeInterceptorPlatform &>(FinderSpaceInterceptor::shared().platform());
    test::AssociationsFixture models;
    QWidget window;
    window.resize(780, 540);
    auto *view = new OnboardingView(AnalyticsOrigin::onboarding, {}, &window, models.model.get());
    view->resize(780, 540);
    view->flow().go(OnboardingStep::space);
    view->settleMotion();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString allowed = qtTrId("onboarding.space.enable_detail");
    // The bus is on: what is missing is Thunar, and the card says so rather than asking for Accessibility.
    const QString refused = qtTrId("settings.space_intercept.finding.not_found");
    const QString checking = qtTrId("onboarding.space.checking");

    struct Step
    {
        const char *what;
        std::optional<bool> answer; // none: the bus comes (again), the check is asked anew
        QString detail;
        bool button;
    };
    const Step steps[] = {
        { "the bus answers, the check has not", std::nullopt, checking, false },
        { "the check says no", false, refused, true },
        { "asked again", std::nullopt, checking, false },
        { "the check says yes", true, allowed, true },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.answer) {
            desktop.setTrusted(true);
        } else {
            ASSERT_FALSE(desktop.accessChecks.empty()) << "nothing was asked";
            while (desktop.answerAccessCheck(*step.answer)) {
            }
        }
        EXPECT_EQ(view->permissionDetail()->text().toStdString(), step.detail.toStdString());
        EXPECT_EQ(view->permissionButton()->isVisible(), step.button);
        EXPECT_FALSE(view->permissionPill()->isVisible());
        if (step.button) {
            EXPECT_EQ(view->permissionButton()->text(), qtTrId(*step.answer ? "welcome.setup.enable" : "settings.space_intercept.finding.open_thunar"));
        }
    }
}

} // namespace
} // namespace tolvane
