/*
 * Runs an external tool under limits and collects what it prints. run() creates the pipes, starts
 * the tool through vfork and execve in its own process group, then loops over poll until the tool
 * has been reaped and its pipes are done. Time-out, cancellation and drain errors share one path:
 * terminate the group, keep looping until the tool is reaped, and throw only after that.
 * Descriptors and the process are held by RAII objects, so an early exception still closes the
 * pipes and kills the tool.
 */
#include "core/inspectors/inspectioncommand.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/inspectorsupport_p.h"
#include "core/base/previewscope.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tolvane {

namespace {

constexpr qint64 diagnosticsLimit = 1048576;
constexpr size_t chunkSize = 65536;
// How long a terminated tool may take to exit before it is killed.
constexpr qint64 killGraceMs = 1000;

// Option variables of the archive tools; bsdtar also takes reader and writer options from the environment.
constexpr std::array<std::string_view, 9> removedVariables = { "TAR_OPTIONS", "TAR_READER_OPTIONS", "TAR_WRITER_OPTIONS", "UNZIP", "UNZIPOPT",
    "ZIPINFO", "ZIPINFOOPT", "GZIP", "BZIP2" };

[[noreturn]] void throwErrno(int error, const char *what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Milliseconds on a clock that keeps counting while the computer sleeps.
qint64 continuousNowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        // Taking the descriptor out of other first makes self-assignment harmless: m_fd is -1 when
        // reset() runs, so nothing is closed.
        reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

std::vector<std::string> toolEnvironment()
{
    std::vector<std::string> entries;
    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        // An entry is dropped only when its whole name matches: GZIP=-9 goes, GZIPPED=1 stays.
        // PATH and LC_ALL are left out here because fixed values are appended below, and each name
        // should occur once.
        const std::string_view name = text.substr(0, text.find('='));
        if (name == "PATH" || name == "LC_ALL")
            continue;
        if (std::find(removedVariables.begin(), removedVariables.end(), name) != removedVariables.end())
            continue;
        entries.emplace_back(text);
    }
    entries.emplace_back("PATH=/usr/bin:/bin:/usr/sbin:/sbin");
    entries.emplace_back("LC_ALL=C.UTF-8");
    return entries;
}

// The result points into strings, which must neither change nor go away while the pointers are in
// use. The closing null is how execve finds the end.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The spawned tool, leader of its own process group. It is always reaped:
// a tool still running when the object goes is killed with its group.
class ToolProcess
{
public:
    // pid must be a child not yet reaped. Where pidfd_open fails, m_pidfd stays closed and run()
    // looks for the exit at short intervals instead.
    explicit ToolProcess(pid_t pid) : m_pid(pid), m_pidfd(int(::syscall(SYS_pidfd_open, pid, 0))) { }
    ToolProcess(const ToolProcess &) = delete;
    ToolProcess &operator=(const ToolProcess &) = delete;
    ~ToolProcess()
    {
        if (m_reaped)
            return;
        signal(SIGKILL);
        while (::waitpid(m_pid, &m_waitStatus, 0) < 0 && errno == EINTR) { }
    }

    int pidfd() const { return m_pidfd.get(); }
    bool hasExited() const { return m_reaped; }

    // Reaps the tool once it has exited, killing first what it left running
    // in its group, so that no leftover keeps the pipes open. The group is
    // killed while the exited leader is still a zombie: until it is reaped,
    // its id cannot name another process group.
    bool tryReap()
    {
        if (m_reaped)
            return true;
        siginfo_t info {};
        // With WNOHANG, waitid also returns 0 when nothing has exited, and si_pid then stays 0;
        // hence the comparison. WNOWAIT leaves the zombie in place for the group kill.
        if (::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != m_pid)
            return false;
        ::kill(-m_pid, SIGKILL);
        while (::waitpid(m_pid, &m_waitStatus, 0) < 0 && errno == EINTR) { }
        m_reaped = true;
        return true;
    }

