#include "core/imaging/smartmosaicdetector.h"

#include "core/imaging/visionerror.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

using namespace tolvane;
using platform::vision::Request;
using platform::vision::VisionRequestError;

namespace {

// Blocks in perform() until cancelled, then fails as a cancelled request does.
class BlockingRequest : public Request
{
public:
    void perform(const QImage &) override
    {
        started = true;
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_cancelled; });
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
    }
    void cancel() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_cancelled = true;
        }
        m_wake.notify_all();
    }
    std::atomic<bool> started { false };

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelled = false;
};

class CountingRequest : public Request
{
public:
    void perform(const QImage &) override { ++performed; }
    void cancel() override { }
    int performed = 0;
};

void waitFor(const std::atomic<bool> &flag)
{
    while (!flag)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(SmartMosaicDetectorRun, ReturnsTheBodysValueFromItsQueue)
{
    SerialQueue queue;
    const auto caller = std::this_thread::get_id();
    const int value = SmartMosaicDetector::run(queue, {}, [&](SmartMosaicRunState &) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        return 42;
    });
    EXPECT_EQ(value, 42);
}

TEST(SmartMosaicDetectorRun, AlreadyCancelledNeverSubmitsTheBody)
{
    SerialQueue queue;
    std::stop_source stop;
    stop.request_stop();
    bool called = false;
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(), [&](SmartMosaicRunState &) { return called = true; }), CancellationError);
    EXPECT_FALSE(called);
}

TEST(SmartMosaicDetectorRun, CancelledWhileQueuedSkipsTheBody)
{
    SerialQueue queue;
    std::atomic<bool> blockerStarted { false };
    std::atomic<bool> release { false };
    queue.async([&] {
        blockerStarted = true;
        waitFor(release);
    });
    waitFor(blockerStarted);
    std::stop_source stop;
    bool called = false;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stop.request_stop();
        release = true;
    });
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(), [&](SmartMosaicRunState &) { return called = true; }), CancellationError);
    canceller.join();
    EXPECT_FALSE(called);
}

TEST(SmartMosaicDetectorRun, CancelWhileRequestsRunCancelsThemAndGivesTheCancellationError)
{
    SerialQueue queue;
    std::stop_source stop;
    const auto request = std::make_shared<BlockingRequest>();
    std::thread canceller([&] {
        waitFor(request->started);
        stop.request_stop();
    });
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(),
                     [&](SmartMosaicRunState &state) {
                         SmartMosaicDetector::perform({ request }, QImage(), state);
                         return 1;
                     }),
        CancellationError);
    canceller.join();
}

TEST(SmartMosaicDetectorRun, CancelAfterTheBodyDiscardsItsValue)
{
    SerialQueue queue;
    std::stop_source stop;
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(),
                     [&](SmartMosaicRunState &) {
                         stop.request_stop();
                         return 7;
                     }),
        CancellationError);
}

TEST(SmartMosaicDetectorRun, MapsTheBodysErrors)
{
    SerialQueue queue;
    EXPECT_THROW(
        SmartMosaicDetector::run(queue, {}, [](SmartMosaicRunState &) -> int { throw VisionRequestError(1, QStringLiteral("x")); }), CancellationError);
    EXPECT_THROW(SmartMosaicDetector::run(queue, {}, [](SmartMosaicRunState &) -> int { throw VisionError(1); }), CancellationError);
    try {
        SmartMosaicDetector::run(queue, {}, [](SmartMosaicRunState &) -> int { throw VisionError(9); });
        FAIL() << "no error";
    } catch (const VisionError &error) {
        EXPECT_EQ(error.code(), 9);
    }
}

TEST(SmartMosaicDetectorPerform, CancelledStatePerformsNothing)
{
    SmartMosaicRunState state;
    state.isCancelled = true;
    const auto request = std::make_shared<CountingRequest>();
    EXPECT_THROW(SmartMosaicDetector::perform({ request }, QImage(), state), CancellationError);
    EXPECT_EQ(request->performed, 0);
}

TEST(SmartMosaicDetectorPerform, RegistersRequestsOnlyWhileTheyRun)
{
    SmartMosaicRunState state;
    const auto first = std::make_shared<CountingRequest>();
    const auto second = std::make_shared<CountingRequest>();
    SmartMosaicDetector::perform({ first, second }, QImage(), state);
    EXPECT_EQ(first->performed, 1);
    EXPECT_EQ(second->performed, 1);
    EXPECT_TRUE(state.activeRequests.empty());
}
