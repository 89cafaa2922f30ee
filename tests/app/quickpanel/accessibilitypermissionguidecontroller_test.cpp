/*
 * Runs the permission guide on a hand-driven scheduler, with its services replaced by lambdas over
 * fixture fields, so a test changes a field, advances time and looks at the panel or card. The
 * controller tests cover where the guide goes, when it closes, how often it probes and how its
 * checklist refreshes. A second, parameterised suite renders GuideCard by itself under light and
 * dark palettes and checks pixels and label heights. Time in the controller tests moves only
 * through scheduler.advance(), so the tick counts in them are exact.
 */
#include "app/quickpanel/accessibilitypermissionguidecontroller.h"

#include "tests/app/quickpanel/quickpaneltestdoubles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>

#include <QTranslator>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Holds the guide and the state its services report. The lambdas capture this and read the fields
// when called, so a change made in the middle of a test is seen at the guide's next look.
class GuideControllerTest : public ::testing::Test
{
protected:
    GuideControllerTest()
    {
        AccessibilityPermissionGuideController::Services services;
        services.scheduler = &scheduler;
        services.accessibilityGranted = [this] { return granted; };
        // Counts each call before answering, which lets a test measure the probing rate. The
        // answer stays denied while readable is false.
        services.probe = [this](const QUrl &) {
            ++probes;
            return readable ? ReadAccessProbe::readable() : ReadAccessProbe::denied(std::nullopt);
        };
        services.settingsWindows = [this] { return windows; };
        // One 1440 x 900 screen whose usable area starts at y = 25 and is 875 high. The fallback
        // position in the tests is derived from these numbers.
        services.screens = [] { return std::vector<GuideScreen> { { QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875) } }; };
        services.accessibilityArrived = [this] { ++arrivals; };
        services.cancelAuthorization = [this] { ++cancels; };
        // Builds the list anew on every call, so changed thunarSet and thunarFailed values reach
        // the card when refreshChecklist() asks again.
        services.checklist = [this] {
            GuideChecklistItem thunar { QStringLiteral("permission.guide.check.thunar"), thunarSet, QStringLiteral("permission.guide.check.thunar_action"),
                [this] { ++thunarClicks; }, {} };
            if (thunarFailed)
                thunar.errorKey = QStringLiteral("permission.guide.check.thunar_failed");
            // One line is done and two are not while thunarSet is false, which gives the two
            // action buttons the checklist test counts. The Thunar line comes last, and that test
            // relies on it.
            return std::vector<GuideChecklistItem> { { QStringLiteral("permission.guide.check.x11"), true, {}, {} },
                { QStringLiteral("permission.guide.check.bus"), false, QStringLiteral("permission.guide.check.bus_action"), [] { } }, thunar };
        };
        guide = std::make_unique<AccessibilityPermissionGuideController>(std::move(services));
    }

    // Declared before guide and therefore destroyed after it, since the guide is given its
    // address.
    ManualPanelScheduler scheduler;
    std::unique_ptr<AccessibilityPermissionGuideController> guide;
    // Frames of the settings application's windows in screen coordinates; empty means that none is
    // open.
    std::vector<QRect> windows;
    bool granted = false;
    bool readable = false;
    int probes = 0;
    int arrivals = 0;
    int cancels = 0;
    bool thunarSet = false;
    bool thunarFailed = false;
    int thunarClicks = 0;
};

TEST_F(GuideControllerTest, WithoutASettingsWindowTheGuideShowsAtTheFallbackPlaceAndStays)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    ASSERT_TRUE(guide->isOpen());
    EXPECT_FALSE(guide->panel()->isVisible()) << "waits for a window first";
    EXPECT_EQ(guide->panel()->size(), QSize(276, 364));
    // One tick beyond the wait, so that a tick falls after the wait has run out.
    scheduler.advance(GuideTracker::fallbackWaitMs + GuideTracker::tickMs);
    ASSERT_TRUE(guide->panel()->isVisible());
    // x is 1440 - 276 - 40 = 1124, a 40 pixel margin on the right. y is 25 + 437 - 182 = 280: the
    // middle of the usable area, with 875 / 2 rounded down, less half the panel's height of 364.
    EXPECT_EQ(guide->panel()->pos(), QPoint(1440 - 276 - 40, 25 + 875 / 2 - 182));
    scheduler.advance(5000);
    EXPECT_TRUE(guide->isOpen()) << "no window to lose: the fallback guide stays";
    EXPECT_TRUE(guide->panel()->isVisible());
}

