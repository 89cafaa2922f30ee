/*
 * Runs real tools, mostly small /bin/sh scripts passed through runScript, and checks what
 * InspectionCommand::run hands back or throws. Scripts produce an exact exit status, byte stream
 * or delay, and the tests compare these with the result's status, output, byteCount and
 * diagnostics. Timing tests use upper bounds well below the script's own sleep, so a pass shows
 * that the tool was cut short and not waited for. Tests that need to show something did not happen
 * let the script create a marker file in a new temporary folder and look for it afterwards.
 */
#include "core/inspectors/inspectioncommand.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/base/localization.h"
#include "core/base/previewscope.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace tolvane;
using namespace std::chrono_literals;

namespace {

const QString shell = QStringLiteral("/bin/sh");

// The whole script travels as one argument after -c, so only the shell interprets it. The defaults
// of 1 MiB and 20 s are wide on purpose: tests about limits or timeouts pass their own.
InspectionCommand runScript(const char *script, qint64 limit = 1 << 20, InspectionCommand::OutputTarget target = InspectionCommand::OutputTarget::memory(),
    std::chrono::milliseconds timeout = 20s)
{
    return InspectionCommand::run(shell, { QStringLiteral("-c"), QString::fromUtf8(script) }, timeout, limit, target);
}

// Gives the bytes that yes piped into head -c would print: whole patterns until size is reached,
// then a cut, possibly inside a pattern. With a 17-byte pattern and 200000 bytes, 11764 whole
// lines make 199988 and the last line keeps 12 bytes. The pattern must not be empty, or the loop
// never ends.
QByteArray repeated(const QByteArray &pattern, qsizetype size)
{
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += pattern;
    bytes.truncate(size);
    return bytes;
}

struct ToolCase
{
    const char *label;
    const char *script;
    // The exit code, or the bare signal number when a signal ended the tool: 9 for SIGKILL, not
    // the 137 a shell would report.
    std::int32_t status;
    QByteArray output;
    QString diagnostics;
};

// GoogleTest finds this by its name and argument type and uses it to print a row; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const ToolCase &row, std::ostream *os)
{
    *os << row.label;
}

// The last row writes 300000 bytes to each pipe, more than a default Linux pipe holds, and
// standard error comes first. A reader that drained standard output to its end before looking at
// the other pipe would wait forever. The closing x keeps the final newline of the diagnostics from
// being trimmed away.
const ToolCase toolCases[] = {
    { "error_line_and_status_1", "printf 'cannot read archive\\n' >&2; exit 1", 1, "", QStringLiteral("cannot read archive") },
    { "output_kept_as_written", "printf ' two\\nlines \\n'", 0, " two\nlines \n", QString() },
    { "diagnostics_trimmed_all_round", "printf '\\n\\t  first\\n  second \\r\\n\\n' >&2", 0, "", QStringLiteral("first\n  second") },
    { "invalid_utf8_replaced", "printf 'a\\377b' >&2", 0, "", QStringLiteral("a\uFFFDb") },
    { "exit_status_passed_through", "exit 42", 42, "", QString() },
    { "signal_gives_its_number", "kill -KILL $$", 9, "", QString() },
    { "both_pipes_large_no_deadlock", "yes err | head -c 300000 >&2; yes out | head -c 300000; printf x >&2", 0, repeated("out\n", 300000),
        QString::fromLatin1(repeated("err\n", 300000) + "x") },
};

class InspectionCommandTool : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(InspectionCommandTool, ReturnsStatusOutputAndDiagnostics)
{
    const ToolCase &row = GetParam();
    const InspectionCommand result = runScript(row.script);
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.output, row.output);
    EXPECT_EQ(result.byteCount, row.output.size());
    EXPECT_EQ(result.diagnostics, row.diagnostics);
}

// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tools, InspectionCommandTool, ::testing::ValuesIn(toolCases), [](const auto &info) { return std::string(info.param.label); });

