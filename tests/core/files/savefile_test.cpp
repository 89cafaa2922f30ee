#include "core/files/savefile.h"
#include "core/files/fileerror.h"
#include "core/text/filebytes.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// Runs body in a child whose files cannot grow past 4 kB, as on a disk with
// 4 kB left: a write past that fails with EFBIG. Returns body's result, or -1.
int withFilesOfAtMost4kB(const std::function<int()> &body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 4096, 4096 };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(125);
        int result = 124;
        try {
            result = body();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A write that fits the save file's buffer reaches the disk only at the
// flush; a disk that refuses it there must fail the save and keep the file.
TEST(SaveFile, ASaveTheDiskRefusesAtTheFlushFailsAndKeepsTheFile)
{
    const QString path = QDir(test::makeTempDir()).filePath(QStringLiteral("kept.txt"));
    const QByteArray original(3000, 'o');
    test::writeFile(path, original);
    const QByteArray longer(12000, 'n');
    const struct
    {
        const char *name;
        std::function<int()> save;
    } rows[] = {
        { "the helper",
            [&] {
                QSaveFile file(path);
                return file.open(QIODevice::WriteOnly) && file.write(longer) == longer.size() && commitSaveFile(file) ? 0 : 1;
            } },
        { "a text save",
            [&] {
                try {
                    FileBytes::writeAtomically(path, longer);
                    return 0;
                } catch (const FileError &) {
                    return 1;
                }
            } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(withFilesOfAtMost4kB(row.save), 1) << "0: reported as saved";
        EXPECT_EQ(contents(path), original);
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("kept.txt") });
    }
    // Within the limit the save goes through.
    const QByteArray shorter(2000, 's');
    EXPECT_EQ(withFilesOfAtMost4kB([&] {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(shorter) == shorter.size() && commitSaveFile(file) ? 0 : 1;
    }),
        0);
    EXPECT_EQ(contents(path), shorter);
}

} // namespace