    void signal(int number) const
    {
        // Once reaped, the number may belong to an unrelated process.
        if (m_reaped)
            return;
        ::kill(-m_pid, number);
        ::kill(m_pid, number);
    }

    // Meaningful only after tryReap() has returned true. A raw wait status of 512 gives exit
    // status 2, a raw 9 gives signal 9.
    std::int32_t status() const
    {
        if (WIFEXITED(m_waitStatus))
            return WEXITSTATUS(m_waitStatus);
        if (WIFSIGNALED(m_waitStatus))
            return WTERMSIG(m_waitStatus);
        return m_waitStatus;
    }

private:
    pid_t m_pid;
    FileDescriptor m_pidfd;
    bool m_reaped = false;
    int m_waitStatus = 0;
};

// One output pipe with its limit and target.
struct Drain
{
    FileDescriptor fd;
    qint64 limit = 0;
    InspectionCommand::OutputTarget target = InspectionCommand::OutputTarget::memory();
    QByteArray data;
    qint64 total = 0;
    std::exception_ptr error;

    // Reads one chunk; false when the drain stopped with an error.
    bool readChunk(char *buffer)
    {
        // buffer must hold chunkSize bytes. The read end is non-blocking, so EAGAIN just means
        // that there is nothing to read yet.
        const ssize_t count = ::read(fd.get(), buffer, chunkSize);
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN)
                return true;
            return fail(std::make_exception_ptr(std::system_error(errno, std::generic_category(), "read")));
        }
        if (count == 0) {
            fd.reset();
            return true;
        }
        // The count includes the chunk that passes the limit, though that chunk is not stored.
        // With a limit of 10, a total of 10 is accepted and 11 fails.
        total += count;
        if (total > limit)
            return fail(std::make_exception_ptr(PreviewLimitError()));
        switch (target.kind()) {
        case InspectionCommand::OutputTarget::Kind::memory:
            data.append(buffer, count);
            break;
        case InspectionCommand::OutputTarget::Kind::discard:
            break;
        case InspectionCommand::OutputTarget::Kind::file:
            try {
                writeAll(target.fileDescriptor(), QByteArrayView(buffer, count));
            } catch (...) {
                // The exception is kept rather than thrown, so that run() can first stop and reap
                // the tool.
                return fail(std::current_exception());
            }
            break;
        }
        return true;
    }

    bool fail(std::exception_ptr e)
    {
        error = std::move(e);
        fd.reset();
        return false;
    }
};

struct Pipe
{
    FileDescriptor read;
    FileDescriptor write;
};

// Both ends close on exec, so a tool holds only the copies that dup2 makes. Only the read end
// becomes non-blocking; the tool's writes block as usual when the pipe is full.
Pipe makePipe()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throwErrno(errno, "pipe2");
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    Pipe pipe;
    pipe.read.reset(fds[0]);
    pipe.write.reset(fds[1]);
    return pipe;
}

// What the child of vfork needs, prepared before it: between vfork and exec
// the child runs on the parent's memory, so it makes system calls only.
struct ChildPlan
{
    const char *path = nullptr;
    char *const *argv = nullptr;
    char *const *envp = nullptr;
    pid_t parent = 0;
    int outFd = -1;
    int errFd = -1;
    rlim_t addressSpace = RLIM_INFINITY;
    // The child stores it through the shared memory, so volatile makes the parent read it afresh
    // after vfork.
    volatile int error = 0; // set by a child whose exec failed
};

