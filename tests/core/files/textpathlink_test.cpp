/*
 * Checks that a file or folder whose name is not valid UTF-8 can be reached through a link whose
 * path is plain text. Each test makes real entries from raw bytes in a fresh folder, asks
 * TextPathLink::create for a link, reads through it and maps the link's URL back with fileFor. The
 * link lives as long as its object, so reads belong inside that lifetime.
 */
#include "core/files/textpathlink.h"

#include "core/files/pathname.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Takes the name as bytes, since a QString would not carry an invalid one unchanged. O_EXCL fails
// if the name already exists, so two names that fall together on disk are noticed.
void writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

TEST(TextPathLink, ReachesTheFileItsBytesNameUnderItsMarkedNameAndGoesWithTheObject)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir());
    // EF BF BD is UTF-8 for U+FFFD, the character a lossy decoding puts in place of the byte FF. A
    // link made from decoded text would lead to this neighbour and read the wrong content.
    writeRaw(folder + "/report\xEF\xBF\xBD.txt", "the other file");
    writeRaw(folder + "/report\xFF.txt", "its own text");
    const QUrl file = fileUrlFromNativePath(folder + "/report\xFF.txt");

    // Kept outside the block to look at the path once the link object is gone.
    QString linkPath;
    {
        const std::unique_ptr<TextPathLink> link = TextPathLink::create(file);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->file(), file);
        EXPECT_TRUE(hasTextPath(link->url()));
        linkPath = link->url().toLocalFile();
        EXPECT_EQ(QFileInfo(linkPath).fileName(), QStringLiteral("report\\xFF.txt"));
        EXPECT_EQ(readAll(linkPath), "its own text");
        EXPECT_EQ(QDir(QFileInfo(linkPath).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("report\\xFF.txt") })
            << "alone in its folder";
        EXPECT_EQ(QFileInfo(QFileInfo(linkPath).absolutePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::Permissions());
        EXPECT_EQ(TextPathLink::fileFor(link->url()), file);
        EXPECT_EQ(TextPathLink::fileFor(QUrl::fromLocalFile(QFileInfo(linkPath).absolutePath() + QStringLiteral("/other.txt"))),
            QUrl::fromLocalFile(QFileInfo(linkPath).absolutePath() + QStringLiteral("/other.txt")))
            << "beside the link is no item of the file";
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(linkPath).absolutePath()));
    EXPECT_EQ(TextPathLink::fileFor(QUrl::fromLocalFile(linkPath)), QUrl::fromLocalFile(linkPath)) << "a link gone leads nowhere";
    EXPECT_FALSE(TextPathLink::create(fileUrlFromNativePath(folder + "/report\xEF\xBF\xBD.txt"))) << "a name that is UTF-8 needs no link";
    EXPECT_FALSE(TextPathLink::create(QUrl(QStringLiteral("https://example.com/a%FF"))));
}

TEST(TextPathLink, ItemsBelowAFolderLinkAreTheFolderItemsByTheirBytes)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir()) + "/dir\xFE";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    writeRaw(folder + "/inner.txt", "inner");
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(fileUrlFromNativePath(folder));
    ASSERT_TRUE(link);
    const QUrl inner = QUrl::fromLocalFile(link->url().toLocalFile() + QStringLiteral("/inner.txt"));
    EXPECT_EQ(readAll(inner.toLocalFile()), "inner");
    EXPECT_EQ(TextPathLink::fileFor(inner), fileUrlFromNativePath(folder + "/inner.txt"));
    // No folder named sub was made, so the mapping has to work from the bytes of the path and not
    // from what exists on disk.
    const QUrl odd = fileUrlFromNativePath(nativePath(link->url()) + "/sub/odd\xFF.txt");
    EXPECT_EQ(TextPathLink::fileFor(odd), fileUrlFromNativePath(folder + "/sub/odd\xFF.txt"));
}

} // namespace
