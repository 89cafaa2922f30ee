#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>
#include <QUuid>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane::test {

QString sandboxHome()
{
    return qEnvironmentVariable("HOME");
}

QString makeTempDir()
{
    const QString path = sandboxHome() + QStringLiteral("/tmp/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(path);
    return path;
}

QUrl writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(path));
    file.write(bytes);
    return QUrl::fromLocalFile(path);
}

void writeNativeFile(const QByteArray &path, const QByteArray &bytes)
{
    std::FILE *stream = std::fopen(path.constData(), "wb");
    if (!stream || std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()))
        qFatal("cannot write test file %s", path.toHex().constData());
    std::fclose(stream);
}

int runWithNativeArguments(const QByteArray &program, const QList<QByteArray> &arguments, const QByteArray &folder, int timeoutMs)
{
    QList<QByteArray> strings { program };
    strings << arguments;
    std::vector<char *> argv;
    for (QByteArray &argument : strings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!folder.isEmpty())
        ::posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (!waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(TOLVANE_FIXTURES_DIR "/") + relative;
}

QStringList areaStringTables(const QString &area)
{
    QStringList tables;
    for (const char *folder : { ":/i18n/", ":/i18n/core/", ":/i18n/shared-views/" }) {
        const QString path = QLatin1String(folder) + area + QStringLiteral(".qm");
        if (QFile::exists(path))
            tables << path;
    }
    return tables;
}

QStringList englishStringTables()
{
    QStringList tables;
    QDirIterator it(QStringLiteral(":/i18n"), { QStringLiteral("*.qm") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().completeBaseName().contains(u'_'))
            tables << path;
    }
    return tables;
}

InstalledStringTables::InstalledStringTables()
{
    for (const QString &path : englishStringTables())
        install(path);
}

InstalledStringTables::InstalledStringTables(const QStringList &areas)
{
    for (const QString &area : areas) {
        const QStringList tables = areaStringTables(area);
        if (tables.isEmpty())
            ADD_FAILURE() << "no string table of " << area.toStdString();
        for (const QString &path : tables)
            install(path);
    }
}

void InstalledStringTables::install(const QString &path)
{
    auto table = std::make_unique<QTranslator>();
    if (!table->load(path)) {
        ADD_FAILURE() << "cannot load " << path.toStdString();
        return;
    }
    QCoreApplication::installTranslator(table.get());
    m_tables.push_back(std::move(table));
}

InstalledStringTables::~InstalledStringTables()
{
    for (const auto &table : m_tables)
        QCoreApplication::removeTranslator(table.get());
}

bool waitUntil(const std::function<bool()> &predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace tolvane::test

namespace tolvane::test {

UnprivilegedUser unprivilegedUser()
{
    if (::geteuid() != 0)
        return { ::geteuid(), ::getegid() };
    if (const passwd *pw = ::getpwnam("nobody"))
        return { pw->pw_uid, pw->pw_gid };
    return { 65534, 65534 };
}

QString makeUnprivilegedTempDir()
{
    static struct Cleanup {
        QStringList folders;
        ~Cleanup()
        {
            for (const QString &folder : folders) {
                // Give owner access back first, so that folders of mode 0000 can be emptied.
                QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
                ::chmod(QFile::encodeName(folder).constData(), 0700);
                while (it.hasNext())
                    ::chmod(QFile::encodeName(it.next()).constData(), 0700);
                QDir(folder).removeRecursively();
            }
        }
    } cleanup;
    QByteArray pattern("/tmp/brevix-test-XXXXXX");
    if (!::mkdtemp(pattern.data()) || ::chmod(pattern.constData(), 0755) != 0)
        qFatal("cannot make an unprivileged temporary folder");
    const QString path = QFile::decodeName(pattern);
    cleanup.folders.append(path);
    return path;
}

PipeReaders::PipeReaders(const QByteArray &path) : m_path(path)
{
    if (::mkfifo(m_path.constData(), 0600) != 0)
        ADD_FAILURE() << "cannot make the pipe " << m_path.constData();
    // A writer that does not wait gets in only while a reader has the pipe open.
    m_writer = std::thread([this] {
        while (!m_done) {
            if (const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
                ++m_readers;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

PipeReaders::~PipeReaders()
{
    count();
}

int PipeReaders::count()
{
    m_done = true;
    if (m_writer.joinable())
        m_writer.join();
    return m_readers;
}

void withholdWriteFromTheChild(const QString &path)
{
    if (::geteuid() == 0)
        return;
    const auto withhold = [](const QString &entry) {
        struct stat info;
        const QByteArray name = QFile::encodeName(entry);
        if (::lstat(name.constData(), &info) == 0 && !S_ISLNK(info.st_mode))
            ::chmod(name.constData(), info.st_mode & 07555);
    };
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        withhold(it.next());
    withhold(path);
}

int runUnprivileged(const std::function<int()> &body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return 125;
    if (pid == 0) {
        if (::geteuid() == 0) {
            const UnprivilegedUser user = unprivilegedUser();
            if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0 || ::setuid(0) == 0)
                ::_exit(125);
        }
        int code = 125;
        try {
            code = body();
        } catch (...) {
            code = 124;
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 125;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 125;
}

} // namespace tolvane::test