// The settings application's window shows only after the fallback place was
// taken, next to a small dialog of the same application: the guide goes
// beside the large window and follows it.
TEST_F(GuideControllerTest, ASettingsWindowThatShowsLateTakesTheGuideBesideIt)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    scheduler.advance(GuideTracker::fallbackWaitMs + GuideTracker::tickMs);
    ASSERT_TRUE(guide->panel()->isVisible());
    ASSERT_EQ(guide->panel()->pos(), QPoint(1440 - 276 - 40, 25 + 875 / 2 - 182));
    // The small dialog comes first in the list, so taking the first window instead of the largest
    // would fail here.
    windows = { QRect(900, 500, 300, 200), QRect(200, 100, 600, 500) };
    scheduler.advance(GuideTracker::tickMs);
    // The large window's right edge is 200 + 600 = 800, and the guide stands 12 pixels beyond it
    // at 812. Its top is 28 below the window's top of 100.
    EXPECT_EQ(guide->panel()->pos(), QPoint(812, 128));
    windows = { QRect(240, 100, 600, 500) };
    scheduler.advance(GuideTracker::tickMs);
    // The window moved 40 to the right, and the guide moves by the same amount, from 812 to 852.
    EXPECT_EQ(guide->panel()->pos(), QPoint(852, 128));
}

TEST_F(GuideControllerTest, AccessArrivingShowsTheGrantedCardThenCloses)
{
    windows = { QRect(200, 100, 600, 500) };
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    ASSERT_TRUE(guide->panel()->isVisible()) << "a settings window is there: shown at once";
    EXPECT_EQ(guide->panel()->pos(), QPoint(812, 128));
    granted = true;
    // The grant is noticed on a tick, and the closing delay runs from there. The two later
    // advances add up to exactly grantedCloseMs, with the guide still open one tick before the
    // end.
    scheduler.advance(GuideTracker::tickMs);
    ASSERT_TRUE(guide->card());
    EXPECT_TRUE(guide->card()->content().isAuthorized);
    EXPECT_EQ(arrivals, 1) << "the interceptor starts without waiting";
    scheduler.advance(GuideTracker::grantedCloseMs - GuideTracker::tickMs);
    EXPECT_TRUE(guide->isOpen());
    scheduler.advance(GuideTracker::tickMs);
    EXPECT_FALSE(guide->isOpen());
}

// The first guide's grant has already scheduled a close. Showing another guide must make that
// pending close harmless, or it would shut the new one.
TEST_F(GuideControllerTest, ANewGuideWithinTheGrantedMomentStaysOpen)
{
    windows = { QRect(200, 100, 600, 500) };
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    granted = true;
    scheduler.advance(GuideTracker::tickMs);
    // Taken back so that the state matches a guide which is still waiting; readable is false too,
    // so no access gets reported for the folder.
    granted = false;
    guide->show(AccessibilityPermissionGuideController::FilesAndFolders { QUrl::fromLocalFile(QStringLiteral("/x/y")), QStringLiteral("Projects") });
    // Twice the delay, well past the moment at which the first guide's close was due.
    scheduler.advance(GuideTracker::grantedCloseMs * 2);
    EXPECT_TRUE(guide->isOpen());
}

