/*
 * Builds small tar archives in memory, writes them to a temporary folder, unpacks them with
 * extractUpdateArchive and compares the resulting file tree with the expected one. Good archives
 * must unpack completely, and archives with a member that points outside the staging folder must
 * throw and leave nothing behind. A last test checks where the update cache lives.
 */
#include "app/shell/systemupdater.h"

#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace tolvane;
using tolvane::test::makeTempDir;
using tolvane::test::writeFile;

namespace {

// Lists folders as well as files, hidden ones included, relative to root. The sort is needed
// because QDirIterator promises no order.
QStringList treeOf(const QString &root)
{
    QStringList items;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        items << QDir(root).relativeFilePath(it.next());
    items.sort();
    return items;
}

QByteArray tarOf(const std::vector<fixtures::TarHeader> &members, const QByteArray &data = "x")
{
    QByteArray bytes;
    // Only members of type '0' get a body; links are written as a header alone.
    for (const fixtures::TarHeader &member : members)
        bytes += fixtures::tarMember(member, member.type == '0' ? data : QByteArray());
    return bytes + fixtures::tarEnd();
}

fixtures::TarHeader file(const QByteArray &name, qint64 mode = 0644)
{
    fixtures::TarHeader header;
    header.name = name;
    header.mode = mode;
    return header;
}

TEST(ExtractUpdateArchive, UnpacksTheApplicationFolderKeepingItsProgramExecutable)
{
    const QString root = makeTempDir();
    writeFile(root + QStringLiteral("/update.tar"), tarOf({ file("Brevix/bin/brevix", 0755), file("Brevix/share/data") }));
    QDir().mkpath(root + QStringLiteral("/staging"));
    extractUpdateArchive(root + QStringLiteral("/update.tar"), root + QStringLiteral("/staging"));
    EXPECT_EQ(treeOf(root + QStringLiteral("/staging")), (QStringList{ "Brevix", "Brevix/bin", "Brevix/bin/brevix", "Brevix/share", "Brevix/share/data" }));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/staging/Brevix/bin/brevix")).isExecutable());
}

TEST(ExtractUpdateArchive, RefusesMembersThatWouldLeaveTheStagingFolder)
{
    fixtures::TarHeader link = file("Brevix/lib");
    link.type = '2';
    link.linkName = "../../..";
    fixtures::TarHeader hard = file("Brevix/passwd");
    hard.type = '1';
    hard.linkName = "/etc/passwd";
    // The first member of each archive is valid, so a refusal comes after one that could already
    // have been unpacked.
    const struct
    {
        const char *name;
        QByteArray archive;
    } rows[] = {
        { "parent pieces", tarOf({ file("Brevix/bin/brevix"), file("Brevix/../../evil") }) },
        { "absolute name", tarOf({ file("Brevix/bin/brevix"), file("/tmp/evil") }) },
        { "symbolic link", tarOf({ file("Brevix/bin/brevix"), link }) },
        { "hard link", tarOf({ file("Brevix/bin/brevix"), hard }) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString root = makeTempDir();
        writeFile(root + QStringLiteral("/update.tar"), row.archive);
        // Staging lies two folders deep so that an escape stays visible: Brevix/../../evil from
        // a/b/staging would land in a/b/evil, which treeOf(root) lists.
        QDir().mkpath(root + QStringLiteral("/a/b/staging"));
        EXPECT_ANY_THROW(extractUpdateArchive(root + QStringLiteral("/update.tar"), root + QStringLiteral("/a/b/staging")));
        // Staging must be empty too: the valid first member may not remain after the throw.
        EXPECT_EQ(treeOf(root), (QStringList{ "a", "a/b", "a/b/staging", "update.tar" }));
    }
}

TEST(UpdateCacheDirectory, LivesUnderTheUsersCacheFolder)
{
    // The fallback to .cache in the home folder applies when XDG_CACHE_HOME is not set.
    EXPECT_EQ(updateCacheDirectory(), QDir(qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"))).filePath(QStringLiteral("Brevix/updates")));
}

} // namespace
