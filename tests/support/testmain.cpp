// Entry point of every test executable: points HOME and the XDG folders at a
// private temporary folder, forces the offscreen platform and creates the
// application object before GoogleTest runs.

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <execinfo.h>
#include <unistd.h>

namespace {

std::string g_sandbox;

void makeSandbox()
{
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tolvane-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    g_sandbox = pattern;
    const std::pair<const char *, const char *> dirs[] = {
        {"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/cache"}, {"XDG_STATE_HOME", "/state"}, {"XDG_RUNTIME_DIR", "/runtime"},
    };
    setenv("HOME", g_sandbox.c_str(), 1);
    for (const auto &[name, suffix] : dirs) {
        const std::string path = g_sandbox + suffix;
        QDir().mkpath(QString::fromStdString(path));
        QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv(name, path.c_str(), 1);
    }
    setenv("XDG_DATA_DIRS", (g_sandbox + "/data-dirs:/usr/local/share:/usr/share").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (g_sandbox + "/config-dirs").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A UTF-8 locale unless the run asks for another; file names in tests are not ASCII.
    setenv("LC_ALL", "C.UTF-8", 0);
}

#if !defined(__SANITIZE_ADDRESS__)
// A test that aborts or crashes on a loaded machine says where: the stack goes
// to standard error, which ctest shows, before the signal ends the process.
void printStackAndDie(int signal)
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    static const char header[] = "\n*** test process ended by a signal; its stack:\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void printStacksOfCrashes()
{
    // Loaded once here, so that the handler does not load it.
    void *frame = nullptr;
    backtrace(&frame, 1);
    for (const int signal : { SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL })
        std::signal(signal, printStackAndDie);
}
#endif

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitized build lists each executable's tests right after linking it,
// outside scripts/test.sh: Chromium inside Qt WebEngine frees some objects
// with a mismatched size, and leaks are not checked. ASAN_OPTIONS still wins.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0";
}
extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
#endif

// Tests that must act before the application object exists (registering URL
// schemes, for example) define this function.
__attribute__((weak)) void tolvaneTestBeforeApplication() {}

int main(int argc, char **argv)
{
    makeSandbox();
#if !defined(__SANITIZE_ADDRESS__)
    printStacksOfCrashes();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    tolvaneTestBeforeApplication();
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromStdString(g_sandbox)).removeRecursively();
    return result;
}
