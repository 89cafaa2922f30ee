/*
 * Checks how analytics packets and user properties wait in a bounded queue and reach the client.
 * The State tests call the queue logic directly, where a true result from enqueue or
 * setUserProperty asks the caller to schedule a drain and takeBatch hands work over until it
 * returns nothing. The AnalyticsDispatcher tests run the same rules through a recording client,
 * calling waitForDelivery before they look at what it received.
 */
#include "app/analytics/analyticsdispatcher.h"

#include "tests/app/analytics/analyticstestdoubles.h"

#include <gtest/gtest.h>

using namespace tolvane;
using State = AnalyticsDispatcher::State;

namespace {

// The index becomes the feature text, so packets differ and their order in a batch can be checked.
QueuedAnalyticsPacket packet(int index)
{
    return QueuedAnalyticsPacket { AnalyticsEvent::featureUsed, { { QStringLiteral("feature"), QString::number(index) } } };
}

TEST(AnalyticsDispatcherState, HoldsAtMost128PacketsAndCountsTheRest)
{
    State state;
    // Packets 0 to 127 fill the queue; 128 and 129 are refused and counted. The oldest packets are
    // kept, not the newest.
    for (int i = 0; i < 130; ++i)
        EXPECT_FALSE(state.enqueue(packet(i))) << "no drain before configuration";
    EXPECT_EQ(state.pendingQueue.size(), AnalyticsDispatcher::maxQueueCapacity);
    EXPECT_EQ(state.droppedCount, 2);

    // The fields are set by hand to stand in for a configured dispatcher whose drain is already
    // under way.
    state.configured = true;
    state.drainScheduled = true;
    auto batch = state.takeBatch();
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->packets.size(), 128u);
    EXPECT_EQ(batch->packets.front(), packet(0));
    EXPECT_EQ(batch->packets.back(), packet(127));
    EXPECT_EQ(batch->droppedCount, 2);
    EXPECT_EQ(state.droppedCount, 0) << "the count starts again after the batch that reports it";
    EXPECT_TRUE(state.pendingQueue.empty());

    // Only this second, empty take clears drainScheduled. Clearing it with the first batch would
    // let a new packet schedule a second drain beside the running one.
    EXPECT_FALSE(state.takeBatch());
    EXPECT_FALSE(state.drainScheduled) << "an empty batch ends the drain";
}

TEST(AnalyticsDispatcherState, OnlyTheFirstFinderOfWorkSchedulesADrain)
{
    State state;
    state.configured = true;
    EXPECT_TRUE(state.enqueue(packet(1)));
    EXPECT_FALSE(state.enqueue(packet(2)));
    // The property finds the drain that packet 1 asked for, so it needs none of its own and
    // travels in the same batch.
    EXPECT_FALSE(state.setUserProperty(AnalyticsUserProperty::spaceReady, QStringLiteral("yes")));
    auto batch = state.takeBatch();
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->packets.size(), 2u);
    EXPECT_EQ(batch->properties.size(), 1u);
    EXPECT_TRUE(state.drainScheduled) << "still set until a batch comes back empty";
    EXPECT_FALSE(state.takeBatch());
    // The flag is clear again and "no" differs from the "yes" just handed over, so this call is
    // the one to schedule the next drain.
    EXPECT_TRUE(state.setUserProperty(AnalyticsUserProperty::spaceReady, QStringLiteral("no")));
}

TEST(AnalyticsDispatcherState, DisabledRefusesEverything)
{
    State state;
    state.configured = true;
    state.permanentlyDisabled = true;
    // Set beforehand to show that takeBatch ends a running drain even when analytics has been
    // disabled.
    state.drainScheduled = true;
    EXPECT_FALSE(state.enqueue(packet(1)));
    EXPECT_FALSE(state.setUserProperty(AnalyticsUserProperty::spaceReady, QStringLiteral("yes")));
    EXPECT_TRUE(state.pendingQueue.empty());
    EXPECT_TRUE(state.pendingUserProperties.empty());
    EXPECT_FALSE(state.takeBatch());
    EXPECT_FALSE(state.drainScheduled);
}