// Leaves only through execve or _exit: returning, or running exit handlers, would act on the
// parent's own stack and state.
[[noreturn]] void startChild(ChildPlan *plan)
{
    // Handlers belong to the parent and must not run in the shared memory. The loop also undoes
    // ignored signals, which would otherwise stay ignored across exec.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int number = 1; number < NSIG; ++number)
        ::sigaction(number, &byDefault, nullptr);
    int devNull = -1;
    const struct rlimit addressSpace
    {
        plan->addressSpace, plan->addressSpace
    };
    // The group must exist before the parent resumes, since signals go to -pid. The parent check
    // follows prctl because a parent that ended earlier would send no death signal. The dup2
    // copies lose close-on-exec and so survive into the tool.
    if (::setpgid(0, 0) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != plan->parent
        || (plan->addressSpace != RLIM_INFINITY && ::setrlimit(RLIMIT_AS, &addressSpace) != 0)
        // Not a user path: /dev/null.
        || (devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0 || ::dup2(devNull, STDIN_FILENO) < 0 || ::dup2(plan->outFd, STDOUT_FILENO) < 0
        || ::dup2(plan->errFd, STDERR_FILENO) < 0) {
        plan->error = errno ? errno : ESRCH;
        ::_exit(127);
    }
    // The child inherits a mask with everything blocked, and masks survive exec; without this step
    // SIGTERM would not reach the tool. It comes after the handlers are back to default.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(plan->path, plan->argv, plan->envp);
    plan->error = errno;
    ::_exit(127);
}

[[gnu::noinline]] pid_t forkChild(ChildPlan *plan)
{
    const pid_t pid = ::vfork();
    if (pid == 0)
        startChild(plan);
    return pid;
}

// The tool asks to be killed when the thread that started it ends, so an
// application that is killed leaves no tool running; vfork keeps the start as
// cheap as posix_spawn.
pid_t spawnTool(const QString &executable, const QStringList &arguments, int outFd, int errFd, qint64 addressSpace)
{
    // path, argv and envp are complete before vfork, as the child must not allocate, and their
    // owners stay alive until this function returns.
    const QByteArray path = QFile::encodeName(executable);
    std::vector<std::string> argStrings { path.toStdString() };
    for (const QString &argument : arguments)
        argStrings.push_back(QFile::encodeName(argument).toStdString());
    std::vector<std::string> envStrings = toolEnvironment();
    std::vector<char *> argv = pointersTo(argStrings);
    std::vector<char *> envp = pointersTo(envStrings);

    ChildPlan plan;
    plan.path = path.constData();
    plan.argv = argv.data();
    plan.envp = envp.data();
    plan.parent = ::getpid();
    plan.outFd = outFd;
    plan.errFd = errFd;
    if (addressSpace > 0)
        plan.addressSpace = rlim_t(addressSpace);

    // No handler of the parent's may run in the child while it shares the memory.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    // vfork holds this thread until the child has called execve or _exit, so plan.error is final
    // on return.
    const pid_t pid = forkChild(&plan);
    const int error = pid < 0 ? errno : plan.error;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0)
        throwErrno(error, "vfork");
    if (error != 0) {
        // No ToolProcess owns this pid yet, so the failed child is reaped here.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
        throwErrno(error, "execve");
    }
    return pid;
}

} // namespace

QString InspectionCommand::text() const
{
    return QString::fromUtf8(output);
}

