/*
 * Checks how the watchdog words a stall of the GUI thread: busy for a known scope, slowed when the
 * thread waited for a processor, blocked otherwise. The test's own thread plays the GUI thread: it
 * stalls itself, then runs the event loop so that the report can be made. The callback gathers the
 * reports in Lines, which is emptied before each stall so that old lines do not count. The sorting
 * of stacks is tested separately, on lists of library paths.
 */
#include "app/shell/guithreadwatchdog.h"

#include "platform/guithreadstall.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// Gathers reports under a lock, so that the callback may add a line from another thread while the
// test takes them.
class Lines
{
public:
    void add(const std::string &line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    std::vector<std::string> take()
    {
        std::lock_guard lock(m_mutex);
        // Hands the lines over and leaves an empty list under one lock, so a line added meanwhile
        // is neither lost nor taken twice.
        return std::exchange(m_lines, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Lets the beat come back so the stall is reported.
std::vector<std::string> reportsAfterStall(Lines &lines)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<std::string> all;
    while (clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::vector<std::string> taken = lines.take();
        all.insert(all.end(), taken.begin(), taken.end());
        // Keeps going for at least 200 ms even when a line is already there, so that a second,
        // unwanted report is caught too. Without any line it gives up after three seconds and
        // returns an empty list.
        if (!all.empty() && clock.elapsed() > 200)
            break;
    }
    return all;
}

bool anyStartsWith(const std::vector<std::string> &lines, const std::string &start)
{
    // rfind() with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the line.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.rfind(start, 0) == 0; });
}

} // namespace

TEST(GuiThreadWatchdog, AStallInAKnownScopeIsNamedByItsReasonAndAnyOtherIsABlock)
{
    Lines lines;
    // The limit of 60 ms is far below the 400 ms sleeps used here. Events are run once and the
    // lines dropped, so that the start of the watchdog leaves nothing behind.
    GuiThreadWatchdog watchdog(std::chrono::milliseconds(60), nullptr, [&lines](const std::string &line) { lines.add(line); });
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    lines.take();

    {
        platform::KnownGuiThreadStall starting("starting the web engine");
        // An inner scope does not rename the stall, nor end the outer one.
        { platform::KnownGuiThreadStall inner("something else"); }
        EXPECT_STREQ(platform::KnownGuiThreadStall::current(), "starting the web engine");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    EXPECT_EQ(platform::KnownGuiThreadStall::current(), nullptr);
    std::vector<std::string> known = reportsAfterStall(lines);
    EXPECT_TRUE(anyStartsWith(known, "brevix: GUI thread busy ")) << ::testing::PrintToString(known);
    // The reason must end the line, right after the duration, so the name of the inner scope would
    // fail here.
    EXPECT_TRUE(std::any_of(known.begin(), known.end(), [](const std::string &line) { return line.ends_with(" ms starting the web engine"); }));
    EXPECT_FALSE(anyStartsWith(known, "brevix: GUI thread blocked")) << ::testing::PrintToString(known);

    // The same sleep outside any scope. The earlier reports have already been taken, so only this
    // stall can supply the lines checked next.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::vector<std::string> unknown = reportsAfterStall(lines);
    EXPECT_TRUE(anyStartsWith(unknown, "brevix: GUI thread blocked ")) << ::testing::PrintToString(unknown);
    EXPECT_FALSE(anyStartsWith(unknown, "brevix: GUI thread busy")) << ::testing::PrintToString(unknown);
}

TEST(GuiThreadWatchdog, AStackIsAnXServerWaitOnlyWhenItsFirstFrameAboveTheCLibraryIsXlib)
{
    using Wait = GuiThreadWatchdog::StackWait;
    // Frames are listed from the innermost outwards. Those of libc and the vdso are passed over,
    // and the first other one decides: in "a lock of ours" that is libQt6Core, so the libxcb frame
    // behind it no longer counts. The row with the helper folder shows that the file's name
    // matters, not a folder's. An empty stack counts as own work.
    const struct {
        const char *name;
        std::vector<std::string_view> objects;
        Wait expected;
    } cases[] = {
        { "a reply, read by the GUI thread", { "/lib/x86_64-linux-gnu/libc.so.6", "/lib/x86_64-linux-gnu/libxcb.so.1", "/lib/x86_64-linux-gnu/libQt6XcbQpa.so.6" }, Wait::xServer },
        { "a reply another thread reads", { "/lib/x86_64-linux-gnu/libc.so.6", "/lib/x86_64-linux-gnu/libc.so.6", "/lib/x86_64-linux-gnu/libxcb.so.1.1.0" }, Wait::xServer },
        { "Xlib's own round trip", { "linux-vdso.so.1", "/lib/x86_64-linux-gnu/libX11.so.6", "/usr/bin/brevix" }, Wait::xServer },
        { "a lock of ours", { "/lib/x86_64-linux-gnu/libc.so.6", "/lib/x86_64-linux-gnu/libQt6Core.so.6", "/lib/x86_64-linux-gnu/libxcb.so.1" }, Wait::ownWork },
        { "a file read", { "/lib/x86_64-linux-gnu/libc.so.6", "/usr/lib/libTolvaneCore.so" }, Wait::ownWork },
        { "work of our own", { "/usr/bin/brevix", "/lib/x86_64-linux-gnu/libxcb.so.1" }, Wait::ownWork },
        { "a name that only starts alike", { "/usr/lib/libxcb.so-helper/libxcbfake.so", "/lib/x86_64-linux-gnu/libxcb.so.1" }, Wait::ownWork },
        { "nothing known", {}, Wait::ownWork },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GuiThreadWatchdog::classifyStack(row.objects), row.expected);
    }
}

// The GUI thread made to wait for a processor: pinned to one with a busy
// thread of normal priority while it runs at the least, it gets about one
// slice in seventy, so a short piece of work stalls it for long.
TEST(GuiThreadWatchdog, TimeWaitingForAProcessorIsNotABlock)
{
    // A wait of zero can mean that the thread has not waited yet, so the test is skipped only when
    // the statistics file is missing too.
    if (GuiThreadWatchdog::runQueueWait(::gettid()).count() == 0 && !QFile::exists(QStringLiteral("/proc/self/schedstat")))
        GTEST_SKIP() << "the kernel keeps no scheduler statistics";
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int cpu = 0;
    // Takes the first processor this process may use, since number 0 can be outside its allowed
    // set. The full set is kept in all and put back after the stall.
    while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &all))
        ++cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);

    Lines lines;
    // Made before the thread is pinned and its priority lowered, because on Linux a new thread
    // inherits both from the one that starts it. The busy thread is started ahead of those calls
    // for the same reason and pins itself.
    GuiThreadWatchdog watchdog(std::chrono::milliseconds(100), nullptr, [&lines](const std::string &line) { lines.add(line); });
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    lines.take();

    std::atomic<bool> done = false;
    std::thread hog([&] {
        sched_setaffinity(0, sizeof one, &one);
        while (!done.load(std::memory_order_relaxed)) { }
    });
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // On Linux a thread id here changes the priority of that thread alone, so the busy one keeps
    // its own.
    ASSERT_EQ(setpriority(PRIO_PROCESS, ::gettid(), 19), 0);
    // About 15 ms of the processor's work, spread over a second or more of waiting.
    volatile unsigned long sink = 0;
    const auto start = std::chrono::steady_clock::now();
    QElapsedTimer own;
    own.start();
    struct timespec cpuStart {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
    for (;;) {
        // The work is done in batches between looks at the clock, and the volatile sink keeps the
        // compiler from removing it.
        for (int i = 0; i < 100000; ++i)
            sink = sink + i;
        struct timespec cpuNow {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuNow);
        // The thread's processor clock stands still while it waits, so this counts work done and
        // not time passed. The nanosecond part may be negative: from 2 s 995 ms to 3 s 10 ms it is
        // 1000 - 985 = 15, which ends the loop.
        if ((cpuNow.tv_sec - cpuStart.tv_sec) * 1000 + (cpuNow.tv_nsec - cpuStart.tv_nsec) / 1000000 >= 15)
            break;
    }
    const auto stalled = std::chrono::steady_clock::now() - start;
    done = true;
    hog.join();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    // Makes sure that the stall went well past the watchdog's 100 ms; otherwise the checks on the
    // reports would prove nothing.
    ASSERT_GT(stalled, std::chrono::milliseconds(300)) << "the busy thread did not keep this one waiting";

    const std::vector<std::string> reports = reportsAfterStall(lines);
    EXPECT_TRUE(anyStartsWith(reports, "brevix: GUI thread slowed ")) << ::testing::PrintToString(reports);
    EXPECT_FALSE(anyStartsWith(reports, "brevix: GUI thread blocked")) << ::testing::PrintToString(reports);
}
