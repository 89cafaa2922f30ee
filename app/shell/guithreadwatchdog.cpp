#include "app/shell/guithreadwatchdog.h"

#include "platform/guithreadstall.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace tolvane {

namespace {

std::chrono::steady_clock::rep now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

// Asked of the GUI thread while it is stalled: its stack, into the slot below.
const int stackSignal = SIGRTMIN + 7;

constexpr int maxFrames = 48;
void *sampledFrames[maxFrames];
std::atomic<int> sampledCount = 0;
std::atomic<unsigned> sampleSerial = 0;

void sampleHandler(int)
{
    const int saved = errno;
    sampledCount.store(backtrace(sampledFrames, maxFrames), std::memory_order_relaxed);
    sampleSerial.fetch_add(1, std::memory_order_release);
    errno = saved;
}

void installSampleHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Loads the unwinder now, not inside the handler.
        void *frame[1];
        backtrace(frame, 1);
        struct sigaction action = {};
        action.sa_handler = sampleHandler;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(stackSignal, &action, nullptr);
    });
}

bool endsWithObject(std::string_view path, std::string_view stem)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.starts_with(stem) && (name.size() == stem.size() || name[stem.size()] == '.');
}

} // namespace

GuiThreadWatchdog::StackWait GuiThreadWatchdog::classifyStack(const std::vector<std::string_view> &objects)
{
    // The system call and the C library's locks say nothing of who waits:
    // the first frame above them does.
    for (const std::string_view object : objects) {
        if (endsWithObject(object, "libc.so") || endsWithObject(object, "libpthread.so") || endsWithObject(object, "ld-linux-x86-64.so")
            || endsWithObject(object, "linux-vdso.so"))
            continue;
        if (endsWithObject(object, "libxcb.so") || endsWithObject(object, "libX11.so") || endsWithObject(object, "libX11-xcb.so"))
            return StackWait::xServer;
        return StackWait::ownWork;
    }
    return StackWait::ownWork;
}

std::chrono::nanoseconds GuiThreadWatchdog::runQueueWait(pid_t thread)
{
    // "on-cpu ns, run-queue ns, slices"
    // Not a user path: the kernel's own record of this process's thread.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/schedstat", int(thread));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[128] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    unsigned long long running = 0, waiting = 0;
    if (got <= 0 || std::sscanf(text, "%llu %llu", &running, &waiting) != 2)
        return {};
    return std::chrono::nanoseconds(waiting);
}

void GuiThreadWatchdog::startFromEnvironment()
{
    bool ok = false;
    const int bound = qEnvironmentVariableIntValue("BREVIX_GUI_WATCHDOG_MS", &ok);
    if (!ok || bound <= 0)
        return;
    auto *watchdog = new GuiThreadWatchdog(std::chrono::milliseconds(bound), QCoreApplication::instance());
    watchdog->m_printsStacks = qEnvironmentVariableIntValue("BREVIX_GUI_WATCHDOG_STACKS") > 0;
}

GuiThreadWatchdog::GuiThreadWatchdog(std::chrono::milliseconds bound, QObject *parent, Report report)
    : QObject(parent)
    , m_bound(bound)
    , m_lastBeat(now())
    , m_guiThread(pthread_self())
    , m_guiThreadId(::gettid())
    , m_report(std::move(report))
{
    installSampleHandler();
    auto *beat = new QTimer(this);
    beat->setTimerType(Qt::PreciseTimer);
    beat->setInterval(std::max<int>(5, int(bound.count() / 10)));
    connect(beat, &QTimer::timeout, this, [this] { m_lastBeat.store(now(), std::memory_order_relaxed); });
    beat->start();
    m_thread = std::jthread([this](std::stop_token stop) { watch(stop); });
}

GuiThreadWatchdog::~GuiThreadWatchdog()
{
    m_thread.request_stop();
    m_thread.join();
}