TEST_F(GuideControllerTest, TheRefusedFileIsProbedAtMostEveryThirtyFiveHundredthsOfASecond)
{
    guide->show(AccessibilityPermissionGuideController::FilesAndFolders { QUrl::fromLocalFile(QStringLiteral("/x/y")), std::nullopt });
    // After the probe at 40 the next may come from 390, and the first tick from there is 400. From
    // 750 it is 760, and the one after would be due at 1110, beyond this second.
    scheduler.advance(1000);
    // Ticks every 40 ms for a second, one probe per 0.35 s window: at 40, 400 and 760 ms.
    EXPECT_EQ(probes, 3);
    // No folder name was given, so the card falls back to the translated sample name.
    EXPECT_EQ(guide->card()->shownFolderName(), qtTrId("permission.files.guide.sample_folder"));
}

TEST_F(GuideControllerTest, BecomingActiveClosesOnlyWithAccess)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    guide->handleAppDidBecomeActive();
    EXPECT_TRUE(guide->isOpen());
    granted = true;
    guide->handleAppDidBecomeActive();
    EXPECT_FALSE(guide->isOpen());

    guide->show(AccessibilityPermissionGuideController::FilesAndFolders { std::nullopt, std::nullopt });
    guide->handleAppDidBecomeActive();
    EXPECT_FALSE(guide->isOpen()) << "without a target nothing would ever report access";
}

TEST_F(GuideControllerTest, BothCloseButtonsEndTheGuideAndTheAccessibilityOneCancelsTheRequest)
{
    for (const char *name : { "guideClose", "guideGotIt" }) {
        SCOPED_TRACE(name);
        // One guide object serves both rounds, so the counter starts over to show that each button
        // cancels exactly once.
        cancels = 0;
        guide->show(AccessibilityPermissionGuideController::Accessibility {});
        auto *button = guide->card()->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_TRUE(button);
        button->click();
        EXPECT_FALSE(guide->isOpen());
        EXPECT_EQ(cancels, 1);
    }
}

TEST_F(GuideControllerTest, TheChecklistShowsAFailureThenTheDoneLineAfterARefresh)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    // Searches the current card on every call, because a refresh may replace the buttons and
    // pointers kept from before would then be stale.
    const auto actions = [this] { return guide->card()->findChildren<QAbstractButton *>(QStringLiteral("checklistAction")); };
    ASSERT_EQ(actions().size(), 2);
    // The last button belongs to the Thunar line. Its callback only counts, so the click changes
    // no state and no error may appear yet.
    actions().last()->click();
    EXPECT_EQ(thunarClicks, 1);
    EXPECT_FALSE(guide->card()->findChild<QLabel *>(QStringLiteral("checklistError")));

    thunarFailed = true;
    guide->refreshChecklist();
    ASSERT_TRUE(guide->card()->findChild<QLabel *>(QStringLiteral("checklistError")));
    EXPECT_EQ(actions().size(), 2) << "a failed attempt keeps its button";

    thunarFailed = false;
    thunarSet = true;
    guide->refreshChecklist();
    EXPECT_FALSE(guide->card()->findChild<QLabel *>(QStringLiteral("checklistError")));
    // The bus line is still open and keeps its button, while the Thunar line has lost its own.
    EXPECT_EQ(actions().size(), 1) << "a line that holds has no button";
    ASSERT_EQ(guide->card()->content().checklist.size(), 3u);
    EXPECT_TRUE(guide->card()->content().checklist.back().done);

    // The granted card is not replaced by the checklist.
    granted = true;
    // The tick turns the card into the granted one. The refresh that follows must leave it alone,
    // although the checklist service still returns lines.
    scheduler.advance(GuideTracker::tickMs);
    guide->refreshChecklist();
    EXPECT_TRUE(guide->card()->content().isAuthorized);
}

