#include "app/quickpanel/keyrouter.h"

#include "tests/app/quickpanel/quickpaneltestdoubles.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

constexpr quint32 spaceCode = 65;
constexpr quint32 escapeCode = 9;
constexpr quint32 downCode = 116;

KeyRouter::Event key(KeyRouter::Key which, bool down = true)
{
    KeyRouter::Event event;
    event.key = which;
    event.isDown = down;
    event.keycode = which == KeyRouter::Key::space ? spaceCode : which == KeyRouter::Key::escape ? escapeCode : downCode;
    return event;
}

const QUrl notes = QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"));
const QUrl blob = QUrl::fromLocalFile(QStringLiteral("/tmp/data.bin"));

class KeyRouterTest : public ::testing::Test
{
protected:
    // Routes one event and runs its tasks as the interceptor does; the decision.
    KeyRouter::Decision route(const KeyRouter::Event &event)
    {
        KeyRouter::Result result = router.route(event);
        for (const auto &task : result.tasks)
            task();
        return result.decision;
    }

    QStringList calls() const { return panel.calls + previewer.calls; }

    FakeQuickPanel panel;
    FakeFinder finder;
    FakePreviewer previewer;
    ManualPanelScheduler scheduler;
    KeyRouter router { panel, finder, previewer, scheduler };
};

enum class Front { finder, self, other };

struct SpaceRow
{
    const char *name;
    Front front;
    bool panelVisible;
    bool sheetOrSharing;
    bool keyAndNotSearching;
    bool modifiers;
    bool textFocused;
    std::optional<QUrl> selection;
    bool previewerAvailable;
    bool previewerVisible;
    KeyRouter::Decision expected;
    QStringList expectedCalls;
};

class KeyRouterSpace : public KeyRouterTest, public ::testing::WithParamInterface<SpaceRow>
{
};

using D = KeyRouter::Decision;

const SpaceRow spaceRows[] = {
    { "supported_file_is_taken", Front::finder, false, false, false, false, false, notes, true, false, D::swallow, { "show notes.txt" } },
    { "modifier_passes", Front::finder, false, false, false, true, false, notes, true, false, D::pass, {} },
    { "text_field_passes", Front::finder, false, false, false, false, true, notes, true, false, D::pass, {} },
    { "no_selection_passes", Front::finder, false, false, false, false, false, std::nullopt, true, false, D::pass, {} },
    { "other_application_passes", Front::other, false, false, false, false, false, notes, true, false, D::pass, {} },
    { "unsupported_without_previewer_passes", Front::finder, false, false, false, false, false, blob, false, false, D::pass, {} },
    { "unsupported_goes_to_previewer", Front::finder, false, false, false, false, false, blob, true, false, D::swallow,
        { "handoff data.bin hidden", "previewer show data.bin" } },
    { "visible_previewer_is_closed", Front::finder, false, false, false, false, false, notes, true, true, D::swallow, { "previewer close" } },
    { "visible_panel_toggles_from_finder", Front::finder, true, false, false, false, false, notes, true, false, D::swallow, { "close refocus" } },
    { "visible_panel_toggles_from_itself", Front::self, true, false, true, false, false, notes, true, false, D::swallow, { "close refocus" } },
    { "searching_panel_keeps_space", Front::self, true, false, false, false, false, notes, true, false, D::pass, {} },
    { "sheet_keeps_space", Front::finder, true, true, false, false, false, notes, true, false, D::pass, {} },
};

INSTANTIATE_TEST_SUITE_P(Rows, KeyRouterSpace, ::testing::ValuesIn(spaceRows), [](const auto &info) { return std::string(info.param.name); });

TEST_P(KeyRouterSpace, DecidesAndStartsTheRightAction)
{
    const SpaceRow &row = GetParam();
    finder.front = { row.front == Front::finder ? Frontmost::Kind::finder : row.front == Front::self ? Frontmost::Kind::self : Frontmost::Kind::other,
        row.front == Front::finder ? FakeFinder::pid : 7 };
    panel.visible = row.panelVisible;
    panel.sheetOrSharing = row.sheetOrSharing;
    panel.keyAndNotSearching = row.keyAndNotSearching;
    finder.textFocused = row.textFocused;
    finder.selection = row.selection;
    previewer.available = row.previewerAvailable;
    previewer.visible = row.previewerVisible;
    KeyRouter::Event event = key(KeyRouter::Key::space);
    event.modifiers = row.modifiers;

    EXPECT_EQ(route(event), row.expected);
    EXPECT_EQ(calls(), row.expectedCalls);
    EXPECT_EQ(router.swallowedSpaceDown(), row.expected == D::swallow);
}

