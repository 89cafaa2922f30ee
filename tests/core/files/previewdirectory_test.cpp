/*
 * Checks the life of a PreviewDirectory: the constructor makes a private folder with a unique name
 * inside a given parent, and the destructor removes it with all its contents. The tests look at
 * the folder's name and mode, at shared ownership, at links that lead outside and at a folder that
 * is already gone. Others give parents that must be refused and check that nothing was created.
 * The last test runs in a child process without root's overrides, where the permissions of the
 * unpacked folders really count.
 */
#include "core/files/previewdirectory.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// Drops the capabilities that let root ignore file permissions, so that the
// process meets the permissions a user meets.
void dropPermissionOverrides()
{
    // This version of the interface spreads the capabilities over two 32-bit words, hence the two
    // data entries. The process id 0 means the caller itself.
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    // Dividing by 32 picks the word and the remainder picks the bit: CAP_DAC_OVERRIDE is 1, so it
    // clears bit 1 of the first word. Both sets have to lose it, because the kernel refuses an
    // effective capability that isn't permitted.
    for (const int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER }) {
        data[capability / 32].effective &= ~(1u << (capability % 32));
        data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    ::syscall(SYS_capset, &header, data);
}

QString directoryPath(const PreviewDirectory &directory)
{
    return QFileInfo(directory.url().toLocalFile()).absoluteFilePath();
}

TEST(PreviewDirectory, IsAPrivateUniquelyNamedFolderOfItsParent)
{
    const QString parent = test::makeTempDir();
    // A folder made with mode 0700 under this mask would end up as 0500, so the 0700 checked below
    // can't come from the creating call alone. The mask holds for the whole process and is put
    // back at once.
    const mode_t previous = ::umask(0277); // would strip the owner's write and search bits
    PreviewDirectory first(QUrl::fromLocalFile(parent));
    ::umask(previous);
    PreviewDirectory second(QUrl::fromLocalFile(parent));

    const QFileInfo info(directoryPath(first));
    EXPECT_TRUE(info.isDir());
    // Both sides are resolved, because the temporary path may itself go through a link.
    EXPECT_EQ(QFileInfo(info.absolutePath()).canonicalFilePath(), QFileInfo(parent).canonicalFilePath());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\.Tolvane-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    EXPECT_NE(directoryPath(first), directoryPath(second));

    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(info.filePath()).constData(), &st), 0);
    // The mask keeps the set-id and sticky bits in the comparison, so none of them may be set
    // either.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(PreviewDirectory, LastOwnerRemovesEverythingInside)
{
    const QString parent = test::makeTempDir();
    const QString outside = QDir(test::makeTempDir()).filePath(QStringLiteral("keep.txt"));
    test::writeFile(outside, "keep");

    auto directory = std::make_shared<PreviewDirectory>(QUrl::fromLocalFile(parent));
    const QString path = directoryPath(*directory);
    test::writeFile(QDir(path).filePath(QStringLiteral("entry/nested/file.txt")), "unpacked");
    QFile::link(outside, QDir(path).filePath(QStringLiteral("link")));
    QFile::link(QFileInfo(outside).absolutePath(), QDir(path).filePath(QStringLiteral("folder-link")));

    // With two owners, the first reset must leave the folder in place and the second must remove
    // it.
    auto holder = directory;
    directory.reset();
    EXPECT_TRUE(QFileInfo(path).isDir());
    holder.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFile::exists(outside)); // links are removed, not followed
    // The folder's name begins with a dot, so a leftover would be listed only with the Hidden
    // flag.
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST(PreviewDirectory, FolderRemovedMeanwhileIsOnlyLogged)
{
    // The destructor finds nothing to remove. An exception leaving it would end the process, since
    // destructors are noexcept unless declared otherwise.
    auto directory = std::make_unique<PreviewDirectory>(QUrl::fromLocalFile(test::makeTempDir()));
    ASSERT_TRUE(QDir(directoryPath(*directory)).removeRecursively());
    EXPECT_NO_THROW(directory.reset());
}

TEST(PreviewDirectory, MissingParentThrowsTheFileSystemError)
{
    // Two levels are missing, so the last check also shows that no parent folders are created on
    // the way.
    const QString missing = QDir(test::makeTempDir()).filePath(QStringLiteral("absent/deeper"));
    try {
        PreviewDirectory directory(QUrl::fromLocalFile(missing));
        ADD_FAILURE() << "created in a missing folder";
    } catch (const std::filesystem::filesystem_error &error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(PreviewDirectory, ParentThatIsNoLocalFolderThrows)
{
    const QString workingFolder = test::makeTempDir();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir(workingFolder).mkdir(QStringLiteral("relative")));
    // From here the relative path names a folder that exists, so it is refused for being relative
    // and not for being absent.
    ASSERT_TRUE(QDir::setCurrent(workingFolder));
    for (const QUrl &parent : { QUrl(), QUrl(QStringLiteral("https://example.org/tmp")), QUrl::fromLocalFile(QStringLiteral("relative")) }) {
        SCOPED_TRACE(parent.toString().toStdString());
        EXPECT_THROW(PreviewDirectory directory(parent), std::filesystem::filesystem_error);
    }
    // The current folder belongs to the whole process, so it is restored before the tests that
    // follow.
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(workingFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("relative") });
    EXPECT_EQ(QDir(workingFolder + QStringLiteral("/relative")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Runs in a child process, which gives up root's permission overrides.
TEST(PreviewDirectoryDeathTest, FoldersUnpackedReadOnlyAreRemovedToo)
{
    const QString parent = test::makeTempDir();
    // The inner block ends the directory's life before std::exit, which doesn't destroy local
    // objects. Folders with mode 0500 don't let their entries be removed, and one with mode 0
    // can't even be listed, so the removal has to change the modes first. The exit code tells the
    // parent process whether the folder is gone.
    EXPECT_EXIT(
        {
            dropPermissionOverrides();
            QString path;
            {
                PreviewDirectory directory(QUrl::fromLocalFile(parent));
                path = directory.url().toLocalFile();
                test::writeFile(path + QStringLiteral("/readonly/inner/file.txt"), "unpacked");
                test::writeFile(path + QStringLiteral("/locked/file.txt"), "unpacked");
                ::chmod(QFile::encodeName(path + QStringLiteral("/readonly/inner")).constData(), 0500);
                ::chmod(QFile::encodeName(path + QStringLiteral("/readonly")).constData(), 0500);
                ::chmod(QFile::encodeName(path + QStringLiteral("/locked")).constData(), 0);
            }
            std::exit(QFileInfo::exists(path) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
