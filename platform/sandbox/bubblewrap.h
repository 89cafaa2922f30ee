#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tolvane::platform {

// The arguments of one bubblewrap run: a program confined to a fresh set of
// namespaces (no network, no bus, its own process table, a cleared
// environment) with no capability, that sees /usr read-only and only the paths
// given here. Mounts are written parents first, so a folder bound inside a
// tmpfs stays visible.
class BubblewrapCommand
{
public:
    static QString executable();
    // Whether bwrap can make its namespaces here: checked once per process,
    // by running /usr/bin/true inside.
    static bool isUsable();
    // Whether bwrap can give the program another uid in a user namespace of
    // its own: checked once per process, as isUsable().
    static bool canChangeUid();
    // The uid and gid of unprivilegedIdentity() ("nobody").
    static constexpr int unprivilegedId = 65534;

    // The path, at the same place, read-only; the -IfPresent forms skip a missing path.
    BubblewrapCommand &readOnly(const QString &path);
    BubblewrapCommand &readOnlyIfPresent(const QString &path);
    // The folder source, read-only, seen at path instead.
    BubblewrapCommand &readOnlyAt(const QString &source, const QString &path);
    // Read and write, the changes kept on the real file system.
    BubblewrapCommand &writable(const QString &path);
    // An empty in-memory folder; perms as octal, e.g. 0700; at most sizeBytes when given.
    BubblewrapCommand &tmpfs(const QString &path, std::optional<int> perms = std::nullopt, std::optional<qint64> sizeBytes = std::nullopt);
    // An empty folder made inside, where a tmpfs holds it.
    BubblewrapCommand &directory(const QString &path);
    // The sizes of the /tmp and /dev/shm that every run has; unbounded when not given.
    BubblewrapCommand &boundScratch(qint64 tmpBytes, qint64 sharedMemoryBytes);
    BubblewrapCommand &setEnvironment(const QString &name, const QString &value);
    BubblewrapCommand &changeDirectory(const QString &path);
    // A seccomp program (classic BPF, as libseccomp exports it) that bwrap
    // reads from descriptor fd of its own process and loads before the program.
    BubblewrapCommand &seccomp(int fd);
    // The program runs as unprivilegedId in a user namespace of its own,
    // mapped to the caller outside (for a caller that is root; needs canChangeUid()).
    BubblewrapCommand &unprivilegedIdentity();

    // bwrap's arguments, ending with program and its arguments.
    QStringList arguments(const QString &program, const QStringList &programArguments = {}) const;

private:
    enum class Kind { readOnly, readOnlyTry, writable, tmpfs, directory };
    struct Mount
    {
        Kind kind;
        QString path;
        std::optional<int> perms;
        std::optional<qint64> size;
        // Where a bind comes from when not from path itself.
        QString source;
    };

    std::vector<Mount> m_mounts;
    std::vector<std::pair<QString, QString>> m_environment;
    QString m_directory;
    int m_seccompFd = -1;
    std::optional<qint64> m_tmpBytes;
    std::optional<qint64> m_sharedMemoryBytes;
    bool m_unprivileged = false;
};

} // namespace tolvane::platform