TEST_F(KeyRouterTest, OwnKeysAlwaysPass)
{
    finder.selection = notes;
    KeyRouter::Event event = key(KeyRouter::Key::space);
    event.own = true;
    EXPECT_EQ(route(event), D::pass);
    EXPECT_EQ(finder.selectionReads, 0);
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(KeyRouterTest, TakenSpaceKeepsItsRepeatsAndReleaseOnce)
{
    finder.selection = notes;
    ASSERT_EQ(route(key(KeyRouter::Key::space)), D::swallow);
    KeyRouter::Event repeat = key(KeyRouter::Key::space);
    repeat.autorepeat = true;
    panel.visible = true;
    EXPECT_EQ(route(repeat), D::swallow) << "a held space never reaches the file manager";
    EXPECT_EQ(panel.calls, QStringList { "show notes.txt" }) << "a repeat does not toggle the panel";
    EXPECT_EQ(route(key(KeyRouter::Key::space, false)), D::swallow);
    EXPECT_EQ(route(key(KeyRouter::Key::space, false)), D::pass) << "only the paired release";
}

TEST_F(KeyRouterTest, ReplayedSpaceLeavesNoPairing)
{
    finder.selection = notes;
    const KeyRouter::Event press = key(KeyRouter::Key::space);
    ASSERT_EQ(router.route(press).decision, D::swallow);
    router.keyReplayed(press);
    EXPECT_FALSE(router.swallowedSpaceDown());
    EXPECT_EQ(route(key(KeyRouter::Key::space, false)), D::pass);
}

struct EscapeRow
{
    const char *name;
    bool panelVisible;
    bool sheetOrSharing;
    bool modal;
    bool modifiers;
    KeyRouter::Decision expected;
    QStringList expectedCalls;
};

class KeyRouterEscape : public KeyRouterTest, public ::testing::WithParamInterface<EscapeRow>
{
};

const EscapeRow escapeRows[] = {
    { "closes_visible_panel", true, false, false, false, D::swallow, { "close refocus" } },
    { "hidden_panel_passes", false, false, false, false, D::pass, {} },
    { "sheet_passes", true, true, false, false, D::pass, {} },
    { "modal_window_passes", true, false, true, false, D::pass, {} },
    { "with_modifier_passes", true, false, false, true, D::pass, {} },
};

INSTANTIATE_TEST_SUITE_P(Rows, KeyRouterEscape, ::testing::ValuesIn(escapeRows), [](const auto &info) { return std::string(info.param.name); });

TEST_P(KeyRouterEscape, ClosesOnlyAnIdlePanel)
{
    const EscapeRow &row = GetParam();
    panel.visible = row.panelVisible;
    panel.sheetOrSharing = row.sheetOrSharing;
    panel.modal = row.modal;
    KeyRouter::Event event = key(KeyRouter::Key::escape);
    event.modifiers = row.modifiers;
    EXPECT_EQ(route(event), row.expected);
    EXPECT_EQ(calls(), row.expectedCalls);
}

TEST_F(KeyRouterTest, ArrowInFinderFollowsAfterItsDelayAndANewerArrowReplacesIt)
{
    panel.visible = true;
    EXPECT_EQ(route(key(KeyRouter::Key::arrow)), D::pass);
    scheduler.advance(20);
    EXPECT_EQ(route(key(KeyRouter::Key::arrow)), D::pass);
    scheduler.advance(34);
    EXPECT_TRUE(panel.calls.isEmpty()) << "the first follow was replaced";
    scheduler.advance(1);
    EXPECT_EQ(panel.calls, QStringList { "follow 4242" });
}

TEST_F(KeyRouterTest, ArrowFollowSkipsWhenTheFinderLeftTheFront)
{
    panel.visible = true;
    route(key(KeyRouter::Key::arrow));
    finder.front = { Frontmost::Kind::other, 9 };
    scheduler.advance(100);
    EXPECT_TRUE(panel.calls.isEmpty());
}

TEST_F(KeyRouterTest, HandoffArrowFollowsLater)
{
    panel.modeValue = QuickGlimMode::handedOff(blob);
    EXPECT_EQ(route(key(KeyRouter::Key::arrow)), D::pass);
    scheduler.advance(44);
    EXPECT_TRUE(panel.calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(panel.calls, QStringList { "follow 4242" });
}

TEST_F(KeyRouterTest, ArrowInThePanelIsForwardedAndItsReleaseSwallowedOnce)
{
    panel.visible = true;
    panel.keyAndIdle = true;
    finder.front = { Frontmost::Kind::self, 1 };
    EXPECT_EQ(route(key(KeyRouter::Key::arrow)), D::swallow);
    EXPECT_EQ(finder.posted, QList<quint32> { downCode });
    scheduler.advance(44);
    EXPECT_TRUE(panel.calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(panel.calls, QStringList { "follow 4242" });
    EXPECT_EQ(route(key(KeyRouter::Key::arrow, false)), D::swallow);
    EXPECT_EQ(route(key(KeyRouter::Key::arrow, false)), D::pass);
}

TEST_F(KeyRouterTest, ArrowInThePanelWithoutFinderIsSwallowedAndPostsNothing)
{
    panel.visible = true;
    panel.keyAndIdle = true;
    finder.front = { Frontmost::Kind::self, 1 };
    finder.running = false;
    EXPECT_EQ(route(key(KeyRouter::Key::arrow)), D::swallow);
    scheduler.advance(100);
    EXPECT_TRUE(finder.posted.isEmpty());
    EXPECT_TRUE(panel.calls.isEmpty());
}

TEST_F(KeyRouterTest, ArrowInABusyPanelStaysThere)
{
    panel.visible = true;
    panel.keyAndIdle = false;
    finder.front = { Frontmost::Kind::self, 1 };
    EXPECT_EQ(route(key(KeyRouter::Key::arrow)), D::pass);
    EXPECT_TRUE(finder.posted.isEmpty());
}

TEST_F(KeyRouterTest, HandoffSpaceAndEscapeCloseThePreviewerAndCheckItWent)
{
    for (const KeyRouter::Key which : { KeyRouter::Key::space, KeyRouter::Key::escape }) {
        SCOPED_TRACE(which == KeyRouter::Key::space ? "space" : "escape");
        panel.calls.clear();
        previewer.calls.clear();
        panel.modeValue = QuickGlimMode::handedOff(blob);
        EXPECT_EQ(route(key(which)), D::swallow);
        EXPECT_EQ(calls(), (QStringList { "dismissCheck 4242", "previewer close" }));
        route(key(which, false));
    }
}

TEST_F(KeyRouterTest, ReclaimSpaceCancelsAndIsSwallowedWhileEscapePasses)
{
    panel.modeValue = QuickGlimMode::reclaiming(notes, 3);
    previewer.visible = true;
    EXPECT_EQ(route(key(KeyRouter::Key::space)), D::swallow);
    EXPECT_EQ(calls(), (QStringList { "cancelReclaim", "previewer close" }));
    route(key(KeyRouter::Key::space, false));
    panel.calls.clear();
    previewer.calls.clear();
    EXPECT_EQ(route(key(KeyRouter::Key::escape)), D::pass);
    EXPECT_EQ(calls(), QStringList { "cancelReclaim" });
}

// A previewer that cannot start (gnome-sushi dying at activation) answers
// ShowFile with an error after the key was taken: the key goes back to the
// file manager, unless the panel has moved on to something else meanwhile.
TEST_F(KeyRouterTest, APreviewerThatFailsToShowGivesTheSpaceBackToTheFileManager)
{
    struct Case
    {
        const char *name;
        QuickGlimMode modeAtAnswer;
        bool givesBack;
    };
    const Case cases[] = {
        { "still_handed_off", QuickGlimMode::handedOff(blob), true },
        { "hand_off_already_timed_out", QuickGlimMode::closed(), true },
        { "panel_moved_on", QuickGlimMode::showing(notes), false },
        { "another_file_handed_off", QuickGlimMode::handedOff(QUrl::fromLocalFile(QStringLiteral("/tmp/other.bin"))), false },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        panel.calls.clear();
        previewer.calls.clear();
        finder.posted.clear();
        panel.modeValue = QuickGlimMode::closed();
        finder.selection = blob;
        ASSERT_EQ(route(key(KeyRouter::Key::space)), D::swallow);
        EXPECT_EQ(route(key(KeyRouter::Key::space, false)), D::swallow);
        EXPECT_EQ(calls(), (QStringList { "handoff data.bin hidden", "previewer show data.bin" }));
        EXPECT_TRUE(finder.posted.isEmpty()) << "nothing goes back before the previewer has answered";
        panel.modeValue = row.modeAtAnswer;
        previewer.failShow();
        if (row.givesBack) {
            EXPECT_EQ(finder.posted, QList<quint32> { spaceCode });
            EXPECT_TRUE(panel.calls.contains(QStringLiteral("endHandoff")));
        } else {
            EXPECT_TRUE(finder.posted.isEmpty());
            EXPECT_FALSE(panel.calls.contains(QStringLiteral("endHandoff")));
        }
    }
}

TEST_F(KeyRouterTest, APreviewerAnswerAfterTheRouterIsGoneDoesNothing)
{
    finder.selection = blob;
    {
        KeyRouter shortLived(panel, finder, previewer, scheduler);
        for (const auto &task : shortLived.route(key(KeyRouter::Key::space)).tasks)
            task();
    }
    ASSERT_EQ(previewer.showFailures.size(), 1u);
    previewer.failShow();
    EXPECT_TRUE(finder.posted.isEmpty());
}

TEST_F(KeyRouterTest, ResetForgetsPairingAndPendingFollows)
{
    panel.visible = true;
    finder.selection = notes;
    route(key(KeyRouter::Key::arrow));
    panel.visible = false;
    route(key(KeyRouter::Key::space));
    ASSERT_TRUE(router.swallowedSpaceDown());
    router.reset();
    EXPECT_FALSE(router.swallowedSpaceDown());
    EXPECT_FALSE(router.hasPendingArrowSync());
    scheduler.advance(100);
    EXPECT_EQ(panel.calls, QStringList { "show notes.txt" });
}

} // namespace
