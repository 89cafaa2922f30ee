/*
 * Runs small jobs through KeyedTask and checks which of them report. start() takes a job, which
 * gets a stop token, and a callback, which gets an outcome with a value or an error text. A newer
 * start, a cancellation or the end of the task object keeps the callback from running.
 */
#include "shared-views/office/keyedtask.h"

#include "core/inspectors/inspectionerror.h"
#include "tests/support/testsupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tolvane {
namespace {

TEST(KeyedTask, ANewStartCancelsTheRunInFlightAndOnlyTheNewestReports)
{
    KeyedTask task;
    // Atomic because the job sets it on another thread while the test polls it.
    std::atomic<bool> firstStopped = false;
    std::vector<int> results;
    task.start(
        [&](std::stop_token stop) {
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            firstStopped = true;
            return 1;
        },
        [&](TaskOutcome<int> outcome) { results.push_back(*outcome.value); });
    task.start([](std::stop_token) { return 2; }, [&](TaskOutcome<int> outcome) { results.push_back(*outcome.value); });
    ASSERT_TRUE(test::waitUntil([&] { return !results.empty() && firstStopped; }));
    // Leaves time for a late report of the first job, which would add a 1 to the results.
    QTest::qWait(50);
    EXPECT_EQ(results, std::vector<int> { 2 });
    EXPECT_FALSE(task.isRunning());
}

TEST(KeyedTask, ErrorsArriveAsTheirDescriptionAndCancellationsNotAtAll)
{
    KeyedTask task;
    std::optional<TaskOutcome<int>> got;
    task.start([](std::stop_token) -> int { throw InspectionError(QStringLiteral("sheet.invalid")); }, [&](TaskOutcome<int> outcome) { got = outcome; });
    ASSERT_TRUE(test::waitUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->value);
    EXPECT_EQ(got->error, InspectionError(QStringLiteral("sheet.invalid")).description());

    bool reported = false;
    task.start([](std::stop_token) -> int { throw CancellationError(); }, [&](TaskOutcome<int>) { reported = true; });
    QTest::qWait(100);
    EXPECT_FALSE(reported);
}

TEST(KeyedTask, AResultAfterTheOwnerIsGoneIsDropped)
{
    std::atomic<bool> release = false;
    bool reported = false;
    {
        KeyedTask task;
        task.start(
            [&](std::stop_token) {
                // The job ignores its stop token and ends only after the task is destroyed. A
                // destructor that waited for the job would hang here.
                while (!release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return 1;
            },
            [&](TaskOutcome<int>) { reported = true; });
    }
    release = true;
    QTest::qWait(100);
    EXPECT_FALSE(reported);
}

} // namespace
} // namespace tolvane
