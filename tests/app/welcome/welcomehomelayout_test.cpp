/*
 * Checks the layout and text rules of the welcome home screen as plain functions, without building
 * a widget. Most rules are laid out as tables: a struct holds the inputs beside the expected
 * results, one TEST_P body calls the function, and the INSTANTIATE block supplies the rows. A new
 * boundary for such a rule needs one more row, not another test body. The setup checklist test
 * also calls the sidebar panel rule, so the two must agree on when setup is finished.
 */
#include "app/welcome/welcomehomelayout.h"

#include "core/files/pathname.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::WelcomeHomeLayout;

namespace {

struct ArrangeCase
{
    QSizeF offered;
    bool hasRecents;
    bool stacked;
    bool compactStage;
    qreal sidebarWidth;
    qreal sidebarHeight;
    int gridColumns;
};

class HomeArrangement : public testing::TestWithParam<ArrangeCase>
{
};

TEST_P(HomeArrangement, FollowsTheBreakpointAndTheSidebarRules)
{
    const ArrangeCase &c = GetParam();
    const Arrangement a = arrange(c.offered, c.hasRecents);
    EXPECT_EQ(a.stacked, c.stacked);
    EXPECT_EQ(a.compactStage, c.compactStage);
    // Sidebar sizes can be fractions, such as 0.34 * 509 = 173.06, so they are compared with a
    // tolerance for rounding in the last digits.
    EXPECT_DOUBLE_EQ(a.sidebarWidth, c.sidebarWidth);
    EXPECT_DOUBLE_EQ(a.sidebarHeight, c.sidebarHeight);
    EXPECT_EQ(a.gridColumns, c.gridColumns);
}

// With recent files the stacked height works out as 0.37 of the offered height: 600 gives 222, 400
// would give 148 and is raised to 186, and 1000 would give 370 and is capped at 260. Stacked rows
// expect the sidebar to take the whole offered width, side by side rows the whole offered height.
INSTANTIATE_TEST_SUITE_P(Cases, HomeArrangement,
    testing::Values(
        // The breakpoint: 680 is side by side, a hair less is stacked.
        ArrangeCase { { 680, 600 }, true, false, false, 276, 600, 1 }, ArrangeCase { { 679.5, 600 }, true, true, false, 679.5, 222, 2 },
        // Side by side the sidebar widens without recent files, and the stage is never compact.
        ArrangeCase { { 900, 400 }, false, false, false, 312, 400, 1 }, ArrangeCase { { 900, 300 }, true, false, false, 276, 300, 1 },
        // Stacked, the stage is compact below 510.
        ArrangeCase { { 600, 509 }, false, true, true, 600, 0.34 * 509, 2 }, ArrangeCase { { 600, 510 }, false, true, false, 600, 173.4, 2 },
        // Stacked sidebar heights with recent files: raised to 186, capped at 260.
        ArrangeCase { { 600, 400 }, true, true, true, 600, 186, 2 }, ArrangeCase { { 600, 1000 }, true, true, false, 600, 260, 2 },
        // Without: raised to 144, 0.34 of the height between, capped at 210.
        ArrangeCase { { 600, 300 }, false, true, true, 600, 144, 2 }, ArrangeCase { { 600, 500 }, false, true, true, 600, 170, 2 },
        ArrangeCase { { 600, 1000 }, false, true, false, 600, 210, 2 }));

TEST(HomeArrangement, HeaderAndFooterHeightsFollowTheLayout)
{
    // Once the first flag is true the second makes no difference; it matters only in the two calls
    // where the first is false.
    EXPECT_EQ(headerHeight(true, true), 32);
    EXPECT_EQ(headerHeight(true, false), 32);
    EXPECT_EQ(headerHeight(false, true), 40);
    EXPECT_EQ(headerHeight(false, false), 52);
    EXPECT_EQ(footerHeight(true), 32);
    EXPECT_EQ(footerHeight(false), 40);
}

struct PanelCase
{
    bool hasRecents;
    bool spaceReady;
    int defaultCount;
    WelcomeSidebarPanel panel;
};

class SidebarPanel : public testing::TestWithParam<PanelCase>
{
};

TEST_P(SidebarPanel, RecentFilesWinThenTheFinishedSetupShowsTheGuide)
{
    const PanelCase &c = GetParam();
    EXPECT_EQ(welcomeSidebarPanel(c.hasRecents, c.spaceReady, c.defaultCount), c.panel);
}

// Recent files win even when nothing is set up. Without them the guide needs both a ready space
// bar and a count of at least one; either alone still shows the checklist.
INSTANTIATE_TEST_SUITE_P(Cases, SidebarPanel,
    testing::Values(PanelCase { true, false, 0, WelcomeSidebarPanel::recentFiles }, PanelCase { true, true, 3, WelcomeSidebarPanel::recentFiles },
        PanelCase { false, true, 0, WelcomeSidebarPanel::setupChecklist }, PanelCase { false, false, 2, WelcomeSidebarPanel::setupChecklist },
        PanelCase { false, false, 0, WelcomeSidebarPanel::setupChecklist }, PanelCase { false, true, 1, WelcomeSidebarPanel::shortcutGuide }));

TEST(StageAction, FollowsTheSpaceBarState)
{
    const WelcomeStageAction ready = welcomeStageAction(true);
    EXPECT_EQ(ready.kind, WelcomeStageAction::Kind::openFileManager);
    EXPECT_STREQ(ready.subtitleKey, "welcome.ready.subtitle");
    EXPECT_STREQ(ready.titleKey, "welcome.open_finder");
    const WelcomeStageAction unready = welcomeStageAction(false);
    EXPECT_EQ(unready.kind, WelcomeStageAction::Kind::enableSpace);
    EXPECT_STREQ(unready.subtitleKey, "welcome.unready.subtitle");
    EXPECT_STREQ(unready.titleKey, "onboarding.space.enable");
}

// The first three fields are inputs, the rest are expected results. A null capsule means that the
// item offers no button.
struct SetupCase
{
    bool spaceReady;
    SpaceAccessState access;
    int defaultCount;
    int doneCount;
    const char *title;
    const char *spaceCapsule;
    const char *defaultsCapsule;
};

class SetupChecklist : public testing::TestWithParam<SetupCase>
{
};

TEST_P(SetupChecklist, CountsTheDoneItemsAndOffersTheNextStep)
{
    const SetupCase &c = GetParam();
    const WelcomeSetupState s = welcomeSetupState(c.spaceReady, c.access, c.defaultCount);
    EXPECT_EQ(s.doneCount, c.doneCount);
    EXPECT_EQ(s.complete, c.doneCount == 2);
    // The header and the panel are worked out by separate functions, so this ties them together:
    // the checklist may call itself complete exactly when the sidebar would switch to the guide.
    EXPECT_EQ(s.complete, welcomeSidebarPanel(false, c.spaceReady, c.defaultCount) == WelcomeSidebarPanel::shortcutGuide);
    EXPECT_STREQ(s.headerTitleKey, c.title);
    EXPECT_EQ(s.spaceChecking, !s.spaceDone && c.access == SpaceAccessState::checking) << "nothing to press while the check has not answered";
    // A capsule is absent in two cases, when the step is done and while the check is still
    // running, and present in all others.
    EXPECT_EQ(s.spaceDone || s.spaceChecking, c.spaceCapsule == nullptr);
    // No capsule must be a null pointer; an empty string would fail here.
    if (c.spaceCapsule)
        EXPECT_STREQ(s.spaceCapsuleKey, c.spaceCapsule);
    else
        EXPECT_EQ(s.spaceCapsuleKey, nullptr);
    if (c.defaultsCapsule)
        EXPECT_STREQ(s.defaultsCapsuleKey, c.defaultsCapsule);
    else
        EXPECT_EQ(s.defaultsCapsuleKey, nullptr);
}

// The default count adds one done item however large it is: a count of 3 with the space bar not
// ready gives 1 done, not 3. Access that is allowed but not yet enabled still counts as not done
// and offers the enable step.
INSTANTIATE_TEST_SUITE_P(Cases, SetupChecklist,
    testing::Values(SetupCase { false, SpaceAccessState::notAllowed, 0, 0, "welcome.quickstart.title", "welcome.setup.allow", "welcome.quickstart.setup" },
        SetupCase { false, SpaceAccessState::checking, 0, 0, "welcome.quickstart.title", nullptr, "welcome.quickstart.setup" },
        SetupCase { false, SpaceAccessState::allowed, 0, 0, "welcome.quickstart.title", "welcome.setup.enable", "welcome.quickstart.setup" },
        SetupCase { true, SpaceAccessState::allowed, 0, 1, "welcome.quickstart.title", nullptr, "welcome.quickstart.setup" },
        SetupCase { false, SpaceAccessState::allowed, 3, 1, "welcome.quickstart.title", "welcome.setup.enable", nullptr },
        SetupCase { true, SpaceAccessState::allowed, 3, 2, "welcome.guide.title", nullptr, nullptr }));

struct RowTextCase
{
    QString path;
    QString name;
    QString folder;
};

class RecentRowText : public testing::TestWithParam<RowTextCase>
{
};

TEST_P(RecentRowText, NamesTheFileAndItsFolder)
{
    const RowTextCase &c = GetParam();
    const RecentFileRowText text = recentFileRowText(QUrl::fromLocalFile(c.path));
    EXPECT_EQ(text.name, c.name);
    EXPECT_EQ(text.folder, c.folder);
    EXPECT_EQ(text.path, c.path);
}

// A file directly under the root has "/" as its folder, not an empty text. The "%20" is part of
// the real file name and must survive the trip through the URL without turning into a space, and
// markup in a name is kept as it is.
INSTANTIATE_TEST_SUITE_P(Cases, RecentRowText,
    testing::Values(RowTextCase { "/home/ana/Notes/plan.md", "plan.md", "Notes" }, RowTextCase { "/top.txt", "top.txt", "/" },
        RowTextCase { "/srv/<b>x<b>.md", "<b>x<b>.md", "srv" }, RowTextCase { "/home/ana/a b/ü%20.txt", "ü%20.txt", "a b" }));

// A recent file whose name, or its folder's, is not UTF-8 shows its bytes marked.
TEST(RecentRowText, NamesThatAreNotUtf8ShowTheirBytesMarked)
{
    // Neither byte is valid here: 0xE9 would need continuation bytes after it but is followed by
    // "s", and 0xFF never occurs in UTF-8. The escapes end at "s" and "." because those are not
    // hex digits.
    const RecentFileRowText text = recentFileRowText(fileUrlFromNativePath("/home/ana/Not\xe9s/plan\xff.md"));
    EXPECT_EQ(text.name, QStringLiteral("plan\\xFF.md"));
    EXPECT_EQ(text.folder, QStringLiteral("Not\\xE9s"));
    EXPECT_EQ(text.path, QStringLiteral("/home/ana/Not\\xE9s/plan\\xFF.md"));
}

TEST(StageTilt, FollowsThePointerWithinTwoAndAHalfDegrees)
{
    const QSizeF stage(400, 200);
    const struct
    {
        const char *name;
        // No value means that the pointer is not over the stage.
        std::optional<QPointF> point;
        bool reduceMotion;
        bool dropTargeted;
        // The width follows x and the height follows y turned upside down, each from -2.5 to 2.5.
        // For (300, 150) on a 400 by 200 stage that is (0.75 - 0.5) * 5 = 1.25 and (0.5 - 0.75) *
        // 5 = -1.25.
        QSizeF tilt;
    } cases[] = {
        { "centre", QPointF(200, 100), false, false, { 0, 0 } },
        { "left edge", QPointF(0, 100), false, false, { -2.5, 0 } },
        { "top right", QPointF(400, 0), false, false, { 2.5, 2.5 } },
        { "bottom left", QPointF(0, 200), false, false, { -2.5, -2.5 } },
        { "quarter", QPointF(300, 150), false, false, { 1.25, -1.25 } },
        { "beyond the edges", QPointF(-80, 260), false, false, { -2.5, -2.5 } },
        { "left the stage", std::nullopt, false, false, { 0, 0 } },
        { "reduce motion", QPointF(400, 0), true, false, { 0, 0 } },
        { "file dragged over", QPointF(400, 0), false, true, { 0, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(welcomeStageTilt(c.point, stage, c.reduceMotion, c.dropTargeted), c.tilt);
    }
    // A default QSizeF is invalid, so there is no extent to scale the pointer by, and the tilt
    // must come out as zero.
    EXPECT_EQ(welcomeStageTilt(QPointF(1, 1), QSizeF(), false, false), QSizeF(0, 0));
}

TEST(KeyCap, OneCharacterGetsTheNarrowPadding)
{
    EXPECT_EQ(WelcomeKeyCap::horizontalPadding(QStringLiteral("E")), 4);
    EXPECT_EQ(WelcomeKeyCap::horizontalPadding(QStringLiteral("↑")), 4);
    // This one character takes two UTF-16 units, so its QString has length 2. The padding must go
    // by characters, not by QString length.
    EXPECT_EQ(WelcomeKeyCap::horizontalPadding(QString::fromUcs4(U"\U0001F5B1", 1)), 4);
    EXPECT_EQ(WelcomeKeyCap::horizontalPadding(QStringLiteral("Ctrl")), 7);
    EXPECT_EQ(WelcomeKeyCap::horizontalPadding(QStringLiteral("Space")), 7);
}

} // namespace
