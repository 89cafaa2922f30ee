/*
 * Collects what a sandboxed program may see and turns it into bwrap's argument list. The chained
 * setters only record; arguments() does the work and leaves the object unchanged, so it can be
 * called again. bwrap carries out its file-system options in the order given, which is why the
 * fixed mounts come first and the recorded ones are sorted by depth. Two probes, each run once per
 * process, tell whether bwrap works here at all and whether it can switch the uid.
 */
#include "platform/sandbox/bubblewrap.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace tolvane::platform {

namespace {

// The top-level links of a merged /usr (/bin → usr/bin, ...), as this system has them.
QStringList mergedUsrLinks()
{
    QStringList arguments;
    for (const char *name : { "bin", "sbin", "lib", "lib32", "lib64", "libx32" }) {
        const QString path = QLatin1Char('/') + QLatin1String(name);
        const QFileInfo info(path);
        if (!info.isSymLink())
            continue;
        const QString target = QFile::symLinkTarget(path);
        if (!target.startsWith(QLatin1String("/usr/")))
            continue;
        // bwrap gets the target without its leading slash: /lib64 pointing to /usr/lib64 becomes
        // --symlink usr/lib64 /lib64. A real folder, or a link leading outside /usr, is left out.
        arguments << QStringLiteral("--symlink") << target.mid(1) << path;
    }
    return arguments;
}

int depth(const QString &path)
{
    // Counts slashes after cleaning, so /tmp is 1, and /home/a and /home/a/ are both 2.
    return int(QDir::cleanPath(path).count(QLatin1Char('/')));
}

bool runsInside(const QStringList &arguments)
{
    QProcess probe;
    probe.start(BubblewrapCommand::executable(), arguments);
    // Blocks for up to ten seconds. A failed start, a timeout, a crash and a nonzero exit code all
    // count as no.
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace

QString BubblewrapCommand::executable()
{
    return QStringLiteral("/usr/bin/bwrap");
}

bool BubblewrapCommand::isUsable()
{
    // The static keeps the first answer for the life of the process, so only the first call
    // blocks.
    static const bool usable = QFileInfo(executable()).isExecutable() && runsInside(BubblewrapCommand().arguments(QStringLiteral("/usr/bin/true")));
    return usable;
}

bool BubblewrapCommand::canChangeUid()
{
    static const bool usable = [] {
        if (!QFileInfo(executable()).isExecutable())
            return false;
        const QString id = QString::number(unprivilegedId);
        // --unshare-all merely tries for a user namespace, while --uid and --gid require one, so
        // --unshare-user is asked for explicitly.
        QStringList arguments { QStringLiteral("--unshare-all"), QStringLiteral("--unshare-user"), QStringLiteral("--uid"), id, QStringLiteral("--gid"), id,
            QStringLiteral("--ro-bind"), QStringLiteral("/usr"), QStringLiteral("/usr") };
        arguments << mergedUsrLinks() << QStringLiteral("--") << QStringLiteral("/usr/bin/true");
        return runsInside(arguments);
    }();
    return usable;
}

BubblewrapCommand &BubblewrapCommand::readOnly(const QString &path)
{
    m_mounts.push_back({ Kind::readOnly, QDir::cleanPath(path), std::nullopt, std::nullopt });
    return *this;
}

BubblewrapCommand &BubblewrapCommand::readOnlyIfPresent(const QString &path)
{
    m_mounts.push_back({ Kind::readOnlyTry, QDir::cleanPath(path), std::nullopt, std::nullopt });
    return *this;
}

BubblewrapCommand &BubblewrapCommand::readOnlyAt(const QString &source, const QString &path)
{
    // The one mount with a source; the others leave it empty and are bound from their own path.
    m_mounts.push_back({ Kind::readOnly, QDir::cleanPath(path), std::nullopt, std::nullopt, QDir::cleanPath(source) });
    return *this;
}

BubblewrapCommand &BubblewrapCommand::writable(const QString &path)
{
    m_mounts.push_back({ Kind::writable, QDir::cleanPath(path), std::nullopt, std::nullopt });
    return *this;
}

BubblewrapCommand &BubblewrapCommand::tmpfs(const QString &path, std::optional<int> perms, std::optional<qint64> sizeBytes)
{
    m_mounts.push_back({ Kind::tmpfs, QDir::cleanPath(path), perms, sizeBytes });
    return *this;
}

BubblewrapCommand &BubblewrapCommand::directory(const QString &path)
{
    m_mounts.push_back({ Kind::directory, QDir::cleanPath(path), std::nullopt, std::nullopt });
    return *this;
}

BubblewrapCommand &BubblewrapCommand::boundScratch(qint64 tmpBytes, qint64 sharedMemoryBytes)
{
    m_tmpBytes = tmpBytes;
    m_sharedMemoryBytes = sharedMemoryBytes;
    return *this;
}

BubblewrapCommand &BubblewrapCommand::setEnvironment(const QString &name, const QString &value)
{
    m_environment.emplace_back(name, value);
    return *this;
}

BubblewrapCommand &BubblewrapCommand::changeDirectory(const QString &path)
{
    m_directory = path;
    return *this;
}

BubblewrapCommand &BubblewrapCommand::unprivilegedIdentity()
{
    m_unprivileged = true;
    return *this;
}

BubblewrapCommand &BubblewrapCommand::seccomp(int fd)
{
    // Only the number is kept: the caller owns the descriptor and has to see that bwrap inherits
    // it under this number.
    m_seccompFd = fd;
    return *this;
}

QStringList BubblewrapCommand::arguments(const QString &program, const QStringList &programArguments) const
{
    // --clearenv has to precede the --setenv options written further down, or it would wipe them.
    QStringList arguments = { QStringLiteral("--unshare-all"), QStringLiteral("--die-with-parent"), QStringLiteral("--new-session"), QStringLiteral("--clearenv"),
                              QStringLiteral("--ro-bind"), QStringLiteral("/usr"), QStringLiteral("/usr") };
    // No capability, whoever runs bwrap: root's uid 0 in a user namespace would hold them all there.
    arguments << QStringLiteral("--cap-drop") << QStringLiteral("ALL");
    if (m_unprivileged) {
        const QString id = QString::number(unprivilegedId);
        arguments << QStringLiteral("--unshare-user") << QStringLiteral("--uid") << id << QStringLiteral("--gid") << id;
    }
    arguments << mergedUsrLinks();
    // --dev mounts a fresh /dev, so the /dev/shm below has to follow it. /tmp likewise comes
    // before the recorded mounts, or it would cover those bound beneath it.
    arguments << QStringLiteral("--proc") << QStringLiteral("/proc") << QStringLiteral("--dev") << QStringLiteral("/dev");
    if (m_sharedMemoryBytes)
        arguments << QStringLiteral("--size") << QString::number(*m_sharedMemoryBytes) << QStringLiteral("--tmpfs") << QStringLiteral("/dev/shm");
    // --size applies to the next --tmpfs only, so nothing may come between this and the /tmp
    // mount.
    if (m_tmpBytes)
        arguments << QStringLiteral("--size") << QString::number(*m_tmpBytes);
    arguments << QStringLiteral("--tmpfs") << QStringLiteral("/tmp");

    // Parents first; at equal depth a tmpfs goes before what is bound into it.
    std::vector<Mount> mounts = m_mounts;
    // A tmpfs on /home/a (depth 2) goes before a folder /home/a/.config (3) and a bind on
    // /home/a/docs/x (4), in whatever order they were added. The sort is stable, so mounts that
    // tie keep the order of the calls, and of two on the same path the later one lies on top.
    std::stable_sort(mounts.begin(), mounts.end(), [](const Mount &a, const Mount &b) {
        if (depth(a.path) != depth(b.path))
            return depth(a.path) < depth(b.path);
        return a.kind == Kind::tmpfs && b.kind != Kind::tmpfs;
    });
    for (const Mount &mount : mounts) {
        switch (mount.kind) {
        case Kind::readOnly:
            arguments << QStringLiteral("--ro-bind") << (mount.source.isEmpty() ? mount.path : mount.source) << mount.path;
            break;
        case Kind::readOnlyTry:
            // Only this form tolerates a missing path; with the other binds bwrap fails and the
            // program does not run.
            arguments << QStringLiteral("--ro-bind-try") << mount.path << mount.path;
            break;
        case Kind::writable:
            arguments << QStringLiteral("--bind") << mount.path << mount.path;
            break;
        case Kind::tmpfs:
            // Written in octal with four digits: 0700 is 448 as an int and comes out as "0700".
            // Like --size, it holds for the next operation only.
            if (mount.perms)
                arguments << QStringLiteral("--perms") << QString::number(*mount.perms, 8).rightJustified(4, QLatin1Char('0'));
            if (mount.size)
                arguments << QStringLiteral("--size") << QString::number(*mount.size);
            arguments << QStringLiteral("--tmpfs") << mount.path;
            break;
        case Kind::directory:
            arguments << QStringLiteral("--dir") << mount.path;
            break;
        }
    }
    // Kept in call order, so for a name set twice the later value wins.
    for (const auto &[name, value] : m_environment)
        arguments << QStringLiteral("--setenv") << name << value;
    if (!m_directory.isEmpty())
        arguments << QStringLiteral("--chdir") << m_directory;
    if (m_seccompFd >= 0)
        arguments << QStringLiteral("--seccomp") << QString::number(m_seccompFd);
    // Ends bwrap's own options, so a program argument with a leading dash is not taken for one of
    // them.
    arguments << QStringLiteral("--") << program << programArguments;
    return arguments;
}

} // namespace tolvane::platform
