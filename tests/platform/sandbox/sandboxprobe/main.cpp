// Stands in for a preview inside the sandbox: prints what it is and what it
// can do, one tab-separated line each, and ends without the leak checker
// (which would trace itself):
//   sandboxprobe [--read PATH]... [--reach PATH]... [--connect PATH]...
//                [--open-write PATH]... [--environment NAME]... [--remount PATH]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <linux/io_uring.h>
#include <linux/keyctl.h>
#include <linux/netlink.h>
#include <linux/userfaultfd.h>
#include <linux/perf_event.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/fanotify.h>
#include <sys/mount.h>
#include <sys/personality.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void print(const std::string &key, const std::string &value)
{
    std::printf("%s\t%s\n", key.c_str(), value.c_str());
}

// "ok", or the errno's name.
std::string outcome(long result)
{
    if (result >= 0)
        return "ok";
    const char *name = strerrorname_np(errno);
    return name ? name : std::to_string(errno);
}

// The soft limit of each resource line in /proc/self/limits, as "limit NAME".
void printLimits()
{
    std::ifstream limits("/proc/self/limits");
    std::string line;
    std::getline(limits, line);
    while (std::getline(limits, line)) {
        if (line.size() < 26)
            continue;
        std::string name = line.substr(0, 25);
        name.erase(name.find_last_not_of(' ') + 1);
        const std::size_t start = line.find_first_not_of(' ', 25);
        const std::size_t end = line.find(' ', start);
        print("limit " + name, start == std::string::npos ? std::string() : line.substr(start, end - start));
    }
}

void printStatus()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = line.substr(0, colon);
        if (key == "Uid" || key == "CapEff" || key == "CapBnd" || key == "Seccomp" || key == "NoNewPrivs") {
            std::size_t start = line.find_first_not_of(" \t", colon + 1);
            print(key, start == std::string::npos ? std::string() : line.substr(start));
        }
    }
}

long cloneNewUser()
{
    const long pid = ::syscall(SYS_clone, CLONE_NEWUSER | SIGCHLD, nullptr, nullptr, nullptr, nullptr);
    if (pid == 0)
        ::_exit(0);
    if (pid > 0)
        ::waitpid(pid_t(pid), nullptr, 0);
    return pid;
}

long perfEvent()
{
    perf_event_attr attribute {};
    attribute.type = PERF_TYPE_SOFTWARE;
    attribute.size = sizeof attribute;
    attribute.config = PERF_COUNT_SW_CPU_CLOCK;
    attribute.exclude_kernel = 1;
    const long fd = ::syscall(SYS_perf_event_open, &attribute, 0, -1, -1, 0);
    if (fd >= 0)
        ::close(int(fd));
    return fd;
}

long fakeTerminalInput()
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    char c = 'x';
    const long result = ::ioctl(fd, TIOCSTI, &c);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
}

long packetSocket(int family)
{
    const int fd = ::socket(family, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd >= 0)
        ::close(fd);
    return fd;
}

long socketOf(int family, int type, long protocol)
{
    const long fd = ::syscall(SYS_socket, long(family), long(type | SOCK_CLOEXEC), protocol);
    if (fd >= 0)
        ::close(int(fd));
    return fd;
}

long socketPairOf(int family)
{
    int fds[2];
    const long result = ::socketpair(family, SOCK_STREAM | SOCK_CLOEXEC, 0, fds);
    if (result == 0) {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    return result;
}

long ioUringSetup()
{
    io_uring_params params {};
    const long fd = ::syscall(SYS_io_uring_setup, 4, &params);
    if (fd >= 0)
        ::close(int(fd));
    return fd;
}

// The persona is put back, so that later calls run as before.
long setPersonality(unsigned long persona)
{
    const long previous = ::syscall(SYS_personality, 0xffffffffUL);
    const long result = ::syscall(SYS_personality, persona);
    if (result >= 0 && previous >= 0)
        ::syscall(SYS_personality, (unsigned long)previous);
    return result;
}

long closing(long fd)
{
    if (fd >= 0)
        ::close(int(fd));
    return fd;
}

long connectTo(const char *path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fd;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    const long result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
}

long openForWriting(const char *path)
{
    const int fd = ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return fd;
}

} // namespace

