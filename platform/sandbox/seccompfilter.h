#pragma once

#include <QByteArray>

namespace tolvane::platform {

// The system calls a preview may not make, compiled to classic BPF for this
// machine's architecture, for bwrap's --seccomp. Refused with EPERM: tracing
// (ptrace), profiling (perf_event_open), the kernel keyring (add_key, keyctl,
// request_key), new namespaces (unshare, setns, clone with CLONE_NEWUSER), the
// mount table (mount, umount, umount2, pivot_root, chroot), faking terminal
// input (ioctl TIOCSTI and TIOCLINUX on any descriptor), userfaultfd,
// fanotify_init, personality other than PER_LINUX and the query 0xffffffff,
// and the kernel log, accounting, quotas and NUMA calls; io_uring (setup, enter,
// register), the mount API of file descriptors and clone3, whose flags a filter
// cannot read, answer ENOSYS; socket and socketpair of families other than
// local, IP and netlink answer EAFNOSUPPORT, netlink protocols other than
// NETLINK_ROUTE and NETLINK_KOBJECT_UEVENT EPROTONOSUPPORT. System calls of
// another ABI end the process. Empty when libseccomp cannot build it.
QByteArray previewSeccompProgram();

// A close-on-exec descriptor whose reads give bytes from their start and then
// end of file (an anonymous memory file); -1 when none can be made.
int readableDescriptor(const QByteArray &bytes);

} // namespace tolvane::platform