std::optional<GuiThreadWatchdog::StackWait> GuiThreadWatchdog::sampleStack(std::vector<void *> *keep)
{
    const unsigned before = sampleSerial.load(std::memory_order_acquire);
    if (pthread_kill(m_guiThread, stackSignal) != 0)
        return std::nullopt;
    // A thread kept off the processors answers late; a sample that never
    // comes is no sample.
    for (int waited = 0; sampleSerial.load(std::memory_order_acquire) == before; ++waited) {
        if (waited >= 200)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int count = std::min(sampledCount.load(std::memory_order_relaxed), maxFrames);
    // The handler's own frame and the kernel's return frame come first.
    std::vector<std::string_view> objects;
    for (int i = 2; i < count; ++i) {
        Dl_info info {};
        objects.push_back(dladdr(sampledFrames[i], &info) && info.dli_fname ? std::string_view(info.dli_fname) : std::string_view());
    }
    const StackWait wait = classifyStack(objects);
    // Kept to be printed if the stall turns out to count.
    if (keep && wait == StackWait::ownWork && count > 2)
        keep->assign(sampledFrames + 2, sampledFrames + count);
    return wait;
}

void GuiThreadWatchdog::watch(std::stop_token stop)
{
    using namespace std::chrono;
    const auto step = std::max(milliseconds(2), m_bound / 20);
    steady_clock::rep stalledSince = 0;
    const char *reason = nullptr;
    steady_clock::rep beatSeen = m_lastBeat.load(std::memory_order_relaxed);
    nanoseconds queuedAtBeat = runQueueWait(m_guiThreadId);
    nanoseconds queuedAtStall {};
    int samples = 0;
    int xSamples = 0;
    std::vector<void *> ownStack;
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(step);
        const steady_clock::rep last = m_lastBeat.load(std::memory_order_relaxed);
        if (!stalledSince && last != beatSeen) {
            beatSeen = last;
            queuedAtBeat = runQueueWait(m_guiThreadId);
        }
        const auto silent = steady_clock::duration(now() - last);
        if (silent > m_bound) {
            if (!stalledSince) {
                reason = platform::KnownGuiThreadStall::current();
                queuedAtStall = queuedAtBeat;
                samples = xSamples = 0;
                ownStack.clear();
            }
            stalledSince = last;
            if (!reason) {
                if (const std::optional<StackWait> wait = sampleStack(m_printsStacks && ownStack.empty() ? &ownStack : nullptr)) {
                    ++samples;
                    if (*wait == StackWait::xServer)
                        ++xSamples;
                }
            }
        } else if (stalledSince) {
            // The beat is back: the stall ended at this beat.
            const auto blocked = duration_cast<milliseconds>(steady_clock::duration(last - stalledSince));
            const auto queued = std::clamp(duration_cast<milliseconds>(runQueueWait(m_guiThreadId) - queuedAtStall), milliseconds(0), blocked);
            // The share of the samples that waited for the X server, of the time not spent queued.
            const auto forX = samples ? milliseconds((blocked - queued).count() * xSamples / samples) : milliseconds(0);
            const auto own = blocked - queued - forX;
            std::string waits;
            if (queued.count() || forX.count())
                waits = " (" + std::to_string(queued.count()) + " ms waiting for a processor, " + std::to_string(forX.count()) + " ms for the X server)";
            const std::string count = std::to_string(blocked.count());
            std::string line;
            if (reason)
                line = "brevix: GUI thread busy " + count + " ms " + reason;
            else if (own > m_bound)
                line = "brevix: GUI thread blocked " + count + " ms" + waits;
            else
                line = "brevix: GUI thread slowed " + count + " ms" + waits;
            if (m_report) {
                m_report(line);
            } else {
                std::fprintf(stderr, "%s\n", line.c_str());
                std::fflush(stderr);
            }
            if (!reason && own > m_bound && !ownStack.empty()) {
                static const char heading[] = "brevix: the blocked GUI thread is at:\n";
                [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, heading, sizeof heading - 1);
                backtrace_symbols_fd(ownStack.data(), int(ownStack.size()), STDERR_FILENO);
            }
            stalledSince = 0;
            reason = nullptr;
            beatSeen = last;
            queuedAtBeat = runQueueWait(m_guiThreadId);
        }
    }
}

} // namespace tolvane
