#include "app/shell/exitdeadline.h"

#include "tests/support/testsupport.h"

#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane {
namespace {

// A worker stuck opening a pipe holds its pool's wait at exit for ever; once
// the deadline is armed the process ends anyway, with the status it was given.
TEST(ExitDeadline, AProcessWhoseWorkerIsStuckEndsOnceTheBoundHasPassed)
{
    const QByteArray pipe = QFile::encodeName(test::makeTempDir() + QStringLiteral("/stuck"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto *pool = new QThreadPool;
        pool->start([pipe] { ::close(::open(pipe.constData(), O_RDONLY | O_CLOEXEC)); });
        armExitDeadline(std::chrono::milliseconds(200), 7);
        pool->waitForDone();
        ::_exit(0);
    }
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 600 && ended == 0; ++i) {
        ended = ::waitpid(child, &status, WNOHANG);
        if (ended == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (ended == 0) {
        // Lets the stuck worker go, so that the failure is reported instead of a hang.
        ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        ::waitpid(child, &status, 0);
        FAIL() << "the process waited for its stuck worker";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "ended some other way than by the deadline";
}

} // namespace
} // namespace tolvane
