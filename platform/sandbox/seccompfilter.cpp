#include "platform/sandbox/seccompfilter.h"

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvane::platform {

namespace {

struct Rule
{
    int call;
    int error;
};

// Without arguments to look at. A call this architecture lacks (umount on
// x86-64) is ignored by libseccomp.
constexpr Rule refused[] = {
    { SCMP_SYS(ptrace), EPERM },
    { SCMP_SYS(perf_event_open), EPERM },
    { SCMP_SYS(add_key), EPERM },
    { SCMP_SYS(keyctl), EPERM },
    { SCMP_SYS(request_key), EPERM },
    { SCMP_SYS(unshare), EPERM },
    { SCMP_SYS(setns), EPERM },
    { SCMP_SYS(mount), EPERM },
    { SCMP_SYS(umount), EPERM },
    { SCMP_SYS(umount2), EPERM },
    { SCMP_SYS(pivot_root), EPERM },
    { SCMP_SYS(chroot), EPERM },
    { SCMP_SYS(syslog), EPERM },
    { SCMP_SYS(uselib), EPERM },
    { SCMP_SYS(acct), EPERM },
    { SCMP_SYS(quotactl), EPERM },
    { SCMP_SYS(modify_ldt), EPERM },
    { SCMP_SYS(move_pages), EPERM },
    { SCMP_SYS(mbind), EPERM },
    { SCMP_SYS(get_mempolicy), EPERM },
    { SCMP_SYS(set_mempolicy), EPERM },
    { SCMP_SYS(migrate_pages), EPERM },
    { SCMP_SYS(userfaultfd), EPERM },
    { SCMP_SYS(fanotify_init), EPERM },
    // io_uring makes sockets, opens files and more without the calls checked here.
    { SCMP_SYS(io_uring_setup), ENOSYS },
    { SCMP_SYS(io_uring_enter), ENOSYS },
    { SCMP_SYS(io_uring_register), ENOSYS },
    // ENOSYS, so that the C library falls back to clone, which is checked.
    { SCMP_SYS(clone3), ENOSYS },
    { SCMP_SYS(open_tree), ENOSYS },
    { SCMP_SYS(move_mount), ENOSYS },
    { SCMP_SYS(fsopen), ENOSYS },
    { SCMP_SYS(fsconfig), ENOSYS },
    { SCMP_SYS(fsmount), ENOSYS },
    { SCMP_SYS(fspick), ENOSYS },
    { SCMP_SYS(mount_setattr), ENOSYS },
};

// The socket families left: AF_UNIX, AF_INET, AF_INET6 and AF_NETLINK.
bool isAllowedFamily(int family)
{
    return family == AF_UNIX || family == AF_INET || family == AF_INET6 || family == AF_NETLINK;
}

// The netlink protocols left: routes and addresses (Qt's and the web engine's
// network watch) and device events (udev's monitor).
bool isAllowedNetlinkProtocol(int protocol)
{
    return protocol == NETLINK_ROUTE || protocol == NETLINK_KOBJECT_UEVENT;
}

// The kernel takes no netlink protocol from here up.
constexpr int netlinkProtocolEnd = 32;

// Every call that makes a socket from a family.
constexpr int socketCalls[] = { SCMP_SYS(socket), SCMP_SYS(socketpair) };

// The kernel reads int and unsigned int arguments as their low 32 bits.
constexpr scmp_datum_t low32 = 0xffffffffu;

bool addSocketRules(scmp_filter_ctx context, int call)
{
    // Above the last allowed family everything is refused, so are the gaps below it;
    // a value with bits above the low 32 counts as large.
    int family = 0;
    for (; family <= AF_NETLINK; ++family) {
        if (!isAllowedFamily(family) && seccomp_rule_add(context, SCMP_ACT_ERRNO(EAFNOSUPPORT), call, 1, SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(family))) != 0)
            return false;
    }
    if (seccomp_rule_add(context, SCMP_ACT_ERRNO(EAFNOSUPPORT), call, 1, SCMP_A0(SCMP_CMP_GE, scmp_datum_t(family))) != 0)
        return false;
    // Larger protocols the kernel refuses itself.
    for (int protocol = 0; protocol < netlinkProtocolEnd; ++protocol) {
        if (!isAllowedNetlinkProtocol(protocol)
            && seccomp_rule_add(context, SCMP_ACT_ERRNO(EPROTONOSUPPORT), call, 2, SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(AF_NETLINK)),
                                SCMP_A2(SCMP_CMP_MASKED_EQ, low32, scmp_datum_t(protocol))) != 0)
            return false;
    }
    return true;
}

// personality only for PER_LINUX (0) and the query (0xffffffff): a 32-bit value
// is neither exactly when two neighbouring bits of it differ.
bool addPersonalityRules(scmp_filter_ctx context)
{
    for (int bit = 0; bit < 31; ++bit) {
        const scmp_datum_t pair = scmp_datum_t(3) << bit;
        for (const scmp_datum_t value : { scmp_datum_t(1) << bit, scmp_datum_t(2) << bit }) {
            if (seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(personality), 1, SCMP_A0(SCMP_CMP_MASKED_EQ, pair, value)) != 0)
                return false;
        }
    }
    return true;
}

struct ContextDeleter
{
    void operator()(scmp_filter_ctx context) const { seccomp_release(context); }
};

bool addRules(scmp_filter_ctx context)
{
    for (const Rule &rule : refused) {
        if (seccomp_rule_add(context, SCMP_ACT_ERRNO(uint16_t(rule.error)), rule.call, 0) != 0)
            return false;
    }
    // clone's first argument holds its flags on this architecture.
    if (seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1, SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_NEWUSER, CLONE_NEWUSER)) != 0)
        return false;
    // The kernel reads the request as 32 bits, whatever the register holds above them.
    for (const unsigned long request : { (unsigned long)TIOCSTI, (unsigned long)TIOCLINUX }) {
        if (seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(ioctl), 1, SCMP_A1(SCMP_CMP_MASKED_EQ, low32, request)) != 0)
            return false;
    }
    for (const int call : socketCalls) {
        if (!addSocketRules(context, call))
            return false;
    }
    return addPersonalityRules(context);
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

} // namespace

QByteArray previewSeccompProgram()
{
    const std::unique_ptr<void, ContextDeleter> context(seccomp_init(SCMP_ACT_ALLOW));
    if (!context || !addRules(context.get()))
        return {};
    const int fd = ::memfd_create("brevix-seccomp", MFD_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray program;
    if (seccomp_export_bpf(context.get(), fd) == 0 && ::lseek(fd, 0, SEEK_SET) == 0)
        program = readAll(fd);
    ::close(fd);
    return program;
}

int readableDescriptor(const QByteArray &bytes)
{
    const int fd = ::memfd_create("brevix-sandbox-data", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            ::close(fd);
            return -1;
        }
        written += put;
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace tolvane::platform