// One sequence of values for a single property. An empty lastSent means that the client holds no
// value yet; an empty delivered means that no batch may result.
struct PropertyCase
{
    const char *label;
    bool configured;
    std::optional<const char *> lastSent;
    std::vector<const char *> values; // set in order, no drain in between
    std::optional<const char *> delivered;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the row's
// raw bytes, so it must stay in the namespace of the row type.
void PrintTo(const PropertyCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsUserPropertyState : public testing::TestWithParam<PropertyCase>
{
};

TEST_P(AnalyticsUserPropertyState, HandsOverOnlyAChangedLatestValue)
{
    const PropertyCase &row = GetParam();
    State state;
    state.configured = row.configured;
    if (row.lastSent)
        state.lastSentUserProperties[AnalyticsUserProperty::spaceReady] = QString::fromLatin1(*row.lastSent);
    for (const char *value : row.values)
        state.setUserProperty(AnalyticsUserProperty::spaceReady, QString::fromLatin1(value));

    // Rows that start unconfigured are configured only now, after their values were set; takeBatch
    // then has to hand over the last of them.
    state.configured = true;
    const auto batch = state.takeBatch();
    if (!row.delivered) {
        EXPECT_FALSE(batch.has_value());
        return;
    }
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->properties.size(), 1u);
    EXPECT_EQ(batch->properties.front().first, AnalyticsUserProperty::spaceReady);
    EXPECT_EQ(batch->properties.front().second, QLatin1String(*row.delivered));
    // Taking the batch also records the value as sent; later calls are compared with it.
    EXPECT_EQ(state.lastSentUserProperties.at(AnalyticsUserProperty::spaceReady), QLatin1String(*row.delivered));
}

// In "change_taken_back" the client holds "yes", "no" becomes pending and the second "yes" must
// remove it, which leaves nothing to send. In "changed_twice" the final "no" differs from the sent
// "yes" again, so it goes out once.
INSTANTIATE_TEST_SUITE_P(Sequences, AnalyticsUserPropertyState,
    testing::Values(PropertyCase { "first_value", true, std::nullopt, { "yes" }, "yes" }, PropertyCase { "same_as_sent", true, "yes", { "yes" }, std::nullopt },
        PropertyCase { "changed_from_sent", true, "yes", { "no" }, "no" },
        // The change is taken back before the drain: the client already holds "yes".
        PropertyCase { "change_taken_back", true, "yes", { "no", "yes" }, std::nullopt },
        PropertyCase { "changed_twice", true, "yes", { "no", "yes", "no" }, "no" },
        PropertyCase { "latest_before_configuration", false, std::nullopt, { "no", "yes" }, "yes" },
        PropertyCase { "repeated_before_configuration", false, std::nullopt, { "yes", "yes" }, "yes" }),
    [](const auto &info) { return std::string(info.param.label); });

// The property is set last but must arrive first, so that the client knows it before it receives
// the events.
TEST(AnalyticsDispatcher, DeliversPropertiesBeforePacketsInQueueOrder)
{
    auto client = std::make_shared<test::RecordingAnalyticsClient>();
    AnalyticsDispatcher dispatcher(client);
    dispatcher.enqueue(QueuedAnalyticsPacket { AnalyticsEvent::appLaunch, { { QStringLiteral("launch_kind"), QStringLiteral("first") } } });
    dispatcher.enqueue(QueuedAnalyticsPacket { AnalyticsEvent::updateAvailable, {} });
    dispatcher.setUserProperty(AnalyticsUserProperty::autoCheckEnabled, QStringLiteral("no"));
    // The wait has to return even though three items are still queued, since they cannot be
    // delivered before configuration.
    dispatcher.waitForDelivery();
    EXPECT_TRUE(client->calls().isEmpty()) << "nothing reaches the client before configuration";

    dispatcher.markConfigured();
    dispatcher.waitForDelivery();
    EXPECT_EQ(client->calls(),
        (QStringList { QStringLiteral("property auto_check_enabled=no"), QStringLiteral("event app_launch launch_kind=first"),
            QStringLiteral("event update_available") }));
}

TEST(AnalyticsDispatcher, DisablingDiscardsWhatWasQueued)
{
    auto client = std::make_shared<test::RecordingAnalyticsClient>();
    AnalyticsDispatcher dispatcher(client);
    dispatcher.enqueue(packet(1));
    dispatcher.setUserProperty(AnalyticsUserProperty::spaceReady, QStringLiteral("yes"));
    dispatcher.disablePermanently();
    // Configuring after the disable must not revive anything: neither the packet and property
    // queued before it nor the packet added next.
    dispatcher.markConfigured();
    dispatcher.enqueue(packet(2));
    dispatcher.waitForDelivery();
    EXPECT_TRUE(client->calls().isEmpty());
}

} // namespace