int main(int argc, char **argv)
{
    printStatus();
    printLimits();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char *path = argv[i + 1];
        if (option == "--read") {
            std::ifstream file(path);
            print(std::string("read ") + path, file && file.peek() != EOF ? "readable" : "unreadable");
        } else if (option == "--reach") {
            struct stat info {};
            print(std::string("reach ") + path, ::lstat(path, &info) == 0 ? "present" : "absent");
        } else if (option == "--connect") {
            print(std::string("connect ") + path, outcome(connectTo(path)));
        } else if (option == "--open-write") {
            print(std::string("open-write ") + path, outcome(openForWriting(path)));
        } else if (option == "--environment") {
            const char *value = std::getenv(path);
            print(std::string("environment ") + path, value ? value : "");
        } else if (option == "--remount") {
            print("remount", outcome(::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND, nullptr)));
        }
    }
    print("call unshare", outcome(::unshare(CLONE_NEWUSER)));
    print("call clone-newuser", outcome(cloneNewUser()));
    print("call mount", outcome(::mount("none", "/tmp", "tmpfs", 0, nullptr)));
    print("call umount2", outcome(::umount2("/usr", MNT_DETACH)));
    print("call keyctl", outcome(::syscall(SYS_keyctl, KEYCTL_GET_KEYRING_ID, KEY_SPEC_SESSION_KEYRING, 0)));
    print("call add_key", outcome(::syscall(SYS_add_key, "user", "probe", "x", 1, KEY_SPEC_PROCESS_KEYRING)));
    print("call request_key", outcome(::syscall(SYS_request_key, "user", "probe", nullptr, KEY_SPEC_PROCESS_KEYRING)));
    print("call perf_event_open", outcome(perfEvent()));
    print("call ioctl-tiocsti", outcome(fakeTerminalInput()));
    print("call socket-alg", outcome(packetSocket(AF_ALG)));
    print("call socket-vsock", outcome(socketOf(AF_VSOCK, SOCK_STREAM, 0)));
    print("call socketpair-vsock", outcome(socketPairOf(AF_VSOCK)));
    print("call socketpair-unix", outcome(socketPairOf(AF_UNIX)));
    print("call io_uring_setup", outcome(ioUringSetup()));
    print("call io_uring_enter", outcome(::syscall(SYS_io_uring_enter, -1, 0, 0, 0, nullptr, 0)));
    print("call io_uring_register", outcome(::syscall(SYS_io_uring_register, -1, 0, nullptr, 0)));
    print("call personality-query", outcome(::syscall(SYS_personality, 0xffffffffUL)));
    print("call personality-linux", outcome(setPersonality(PER_LINUX)));
    print("call personality-read-implies-exec", outcome(setPersonality(READ_IMPLIES_EXEC)));
    print("call personality-no-randomize", outcome(setPersonality(ADDR_NO_RANDOMIZE)));
    // The kernel reads only the low 32 bits.
    print("call personality-high-bits", outcome(setPersonality((1UL << 32) | ADDR_NO_RANDOMIZE)));
    print("call userfaultfd", outcome(closing(::syscall(SYS_userfaultfd, O_CLOEXEC | UFFD_USER_MODE_ONLY))));
    print("call fanotify_init", outcome(closing(::syscall(SYS_fanotify_init, FAN_CLASS_NOTIF | FAN_REPORT_FID | FAN_CLOEXEC, O_RDONLY))));
    print("call netlink-route", outcome(socketOf(AF_NETLINK, SOCK_RAW, NETLINK_ROUTE)));
    print("call netlink-uevent", outcome(socketOf(AF_NETLINK, SOCK_DGRAM, NETLINK_KOBJECT_UEVENT)));
    print("call netlink-audit", outcome(socketOf(AF_NETLINK, SOCK_RAW, NETLINK_AUDIT)));
    print("call netlink-netfilter", outcome(socketOf(AF_NETLINK, SOCK_RAW, NETLINK_NETFILTER)));
    print("call netlink-xfrm", outcome(socketOf(AF_NETLINK, SOCK_RAW, NETLINK_XFRM)));
    print("call netlink-audit-high-bits", outcome(socketOf(AF_NETLINK, SOCK_RAW, (1L << 32) | NETLINK_AUDIT)));
    // Last: on success it leaves the probe traced by its parent.
    print("call ptrace", outcome(::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr)));
    std::fflush(stdout);
    ::_exit(0);
}