TEST_F(GuideControllerTest, AnActionButtonLeavesTheLongLineTheBoxWidth)
{
    guide->show(AccessibilityPermissionGuideController::Accessibility {});
    guide->card()->resize(GuideTracker::panelSize);
    // grab() lays the card out as it renders, so the widths below are real although the card was
    // never shown.
    guide->card()->grab();
    // Looked up the same way as the label's text; without a loaded translation qtTrId() returns
    // the id itself, so the comparison holds either way.
    const QString key = qtTrId("permission.guide.check.thunar");
    QLabel *line = nullptr;
    for (QLabel *label : guide->card()->findChildren<QLabel *>()) {
        if (label->text() == key)
            line = label;
    }
    ASSERT_TRUE(line);
    const QWidget *box = guide->card()->findChild<QWidget *>(QStringLiteral("guideBox"));
    ASSERT_TRUE(box);
    // Fails if the button column squeezes the text to two thirds of the box or less.
    EXPECT_GT(line->width(), box->width() * 2 / 3);
}

} // namespace

namespace {

// One row of the card suite. errorKey has a default, so a row names it only to try another error
// text.
struct CardCase
{
    const char *label;
    bool files;
    bool authorized;
    bool dark;
    const char *errorKey = "permission.guide.check.thunar_failed";
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the struct's
// raw bytes.
void PrintTo(const CardCase &row, std::ostream *os)
{
    *os << row.label;
}

class GuideCardLook : public ::testing::TestWithParam<CardCase>
{
};

// The card's surface fills its rounded rectangle and leaves the corners clear.
TEST_P(GuideCardLook, FillsTheRoundedSurfaceAndLeavesTheCornersClear)
{
    const CardCase &row = GetParam();
    // The palette belongs to the whole application, so the old one is kept and put back after the
    // card has been rendered.
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    // Only the window colour changes between light and dark, so the card's look has to follow from
    // that colour.
    palette.setColor(QPalette::Window, row.dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(palette);
    GuideCard::Content content;
    content.kind = row.files ? GuideCard::Kind::filesAndFolders : GuideCard::Kind::accessibility;
    content.isAuthorized = row.authorized;
    content.folderName = QStringLiteral("Projects");
    content.checklist = { { QStringLiteral("permission.guide.check.x11"), true, {}, {} },
        { QStringLiteral("permission.guide.check.bus"), false, QStringLiteral("permission.guide.check.bus_action"), [] { } },
        { QStringLiteral("permission.guide.check.thunar"), false, QStringLiteral("permission.guide.check.thunar_action"), [] { },
            QLatin1String(row.errorKey) } };
    // The English texts, for the screenshots.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/quickpanel.qm")));
    // Installed before the card is built, so that the labels pick up the English texts during
    // construction.
    QCoreApplication::installTranslator(&english);
    GuideCard card(content);
    card.setFixedSize(GuideTracker::panelSize);
    // Rendered while the palette and translator are still in place; the pixel checks further down
    // work on this copy.
    const QImage image = card.grab().toImage();
    // Every text shows whole, the checklist's error included.
    for (const QLabel *label : card.findChildren<QLabel *>()) {
        if (!label->isHidden()) {
            // A label lower than the height its text needs at its present width would cut off
            // wrapped lines.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
    QCoreApplication::removeTranslator(&english);
    QApplication::setPalette(before);
    const QString shots = qEnvironmentVariable("GUIDE_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/guide-") + QLatin1String(row.label) + QStringLiteral(".png"));
    // A pixel this close to the corner lies outside the rounding, so it must be fully transparent.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    // Three pixels in at half height is past the edge and clear of the rounding, so this is the
    // card's own fill, which differs from the window colour set above.
    EXPECT_EQ(QColor(image.pixel(3, image.height() / 2)), row.dark ? QColor(0x11, 0x11, 0x13) : QColor(Qt::white));
}

// The label also becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, GuideCardLook,
    ::testing::Values(CardCase { "accessibility_light", false, false, false }, CardCase { "accessibility_dark", false, false, true },
        CardCase { "files_light", true, false, false }, CardCase { "files_dark", true, false, true },
        CardCase { "granted_light", false, true, false },
        CardCase { "restore_failed_light", false, false, false, "permission.guide.check.thunar_restore_failed" }),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