TEST(InspectionCommand, TextDecodesOutputAsUtf8)
{
    // Octal 303 251 is the UTF-8 form of é. The byte 377 can't occur in UTF-8, so it has to come
    // out as U+FFFD instead of failing the decoding.
    const InspectionCommand result = runScript("printf 'h\\303\\251llo \\377'");
    EXPECT_EQ(result.text(), QStringLiteral("h\u00e9llo \uFFFD"));
}

TEST(InspectionCommand, ArgumentsReachTheToolLiterally)
{
    // printf repeats its format for each argument left, so each value is followed by a bar and the
    // empty last one shows as a bar alone. A shell in between would have expanded $HOME and the
    // star and run the touch.
    const QStringList arguments
        = { QStringLiteral("%s|"), QStringLiteral("a b"), QStringLiteral("$HOME"), QStringLiteral("; touch x"), QStringLiteral("*"), QString() };
    const InspectionCommand result = InspectionCommand::run(QStringLiteral("/usr/bin/printf"), arguments, 10s, 1024, InspectionCommand::OutputTarget::memory());
    EXPECT_EQ(result.output, QByteArray("a b|$HOME|; touch x|*||"));
}

// A bound on the address space reaches the tool, which fails an allocation
// past it; without one the tool has what the application has.
TEST(InspectionCommand, AnAddressSpaceBoundReachesTheTool)
{
    struct rlimit own {};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &own), 0);
    // ulimit -v reports KiB, so the inherited limit is divided by 1024. In the same way 1 << 30
    // bytes shows as 1048576. An address space of 0 leaves the inherited limit in place.
    const QByteArray inherited = own.rlim_cur == RLIM_INFINITY ? QByteArray("unlimited") : QByteArray::number(quint64(own.rlim_cur / 1024));
    const struct {
        qint64 addressSpace;
        QByteArray shown;
    } cases[] = { { 0, inherited }, { qint64(1) << 30, "1048576" } };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.addressSpace);
        const InspectionCommand result = InspectionCommand::run(shell, { QStringLiteral("-c"), QStringLiteral("ulimit -v") }, 10s, 1024,
            InspectionCommand::OutputTarget::memory(), {}, row.addressSpace);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output.trimmed(), row.shown);
    }
    const InspectionCommand within = InspectionCommand::run(shell, { QStringLiteral("-c"), QStringLiteral("exec head -c 100000000 /dev/zero | tr -d x | wc -c") },
        60s, 1024, InspectionCommand::OutputTarget::memory(), {}, qint64(1) << 30);
    EXPECT_EQ(within.output.trimmed(), "100000000") << "a tool well within its bound runs as ever";
}

TEST(InspectionCommand, LimitAcceptsExactlyItsSizeAcrossChunks)
{
    const qint64 size = 200000; // more than three reads of the pipe
    const InspectionCommand result = runScript("yes 0123456789abcdef | head -c 200000", size);
    EXPECT_EQ(result.byteCount, size);
    EXPECT_EQ(result.output, repeated("0123456789abcdef\n", size));
}

