#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <sys/types.h>

class QTranslator;

namespace tolvane::test {

// The temporary folder that HOME and the XDG variables point at for this test process.
QString sandboxHome();

// A fresh empty folder inside the sandbox, removed when the test process ends.
QString makeTempDir();

// Writes bytes to path (creating parent folders) and returns its file URL.
QUrl writeFile(const QString &path, const QByteArray &bytes = {});

// Writes bytes to a path given as the file system's bytes (its folder exists),
// for names that are not UTF-8.
void writeNativeFile(const QByteArray &path, const QByteArray &bytes);

// Runs program with arguments given as bytes (QProcess takes text, which it
// encodes as UTF-8), in folder when given, with this process's environment;
// the event loop runs meanwhile. The exit status, or -1 when the program could
// not start, ended by a signal or ran past timeoutMs (it is then killed).
int runWithNativeArguments(const QByteArray &program, const QList<QByteArray> &arguments, const QByteArray &folder = {}, int timeoutMs = 60000);

// Makes a pipe at path and, while it lives, counts the readers that open it
// and lets each go at once (a writer comes and goes: the reader reads the
// end), so that code that would wait on the pipe for ever goes on and is
// caught. Only a blocking reader, or one that is open at the moment looked,
// is counted: code that never opens the pipe counts none.
class PipeReaders
{
public:
    explicit PipeReaders(const QByteArray &path);
    ~PipeReaders();
    // Stops watching; the readers seen.
    int count();

private:
    QByteArray m_path;
    std::atomic<bool> m_done = false;
    std::atomic<int> m_readers = 0;
    std::thread m_writer;
};

// Path of a file under tests/fixtures.
QString fixturePath(const QString &relative);

// The compiled English string tables of one area among the resources: the
// executable's own (":/i18n/<area>.qm") and the framework's and shared
// views' (":/i18n/core/<area>.qm", ":/i18n/shared-views/<area>.qm").
QStringList areaStringTables(const QString &area);

// Every English string table among the resources (":/i18n/.../<area>.qm"),
// leaving out the other languages' ("<area>_de.qm").
QStringList englishStringTables();

// Installs compiled string tables while it lives: every English one among the
// resources (":/i18n" and the folders below it; in a test of the framework or
// the shared views, the tables both executables load), or those of the areas
// named (areaStringTables), each of which must have one.
class InstalledStringTables
{
public:
    InstalledStringTables();
    explicit InstalledStringTables(const QStringList &areas);
    ~InstalledStringTables();
    InstalledStringTables(const InstalledStringTables &) = delete;
    InstalledStringTables &operator=(const InstalledStringTables &) = delete;

    int count() const { return int(m_tables.size()); }

private:
    void install(const QString &path);

    std::vector<std::unique_ptr<QTranslator>> m_tables;
};

// Runs the event loop until predicate holds or timeoutMs pass; returns the predicate's last value.
bool waitUntil(const std::function<bool()> &predicate, int timeoutMs = 5000);

} // namespace tolvane::test

// Tests that must act before the application object exists (registering URL
// schemes, for example) define this function at global scope.
void tolvaneTestBeforeApplication();

namespace tolvane::test {

// The user id and group id that unprivileged children run as: "nobody" when
// the test runs as root, otherwise the current user.
struct UnprivilegedUser {
    uid_t uid;
    gid_t gid;
};
UnprivilegedUser unprivilegedUser();

// Runs body in a forked child that drops every privilege (supplementary groups,
// gid, uid) to unprivilegedUser() first when the test runs as root; otherwise
// the child keeps the current user. Returns the child's exit status: body's
// return value, or 125 when the privileges could not be dropped, or 128 + signal.
// The child must not touch the parent's Qt objects; it may use plain syscalls,
// QFile and the framework's own blocking functions.
int runUnprivileged(const std::function<int()> &body);

// A fresh folder outside the sandbox HOME (which is private to the test's own
// user), mode 0755, for files an unprivileged child must reach; removed when
// the test process ends. chown what the child must write to unprivilegedUser().
QString makeUnprivilegedTempDir();

// Makes what path holds (a file, or a folder and everything in it) one that
// runUnprivileged's child may read but not write. Run as root, the child is
// another user and root's files are that already; run as an ordinary user,
// the child is the files' owner, so their write permissions go.
void withholdWriteFromTheChild(const QString &path);

} // namespace tolvane::test
