#include "core/files/fileidentity.h"

#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;

namespace {

QUrl makeFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "text", 4), 4);
    ::close(fd);
    return fileUrlFromNativePath(path);
}

// Two places that hold one file agree on it however they spell it; a name
// that is not UTF-8 is the same file through its private text-path link.
TEST(FileIdentity, OneFileUnderEverySpellingAndNoOther)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir());
    const QUrl plain = makeFile(folder + "/notes.txt");
    const QUrl odd = makeFile(folder + "/name\xff.log");
    const QUrl replacement = makeFile(folder + "/name\xef\xbf\xbd.log");
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(odd);
    ASSERT_TRUE(link);
    ASSERT_NE(link->url(), odd);

    const struct {
        const char *label;
        QUrl a;
        QUrl b;
        bool same;
    } cases[] = {
        { "itself", plain, plain, true },
        { "dot_segments", plain, QUrl::fromLocalFile(QFile::decodeName(folder) + QStringLiteral("/./sub/../notes.txt")), true },
        { "percent_encoded", plain, QUrl(QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(QFile::decodeName(folder + "/notes.txt"), "/"))), true },
        { "folder_trailing_slash", fileUrlFromNativePath(folder), fileUrlFromNativePath(folder + "/"), true },
        { "through_its_link", odd, link->url(), true },
        { "link_against_itself", link->url(), link->url(), true },
        { "shown_name_is_another_file", odd, replacement, false },
        { "another_file", plain, odd, false },
        { "not_a_file", QUrl(QStringLiteral("https://example.org/notes.txt")), QUrl(QStringLiteral("https://example.org/notes.txt")), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(isSameFile(c.a, c.b), c.same);
        EXPECT_EQ(isSameFile(c.b, c.a), c.same);
    }

    const FileIdentity identity = FileIdentity::of(link->url());
    EXPECT_EQ(identity.nativePath(), folder + "/name\xff.log");
    EXPECT_EQ(identity.url(), odd);
    EXPECT_EQ(identity.shownName(), QStringLiteral("name\\xFF.log"));
    EXPECT_TRUE(FileIdentity::of(QUrl(QStringLiteral("https://example.org/"))).isEmpty());
}

} // namespace

// Resolved, a file reached through a linked folder is the file the folder leads
// to, while a link to a file stays an entry of its own.
TEST(FileIdentity, ResolvedFollowsLinkedFoldersAndKeepsTheLastName)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir());
    ASSERT_EQ(::mkdir((folder + "/real").constData(), 0700), 0);
    const QUrl file = makeFile(folder + "/real/name\xff.log");
    ASSERT_EQ(::symlink("real", (folder + "/linked").constData()), 0);
    ASSERT_EQ(::symlink("name\xff.log", (folder + "/real/alias.log").constData()), 0);

    const struct {
        const char *label;
        QByteArray path;
        QByteArray resolved;
    } cases[] = {
        { "plain", folder + "/real/name\xff.log", folder + "/real/name\xff.log" },
        { "through_linked_folder", folder + "/linked/name\xff.log", folder + "/real/name\xff.log" },
        { "dotted_through_linked_folder", folder + "/linked/../linked/./name\xff.log", folder + "/real/name\xff.log" },
        { "link_to_a_file_kept", folder + "/linked/alias.log", folder + "/real/alias.log" },
        { "missing_folder_as_spelt", folder + "/gone/name\xff.log", folder + "/gone/name\xff.log" },
        { "root", "/", "/" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FileIdentity::resolved(fileUrlFromNativePath(c.path)).nativePath(), c.resolved);
    }
    EXPECT_EQ(FileIdentity::resolved(fileUrlFromNativePath(folder + "/linked/name\xff.log")), FileIdentity::of(file));
    EXPECT_NE(FileIdentity::of(fileUrlFromNativePath(folder + "/linked/name\xff.log")), FileIdentity::of(file)) << "the lexical identity reads nothing";
}
