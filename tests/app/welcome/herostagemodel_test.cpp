#include "app/welcome/herostagemodel.h"
#include "tests/app/welcome/manualscheduler.h"

#include <gtest/gtest.h>

using namespace tolvane;
using tolvane::test::ManualScheduler;

namespace {

using C = HeroCapability;
using P = HeroPhase;

class StageModel : public testing::Test
{
protected:
    StageModel()
    {
        model.changed = [this] { ++changes; };
    }

    ManualScheduler clock;
    HeroStageModel model { clock };
    int changes = 0;
};

TEST_F(StageModel, StartsStillWithPdfInPreviewUntilTheWindowIsActive)
{
    EXPECT_EQ(model.active(), C::pdf);
    EXPECT_EQ(model.phase(), P::preview);
    EXPECT_TRUE(model.isSpread());
    clock.advance(10000);
    EXPECT_EQ(model.phase(), P::preview);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(StageModel, OneCycleLiftsEditsFinishesAndAdvances)
{
    model.setWindowActive(true);
    clock.advance(379);
    EXPECT_EQ(model.phase(), P::preview);
    clock.advance(1);
    EXPECT_EQ(model.phase(), P::lift);
    EXPECT_FALSE(model.isSpread());
    clock.advance(519);
    EXPECT_EQ(model.phase(), P::lift);
    clock.advance(1);
    EXPECT_EQ(model.phase(), P::edit);
    clock.advance(679);
    EXPECT_EQ(model.phase(), P::edit);
    clock.advance(1);
    EXPECT_EQ(model.phase(), P::finish);
    EXPECT_FALSE(model.isRunPending());
    // The advance counts 3.8 s from the selection.
    clock.advance(3800 - 1580 - 1);
    EXPECT_EQ(model.active(), C::pdf);
    clock.advance(1);
    EXPECT_EQ(model.active(), C::image);
    EXPECT_EQ(model.phase(), P::preview);
    clock.advance(3800);
    EXPECT_EQ(model.active(), C::markdown);
}

TEST_F(StageModel, CapabilitiesFollowTheDeclarationOrderAndWrap)
{
    model.setWindowActive(true);
    std::vector<C> seen;
    for (int i = 0; i < 7; ++i) {
        clock.advance(3800);
        seen.push_back(model.active());
    }
    EXPECT_EQ(seen, (std::vector<C> { C::image, C::markdown, C::table, C::code, C::media, C::pdf, C::image }));
}

TEST_F(StageModel, HoverStopsTheAdvanceButNotTheDemonstration)
{
    model.setWindowActive(true);
    clock.advance(100);
    model.setCardHovered(C::code, true);
    EXPECT_FALSE(model.canAutoAdvance());
    clock.advance(10000);
    EXPECT_EQ(model.active(), C::pdf);
    EXPECT_EQ(model.phase(), P::finish);
    // Nothing is left running while the pointer rests.
    EXPECT_EQ(clock.pending(), 0u);
    model.setCardHovered(C::code, false);
    clock.advance(3799);
    EXPECT_EQ(model.active(), C::pdf);
    clock.advance(1);
    EXPECT_EQ(model.active(), C::image);
}

TEST_F(StageModel, TheHiddenCardTakesNoHover)
{
    model.setWindowActive(true);
    model.setCardHovered(C::markdown, true);
    EXPECT_TRUE(model.hoveredCards().empty());
    EXPECT_TRUE(model.canAutoAdvance());
}

TEST_F(StageModel, HoveringTheDotsStopsTheAdvance)
{
    model.setWindowActive(true);
    model.setHoveringDots(true);
    clock.advance(8000);
    EXPECT_EQ(model.active(), C::pdf);
    EXPECT_EQ(clock.pending(), 0u);
    model.setHoveringDots(false);
    clock.advance(3800);
    EXPECT_EQ(model.active(), C::image);
}

TEST_F(StageModel, TheKeyboardFocusOnTheDotsStopsTheAdvance)
{
    model.setWindowActive(true);
    model.setFocused(true);
    clock.advance(8000);
    EXPECT_EQ(model.active(), C::pdf);
    EXPECT_FALSE(model.canAutoAdvance());
    model.setFocused(false);
    clock.advance(3800);
    EXPECT_EQ(model.active(), C::image);
}

// An inactive spell in each phase: the phase stays, and on return the run goes
// on from it after its first pause while the advance waits a full 3.8 s.
class InactiveSpell : public StageModel, public testing::WithParamInterface<std::tuple<int, P, P>>
{
};

TEST_P(InactiveSpell, ResumesFromTheStoredPhase)
{
    const auto [leaveAt, stored, next] = GetParam();
    model.setWindowActive(true);
    clock.advance(leaveAt);
    model.setWindowActive(false);
    EXPECT_EQ(model.phase(), stored);
    EXPECT_EQ(clock.pending(), 0u);
    clock.advance(60000);
    EXPECT_EQ(model.phase(), stored);
    EXPECT_EQ(model.active(), C::pdf);
    model.setWindowActive(true);
    clock.advance(379);
    EXPECT_EQ(model.phase(), stored);
    clock.advance(1);
    EXPECT_EQ(model.phase(), next);
    clock.advance(3800 - 380 - 1);
    EXPECT_EQ(model.active(), C::pdf);
    clock.advance(1);
    EXPECT_EQ(model.active(), C::image);
}

INSTANTIATE_TEST_SUITE_P(Phases, InactiveSpell,
    testing::Values(std::tuple { 100, P::preview, P::lift }, std::tuple { 600, P::lift, P::edit }, std::tuple { 1200, P::edit, P::finish }));

TEST_F(StageModel, AnInactiveSpellInFinishResumesOnlyTheAdvance)
{
    model.setWindowActive(true);
    clock.advance(2000);
    model.setWindowActive(false);
    model.setWindowActive(true);
    EXPECT_FALSE(model.isRunPending());
    clock.advance(3799);
    EXPECT_EQ(model.active(), C::pdf);
    clock.advance(1);
    EXPECT_EQ(model.active(), C::image);
}

TEST_F(StageModel, ADropStopsBothTasksAndSwellsTheDeck)
{
    model.setWindowActive(true);
    clock.advance(600);
    model.setDropTargeted(true);
    EXPECT_EQ(model.frameAt(clock.now()).swell, 1.035);
    clock.advance(60000);
    EXPECT_EQ(model.active(), C::pdf);
    EXPECT_EQ(model.phase(), P::lift);
    EXPECT_EQ(clock.pending(), 0u);
    model.setDropTargeted(false);
    EXPECT_EQ(model.frameAt(clock.now()).swell, 1);
    clock.advance(380);
    EXPECT_EQ(model.phase(), P::edit);
    clock.advance(3800 - 380);
    EXPECT_EQ(model.active(), C::image);
}

TEST_F(StageModel, ReduceMotionStopsTheRunAndDrawsEveryCardFinished)
{
    model.setWindowActive(true);
    model.setTilt({ 2, -1 });
    clock.advance(600);
    model.setCardHovered(C::code, true);
    model.setReduceMotion(true);
    EXPECT_TRUE(model.hoveredCards().empty());
    EXPECT_EQ(model.phase(), P::lift);
    EXPECT_EQ(model.phaseOf(C::pdf), P::finish);
    EXPECT_FALSE(model.isSpread());
    EXPECT_EQ(clock.pending(), 0u);
    model.setDropTargeted(true);
    const HeroStageFrame frame = model.frameAt(clock.now());
    EXPECT_EQ(frame.swell, 1);
    EXPECT_EQ(frame.leanX, 0);
    EXPECT_EQ(frame.leanY, 0);
    EXPECT_EQ(frame.cards[0].levels, HeroPhaseLevels::of(P::finish));
    model.setDropTargeted(false);
    clock.advance(60000);
    EXPECT_EQ(model.active(), C::pdf);

    model.setReduceMotion(false);
    EXPECT_EQ(model.phaseOf(C::pdf), P::lift);
    clock.advance(380);
    EXPECT_EQ(model.phase(), P::edit);
}

TEST_F(StageModel, ASelectionUnderReduceMotionCrossFadesTheWholeDeck)
{
    model.setReduceMotion(true);
    model.select(C::code);
    const HeroStageFrame start = model.frameAt(clock.now());
    ASSERT_TRUE(start.fadingFrom);
    EXPECT_EQ(*start.fadingFrom, C::pdf);
    EXPECT_EQ(start.deckFade, 0);
    // The cards are already at their new places.
    EXPECT_EQ(start.cards[heroRawValue(C::code)].placement.x, 0);
    clock.advance(100);
    EXPECT_GT(model.frameAt(clock.now()).deckFade, 0.2);
    clock.advance(100);
    EXPECT_FALSE(model.frameAt(clock.now()).fadingFrom);
}

TEST_F(StageModel, ClickingTheActiveCapabilityChangesNothing)
{
    model.setWindowActive(true);
    clock.advance(1000);
    const int before = changes;
    model.select(C::pdf);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(model.phase(), P::edit);
    clock.advance(2800);
    EXPECT_EQ(model.active(), C::image);
}

TEST_F(StageModel, ClickingASideCardRestartsTheDemonstrationAndTheCount)
{
    model.setWindowActive(true);
    clock.advance(3000);
    model.select(C::code);
    EXPECT_EQ(model.phase(), P::preview);
    clock.advance(380);
    EXPECT_EQ(model.phase(), P::lift);
    clock.advance(3800 - 380 - 1);
    EXPECT_EQ(model.active(), C::code);
    clock.advance(1);
    EXPECT_EQ(model.active(), C::media);
    clock.advance(3800);
    EXPECT_EQ(model.active(), C::pdf);
}

TEST_F(StageModel, AnInterruptedAnimationStartsFromWhatIsDrawn)
{
    model.select(C::code);
    clock.advance(120);
    const qreal midway = model.frameAt(clock.now()).cards[heroRawValue(C::code)].placement.x;
    // From its spread place at 83 towards the front at 0.
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 83);
    model.select(C::pdf);
    // The new change starts where the card is, not from its old target 0.
    EXPECT_NEAR(model.frameAt(clock.now()).cards[heroRawValue(C::code)].placement.x, midway, 1e-9);
    clock.advance(5000);
    EXPECT_NEAR(model.frameAt(clock.now()).cards[heroRawValue(C::code)].placement.x, 83, 1e-9);
    EXPECT_FALSE(model.isAnimating(clock.now()));
}

TEST_F(StageModel, GoingInactiveEndsTheRunningAnimations)
{
    model.setWindowActive(true);
    model.select(C::code);
    clock.advance(50);
    EXPECT_TRUE(model.isAnimating(clock.now()));
    model.setWindowActive(false);
    EXPECT_FALSE(model.isAnimating(clock.now()));
    EXPECT_EQ(model.frameAt(clock.now()).cards[heroRawValue(C::code)].placement.x, 0);
}

TEST_F(StageModel, TheLeanEasesOutTowardsTheTilt)
{
    model.setWindowActive(true);
    model.setTilt({ 2.5, -1 });
    EXPECT_EQ(model.frameAt(clock.now()).leanY, 0);
    clock.advance(140);
    const qreal half = model.frameAt(clock.now()).leanY;
    // Ease-out: past the middle at half time.
    EXPECT_GT(half, 1.25);
    EXPECT_LT(half, 2.5);
    clock.advance(140);
    EXPECT_EQ(model.frameAt(clock.now()).leanY, 2.5);
    EXPECT_EQ(model.frameAt(clock.now()).leanX, -1);
}

TEST_F(StageModel, OnlyTheFrontCardPlaysItsPhase)
{
    model.setWindowActive(true);
    clock.advance(600);
    const HeroStageFrame frame = model.frameAt(clock.now() + 5000);
    EXPECT_EQ(frame.cards[heroRawValue(C::pdf)].levels, HeroPhaseLevels::of(P::lift));
    for (C other : { C::image, C::markdown, C::table, C::code, C::media })
        EXPECT_EQ(frame.cards[heroRawValue(other)].levels, HeroPhaseLevels::of(P::finish));
    EXPECT_FALSE(frame.cards[heroRawValue(C::markdown)].clickable);
    // Drawn back to front: the hidden card first, the front card last.
    EXPECT_EQ(frame.paintOrder.front(), heroRawValue(C::markdown));
    EXPECT_EQ(frame.paintOrder.back(), heroRawValue(C::pdf));
}

} // namespace
