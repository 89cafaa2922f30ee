/*
 * Checks how SpaceAccessCheck turns two inputs, whether the bus is there and what the file
 * manager's access check answers, into checking, notAllowed or allowed. The fake platform lists
 * the open questions in accessChecks, and answerAccessCheck() answers the oldest and takes it off.
 * The manual scheduler moves time only through advance(), which drives the settle delay after an
 * activation of the file manager. The last test covers how that state and a ready flag choose the
 * permission card.
 */
#include "app/quickpanel/spaceaccesscheck.h"

#include "tests/app/quickpanel/quickpaneltestdoubles.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

using State = SpaceAccessCheck::State;

// The bus answering is not enough: allowed only once the file manager's check said yes.
TEST(SpaceAccessCheck, ReadsAllowedOnlyAfterTheCheckSaidYes)
{
    test::FakeInterceptorPlatform desktop;
    test::ManualPanelScheduler scheduler;
    SpaceAccessCheck check(desktop, scheduler);
    EXPECT_EQ(check.state(), State::checking) << "the bus answers, the check has not";
    // The constructor sent this question itself; refresh() has not been called yet.
    ASSERT_EQ(desktop.accessChecks.size(), 1u);
    check.refresh();
    EXPECT_EQ(desktop.accessChecks.size(), 1u) << "one check at a time";

    ASSERT_TRUE(desktop.answerAccessCheck(false));
    EXPECT_EQ(check.state(), State::notAllowed);
    check.refresh();
    EXPECT_EQ(check.state(), State::notAllowed) << "the last answer stands while the next is asked";
    ASSERT_TRUE(desktop.answerAccessCheck(true));
    EXPECT_EQ(check.state(), State::allowed);
}

TEST(SpaceAccessCheck, WithoutTheBusItIsNotAllowedAndAnswersFromBeforeATrustChangeAreDropped)
{
    test::FakeInterceptorPlatform desktop;
    // Set before the check is built, because its constructor already looks at the bus. Not known
    // is kept apart from known and absent: the first reads checking, the second notAllowed.
    desktop.trustKnown = false;
    desktop.trusted = false;
    test::ManualPanelScheduler scheduler;
    SpaceAccessCheck check(desktop, scheduler);
    EXPECT_EQ(check.state(), State::checking) << "trust not known yet";
    EXPECT_TRUE(desktop.accessChecks.empty());

    desktop.setTrusted(false);
    EXPECT_EQ(check.state(), State::notAllowed);
    EXPECT_TRUE(desktop.accessChecks.empty()) << "nothing to ask without the bus";

    desktop.setTrusted(true);
    EXPECT_EQ(check.state(), State::checking);
    ASSERT_EQ(desktop.accessChecks.size(), 1u);
    // Announcing the same value again still counts as a change. A new question goes out although
    // the earlier one is open, so one check at a time holds only between two such changes.
    desktop.setTrusted(true);
    EXPECT_EQ(check.state(), State::checking);
    ASSERT_EQ(desktop.accessChecks.size(), 2u) << "asked anew after the change";
    // The oldest question is answered first, so this yes belongs to the one from before the second
    // announcement; the no that follows is the one that counts.
    ASSERT_TRUE(desktop.answerAccessCheck(true));
    EXPECT_EQ(check.state(), State::checking) << "an answer to the question before the change";
    ASSERT_TRUE(desktop.answerAccessCheck(false));
    EXPECT_EQ(check.state(), State::notAllowed);

    desktop.setTrusted(true);
    desktop.setTrusted(false);
    ASSERT_TRUE(desktop.answerAccessCheck(true));
    EXPECT_EQ(check.state(), State::notAllowed) << "the bus went before the answer came";
}

// A no (or a first answer still on its way) may be about a file manager that
// was not running yet: its window becoming active asks again, once the
// activations settled and after the check on its way, one check at a time.
TEST(SpaceAccessCheck, TheFileManagerBecomingActiveAsksAgainUntilAYes)
{
    test::FakeInterceptorPlatform desktop;
    test::ManualPanelScheduler scheduler;
    SpaceAccessCheck check(desktop, scheduler);
    ASSERT_EQ(desktop.accessChecks.size(), 1u);

    // It starts while the first check, made before it was there, is on its way.
    desktop.activateFileManager();
    // With a settle time of S, the first activation would ask at S. The second, at S - 1, moves
    // that to 2S - 1, so nothing is due at 2S - 2 and the last single step reaches it.
    scheduler.advance(SpaceAccessCheck::activationSettleMs - 1);
    desktop.activateFileManager();
    scheduler.advance(SpaceAccessCheck::activationSettleMs - 1);
    EXPECT_EQ(desktop.accessChecks.size(), 1u) << "each activation puts the question off";
    scheduler.advance(1);
    EXPECT_EQ(desktop.accessChecks.size(), 1u) << "one check at a time";
    ASSERT_TRUE(desktop.answerAccessCheck(false));
    EXPECT_EQ(check.state(), State::notAllowed);
    // The size is 1 again because the answered question left the list and the one held back behind
    // it was sent.
    ASSERT_EQ(desktop.accessChecks.size(), 1u) << "asked once more after the stale no";
    ASSERT_TRUE(desktop.answerAccessCheck(true));
    EXPECT_EQ(check.state(), State::allowed);
    EXPECT_TRUE(desktop.accessChecks.empty());

    desktop.activateFileManager();
    scheduler.advance(SpaceAccessCheck::activationSettleMs);
    EXPECT_TRUE(desktop.accessChecks.empty()) << "a yes stands";

    desktop.setTrusted(false);
    desktop.activateFileManager();
    scheduler.advance(SpaceAccessCheck::activationSettleMs);
    EXPECT_TRUE(desktop.accessChecks.empty()) << "nothing to ask without the bus";
    EXPECT_EQ(check.state(), State::notAllowed);
}

TEST(SpaceAccessCheck, AnActivationPendingWhenTheCheckGoesAsksNothing)
{
    test::FakeInterceptorPlatform desktop;
    test::ManualPanelScheduler scheduler;
    {
        SpaceAccessCheck check(desktop, scheduler);
        ASSERT_TRUE(desktop.answerAccessCheck(false));
        desktop.activateFileManager();
    }
    // The scheduler outlives the check, so the delay begun by the activation runs out after its
    // owner is gone.
    scheduler.advance(SpaceAccessCheck::activationSettleMs);
    EXPECT_TRUE(desktop.accessChecks.empty());
}

TEST(SpacePermissionCard, ReadsAllowedOrReadyOnlyWhenTheCheckSaidYes)
{
    const struct
    {
        State access;
        bool ready;
        SpacePermissionCard card;
    } rows[] = {
        { State::checking, false, SpacePermissionCard::checking },
        { State::checking, true, SpacePermissionCard::checking },
        { State::notAllowed, true, SpacePermissionCard::notAllowed },
        { State::allowed, false, SpacePermissionCard::allowed },
        { State::allowed, true, SpacePermissionCard::ready },
    };
    for (const auto &row : rows) {
        // Ready adds 0 or 1 to twice the state, so each row gets a number of its own in a failure
        // message.
        SCOPED_TRACE(int(row.access) * 2 + int(row.ready));
        EXPECT_EQ(spacePermissionCard(row.access, row.ready), row.card);
    }
}

} // namespace