InspectionCommand InspectionCommand::run(const QString &executable, const QStringList &arguments, std::chrono::milliseconds timeout, qint64 limit,
    const OutputTarget &target, std::stop_token stop, qint64 addressSpace)
{
    throwIfCancelled(stop);
    if (currentPreviewScope() == PreviewScope::quickLook)
        throw InspectionError(QStringLiteral("quicklook.unsupported"));
    if (!QDir::isAbsolutePath(executable))
        throwErrno(EINVAL, "executable path is not absolute");

    Pipe outPipe = makePipe();
    Pipe errPipe = makePipe();
    FileDescriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake.isOpen())
        throwErrno(errno, "eventfd");

    ToolProcess tool(spawnTool(executable, arguments, outPipe.write.get(), errPipe.write.get(), addressSpace));
    // While the parent holds a write end, the read end does not report its end.
    outPipe.write.reset();
    errPipe.write.reset();

    Drain out { std::move(outPipe.read), std::max<qint64>(limit, 0), target };
    Drain err { std::move(errPipe.read), diagnosticsLimit, OutputTarget::memory() };

    // Runs at once if stop was requested already, otherwise on the requesting thread. It is
    // declared after wake and so destroyed before it, which keeps fd valid for the callback.
    std::stop_callback onStop(stop, [fd = wake.get()] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(fd, &one, sizeof one);
    });

    const qint64 startedAt = continuousNowMs();
    // A time-out too long for the clock means no time-out.
    constexpr qint64 never = std::numeric_limits<qint64>::max();
    const qint64 deadline = timeout.count() > never - startedAt ? never : startedAt + qint64(timeout.count());
    bool timedOut = false;
    bool terminated = false;
    qint64 killAt = -1; // when a terminated tool gets SIGKILL; -1 for never
    // Takes effect once per run; later failures do not extend the grace period.
    auto terminate = [&] {
        if (terminated)
            return;
        terminated = true;
        tool.signal(SIGTERM);
        killAt = continuousNowMs() + killGraceMs;
    };

    std::vector<char> buffer(chunkSize);
    for (;;) {
        const bool cancelled = stop.stop_requested();
        if (cancelled)
            terminate();
        const bool failing = cancelled || timedOut || out.error || err.error;
        // A failed run ends as soon as the tool is reaped. A good one goes on until both pipes
        // have ended, since output can remain buffered after the exit.
        if (tool.hasExited() && (failing || (!out.fd.isOpen() && !err.fd.isOpen())))
            break;

        const qint64 now = continuousNowMs();
        if (!failing && now >= deadline) {
            timedOut = true;
            terminate();
            continue;
        }
        if (killAt >= 0 && now >= killAt) {
            tool.signal(SIGKILL);
            killAt = -1;
        }

        // -1 lets poll wait without end, and each bound can only shorten the wait: with 5000 ms
        // left to the deadline and no pidfd, it is 20.
        qint64 waitMs = -1;
        auto waitAtMost = [&waitMs](qint64 ms) { waitMs = waitMs < 0 ? ms : std::min(waitMs, ms); };
        if (!failing)
            waitAtMost(deadline - now);
        if (killAt >= 0)
            waitAtMost(killAt - now);
        if (!tool.hasExited() && tool.pidfd() < 0)
            waitAtMost(20);

        std::array<pollfd, 4> fds {};
        nfds_t count = 0;
        auto watch = [&](int fd) { fds[count++] = pollfd { fd, POLLIN, 0 }; };
        const int outIndex = out.fd.isOpen() ? int(count) : -1;
        if (outIndex >= 0)
            watch(out.fd.get());
        const int errIndex = err.fd.isOpen() ? int(count) : -1;
        if (errIndex >= 0)
            watch(err.fd.get());
        if (!tool.hasExited() && tool.pidfd() >= 0)
            watch(tool.pidfd());
        // Nothing reads the event counter, so after cancellation wake stays readable and would
        // turn the wait into a busy loop. The pidfd of a reaped tool is left out above for the
        // same reason.
        if (!cancelled)
            watch(wake.get());

        const int ready = ::poll(fds.data(), count, int(std::min<qint64>(waitMs, 1 << 30)));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(errno, "poll");
        }
        // A pipe whose writers are gone may report only POLLHUP, and it must still be read to see
        // the end.
        const auto isReady = [&](int index) { return index >= 0 && (fds[size_t(index)].revents & (POLLIN | POLLHUP | POLLERR)); };
        if (isReady(outIndex) && !out.readChunk(buffer.data()))
            terminate();
        if (isReady(errIndex) && !err.readChunk(buffer.data()))
            terminate();
        tool.tryReap();
    }

    // When several things went wrong, cancellation is reported before the time-out, and that
    // before errors of standard output and then standard error.
    throwIfCancelled(stop);
    if (timedOut)
        throw InspectionError(QStringLiteral("inspection.timeout"));
    if (out.error)
        std::rethrow_exception(out.error);
    if (err.error)
        std::rethrow_exception(err.error);

    InspectionCommand result;
    result.status = tool.status();
    if (target.kind() == OutputTarget::Kind::memory)
        result.output = std::move(out.data);
    result.byteCount = out.total;
    result.diagnostics = QString::fromUtf8(err.data).trimmed();
    return result;
}

} // namespace tolvane