TEST(InspectionCommand, OneByteOverTheLimitThrowsAndStopsTheTool)
{
    // The limit is passed by the 101st byte, while the script would go on for 5 s and then create
    // the marker. Throwing within 4 s therefore means the run did not wait for the script to end.
    const QString marker = QDir(test::makeTempDir()).filePath(QStringLiteral("finished"));
    const QByteArray script = "head -c 101 /dev/zero; sleep 5; touch '" + QFile::encodeName(marker) + "'";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(runScript(script.constData(), 100), PreviewLimitError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    // If only the sleep were stopped, the shell would go straight on to the touch. The pause gives
    // it time to be caught doing so.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(InspectionCommand, DiscardCountsButKeepsNothing)
{
    // The limit holds even though nothing is stored: 70000 bytes pass and 70001 throw.
    const InspectionCommand result = runScript("head -c 70000 /dev/zero", 70000, InspectionCommand::OutputTarget::discard());
    EXPECT_TRUE(result.output.isEmpty());
    EXPECT_EQ(result.byteCount, 70000);
    EXPECT_THROW(runScript("head -c 70001 /dev/zero", 70000, InspectionCommand::OutputTarget::discard()), PreviewLimitError);
}

TEST(InspectionCommand, FileTargetReceivesEveryChunk)
{
    const QString path = QDir(test::makeTempDir()).filePath(QStringLiteral("out.bin"));
    // The test opens the descriptor and closes it again after the run, then reads the file back by
    // its path.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const InspectionCommand result = runScript("yes line | head -c 150000", 150000, InspectionCommand::OutputTarget::file(fd));
    ::close(fd);
    EXPECT_TRUE(result.output.isEmpty());
    EXPECT_EQ(result.byteCount, 150000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), repeated("line\n", 150000));
}

TEST(InspectionCommand, FailingWriteToTheTargetIsThrown)
{
    // A descriptor opened read-only refuses every write with EBADF, which gives a certain write
    // failure without filling a disk.
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    try {
        runScript("echo data", 1024, InspectionCommand::OutputTarget::file(fd));
        ADD_FAILURE() << "no error";
    } catch (const std::system_error &error) {
        EXPECT_EQ(error.code().value(), EBADF);
    }
    ::close(fd);
}

TEST(InspectionCommand, LargeDiagnosticsThrowLimitError)
{
    // Diagnostics have a bound of their own, apart from the limit on output: 1 MiB passes under a
    // limit of 1024 bytes, and 2 MiB throws.
    EXPECT_THROW(runScript("echo small; head -c 2097152 /dev/zero >&2", 1024), PreviewLimitError);
    EXPECT_NO_THROW(runScript("head -c 1048576 /dev/zero >&2", 1024));
}

TEST(InspectionCommand, TimeOutStopsTheToolAndThrows)
{
    const auto start = std::chrono::steady_clock::now();
    try {
        runScript("sleep 10", 1024, InspectionCommand::OutputTarget::memory(), 300ms);
        ADD_FAILURE() << "no error";
    } catch (const InspectionError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("inspection.timeout"));
        EXPECT_EQ(error.errorDescription(), localizedMessage("inspection.timeout"));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // A tool slower than the first timeout of 300 ms still completes when its own timeout is
    // longer.
    EXPECT_EQ(runScript("sleep 0.3; echo done", 1024, InspectionCommand::OutputTarget::memory(), 10s).output, QByteArray("done\n"));
}

TEST(InspectionCommand, LongestTimeOutDoesNotExpireAtOnce)
{
    // Adding milliseconds::max() to a clock that counts nanoseconds overflows, and a deadline made
    // that way could lie in the past and end the tool before its echo.
    EXPECT_EQ(runScript("echo done", 1024, InspectionCommand::OutputTarget::memory(), std::chrono::milliseconds::max()).output, QByteArray("done\n"));
}

TEST(InspectionCommand, ToolIgnoringTerminationIsKilledAfterTheTimeOut)
{
    const auto start = std::chrono::steady_clock::now();
    // An ignored signal stays ignored across exec, so the sleep disregards SIGTERM just as the
    // shell does and only SIGKILL ends them. The 5 s below leave room for the timeout and the
    // grace period after it.
    EXPECT_THROW(runScript("trap '' TERM; sleep 20", 1024, InspectionCommand::OutputTarget::memory(), 200ms), InspectionError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(InspectionCommand, LeftoverBackgroundProcessDoesNotHoldTheRun)
{
    const auto start = std::chrono::steady_clock::now();
    // The background sleep inherits the output pipe and keeps it open for 20 s. Waiting for end of
    // file would hold the run that long, so it has to finish on the shell's exit and still deliver
    // what was written.
    const InspectionCommand result = runScript("sleep 20 & echo started", 1024, InspectionCommand::OutputTarget::memory(), 15s);
    EXPECT_EQ(result.output, QByteArray("started\n"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// A tool is alive until it is gone or a zombie no one has reaped yet.
bool processRuns(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name stands in parentheses and may itself contain spaces or a closing one, so
    // the last one is taken. In "123 (sh) S 1" it is at index 7 and the state letter at 9.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

TEST(InspectionCommand, ToolEndsWithAnApplicationThatIsKilled)
{
    const QString pidFile = QDir(test::makeTempDir()).filePath(QStringLiteral("tool.pid"));
    // exec keeps the process id, so the number the shell writes is also that of the sleep that
    // replaces it.
    const QByteArray script = "echo $$ > '" + QFile::encodeName(pidFile) + "'; exec sleep 60";
    const pid_t application = ::fork();
    ASSERT_GE(application, 0);
    if (application == 0) {
        // The forked child plays the application. Nothing may escape from it: _exit keeps it from
        // returning into GoogleTest and running the remaining tests a second time.
        try {
            runScript(script.constData(), 1024, InspectionCommand::OutputTarget::memory(), 120s);
        } catch (...) {
        }
        ::_exit(0);
    }
    pid_t tool = 0;
    // Waits up to 10 s. The file can exist before its number is written; it then reads as 0 and
    // the loop tries again.
    for (int i = 0; i < 500 && tool <= 0; ++i) {
        QThread::msleep(20);
        QFile file(pidFile);
        if (file.open(QIODevice::ReadOnly))
            tool = pid_t(file.readAll().trimmed().toInt());
    }
    ::kill(application, SIGKILL);
    ::waitpid(application, nullptr, 0);
    ASSERT_GT(tool, 0) << "the tool did not start";
    for (int i = 0; i < 250 && processRuns(tool); ++i)
        QThread::msleep(20);
    // The outcome is stored before the cleanup, which would otherwise change the answer and, if
    // left out, leave a sleep behind for a minute.
    const bool survived = processRuns(tool);
    if (survived)
        ::kill(tool, SIGKILL);
    EXPECT_FALSE(survived);
}

TEST(InspectionCommand, CancellingWhileRunningStopsTheTool)
{
    std::stop_source source;
    std::thread canceller([&source] {
        std::this_thread::sleep_for(200ms);
        source.request_stop();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(InspectionCommand::run(
                     shell, { QStringLiteral("-c"), QStringLiteral("sleep 20") }, 30s, 1024, InspectionCommand::OutputTarget::memory(), source.get_token()),
        CancellationError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Destroying a thread that is still joinable ends the program, so the join has to come before
    // the end of the test.
    canceller.join();
}

TEST(InspectionCommand, WaitingForAStubbornToolAfterCancellingDoesNotSpin)
{
    std::stop_source source;
    std::thread canceller([&source] {
        std::this_thread::sleep_for(200ms);
        source.request_stop();
    });
    // RUSAGE_THREAD counts the CPU time of the calling thread alone, so neither the tool nor the
    // canceller adds to it.
    rusage before {};
    ::getrusage(RUSAGE_THREAD, &before);
    EXPECT_THROW(InspectionCommand::run(shell, { QStringLiteral("-c"), QStringLiteral("trap '' TERM; sleep 20") }, 30s, 1024,
                     InspectionCommand::OutputTarget::memory(), source.get_token()),
        CancellationError);
    rusage after {};
    ::getrusage(RUSAGE_THREAD, &after);
    canceller.join();
    const auto cpuMs = [](const rusage &r) { return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000; };
    EXPECT_LT(cpuMs(after) - cpuMs(before), 300); // the tool's grace period is waited out, not polled
}

TEST(InspectionCommand, AlreadyCancelledStartsNothing)
{
    const QString marker = QDir(test::makeTempDir()).filePath(QStringLiteral("started"));
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(InspectionCommand::run(QStringLiteral("/usr/bin/touch"), { marker }, 5s, 1024, InspectionCommand::OutputTarget::memory(), source.get_token()),
        CancellationError);
    // Gives a touch that was started after all the time to leave its marker.
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(InspectionCommand, LaunchFailureIsThePlatformError)
{
    struct Row
    {
        const char *path;
        int error;
    };
    // Neither file may run: plain is expected to lack the execute permission (EACCES), while
    // noformat has it but no #! line, which the kernel refuses with ENOEXEC. A relative path is
    // refused with EINVAL and is not looked up in PATH or the working folder.
    const QDir folder(test::makeTempDir());
    test::writeFile(folder.filePath(QStringLiteral("plain")), "echo not executable\n");
    test::writeFile(folder.filePath(QStringLiteral("noformat")), "echo no interpreter line\n");
    QFile::setPermissions(folder.filePath(QStringLiteral("noformat")), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray plain = QFile::encodeName(folder.filePath(QStringLiteral("plain")));
    const QByteArray noFormat = QFile::encodeName(folder.filePath(QStringLiteral("noformat")));
    // No shell fallback: a script without an interpreter line is not run.
    for (const Row &row :
        { Row { "/nonexistent/tool", ENOENT }, Row { plain.constData(), EACCES }, Row { noFormat.constData(), ENOEXEC }, Row { "usr/bin/true", EINVAL } }) {
        SCOPED_TRACE(row.path);
        try {
            InspectionCommand::run(QFile::decodeName(row.path), {}, 5s, 1024);
            ADD_FAILURE() << "no error";
        } catch (const InspectionError &) {
            ADD_FAILURE() << "inspection error instead of the launch error";
        } catch (const std::system_error &error) {
            EXPECT_EQ(error.code().value(), row.error);
        }
    }
}

TEST(InspectionCommand, EnvironmentIsFixed)
{
    // Archive tools take extra options from variables like these, so a value set by the user could
    // change what an inspection runs.
    const char *removed[] = { "TAR_OPTIONS", "TAR_READER_OPTIONS", "TAR_WRITER_OPTIONS", "UNZIP", "UNZIPOPT", "ZIPINFO", "ZIPINFOOPT", "GZIP", "BZIP2" };
    for (const char *name : removed)
        setenv(name, "--to-command=evil", 1);
    setenv("PATH", "/tmp/evil:/usr/bin", 1);
    setenv("LC_ALL", "fr_FR.ISO-8859-1", 1);
    setenv("TOLVANE_KEPT", "yes", 1);
    // env prints the environment it was given, which makes the tool's view of it readable.
    const InspectionCommand result = InspectionCommand::run(QStringLiteral("/usr/bin/env"), {}, 5s, 1 << 20);
    for (const char *name : removed)
        unsetenv(name);
    unsetenv("TOLVANE_KEPT");
    setenv("LC_ALL", "C.UTF-8", 1);

    const QStringList lines = result.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char *name : removed) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^%1=").arg(QLatin1String(name)))).isEmpty());
    }
    // Comparing the whole filtered list also catches a second PATH entry, not just a wrong value.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^PATH="))), QStringList { QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin") });
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^LC_ALL="))), QStringList { QStringLiteral("LC_ALL=C.UTF-8") });
    EXPECT_TRUE(lines.contains(QStringLiteral("TOLVANE_KEPT=yes")));
}

TEST(InspectionCommand, StandardInputIsEmpty)
{
    // wc ends only at end of file, so 0 shows that the input is closed from the start and the tool
    // can't wait for a terminal.
    EXPECT_EQ(runScript("wc -c").text().trimmed(), QStringLiteral("0"));
}

TEST(InspectionCommand, RefusedInTheExtension)
{
    const QString marker = QDir(test::makeTempDir()).filePath(QStringLiteral("started"));
    QProcess probe;
    // The refusal is observed in a separate program, named by FILES_PROBE, which prints the error
    // key. The missing marker shows that no tool ran before the refusal.
    probe.start(QStringLiteral(FILES_PROBE), { QStringLiteral("inspect"), marker });
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(), QByteArray("quicklook.unsupported"));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(InspectionError, DescriptionIsTheLocalisedMessage)
{
    // A detail goes on a second line below the localised message and doesn't replace it.
    const InspectionError bare(QStringLiteral("inspection.timeout"));
    const InspectionError detailed(QStringLiteral("inspection.timeout"), QStringLiteral("x"));
    EXPECT_EQ(bare.errorDescription(), localizedString("inspection.timeout"));
    EXPECT_EQ(detailed.errorDescription(), localizedString("inspection.timeout") + QStringLiteral("\nx"));
}

} // namespace
