/*
 * Exercises ArchiveInspector through its public calls: a test makes an archive in a temporary
 * directory, lists it with inspect, and then reads, unpacks or previews entries of that listing.
 * The archives come from the byte builders of the fixtures, from command line tools run in a
 * source folder, or from a RAR written by hand and ISO images patched byte by byte. storage()
 * shows which route a listing took: the framework's own tar, ZIP or single-file reader, or the
 * system tool. Refusals are compared by key through failureOf, and refused extractions are mostly
 * followed by a look at the destination, which must hold what it held before. Several tests
 * replace or cut the archive between listing and extraction; there the order of calls is the
 * point, since the object keeps the old listing while the path leads to the new bytes.
 */
#include "core/inspectors/archiveinspector.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "core/inspectors/inspectionerror.h"
#include "core/files/previewdirectory.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

using Entry = ArchiveInspector::Entry;

QUrl urlOf(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

QString writeArchive(const QString &name, const QByteArray &bytes)
{
    // Each call makes a directory of its own, so equal names do not collide. The name is part of
    // the input, because the extension takes part in choosing the reader.
    const QString path = test::makeTempDir() + QLatin1Char('/') + name;
    test::writeFile(path, bytes);
    return path;
}

ArchiveInspector inspectPath(const QString &path, PreviewScope scope = PreviewScope::application)
{
    // The default scope lists archives whose totals or formats are refused under quickLook.
    return ArchiveInspector::inspect(urlOf(path), scope);
}

ArchiveInspector inspectBytes(const QString &name, const QByteArray &bytes, PreviewScope scope = PreviewScope::application)
{
    return inspectPath(writeArchive(name, bytes), scope);
}

QStringList pathsOf(const ArchiveInspector &archive)
{
    // Keeps the order of the listing; tests where a tool or the file system decides that order
    // sort the result first.
    QStringList paths;
    for (const Entry &entry : archive.entries())
        paths << entry.path;
    return paths;
}

const Entry &entryAt(const ArchiveInspector &archive, const QString &path)
{
    // The result refers to an element of the listing, so archive must outlive it. A missing path
    // throws a std::runtime_error, which failureOf does not turn into a key, so a typing error in
    // a test cannot pass for a refusal.
    for (const Entry &entry : archive.entries()) {
        if (entry.path == path)
            return entry;
    }
    throw std::runtime_error("no entry " + path.toStdString());
}

// Runs a standard tool; the test fails when it does.
void runTool(const QString &workingDirectory, const QString &tool, const QStringList &arguments, const QString &outputFile = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(tool, arguments);
    // A fatal assertion returns from runTool alone: the failure is recorded, but the calling test
    // goes on with whatever file the tool left. A tool that cannot be started ends up here too.
    ASSERT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
}

QByteArray gzipped(const QByteArray &bytes)
{
    const QString path = test::makeTempDir() + QStringLiteral("/out.gz");
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb1");
    // gzwrite takes its length as an unsigned int, so the data goes in pieces of 16 MiB: 52428801
    // bytes take three full pieces and one of 2097153. Empty input writes no piece.
    for (qsizetype at = 0; at < bytes.size(); at += 1 << 24)
        gzwrite(file, bytes.constData() + at, unsigned(std::min<qsizetype>(1 << 24, bytes.size() - at)));
    // Closing flushes the last block and writes the gzip trailer, so the file must not be read
    // back before this.
    gzclose(file);
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

// Every file below folder with its content, by relative path; directories end with "/".
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    // The map sorts by path, so two trees compare equal whatever order the disk returns. Folders
    // get an entry of their own, which makes an empty or an unexpected folder show up in a
    // comparison.
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            tree.insert(relative + QLatin1Char('/'), {});
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            tree.insert(relative, file.readAll());
        }
    }
    return tree;
}

// ---- assembly ----

TEST(ArchiveInspectorListing, InsertsImpliedDirectoriesInOrder)
{
    // The tar holds a single member; its two parent folders must be added ahead of it and counted
    // as folders.
    const ArchiveInspector archive = inspectBytes(QStringLiteral("a.tar"), tarFile("a/b/c.txt", "abc") + tarEnd());
    EXPECT_EQ(pathsOf(archive), (QStringList { "a", "a/b", "a/b/c.txt" }));
    EXPECT_EQ(archive.folderCount(), 2);
    EXPECT_EQ(archive.fileCount(), 1);
    EXPECT_EQ(archive.expandedBytes(), 3);
    EXPECT_EQ(archive.entries()[0], impliedDirectoryEntry(QStringLiteral("a")));
    EXPECT_EQ(archive.storage(), ArchiveInspector::Storage::tar);
    // One header block, three data bytes padded to a second block, and the two end blocks: 2048
    // bytes.
    EXPECT_EQ(archive.archiveBytes(), 512 * 2 + 1024);
}

// The file comes first and implies folder "a"; the folder's own member follows with a time of 1000
// seconds. The missing time in the listing proves that the implied entry was kept and the later
// one ignored, instead of the two being merged.
TEST(ArchiveInspectorListing, LaterExplicitDirectoryIsDropped)
{
    TarHeader dir;
    dir.name = "a/";
    dir.type = '5';
    dir.mtimeField = octalField(1000, 12);
    const ArchiveInspector archive = inspectBytes(QStringLiteral("a.tar"), tarFile("a/b.txt") + tarMember(dir) + tarEnd());
    EXPECT_EQ(pathsOf(archive), (QStringList { "a", "a/b.txt" }));
    EXPECT_EQ(archive.entries()[0].modified, std::nullopt);
}

// One path used both as a file and as a folder is refused in either order. In the first case the
// clash comes from the parent that "a/b" implies, not from a member that names it.
TEST(ArchiveInspectorListing, DuplicatesEndTheListing)
{
    TarHeader dir;
    dir.name = "a";
    dir.type = '5';
    const std::pair<const char *, QByteArray> cases[] = {
        { "file_then_member_below", tarFile("a") + tarFile("a/b") },
        { "file_and_directory", tarFile("a") + tarMember(dir) },
        { "directory_and_file", tarMember(dir) + tarFile("a") },
    };
    for (const auto &[label, bytes] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(failureOf([&] { inspectBytes(QStringLiteral("d.tar"), bytes + tarEnd()); }), QStringLiteral("archive.duplicate"));
    }
}

// tar unpacks a path listed twice (as appending an update makes it) over the
// earlier one, so the listing, reads and extraction show the later.
TEST(ArchiveInspectorListing, ALaterTarMemberOfAPathReplacesTheEarlier)
{
    TarHeader link;
    link.name = "old-copy";
    link.type = '1';
    link.linkName = "a";
    // The update is written as "./a", so it replaces "a" only if both names are reduced to the
    // same path. The hard link stands between the two versions and has to stay bound to the first.
    const ArchiveInspector archive = inspectBytes(QStringLiteral("d.tar"), tarFile("a", "old\n") + tarMember(link) + tarFile("./a", "newer\n") + tarEnd());
    EXPECT_EQ(pathsOf(archive), (QStringList { "a", "old-copy" }));
    EXPECT_EQ(archive.fileCount(), 2);
    // Six bytes of the newer "a" and four of the link's older content; the replaced version is not
    // counted.
    EXPECT_EQ(archive.expandedBytes(), 6 + 4);
    EXPECT_EQ(entryAt(archive, "a").bytes, 6);
    EXPECT_EQ(archive.data(entryAt(archive, "a"), 100), QByteArray("newer\n"));
    EXPECT_EQ(archive.data(entryAt(archive, "old-copy"), 100), QByteArray("old\n")) << "a hard link names the file as it was when listed";
    const QString whole = test::makeTempDir();
    archive.extract(std::nullopt, urlOf(whole));
    EXPECT_EQ(treeOf(whole), (QMap<QString, QByteArray> { { "a", "newer\n" }, { "old-copy", "old\n" } }));
    const QString one = test::makeTempDir();
    archive.extract(entryAt(archive, "a"), urlOf(one));
    EXPECT_EQ(treeOf(one), (QMap<QString, QByteArray> { { "a", "newer\n" } }));
}

// No entries give a known total of zero, which differs from the unknown total in the next test.
TEST(ArchiveInspectorListing, EmptyArchiveHasZeroTotals)
{
    const ArchiveInspector archive = inspectBytes(QStringLiteral("empty.tar"), tarEnd());
    EXPECT_TRUE(archive.entries().empty());
    EXPECT_EQ(archive.fileCount(), 0);
    EXPECT_EQ(archive.folderCount(), 0);
    EXPECT_EQ(archive.expandedBytes(), 0);
}

// The content is 50 MiB and one byte. At that length the entry has no size, and one unknown size
// is enough to make the total unknown, while the number of files stays exact.
TEST(ArchiveInspectorListing, UnknownSizeMakesTotalUnknown)
{
    const QString path = writeArchive(QStringLiteral("big.csv.gz"), gzipped(QByteArray(52428801, 'x')));
    const ArchiveInspector archive = inspectPath(path);
    ASSERT_EQ(archive.entries().size(), 1u);
    EXPECT_EQ(archive.entries()[0].bytes, std::nullopt);
    EXPECT_EQ(archive.expandedBytes(), std::nullopt);
    EXPECT_EQ(archive.fileCount(), 1);
}

// The only member takes its name from the archive's file name without ".gz". Its size is the eight
// expanded bytes, and its compressed size is that of the whole archive file.
TEST(ArchiveInspectorListing, SingleGzipFile)
{
    const QByteArray compressed = gzipped("a,b\n1,2\n");
    const ArchiveInspector archive = inspectBytes(QStringLiteral("report.csv.gz"), compressed);
    ASSERT_EQ(archive.entries().size(), 1u);
    const Entry &entry = archive.entries()[0];
    EXPECT_EQ(entry.path, QStringLiteral("report.csv"));
    EXPECT_EQ(entry.source, QStringLiteral("report.csv"));
    EXPECT_EQ(entry.bytes, 8);
    EXPECT_EQ(entry.compressedBytes, compressed.size());
    EXPECT_EQ(archive.storage(), ArchiveInspector::Storage::raw);
    EXPECT_EQ(archive.data(entry, 100), QByteArray("a,b\n1,2\n"));
}

TEST(ArchiveInspectorListing, TarDecisionForCompressedFiles)
{
    const QByteArray tar = tarFile("inside.txt", "x") + tarEnd();
    // A tar under a name without ".tar" is found by its header.
    EXPECT_EQ(pathsOf(inspectBytes(QStringLiteral("bundle.gz"), gzipped(tar))), QStringList { "inside.txt" });
    // A ".tar.gz" is read as tar even when it holds none.
    EXPECT_EQ(failureOf([&] { inspectBytes(QStringLiteral("backup.tar.gz"), gzipped(QByteArray(600, 't'))); }), QStringLiteral("archive.unreadable"));
    // The name promises gzip, so content without a gzip header is an error and is not listed as it
    // stands.
    EXPECT_EQ(failureOf([&] { inspectBytes(QStringLiteral("data.gz"), "plain text, not gzip"); }), QStringLiteral("archive.unreadable"));
}

// The content is invalid in every one of these formats, yet the key speaks of the method and not
// of unreadable data: under quickLook these names are refused without a verdict on the bytes.
TEST(ArchiveInspectorListing, QuickLookRefusesOtherFormatsWithoutATool)
{
    for (const char *name : { "a.7z", "a.rar", "a.bz2", "a.tar.zst", "a.zst" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(
            failureOf([&] { inspectBytes(QString::fromLatin1(name), "anything", PreviewScope::quickLook); }), QStringLiteral("archive.unsupported_method"));
    }
}

TEST(ArchiveInspectorListing, QuickLookTotalsCountImpliedDirectories)
{
    // Each member implies a folder of its own, so 6001 headers make 12002 entries. Headers are
    // enough, since the files are empty.
    QByteArray many;
    for (int i = 0; i < 6001; ++i)
        many += tarHeader([i] {
            TarHeader h;
            h.name = "d" + QByteArray::number(i) + "/f";
            return h;
        }());
    const QString path = writeArchive(QStringLiteral("many.tar"), many + tarEnd());
    EXPECT_EQ(failureOf([&] { inspectPath(path, PreviewScope::quickLook); }), QStringLiteral("limit"));
    EXPECT_EQ(inspectPath(path).entries().size(), 12002u);

    // Paths of about 2,000 bytes, half of them in implied directories.
    QByteArray longPaths;
    TarHeader pax;
    pax.type = 'x';
    pax.name = "p";
    // The pax record replaces the name "ignored" of the header after it. Padding on the left keeps
    // the number at the end, so the folder names differ. A folder path of 1000 bytes and a file
    // path of 1002, taken 2100 times, make about 4.2 million bytes in only 4200 entries.
    for (int i = 0; i < 2100; ++i)
        longPaths += tarMember(pax, paxRecord("path", QByteArray::number(i).rightJustified(1000, 'p') + "/f")) + tarFile("ignored");
    const QString longPath = writeArchive(QStringLiteral("long.tar"), longPaths + tarEnd());
    EXPECT_EQ(failureOf([&] { inspectPath(longPath, PreviewScope::quickLook); }), QStringLiteral("limit"));
    EXPECT_EQ(inspectPath(longPath).entries().size(), 4200u);
}

TEST(ArchiveInspectorListing, ZipFields)
{
    ZipMember stamped = zipFile("old.txt", "x");
    // A zero time stamp has month 0 and day 0; the listing shows these fields as stored and does
    // not turn them into a valid date or drop them.
    stamped.timestamp = 0;
    ZipMember dir = zipDirectory("d/");
    // A folder stored with method 8 and two bytes, which are an empty deflate stream. Its
    // compressed size is reported although a folder has no size of its own.
    dir.compressed = QByteArray("\x03\x00", 2);
    dir.method = 8;
    const ArchiveInspector archive = inspectBytes(QStringLiteral("a.zip"), buildZip({ stamped, dir, zipFile("d/e.txt", "hello") }).bytes);
    EXPECT_EQ(pathsOf(archive), (QStringList { "old.txt", "d", "d/e.txt" }));
    EXPECT_EQ(entryAt(archive, "old.txt").modified, QStringLiteral("1980-00-00 00:00:00"));
    EXPECT_EQ(entryAt(archive, "d").bytes, std::nullopt);
    EXPECT_EQ(entryAt(archive, "d").compressedBytes, 2);
    // The limit equals the size of the member, so it is inclusive.
    EXPECT_EQ(archive.data(entryAt(archive, "d/e.txt"), 5), QByteArray("hello"));
    EXPECT_EQ(archive.storage(), ArchiveInspector::Storage::zip);
}

// A member whose name the path rules refuse for its backslash alone is listed
// and marked; it, and only what holds it, is never read or extracted.
TEST(ArchiveInspectorListing, AZipMemberWithARefusedNameIsListedAndRefusedAlone)
{
    const ArchiveInspector archive
        = inspectBytes(QStringLiteral("jp.zip"), buildZip({ zipFile("d/\x95\x5C.txt", "table"), zipFile("d/ok.txt", "ok"), zipFile("top.txt", "top") }).bytes);
    // Without the UTF-8 flag, byte 0x95 is read as its CP437 character U+00F2. The backslash 0x5C
    // is shown as the full-width U+FF3C, so the listed path holds no real backslash.
    EXPECT_EQ(pathsOf(archive), (QStringList { "d", "d/\u00F2\uFF3C.txt", "d/ok.txt", "top.txt" }));
    const Entry &marked = entryAt(archive, QStringLiteral("d/\u00F2\uFF3C.txt"));
    EXPECT_TRUE(marked.hasRefusedName);
    EXPECT_EQ(failureOf([&] { archive.data(marked, 100); }), QStringLiteral("archive.invalid_path"));
    const QString destination = test::makeTempDir();
    // The refusal covers the whole archive, the member itself and the folder that holds it; the
    // sibling and the top-level file come out below. The check that the destination is empty must
    // stand between the two groups.
    for (const std::optional<Entry> &refused : { std::optional<Entry>(), std::optional(marked), std::optional(entryAt(archive, "d")) })
        EXPECT_EQ(failureOf([&] { archive.extract(refused, urlOf(destination)); }), QStringLiteral("archive.invalid_path"));
    EXPECT_TRUE(QDir(destination).isEmpty());
    archive.extract(entryAt(archive, "top.txt"), urlOf(destination));
    archive.extract(entryAt(archive, "d/ok.txt"), urlOf(destination));
    EXPECT_EQ(treeOf(destination), (QMap<QString, QByteArray> { { "d/", {} }, { "d/ok.txt", "ok" }, { "top.txt", "top" } }));
}

// Failing to open the file is reported by the type FileError, whatever format the name suggests.
TEST(ArchiveInspectorListing, MissingFileIsAFileError)
{
    EXPECT_THROW(inspectPath(test::makeTempDir() + QStringLiteral("/missing.zip")), FileError);
}

// The stop is requested before the call, so the outcome does not depend on timing: even a tar of
// one empty member must look at its token.
TEST(ArchiveInspectorListing, CancelledListingThrows)
{
    const QString path = writeArchive(QStringLiteral("a.tar"), tarFile("a") + tarEnd());
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(ArchiveInspector::inspect(urlOf(path), PreviewScope::application, source.get_token()), CancellationError);
}

// ---- system tool route ----

class SystemArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Archives go into root and their content into the subfolder source, so a tool that packs
        // "." does not pack its own output. GoogleTest makes a new fixture object for each test,
        // hence new folders.
        root = test::makeTempDir();
        source = root + QStringLiteral("/src");
        QDir().mkpath(source);
    }
    QString root;
    QString source;
};

TEST_F(SystemArchive, SingleBzip2FileIsOneMember)
{
    test::writeFile(source + QStringLiteral("/notes.txt"), "some notes\n");
    runTool(source, QStringLiteral("bzip2"), { QStringLiteral("-k"), QStringLiteral("notes.txt") });
    const ArchiveInspector archive = inspectPath(source + QStringLiteral("/notes.txt.bz2"));
    ASSERT_EQ(pathsOf(archive), QStringList { "notes.txt" });
    EXPECT_EQ(archive.entries()[0].bytes, 11);
    EXPECT_EQ(archive.entries()[0].compressedBytes, QFileInfo(source + QStringLiteral("/notes.txt.bz2")).size());
    EXPECT_EQ(archive.data(archive.entries()[0], 100), QByteArray("some notes\n"));
    // The entry has a known size of 11 bytes, so a limit of 5 refuses it.
    EXPECT_EQ(failureOf([&] { archive.data(archive.entries()[0], 5); }), QStringLiteral("limit"));
}

// 60000000 bytes lie above the 50 MiB of the gzip case. The file is still listed, only without a
// size. bzip2 runs without -k here and so replaces the input by its compressed form.
TEST_F(SystemArchive, LargeBzip2FileListsWithoutSize)
{
    test::writeFile(source + QStringLiteral("/zeros"), QByteArray(60000000, 'z'));
    runTool(source, QStringLiteral("bzip2"), { QStringLiteral("zeros") });
    const ArchiveInspector archive = inspectPath(source + QStringLiteral("/zeros.bz2"));
    ASSERT_EQ(archive.entries().size(), 1u);
    EXPECT_EQ(archive.entries()[0].bytes, std::nullopt);
}

TEST_F(SystemArchive, DamagedTarBzip2ReportsTheToolsText)
{
    // The name makes this a tar, so the listing itself runs the tool; its complaint must reach the
    // detail while the key stays the general one for a damaged archive.
    const QString path = writeArchive(QStringLiteral("x.tar.bz2"), "BZh9 this is not bzip2 data");
    try {
        inspectPath(path);
        FAIL() << "listed";
    } catch (const InspectionError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("archive.unreadable"));
        EXPECT_FALSE(error.detail().isEmpty());
    }
}

TEST_F(SystemArchive, DamagedSingleBzip2FileFailsWhenCounted)
{
    // Without ".tar" in the name the file is one compressed member whose bytes are counted for the
    // listing. The damage therefore shows during inspect as a failed command, under another key
    // than the damaged tar above.
    const QString path = writeArchive(QStringLiteral("broken.bz2"), "BZh91AY&SY garbage");
    try {
        inspectPath(path);
        FAIL() << "listed";
    } catch (const InspectionError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("inspection.command_failed"));
        EXPECT_FALSE(error.detail().isEmpty());
    }
}

// A link named "a -> b" beside a file named "a" is a valid archive.
TEST_F(SystemArchive, LinkWhoseNameHoldsTheMarkerKeepsItsOwnName)
{
    // Makes a symbolic link named "a -> b" to the absent "c". A verbose tar listing prints it as
    // "a -> b -> c", and cutting that at the first marker would give the name "a", which is also a
    // real file here.
    ASSERT_EQ(QFile::link(QStringLiteral("c"), source + QStringLiteral("/a -> b")), true);
    test::writeFile(source + QStringLiteral("/a"), "file a");
    runTool(source, QStringLiteral("tar"), { QStringLiteral("-cjf"), root + QStringLiteral("/links.tar.bz2"), QStringLiteral("a"), QStringLiteral("a -> b") });
    const ArchiveInspector archive = inspectPath(root + QStringLiteral("/links.tar.bz2"));
    QStringList paths = pathsOf(archive);
    paths.sort();
    EXPECT_EQ(paths, (QStringList { "a", "a -> b" }));
    EXPECT_TRUE(entryAt(archive, "a -> b").isLink);
    EXPECT_FALSE(entryAt(archive, "a").isLink);
    EXPECT_EQ(archive.data(entryAt(archive, "a"), 100), QByteArray("file a"));
}

TEST_F(SystemArchive, MemberNamesWithPatternCharactersMatchOnlyThemselves)
{
    // Read as a pattern, "a[1].txt" matches "a1.txt" and not itself, and "a*.txt" matches all
    // three files. Each file has its own content, so a name passed on as a pattern shows up as
    // wrong or additional data.
    test::writeFile(source + QStringLiteral("/a[1].txt"), "bracketed");
    test::writeFile(source + QStringLiteral("/a1.txt"), "plain");
    test::writeFile(source + QStringLiteral("/a*.txt"), "star");
    runTool(source, QStringLiteral("7z"),
        { QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-bso0"), root + QStringLiteral("/p.7z"), QStringLiteral("a[1].txt"),
            QStringLiteral("a1.txt"), QStringLiteral("a*.txt") });
    const ArchiveInspector archive = inspectPath(root + QStringLiteral("/p.7z"));
    EXPECT_EQ(archive.storage(), ArchiveInspector::Storage::system);
    EXPECT_EQ(archive.data(entryAt(archive, "a[1].txt"), 100), QByteArray("bracketed"));
    EXPECT_EQ(archive.data(entryAt(archive, "a*.txt"), 100), QByteArray("star"));
    const QString destination = test::makeTempDir();
    archive.extract(entryAt(archive, "a[1].txt"), urlOf(destination));
    EXPECT_EQ(treeOf(destination), (QMap<QString, QByteArray> { { "a[1].txt", "bracketed" } }));
}

// The tool prints names with escapes ("\n", "\t", "\001"); each member is
// the one its name names, never the member the escaped text would read as.
// Members are of one size, so that a wrong one is not caught by its size alone.
TEST_F(SystemArchive, NamesTheToolEscapesAreTheirOwnMembers)
{
    // Names come in pairs: one with a real control character and one with the letters left over
    // when the backslash of its printed escape is dropped. The literal with \x01 is split in two
    // because the c after it would otherwise be read as a further hexadecimal digit.
    const std::pair<QByteArray, QByteArray> members[] = {
        { "two\nlines.txt", "member 1" },
        { "twonlines.txt", "member 2" },
        { "tab\there.txt", "member 3" },
        { "tabthere.txt", "member 4" },
        { "caf\xc3\xa9.txt", "member 5" },
        { "ctl\x01" "char.txt", "member 7" },
        { "ctl001char.txt", "member 8" },
        { "report\xef\xbf\xbd.txt", "member 6" },
    };
    QByteArray tar;
    for (const auto &[name, data] : members)
        tar += tarFile(name, data);
    test::writeFile(source + QStringLiteral("/names.tar"), tar + tarEnd());
    runTool(source, QStringLiteral("bzip2"), { QStringLiteral("names.tar") });
    const ArchiveInspector archive = inspectPath(source + QStringLiteral("/names.tar.bz2"));
    ASSERT_EQ(archive.storage(), ArchiveInspector::Storage::system);
    // The count is checked before the loop, since two names folded into one would otherwise appear
    // only as a missing entry.
    ASSERT_EQ(archive.entries().size(), std::size(members)) << pathsOf(archive).join(QLatin1Char('|')).toStdString();
    QMap<QString, QByteArray> expected;
    for (const auto &[name, data] : members) {
        const QString path = QString::fromUtf8(name);
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(archive.data(entryAt(archive, path), 100), data);
        expected.insert(path, data);
    }
    const QString single = test::makeTempDir();
    archive.extract(entryAt(archive, QStringLiteral("two\nlines.txt")), urlOf(single));
    EXPECT_EQ(treeOf(single), (QMap<QString, QByteArray> { { QStringLiteral("two\nlines.txt"), "member 1" } }));
    const QString whole = test::makeTempDir();
    archive.extract(std::nullopt, urlOf(whole));
    EXPECT_EQ(treeOf(whole), expected);
}

// The files below folder by their bytes, each with its content.
QMap<QByteArray, QByteArray> rawTreeOf(const QByteArray &folder, const QByteArray &below = {})
{
    // Goes through the C calls because a QString path cannot carry names that are not UTF-8
    // unchanged. folder must end with a slash, as the paths are simply joined; keys stay relative
    // to folder because the recursion passes the path so far in below.
    QMap<QByteArray, QByteArray> tree;
    DIR *dir = ::opendir((folder + below).constData());
    if (!dir)
        return tree;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray relative = below + name;
        struct stat status {};
        ::lstat((folder + relative).constData(), &status);
        if (S_ISDIR(status.st_mode)) {
            tree.insert(relative + '/', {});
            tree.insert(rawTreeOf(folder, relative + '/'));
        } else {
            // One read of at most 4096 bytes, enough for the short members used here; a file that
            // cannot be opened or read gets a marker in place of content, so it cannot pass for an
            // empty one.
            QByteArray bytes(4096, '\0');
            const int fd = ::open((folder + relative).constData(), O_RDONLY);
            const ssize_t count = fd < 0 ? -1 : ::read(fd, bytes.data(), size_t(bytes.size()));
            if (fd >= 0)
                ::close(fd);
            tree.insert(relative, count < 0 ? QByteArray("<unreadable>") : bytes.left(count));
        }
    }
    ::closedir(dir);
    return tree;
}

// Names that differ only in bytes that are not UTF-8 (and the name they would
// decode to) are members of their own, read by the framework's tar reader and
// by the tool: listed with those bytes marked, read and extracted by their bytes.
TEST_F(SystemArchive, NamesThatAreNotUtf8AreMembersOfTheirOwn)
{
    // The first two names differ in one byte that is not valid UTF-8. The third holds U+FFFD
    // itself, which is what a decoder would make of both. In the last, 0xC3 starts a two-byte
    // character that 0x28 does not continue, and the folder name is invalid as well.
    const std::pair<QByteArray, QByteArray> members[] = {
        { "report\xff.txt", "member ff" },
        { "report\xfe.txt", "member fe" },
        { "report\xef\xbf\xbd.txt", "member fffd" },
        { "dir\xff/inner\xc3\x28.txt", "member inner" },
    };
    QByteArray tar;
    for (const auto &[name, data] : members)
        tar += tarFile(name, data);
    test::writeFile(source + QStringLiteral("/names.tar"), tar + tarEnd());
    // A second copy is needed because bzip2 removes the one in source when it writes the ".bz2".
    test::writeFile(root + QStringLiteral("/names.tar"), tar + tarEnd());
    runTool(source, QStringLiteral("bzip2"), { QStringLiteral("names.tar") });

    // The same tar is read twice: plain by the framework's reader, compressed by bzip2 through the
    // tool. Both must give the same paths, data and trees.
    for (const QString &path : { root + QStringLiteral("/names.tar"), source + QStringLiteral("/names.tar.bz2") }) {
        SCOPED_TRACE(path.toStdString());
        const ArchiveInspector archive = inspectPath(path);
        EXPECT_EQ(archive.storage(), path.endsWith(QLatin1String(".bz2")) ? ArchiveInspector::Storage::system : ArchiveInspector::Storage::tar);
        // The folder has no member of its own; it is implied by the last name and listed with its
        // invalid byte written out as \xFF.
        QStringList expectedPaths { QStringLiteral("dir\\xFF") };
        for (const auto &[name, data] : members)
            expectedPaths << displayName(name);
        QStringList paths = pathsOf(archive);
        paths.sort();
        expectedPaths.sort();
        EXPECT_EQ(paths, expectedPaths);
        QMap<QByteArray, QByteArray> everything { { "dir\xff/", {} } };
        for (const auto &[name, data] : members) {
            SCOPED_TRACE(name.toHex().toStdString());
            const Entry &entry = entryAt(archive, displayName(name));
            EXPECT_EQ(archive.data(entry, 100), data);
            const QString single = test::makeTempDir();
            archive.extract(entry, urlOf(single));
            QMap<QByteArray, QByteArray> alone { { name, data } };
            // Extracting one member also creates the folders above it, here under their raw bytes.
            if (name.startsWith("dir"))
                alone.insert("dir\xff/", {});
            EXPECT_EQ(rawTreeOf(QFile::encodeName(single) + '/'), alone);
            everything.insert(name, data);
        }
        const QString whole = test::makeTempDir();
        archive.extract(std::nullopt, urlOf(whole));
        EXPECT_EQ(rawTreeOf(QFile::encodeName(whole) + '/'), everything);
        const QString folder = test::makeTempDir();
        // The entry is found by its displayed path, but the folder and its content must come out
        // under the stored bytes.
        archive.extract(entryAt(archive, QStringLiteral("dir\\xFF")), urlOf(folder));
        EXPECT_EQ(rawTreeOf(QFile::encodeName(folder) + '/'), (QMap<QByteArray, QByteArray> { { "dir\xff/", {} }, { "dir\xff/inner\xc3\x28.txt", "member inner" } }));
    }

    // Such a name still never leaves the folder, nor hides a backslash.
    for (const QByteArray &hostile : { QByteArray("../report\xff.txt"), QByteArray("/report\xff.txt"), QByteArray("a\\x41\xff") }) {
        SCOPED_TRACE(hostile.toHex().toStdString());
        test::writeFile(source + QStringLiteral("/bad.tar"), tarFile(hostile, "x") + tarEnd());
        EXPECT_EQ(failureOf([&] { inspectPath(source + QStringLiteral("/bad.tar")); }), QStringLiteral("archive.invalid_path"));
        // The tool replaces bad.tar, which the next round writes anew; -f lets it overwrite the
        // ".bz2" of the round before.
        runTool(source, QStringLiteral("bzip2"), { QStringLiteral("-f"), QStringLiteral("bad.tar") });
        EXPECT_EQ(failureOf([&] { inspectPath(source + QStringLiteral("/bad.tar.bz2")); }), QStringLiteral("archive.invalid_path"));
    }
}

// A RAR 5 archive with stored members, written by hand (no tool here makes
// one): "d", "d/a.txt", "d/b.txt" a hard link to it, and "d/x link to y.txt".
QByteArray rar5WithAHardLink()
{
    // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02. The loop tests at its end, so 0 still yields one byte.
    const auto vint = [](quint64 value) {
        QByteArray bytes;
        do {
            const char low = char(value & 0x7f);
            value >>= 7;
            bytes += value ? char(low | 0x80) : low;
        } while (value);
        return bytes;
    };
    const auto le32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (8 * i));
        return bytes;
    };
    const auto crc = [](const QByteArray &bytes) { return quint32(::crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()))); };
    // CRC32, header size, then the header from its type on, and the data.
    const auto block = [&](quint64 type, const QByteArray &body, const QByteArray &extra, const std::optional<QByteArray> &data) {
        // Flag 1 announces an extra area and flag 2 a data area. An empty but present data value
        // still sets flag 2 and writes a size of 0, which is not the same as no data.
        QByteArray fields = vint(type) + vint((extra.isEmpty() ? 0 : 0x0001) | (data ? 0x0002 : 0));
        if (!extra.isEmpty())
            fields += vint(quint64(extra.size()));
        if (data)
            fields += vint(quint64(data->size()));
        fields += body + extra;
        // The size counts from the type field on, without its own bytes, while the CRC covers the
        // size field too but not the data.
        const QByteArray header = vint(quint64(fields.size())) + fields;
        return le32(crc(header)) + header + data.value_or(QByteArray());
    };
    // A member without data becomes a directory with mode 040755 and no CRC. One with data, even
    // empty, is a regular file with mode 0100644 and the CRC of that data.
    const auto member = [&](const QByteArray &name, const std::optional<QByteArray> &data, const QByteArray &hardLinkTo = {}) {
        // File flags (directory, or data CRC32 present), size, mode, [CRC], stored, Unix, name.
        QByteArray body = vint(data ? 0x0004 : 0x0001) + vint(quint64(data.value_or(QByteArray()).size())) + vint(data ? 0100644 : 040755);
        if (data)
            body += le32(crc(*data));
        body += vint(0) + vint(1) + vint(quint64(name.size())) + name;
        QByteArray extra;
        if (!hardLinkTo.isEmpty()) {
            // File system redirection: type 4 is a hard link.
            const QByteArray record = vint(5) + vint(4) + vint(0) + vint(quint64(hardLinkTo.size())) + hardLinkTo;
            // The record is preceded by its own length, which does not count the length field.
            extra = vint(quint64(record.size())) + record;
        }
        return block(2, body, extra, data.value_or(QByteArray()));
    };
    // The signature, the main header (type 1), the members and the end block (type 5), in that
    // order. "d/b.txt" carries no data and names "d/a.txt", which stands before it.
    return QByteArray("Rar!\x1a\x07\x01\x00", 8) + block(1, vint(0), {}, std::nullopt) + member("d", std::nullopt) + member("d/a.txt", QByteArray("hello\n"))
        + member("d/b.txt", QByteArray(), "d/a.txt") + member("d/x link to y.txt", QByteArray("plain\n")) + block(5, vint(0), {}, std::nullopt);
}

// ISO, xar, tar, newc cpio and RAR 5 hold a hard link as a second name of one
// file: tar with the data at the first name, newc cpio at the last.
TEST_F(SystemArchive, AHardLinkIsTheFileItLinksTo)
{
    test::writeFile(source + QStringLiteral("/d/a.txt"), "hello\n");
    // The name holds the words " link to ", which a verbose tar listing prints before the target
    // of a hard link, so it tests that a plain file is not split there.
    test::writeFile(source + QStringLiteral("/d/x link to y.txt"), "plain\n");
    ASSERT_EQ(::link(QFile::encodeName(source + QStringLiteral("/d/a.txt")).constData(), QFile::encodeName(source + QStringLiteral("/d/b.txt")).constData()), 0);
    const QString bsdtar = QStringLiteral("/usr/bin/bsdtar");
    const QString tar = QStringLiteral("/usr/bin/tar");
    using Storage = ArchiveInspector::Storage;
    // An empty tool marks the RAR, whose bytes are written here. The storage column pins the
    // reader: plain tar and its gzip and xz forms are read by the framework, the others by the
    // system tool.
    const struct
    {
        const char *name;
        QString tool;
        QStringList arguments;
        Storage storage;
    } formats[] = {
        { "h.iso", QStringLiteral("/usr/bin/genisoimage"), { "-quiet", "-R", "-J", "-o", root + QStringLiteral("/h.iso"), "." }, Storage::system },
        { "h.xar", bsdtar, { "--format", "xar", "-cf", root + QStringLiteral("/h.xar"), "d" }, Storage::system },
        { "h.tar.bz2", bsdtar, { "--format", "pax", "-cjf", root + QStringLiteral("/h.tar.bz2"), "d" }, Storage::system },
        { "h.rar", {}, {}, Storage::system },
        { "h.tar", tar, { "-cf", root + QStringLiteral("/h.tar"), "d" }, Storage::tar },
        { "h.tar.xz", tar, { "-cJf", root + QStringLiteral("/h.tar.xz"), "d" }, Storage::tar },
        { "pax.tar.gz", tar, { "--format=pax", "-czf", root + QStringLiteral("/pax.tar.gz"), "d" }, Storage::tar },
        { "h.cpio", bsdtar, { "--format", "newc", "-cf", root + QStringLiteral("/h.cpio"), "d" }, Storage::system },
    };
    for (const auto &format : formats) {
        SCOPED_TRACE(format.name);
        if (format.tool.isEmpty()) {
            test::writeFile(root + QLatin1Char('/') + QLatin1String(format.name), rar5WithAHardLink());
        } else {
            // A format whose tool is not installed is skipped, and the others still run.
            if (!QFileInfo(format.tool).isExecutable())
                continue;
            runTool(source, format.tool, format.arguments);
        }
        const ArchiveInspector archive = inspectPath(root + QLatin1Char('/') + QLatin1String(format.name));
        ASSERT_EQ(archive.storage(), format.storage);
        QStringList paths = pathsOf(archive);
        paths.sort();
        EXPECT_EQ(paths, (QStringList { "d", "d/a.txt", "d/b.txt", "d/x link to y.txt" }));
        // Both names of the linked file count as files.
        EXPECT_EQ(archive.fileCount(), 3);
        EXPECT_EQ(archive.data(entryAt(archive, QStringLiteral("d/x link to y.txt")), 100), QByteArray("plain\n"));
        // Which name carries the data depends on the format, so each name is read and extracted
        // alone. It must give the content as a regular file even when the archive stores the bytes
        // under the other name.
        for (const QString &name : { QStringLiteral("d/a.txt"), QStringLiteral("d/b.txt") }) {
            SCOPED_TRACE(name.toStdString());
            const Entry &entry = entryAt(archive, name);
            EXPECT_FALSE(entry.isLink);
            EXPECT_EQ(entry.bytes, 6);
            EXPECT_EQ(archive.data(entry, 100), QByteArray("hello\n"));
            const QString single = test::makeTempDir();
            archive.extract(entry, urlOf(single));
            EXPECT_EQ(treeOf(single), (QMap<QString, QByteArray> { { "d/", {} }, { name, "hello\n" } }));
        }
        const QString whole = test::makeTempDir();
        archive.extract(std::nullopt, urlOf(whole));
        EXPECT_EQ(treeOf(whole), (QMap<QString, QByteArray> { { "d/", {} }, { "d/a.txt", "hello\n" }, { "d/b.txt", "hello\n" }, { "d/x link to y.txt", "plain\n" } }));
    }
}

// ---- ISO 9660 images made to loop ----

constexpr qsizetype isoSector = 2048;
// The root's directory record, in the primary volume descriptor.
constexpr qsizetype isoRootRecord = 16 * isoSector + 156;

struct IsoRecord
{
    // Where the record itself starts, in bytes from the start of the image; tests patch the image
    // through it. extent, in contrast, is a sector number.
    qsizetype offset;
    quint32 extent;
    quint32 size;
    bool directory;
    QByteArray name;
};

quint32 isoWord(const QByteArray &image, qsizetype at)
{
    // Reads the little-endian half, the first four bytes, of a both-endian field.
    return qFromLittleEndian<quint32>(image.constData() + at);
}

// The records of a directory's extent, without "." and "..".
std::vector<IsoRecord> isoRecords(const QByteArray &image, quint32 extent, quint32 size)
{
    std::vector<IsoRecord> records;
    qsizetype at = qsizetype(extent) * isoSector;
    const qsizetype end = at + qsizetype(size);
    while (at < end && at < image.size()) {
        const auto length = quint8(image[at]);
        // A record does not cross a sector boundary; a length of 0 means the rest of the sector is
        // unused. From byte 42960 in sector 20 the walk goes on at 43008, the start of sector 21.
        // Without this step the loop would stay at the same place.
        if (length == 0) {
            at = (at / isoSector + 1) * isoSector;
            continue;
        }
        // The name's length is at byte 32 and the name follows it; the extent is at 2, the size at
        // 10, and bit 2 of the flags at 25 marks a directory. The one-byte names 0 and 1 are "."
        // and "..".
        const QByteArray name = image.mid(at + 33, quint8(image[at + 32]));
        if (name != QByteArray(1, '\0') && name != QByteArray(1, '\1'))
            records.push_back({ at, isoWord(image, at + 2), isoWord(image, at + 10), (quint8(image[at + 25]) & 2) != 0, name });
        at += length;
    }
    return records;
}

// The record of a path of ISO 9660 names ("D/E"), from the root.
IsoRecord isoRecord(const QByteArray &image, const QByteArray &path)
{
    IsoRecord record { isoRootRecord, isoWord(image, isoRootRecord + 2), isoWord(image, isoRootRecord + 10), true, {} };
    for (const QByteArray &part : path.split('/')) {
        const std::vector<IsoRecord> children = isoRecords(image, record.extent, record.size);
        // File names carry a version, so "A.TXT;1" is compared by the part before the semicolon.
        const auto found = std::find_if(children.begin(), children.end(), [&](const IsoRecord &child) { return child.name.split(';').front() == part; });
        EXPECT_NE(found, children.end()) << path.toStdString();
        // The expectation above does not stop the function, so this return keeps the end iterator
        // from being dereferenced; the caller then gets the last record found.
        if (found == children.end())
            return record;
        record = *found;
    }
    return record;
}

// A both-endian 32-bit field: little-endian, then big-endian.
void setIsoWord(QByteArray &image, qsizetype at, quint32 value)
{
    // Both halves are written, so a reader sees the same value whichever one it uses.
    qToLittleEndian(value, image.data() + at);
    qToBigEndian(value, image.data() + at + 4);
}

// A SUSP continuation entry (CE): the area's sector, offset and size.
QByteArray isoContinuation(quint32 location, quint32 offset, quint32 size)
{
    // The header gives the length 0x1c, which is 28, and version 1. Three both-endian fields of
    // eight bytes at 4, 12 and 20 fill it exactly.
    QByteArray entry("CE\x1c\x01", 4);
    entry.resize(28);
    setIsoWord(entry, 4, location);
    setIsoWord(entry, 12, offset);
    setIsoWord(entry, 20, size);
    return entry;
}

// An image whose directories lead back to their own ancestors (by their
// records or by a Rock Ridge child link), whose continuation areas lead back
// to themselves (which the tool walks for ever, and with two such entries its
// queue doubles at each turn until memory runs out), or whose file claims an
// extent past the image's end or of 4 GiB, is refused as unreadable at once.
TEST_F(SystemArchive, AnIsoImageThatLoopsOrClaimsTooMuchIsRefusedAsUnreadable)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/genisoimage")).isExecutable())
        GTEST_SKIP() << "genisoimage is not installed";
    test::writeFile(source + QStringLiteral("/d/a.txt"), "hello\n");
    test::writeFile(source + QStringLiteral("/d/e/f.txt"), "f\n");
    // Deeper than eight levels: Rock Ridge relocates the ninth with a child link.
    test::writeFile(source + QStringLiteral("/deep/1/2/3/4/5/6/7/8/x.txt"), "deep\n");
    runTool(source, QStringLiteral("/usr/bin/genisoimage"), { "-quiet", "-R", "-o", root + QStringLiteral("/plain.iso"), "." });
    QFile file(root + QStringLiteral("/plain.iso"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray plain = file.readAll();
    // d, d/a.txt, d/e, d/e/f.txt, deep, its eight levels and x.txt make 14. This shows that the
    // unchanged image lists well, so the refusals below come from the changes made to it.
    ASSERT_EQ(pathsOf(inspectPath(root + QStringLiteral("/plain.iso"))).size(), 14);
    const quint32 rootExtent = isoWord(plain, isoRootRecord + 2);
    const quint32 rootSize = isoWord(plain, isoRootRecord + 10);

    const auto leadTo = [](QByteArray &image, const IsoRecord &record, quint32 extent, quint32 size) {
        setIsoWord(image, record.offset + 2, extent);
        setIsoWord(image, record.offset + 10, size);
    };
    // The root's own record continues its System Use entries in an area (the ER entry's).
    const qsizetype rootOwn = qsizetype(rootExtent) * isoSector;
    // The first record in the root's extent is its own ".", and its first byte is its length. The
    // assertion below keeps the search from settling on the same bytes somewhere later in the
    // image.
    const qsizetype rootContinuation = plain.indexOf(QByteArray("CE\x1c\x01", 4), rootOwn);
    ASSERT_TRUE(rootContinuation > rootOwn && rootContinuation < rootOwn + quint8(plain[rootOwn]));
    const quint32 area = isoWord(plain, rootContinuation + 4);
    const quint32 areaOffset = isoWord(plain, rootContinuation + 12);
    const quint32 areaSize = isoWord(plain, rootContinuation + 20);
    // The area ends with entries that continue in the area itself.
    const auto continueInItself = [&](QByteArray &image, int entries) {
        // The new entries lie behind the area's old end, so the size must grow by 28 for each, or
        // a reader would stop before them. The root's entry and the new ones all name the enlarged
        // area; with two entries that is 56 bytes more.
        const quint32 size = areaSize + quint32(28 * entries);
        for (int i = 0; i < entries; ++i)
            image.replace(qsizetype(area) * isoSector + areaOffset + areaSize + 28 * i, 28, isoContinuation(area, areaOffset, size));
        image.replace(rootContinuation, 28, isoContinuation(area, areaOffset, size));
    };
    // Each row changes its own copy of the image. The functions capture the extents and the area
    // found above by reference, so they must run while this test's variables live.
    const struct {
        const char *label;
        std::function<void(QByteArray &)> make;
    } cases[] = {
        { "continuation_in_itself", [&](QByteArray &image) { continueInItself(image, 1); } },
        { "two_continuations_in_itself", [&](QByteArray &image) { continueInItself(image, 2); } },
        { "continuation_beyond_the_image", [&](QByteArray &image) { image.replace(rootContinuation, 28, isoContinuation(0x7ffffff0, 0, 28)); } },
        { "subfolder_leads_to_the_root", [&](QByteArray &image) { leadTo(image, isoRecord(image, "D/E"), rootExtent, rootSize); } },
        { "folder_leads_to_its_parent", [&](QByteArray &image) { leadTo(image, isoRecord(image, "D"), rootExtent, rootSize); } },
        { "every_folder_leads_to_the_root",
            [&](QByteArray &image) {
                // The order matters: "D/E" must be found before "D" is redirected, because
                // afterwards a search for "E" would look in the root and fail.
                for (const QByteArray &path : { QByteArray("D/E"), QByteArray("D"), QByteArray("DEEP") })
                    leadTo(image, isoRecord(image, path), rootExtent, rootSize);
            } },
        { "child_link_to_the_root",
            [&](QByteArray &image) {
                const IsoRecord link = isoRecord(image, "DEEP/1/2/3/4/5/6/7");
                const qsizetype at = image.indexOf(QByteArray("CL\x0c\x01", 4), link.offset);
                ASSERT_TRUE(at > link.offset && at < link.offset + quint8(image[link.offset]));
                setIsoWord(image, at + 4, rootExtent);
            } },
        { "file_past_the_end", [&](QByteArray &image) { leadTo(image, isoRecord(image, "D/A.TXT"), 0x7ffffff0, 6); } },
        { "file_of_4_gib", [&](QByteArray &image) { leadTo(image, isoRecord(image, "D/A.TXT"), isoRecord(image, "D/A.TXT").extent, 0xffffffff); } },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        QByteArray image = plain;
        row.make(image);
        // Extents are sector numbers, so a change has to overwrite in place; a different size
        // would mean later sectors have moved. The next check catches a change that altered
        // nothing.
        ASSERT_EQ(image.size(), plain.size());
        ASSERT_NE(image, plain);
        const QString path = writeArchive(QStringLiteral("%1.iso").arg(QLatin1String(row.label)), image);
        EXPECT_EQ(failureOf([&] { inspectPath(path); }), QStringLiteral("archive.unreadable"));
    }
}

// ---- formats made by standard tools ----

struct ToolFormat
{
    const char *label;
    const char *archiveName;
    // Arguments of the tool, run in the source folder; "@" stands for the archive path.
    QString tool;
    QStringList arguments;
    bool toStandardOutput;
    // The route the listing must take; tar is expected to be read by the framework under gzip and
    // xz, but by the tool under zstd and bzip2.
    ArchiveInspector::Storage storage;
};

void PrintTo(const ToolFormat &row, std::ostream *os)
{
    *os << row.label;
}

const QString at = QStringLiteral("@");

// Some rows pack "." and others name the items, so member names come with and without a leading
// "./". The test expects the same five paths from all of them, with no entry for the "." folder
// itself.
const ToolFormat toolFormats[] = {
    { "zip", "t.zip", QStringLiteral("zip"), { "-q", "-r", at, "." }, false, ArchiveInspector::Storage::zip },
    { "tar", "t.tar", QStringLiteral("tar"), { "-cf", at, "." }, false, ArchiveInspector::Storage::tar },
    { "tar_gz", "t.tar.gz", QStringLiteral("tar"), { "-czf", at, "." }, false, ArchiveInspector::Storage::tar },
    { "tgz", "t.tgz", QStringLiteral("tar"), { "-czf", at, "docs", "top.txt" }, false, ArchiveInspector::Storage::tar },
    { "tar_xz", "t.tar.xz", QStringLiteral("tar"), { "-cJf", at, "." }, false, ArchiveInspector::Storage::tar },
    { "tar_zst", "t.tar.zst", QStringLiteral("tar"), { "--zstd", "-cf", at, "." }, false, ArchiveInspector::Storage::system },
    { "tar_bz2", "t.tar.bz2", QStringLiteral("tar"), { "-cjf", at, "." }, false, ArchiveInspector::Storage::system },
    { "sevenzip", "t.7z", QStringLiteral("7z"), { "a", "-bd", "-bso0", at, "docs", "top.txt" }, false, ArchiveInspector::Storage::system },
};

class StandardToolArchives : public ::testing::TestWithParam<ToolFormat>
{
protected:
    void SetUp() override
    {
        root = test::makeTempDir();
        source = root + QStringLiteral("/src");
        QByteArray binary(100000, Qt::Uninitialized);
        // A constant seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator generator(3);
        for (char &c : binary)
            c = char(generator.bounded(256));
        test::writeFile(source + QStringLiteral("/docs/readme.txt"), "hello docs\n");
        test::writeFile(source + QStringLiteral("/docs/sub/data.bin"), binary);
        test::writeFile(source + QStringLiteral("/top.txt"), "top level\n");
        // Taken from the disk before the archive is made, so the comparison does not rest on
        // anything the inspector reports.
        expected = treeOf(source);
        archivePath = root + QLatin1Char('/') + QLatin1String(GetParam().archiveName);
        QStringList arguments = GetParam().arguments;
        // Replaces "@" wherever it occurs in an argument, so no other argument of a row may
        // contain that character.
        arguments.replaceInStrings(at, archivePath);
        runTool(source, GetParam().tool, arguments);
    }
    QString root;
    QString source;
    QString archivePath;
    QMap<QString, QByteArray> expected;
};

TEST_P(StandardToolArchives, ListReadAndExtract)
{
    const ArchiveInspector archive = inspectPath(archivePath);
    EXPECT_EQ(archive.storage(), GetParam().storage);
    // The order of the members is up to the tool and the file system, so only the sorted paths are
    // compared.
    QStringList paths = pathsOf(archive);
    paths.sort();
    EXPECT_EQ(paths, (QStringList { "docs", "docs/readme.txt", "docs/sub", "docs/sub/data.bin", "top.txt" }));
    EXPECT_EQ(archive.fileCount(), 3);
    EXPECT_EQ(archive.folderCount(), 2);
    // 11 bytes of readme.txt, 100000 of data.bin and 10 of top.txt: 100021. Folders add nothing.
    EXPECT_EQ(archive.expandedBytes(), 11 + 100000 + 10);
    EXPECT_EQ(archive.data(entryAt(archive, "docs/sub/data.bin"), 100000), expected.value("docs/sub/data.bin"));
    EXPECT_EQ(archive.data(entryAt(archive, "top.txt"), 100), QByteArray("top level\n"));
    // A folder has no data to read, and this is not reported as an empty result.
    EXPECT_EQ(failureOf([&] { archive.data(entryAt(archive, "docs"), 100); }), QStringLiteral("archive.unreadable"));

    const QString whole = test::makeTempDir();
    archive.extract(std::nullopt, urlOf(whole));
    EXPECT_EQ(treeOf(whole), expected);

    const QString one = test::makeTempDir();
    archive.extract(entryAt(archive, "docs/sub/data.bin"), urlOf(one));
    // The two folders above the member are created with it, but nothing that lies beside them.
    EXPECT_EQ(treeOf(one), (QMap<QString, QByteArray> { { "docs/", {} }, { "docs/sub/", {} }, { "docs/sub/data.bin", expected.value("docs/sub/data.bin") } }));

    const QString parent = test::makeTempDir();
    const ArchiveInspector::PreviewFile preview = archive.preview(entryAt(archive, "docs/readme.txt"), urlOf(parent));
    EXPECT_TRUE(preview.supported);
    EXPECT_EQ(preview.url.fileName(), QStringLiteral("readme.txt"));
    // The preview object must stay alive while its file is read, because it owns the directory the
    // file lies in.
    QFile file(preview.url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("hello docs\n"));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, hence labels such as tar_gz.
INSTANTIATE_TEST_SUITE_P(Formats, StandardToolArchives, ::testing::ValuesIn(toolFormats), [](const auto &info) { return std::string(info.param.label); });

struct SingleFormat
{
    const char *label;
    const char *extension;
    QString tool;
};

void PrintTo(const SingleFormat &row, std::ostream *os)
{
    *os << row.label;
}

const SingleFormat singleFormats[] = {
    { "gzip", "gz", QStringLiteral("gzip") },
    { "xz", "xz", QStringLiteral("xz") },
    { "zstd", "zst", QStringLiteral("zstd") },
    { "bzip2", "bz2", QStringLiteral("bzip2") },
};

class SingleCompressedFiles : public ::testing::TestWithParam<SingleFormat>
{
};

TEST_P(SingleCompressedFiles, ListReadAndExtractTheOneMember)
{
    const QString root = test::makeTempDir();
    QByteArray content;
    for (int i = 0; i < 3000; ++i)
        content += "row," + QByteArray::number(i) + '\n';
    test::writeFile(root + QStringLiteral("/report.csv"), content);
    const QString archivePath = root + QStringLiteral("/report.csv.") + QLatin1String(GetParam().extension);
    runTool(root, GetParam().tool, { QStringLiteral("-q"), QStringLiteral("-k"), QStringLiteral("report.csv") });
    // -k leaves the original beside the archive; it is removed so that only the compressed file
    // can supply the content.
    QFile::remove(root + QStringLiteral("/report.csv"));

    const ArchiveInspector archive = inspectPath(archivePath);
    EXPECT_EQ(archive.storage(), ArchiveInspector::Storage::raw);
    ASSERT_EQ(pathsOf(archive), QStringList { "report.csv" });
    EXPECT_EQ(archive.entries()[0].bytes, content.size());
    EXPECT_EQ(archive.data(archive.entries()[0], content.size()), content);
    // The exact size was accepted on the line above, and one byte less is refused, which places
    // the limit precisely.
    EXPECT_EQ(failureOf([&] { archive.data(archive.entries()[0], content.size() - 1); }), QStringLiteral("limit"));

    const QString destination = test::makeTempDir();
    // An archive of this kind has one member only, so the entry passed in makes no difference:
    // even a folder that is not listed brings out report.csv.
    archive.extract(impliedDirectoryEntry(QStringLiteral("ignored")), urlOf(destination));
    EXPECT_EQ(treeOf(destination), (QMap<QString, QByteArray> { { "report.csv", content } }));
}

INSTANTIATE_TEST_SUITE_P(Formats, SingleCompressedFiles, ::testing::ValuesIn(singleFormats), [](const auto &info) { return std::string(info.param.label); });

// ---- member data and preview ----

TEST(ArchiveInspectorMembers, LinksAndDirectoriesAreRefused)
{
    // The two refusals have different keys: a link is reported as a link, while "d", a folder only
    // implied by "d/f", is reported as unreadable.
    TarHeader link;
    link.name = "link";
    link.type = '2';
    const ArchiveInspector archive = inspectBytes(QStringLiteral("l.tar"), tarMember(link) + tarFile("d/f", "1") + tarEnd());
    EXPECT_EQ(failureOf([&] { archive.data(entryAt(archive, "link"), 100); }), QStringLiteral("archive.links"));
    EXPECT_EQ(failureOf([&] { archive.data(entryAt(archive, "d"), 100); }), QStringLiteral("archive.unreadable"));
}

// The forms of a tar hard link writers make. Each is a regular member with the
// data of the member it names; one naming nothing before it stays a link.
TEST(ArchiveInspectorMembers, TarHardLinksReadAsTheMemberTheyName)
{
    // Returns the header alone, whatever size it claims; a case that wants data behind it adds the
    // data and its padding itself.
    const auto hardLink = [](const QByteArray &name, const QByteArray &target, qint64 size = 0) {
        TarHeader header;
        header.name = name;
        header.type = '1';
        header.linkName = target;
        header.sizeField = octalField(size, 12);
        return tarHeader(header);
    };
    // A pax header applies to the next member, so each case puts it directly in front of that
    // member.
    const auto pax = [](const QByteArray &records) {
        TarHeader header;
        header.name = "PaxHeader";
        header.type = 'x';
        return tarMember(header, records);
    };
    // A GNU 'K' member carries the full target of the next header as its data, closed by a null.
    const auto gnuLongLink = [](const QByteArray &target) {
        TarHeader header;
        header.name = "././@LongLink";
        header.type = 'K';
        return tarMember(header, target + '\0');
    };
    // 124 bytes, more than the 100 of a header field. Headers therefore hold only the first 100,
    // and a link finds its target only if the long name is taken from the record in front.
    const QByteArray longName = QByteArray(120, 'n') + ".txt";
    const QByteArray after = tarFile("after.txt", "after\n");
    // In the two size_without_data cases the link claims six bytes that are not there. A reader
    // that skipped a block for them would step over the header of after.txt, or over the first end
    // block in the last-member case. In pax_link_with_data the four bytes do follow, and they win
    // over those of the target.
    const struct
    {
        const char *label;
        QByteArray members;
        QByteArray expected;
        // The tool unpacks a pax link's own data into the file it links, so that case is read only.
        bool extracts = true;
    } cases[] = {
        { "gnu", tarFile("a.txt", "hello\n") + hardLink("b.txt", "a.txt") + after, "hello\n" },
        { "dot_slash_target", tarFile("./d/a.txt", "hello\n") + hardLink("b.txt", "./d/a.txt") + after, "hello\n" },
        // Older writers put the linked member's size in the link's header and no data after it.
        { "size_without_data", tarFile("a.txt", "hello\n") + hardLink("b.txt", "a.txt", 6) + after, "hello\n" },
        { "size_without_data_last", tarFile("a.txt", "hello\n") + hardLink("b.txt", "a.txt", 6), "hello\n" },
        { "pax_link_with_data", tarFile("a.txt", "hello\n") + pax(paxRecord("path", "b.txt")) + hardLink("b.txt", "a.txt", 4) + "own\n" + tarPadding(4) + after, "own\n", false },
        { "pax_linkpath", pax(paxRecord("path", longName)) + tarFile(longName.left(100), "hello\n") + pax(paxRecord("linkpath", longName)) + hardLink("b.txt", longName.left(100)) + after, "hello\n" },
        { "gnu_long_link", pax(paxRecord("path", longName)) + tarFile(longName.left(100), "hello\n") + gnuLongLink(longName) + hardLink("b.txt", longName.left(100)) + after, "hello\n" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        const ArchiveInspector archive = inspectBytes(QStringLiteral("h.tar"), row.members + tarEnd());
        const Entry &link = entryAt(archive, "b.txt");
        EXPECT_FALSE(link.isLink);
        EXPECT_EQ(link.bytes, row.expected.size());
        EXPECT_EQ(archive.data(link, 100), row.expected);
        // Finding the next member intact proves that the reader went on from the right block. The
        // case without that member skips the check.
        if (row.members.contains(after)) {
            EXPECT_EQ(archive.data(entryAt(archive, "after.txt"), 100), QByteArray("after\n"));
        }
        // This skips only the extraction half of a case; listing and reading were checked above.
        if (!row.extracts)
            continue;
        const QString whole = test::makeTempDir();
        archive.extract(std::nullopt, urlOf(whole));
        EXPECT_EQ(treeOf(whole).value("b.txt"), row.expected);
        const QString one = test::makeTempDir();
        archive.extract(link, urlOf(one));
        EXPECT_EQ(treeOf(one), (QMap<QString, QByteArray> { { "b.txt", row.expected } }));
    }

    TarHeader directory;
    directory.name = "dir";
    directory.type = '5';
    // A target that is absent, comes later, is a folder or lies outside the archive gives no data
    // to stand for. Such a member stays a link, which refuses reading it and also refuses
    // unpacking the whole archive.
    const std::pair<const char *, QByteArray> refused[] = {
        { "absent", tarFile("a.txt", "hello\n") + hardLink("b.txt", "missing.txt") },
        { "later", hardLink("b.txt", "a.txt") + tarFile("a.txt", "hello\n") },
        { "directory", tarMember(directory) + hardLink("b.txt", "dir") },
        { "outside", hardLink("b.txt", "../a.txt") + tarFile("a.txt", "hello\n") },
    };
    for (const auto &[label, members] : refused) {
        SCOPED_TRACE(label);
        const ArchiveInspector archive = inspectBytes(QStringLiteral("h.tar"), members + tarEnd());
        EXPECT_TRUE(entryAt(archive, "b.txt").isLink);
        EXPECT_EQ(failureOf([&] { archive.data(entryAt(archive, "b.txt"), 100); }), QStringLiteral("archive.links"));
        const QString destination = test::makeTempDir();
        EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("archive.links"));
    }
}

TEST(ArchiveInspectorMembers, KnownSizeOverTheLimitIsRefusedBeforeReading)
{
    const QString path = writeArchive(QStringLiteral("a.zip"), buildZip({ zipFile("ten", "0123456789") }).bytes);
    const ArchiveInspector archive = inspectPath(path);
    // With the file gone, any attempt to read would end in another error. The key "limit"
    // therefore shows that the size from the listing decided it.
    QFile::remove(path);
    EXPECT_EQ(failureOf([&] { archive.data(archive.entries()[0], 5); }), QStringLiteral("limit"));
}

TEST(ArchiveInspectorMembers, TarMemberReadsAtItsOffset)
{
    // The first member takes 512 bytes of header and 70144 of padded data, so the second's header
    // is at 70656 and its data at 71168. In the gzip form these offsets count in the expanded
    // stream. Reading the second member before the first shows that a read does not depend on
    // where the last one ended.
    const QByteArray tar = tarFile("one", QByteArray(70000, '1')) + tarFile("two", "second") + tarEnd();
    for (const char *name : { "x.tar", "x.tar.gz" }) {
        SCOPED_TRACE(name);
        const bool compressed = QByteArray(name).endsWith(".gz");
        const ArchiveInspector archive = inspectBytes(QString::fromLatin1(name), compressed ? gzipped(tar) : tar);
        EXPECT_EQ(archive.data(entryAt(archive, "two"), 100), QByteArray("second"));
        EXPECT_EQ(archive.data(entryAt(archive, "one"), 70000), QByteArray(70000, '1'));
    }
}

TEST(ArchiveInspectorMembers, PreviewSizeBoundary)
{
    TarHeader big;
    big.name = "exact.bin";
    // The exact limit is allowed, and one byte more is refused.
    big.size = ArchiveInspector::previewLimit;
    TarHeader over;
    over.name = "over.bin";
    over.size = ArchiveInspector::previewLimit + 1;
    // No padding follows the first member's data, which is correct only while previewLimit is a
    // multiple of 512. The second member, one byte longer, does need it.
    QByteArray tar = tarHeader(big) + QByteArray(qsizetype(ArchiveInspector::previewLimit), 'e') + tarHeader(over);
    tar += QByteArray(qsizetype(ArchiveInspector::previewLimit + 1), 'o') + tarPadding(ArchiveInspector::previewLimit + 1) + tarEnd();
    const ArchiveInspector archive = inspectBytes(QStringLiteral("big.tar"), tar);
    const QString parent = test::makeTempDir();
    const ArchiveInspector::PreviewFile preview = archive.preview(entryAt(archive, "exact.bin"), urlOf(parent));
    EXPECT_EQ(QFileInfo(preview.url.toLocalFile()).size(), ArchiveInspector::previewLimit);
    EXPECT_EQ(failureOf([&] { archive.preview(entryAt(archive, "over.bin"), urlOf(parent)); }), QStringLiteral("archive.large"));
    // A folder is turned away with the same key as a file that is too large.
    EXPECT_EQ(failureOf([&] { archive.preview(impliedDirectoryEntry(QStringLiteral("d")), urlOf(parent)); }), QStringLiteral("archive.large"));
}

TEST(ArchiveInspectorMembers, PreviewsLiveInTheirOwnDirectories)
{
    // Two members share the file name same.txt, and the third has an extension made to be unknown.
    const ArchiveInspector archive
        = inspectBytes(QStringLiteral("p.zip"), buildZip({ zipFile("a/same.txt", "A"), zipFile("b/same.txt", "B"), zipFile("blob.qqqz", "?") }).bytes);
    const QString parent = test::makeTempDir();
    QString firstFolder;
    {
        // The objects live in this inner block only, because their end is what removes the folders
        // that are checked after it.
        const ArchiveInspector::PreviewFile first = archive.preview(entryAt(archive, "a/same.txt"), urlOf(parent));
        const ArchiveInspector::PreviewFile second = archive.preview(entryAt(archive, "b/same.txt"), urlOf(parent));
        EXPECT_NE(first.directory->url(), second.directory->url());
        EXPECT_EQ(first.url.fileName(), second.url.fileName());
        QFile a(first.url.toLocalFile());
        QFile b(second.url.toLocalFile());
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll() + b.readAll(), QByteArray("AB"));
        const ArchiveInspector::PreviewFile unknown = archive.preview(entryAt(archive, "blob.qqqz"), urlOf(parent));
        // An unsupported type is only marked as such: the file is written all the same, and the
        // caller decides what to do with it.
        EXPECT_FALSE(unknown.supported);
        EXPECT_TRUE(QFileInfo::exists(unknown.url.toLocalFile()));
        // Kept as a plain string, since the directory object is gone by the time the path is
        // checked.
        firstFolder = first.directory->url().toLocalFile();
    }
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_TRUE(QDir(parent).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// ---- extraction ----

class ArchiveExtraction : public ::testing::Test
{
protected:
    // Adds the end blocks, so callers pass only the members.
    static ArchiveInspector tarWith(const QByteArray &members) { return inspectBytes(QStringLiteral("e.tar"), members + tarEnd()); }
    // A symbolic link with an empty target; these tests depend on its type and place, not on where
    // it leads.
    static QByteArray linkMember(const QByteArray &name)
    {
        TarHeader link;
        link.name = name;
        link.type = '2';
        return tarHeader(link);
    }
    // QDir::System is asked for as well because Qt leaves links to absent targets out of a listing
    // without it, and such a link left behind must count.
    static bool isUntouched(const QString &folder) { return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }
};

TEST_F(ArchiveExtraction, LinksAnywhereRefuseTheWholeArchive)
{
    // The link lies deeper and later than the plain file, so the refusal must come before the
    // first file is written. The plain file alone can still be extracted, since no link belongs to
    // that request.
    const ArchiveInspector archive = tarWith(tarFile("plain.txt", "p") + linkMember("deep/link"));
    const QString destination = test::makeTempDir();
    EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("archive.links"));
    EXPECT_TRUE(isUntouched(destination));
    archive.extract(entryAt(archive, "plain.txt"), urlOf(destination));
    EXPECT_EQ(treeOf(destination), (QMap<QString, QByteArray> { { "plain.txt", "p" } }));
}

TEST_F(ArchiveExtraction, LinkBelowTheRequestedDirectoryIsRefused)
{
    // "ab" begins with the letter of "a" but is a separate folder. Asking for it succeeds, because
    // the link lies only below "a".
    const ArchiveInspector archive = tarWith(linkMember("a/b/link") + tarFile("ab/file", "f"));
    const QString destination = test::makeTempDir();
    EXPECT_EQ(failureOf([&] { archive.extract(entryAt(archive, "a"), urlOf(destination)); }), QStringLiteral("archive.links"));
    EXPECT_EQ(failureOf([&] { archive.extract(entryAt(archive, "a/b/link"), urlOf(destination)); }), QStringLiteral("archive.links"));
    EXPECT_TRUE(isUntouched(destination));
    archive.extract(entryAt(archive, "ab"), urlOf(destination));
    EXPECT_EQ(treeOf(destination), (QMap<QString, QByteArray> { { "ab/", {} }, { "ab/file", "f" } }));
}

TEST_F(ArchiveExtraction, ExistingItemIsAConflictAndNothingMoves)
{
    const ArchiveInspector archive = tarWith(tarFile("a/b/c.txt", "new") + tarFile("z.txt", "z"));
    const QString destination = test::makeTempDir();
    // The folder "a" exists with other content. The path a/b/c.txt is still free, but the
    // extraction does not merge into an existing folder.
    test::writeFile(destination + QStringLiteral("/a/keep.txt"), "old");
    const auto before = treeOf(destination);
    EXPECT_EQ(failureOf([&] { archive.extract(entryAt(archive, "a/b/c.txt"), urlOf(destination)); }), QStringLiteral("archive.conflict"));
    EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("archive.conflict"));
    // The second request also held z.txt, which had no conflict; it must not have been moved
    // before the clash was found.
    EXPECT_EQ(treeOf(destination), before);

    // A dangling link in the destination counts as existing too.
    const QString other = test::makeTempDir();
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent-target"), other + QStringLiteral("/z.txt")));
    EXPECT_EQ(failureOf([&] { archive.extract(entryAt(archive, "z.txt"), urlOf(other)); }), QStringLiteral("archive.conflict"));
    // The link must still be there: neither followed, nor replaced, nor removed.
    EXPECT_TRUE(QFileInfo(other + QStringLiteral("/z.txt")).isSymLink());
}

TEST_F(ArchiveExtraction, ReadOnlyFoldersDoNotStayBehindAfterAConflict)
{
    // As root the clean-up could remove read-only folders anyway: unpack as an unprivileged user.
    TarHeader locked;
    locked.name = "top/locked/";
    locked.type = '5';
    // Mode 0555 gives the owner no write permission, so the file inside cannot be deleted until
    // the folder's mode is changed. Cleaning up after the conflict has to deal with that.
    locked.mode = 0555;
    const QString root = test::makeUnprivilegedTempDir();
    const QString path = root + QStringLiteral("/e.tar");
    // clash.txt is the last member and already exists in the destination, so the locked folder is
    // part of a request that fails.
    test::writeFile(path, tarMember(locked) + tarFile("top/locked/f", "f") + tarFile("clash.txt", "new") + tarEnd());
    const ArchiveInspector archive = inspectPath(path);
    const QString destination = root + QStringLiteral("/dest");
    test::writeFile(destination + QStringLiteral("/clash.txt"), "old");
    const test::UnprivilegedUser user = test::unprivilegedUser();
    // The destination was made by the current user, so it is handed over; otherwise the extraction
    // would fail for lack of permission and not for the conflict.
    ASSERT_EQ(::chown(QFile::encodeName(destination).constData(), user.uid, user.gid), 0);
    const int status = test::runUnprivileged([&] {
        const QString failure = failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); });
        return failure == QLatin1String("archive.conflict") ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "1: not refused as a conflict, 125: could not drop privileges";
    // Hidden and system items are included, so a staging folder left in the destination would show
    // here.
    EXPECT_EQ(QDir(destination).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList { "clash.txt" });
}

// The archive is swapped for a hostile one after it was listed, so only the
// unpacking step stands between its members and the folders around the destination.
TEST_F(ArchiveExtraction, ArchiveChangedAfterListingStaysInsideTheDestination)
{
    TarHeader upLink;
    upLink.name = "up";
    upLink.type = '2';
    upLink.linkName = "..";
    TarHeader hardLink;
    hardLink.name = "hard";
    hardLink.type = '1';
    hardLink.linkName = "../../outside-target";
    // Names that climb upwards, a link to ".." followed by a file written through it, and links
    // alone. The two links stand for both kinds: symbolic, and hard to a file outside.
    const std::pair<const char *, QByteArray> cases[] = {
        { "parent_member", tarFile("../../outside.txt", "x") },
        { "deep_parent_member", tarFile("a/../../../outside.txt", "x") },
        { "write_through_link", tarHeader(upLink) + tarFile("up/outside.txt", "x") },
        { "link_alone", tarHeader(upLink) },
        { "hard_link_out", tarHeader(hardLink) },
    };
    for (const auto &[label, hostile] : cases) {
        SCOPED_TRACE(label);
        const QString root = test::makeTempDir();
        const QString destination = root + QStringLiteral("/dest");
        ASSERT_TRUE(QDir().mkpath(destination));
        test::writeFile(root + QStringLiteral("/outside-target"), "kept");
        const QString path = writeArchive(QStringLiteral("e.tar"), tarFile("benign.txt", "b") + tarEnd());
        const ArchiveInspector archive = inspectPath(path);
        // Same path, new content: the object still holds the listing of benign.txt.
        test::writeFile(path, hostile + tarEnd());
        // The call may throw or return, as the tool may refuse a member or skip it. Only an
        // InspectionError is accepted, and either way the tree below must be unchanged.
        try {
            archive.extract(std::nullopt, urlOf(destination));
        } catch (const InspectionError &) {
            EXPECT_TRUE(isUntouched(destination));
        }
        // Compares everything under root, so it catches a file written beside the destination as
        // well as a change to outside-target.
        EXPECT_EQ(treeOf(root), (QMap<QString, QByteArray> { { "dest/", {} }, { "outside-target", "kept" } }));
    }
}

// The archive changed after it was listed: a staged name that is not UTF-8 is
// the item it names, never the listed member its decoded text would be, so a
// link or an unlisted file under such a name stops the move.
TEST_F(ArchiveExtraction, AStagedNameThatIsNotUtf8IsNeverTakenForAListedMember)
{
    // The listed name is valid UTF-8 for "x" and U+FFFD. The added item is "x" and the byte 0xFF,
    // which decodes to the same text.
    const QString listedName = QStringLiteral("x\ufffd");
    const QByteArray listed = tarFile(listedName.toUtf8(), "aaaa");
    TarHeader link;
    link.name = "x\xff";
    link.type = '2';
    link.linkName = "/etc/hostname";
    // The listed member stays in the changed archive, so nothing is missing. The file row even has
    // the listed size of four bytes, which leaves only the raw name to tell the two apart.
    const std::pair<const char *, QByteArray> cases[] = {
        { "link", listed + tarHeader(link) },
        { "file", listed + tarFile("x\xff", "bbbb") },
    };
    for (const auto &[label, hostile] : cases) {
        SCOPED_TRACE(label);
        const QString path = writeArchive(QStringLiteral("n.tar"), listed + tarEnd());
        const ArchiveInspector archive = inspectPath(path);
        ASSERT_EQ(pathsOf(archive), QStringList { listedName });
        test::writeFile(path, hostile + tarEnd());
        const QString destination = test::makeTempDir();
        EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("inspection.command_failed"));
        EXPECT_TRUE(isUntouched(destination));
    }
}

// The archive is cut short after it was listed: the tool fails on the tar,
// the framework's reader on the ZIP member.
TEST_F(ArchiveExtraction, DamagedArchiveLeavesNothingBehind)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *key;
    } cases[] = {
        { "cut.tar", tarFile("a.txt", QByteArray(5000, 'a')) + tarEnd(), "inspection.command_failed" },
        { "cut.zip", buildZip({ zipFile("a.txt", QByteArray(5000, 'a')) }).bytes, "archive.unreadable" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = writeArchive(QString::fromLatin1(row.name), row.bytes);
        const ArchiveInspector archive = inspectPath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // 700 bytes end inside the member's data in both forms: the tar keeps 188 bytes after its
        // 512-byte header, the ZIP 665 after 35 bytes of header and name. The ZIP's directory is
        // lost as well, but the listing was made before.
        file.resize(700);
        file.close();
        const QString destination = test::makeTempDir();
        EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QString::fromLatin1(row.key));
        EXPECT_TRUE(isUntouched(destination));
    }
}

// A ZIP whose members lie after a tar that the tool would read instead, with
// a member of the same name and size: only the listed members, with the
// previewed bytes, may come out.
QByteArray tarThenZip()
{
    const QByteArray tar = tarFile("a.txt", "TAR!") + tarFile("extra.txt", "from the tar") + tarEnd();
    const std::vector<ZipMember> members = { zipFile("a.txt", "ZIP!"), zipDirectory("docs/"), zipFile("docs/b.txt", "bee") };
    // Built once only to learn the offsets. The second build has the same layout, because the
    // overrides change values and not lengths.
    const ZipLayout plain = buildZip(members);
    std::vector<ZipMember> shifted = members;
    // The tar is 3072 bytes long: two members of 1024 and the end blocks. The first ZIP member
    // thus moves from offset 0 to 3072 and the second from 39 to 3111.
    for (size_t i = 0; i < shifted.size(); ++i)
        shifted[i].centralOffset = quint32(tar.size() + plain.localOffsets[i]);
    ZipOptions options;
    // The end record must point past the tar too, or a reader would look for the directory inside
    // it.
    options.directoryOffsetOverride = quint32(tar.size() + plain.directoryOffset);
    return tar + buildZip(shifted, options).bytes;
}

TEST_F(ArchiveExtraction, WritesOnlyWhatTheListingShows)
{
    ZipMember renamed = zipFile("listed.txt", "content");
    // The directory says listed.txt and the local header says hidden.txt. The member is listed
    // under the first name but refused when it is unpacked.
    renamed.localName = QByteArray("hidden.txt");
    const struct
    {
        const char *label;
        QByteArray bytes;
        // Empty when extraction must fail.
        QMap<QString, QByteArray> whole;
    } cases[] = {
        { "tar_then_zip", tarThenZip(), { { "a.txt", "ZIP!" }, { "docs/", {} }, { "docs/b.txt", "bee" } } },
        { "local_name_differs", buildZip({ renamed }).bytes, {} },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        const ArchiveInspector archive = inspectBytes(QStringLiteral("p.zip"), row.bytes);
        ASSERT_EQ(archive.storage(), ArchiveInspector::Storage::zip);
        const QString destination = test::makeTempDir();
        if (row.whole.isEmpty()) {
            EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("archive.unreadable"));
            EXPECT_TRUE(isUntouched(destination));
            continue;
        }
        archive.extract(std::nullopt, urlOf(destination));
        EXPECT_EQ(treeOf(destination), row.whole);
        const QString single = test::makeTempDir();
        const ArchiveInspector::Entry member = entryAt(archive, "a.txt");
        archive.extract(member, urlOf(single));
        // The file on disk is compared with what data() returns, so both must come from the same
        // member, "ZIP!" and not "TAR!".
        EXPECT_EQ(treeOf(single), (QMap<QString, QByteArray> { { "a.txt", archive.data(member, 100) } }));
    }
}

// The tool's result is checked against the listing before anything moves.
TEST_F(ArchiveExtraction, ToolResultThatDiffersFromTheListingIsRefused)
{
    // The listing made below holds benign.txt with one byte and folder/x. The rows add a member,
    // change one byte to six, put a file where the folder was, or leave the listed file out.
    const std::pair<const char *, QByteArray> cases[] = {
        { "member_not_listed", tarFile("benign.txt", "b") + tarFile("added.txt", "a") },
        { "size_differs", tarFile("benign.txt", "bigger") },
        { "file_where_a_folder_was", tarFile("folder", "f") },
        { "listed_file_missing", tarFile("benign.txt", "b") },
    };
    for (const auto &[label, swapped] : cases) {
        SCOPED_TRACE(label);
        const QString path = writeArchive(QStringLiteral("s.tar"), tarFile("benign.txt", "b") + tarFile("folder/x", "x") + tarEnd());
        const ArchiveInspector archive = inspectPath(path);
        test::writeFile(path, swapped + tarEnd());
        const QString destination = test::makeTempDir();
        EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("inspection.command_failed"));
        EXPECT_TRUE(isUntouched(destination));
    }
    // A compressed archive that matches its listing comes out whole.
    const QString compressed
        = writeArchive(QStringLiteral("c.tar.gz"), gzipped(tarFile("big.bin", QByteArray(300000, 'z')) + tarFile("small", "s") + tarEnd()));
    const QString unpacked = test::makeTempDir();
    inspectPath(compressed).extract(std::nullopt, urlOf(unpacked));
    EXPECT_EQ(treeOf(unpacked), (QMap<QString, QByteArray> { { "big.bin", QByteArray(300000, 'z') }, { "small", "s" } }));

    // One entry: its folders above it and its own items below it are expected, nothing beside.
    const QString path = writeArchive(QStringLiteral("t.tar"), tarFile("top/a/x", "x") + tarFile("top/b", "b") + tarEnd());
    const ArchiveInspector archive = inspectPath(path);
    const QString destination = test::makeTempDir();
    // The listing also holds "top/b". It must not come out, although the folder "top" is created
    // on the way to "top/a".
    archive.extract(entryAt(archive, "top/a"), urlOf(destination));
    EXPECT_EQ(treeOf(destination), (QMap<QString, QByteArray> { { "top/", {} }, { "top/a/", {} }, { "top/a/x", "x" } }));
}

TEST_F(ArchiveExtraction, CancelledExtractionLeavesNothingBehind)
{
    // The token is already stopped for both calls, so the result does not depend on speed. The tar
    // and the single gzip file are unpacked in different ways, and each has to honour the token
    // and clean up.
    const ArchiveInspector archive = tarWith(tarFile("a.txt", "a"));
    const QString destination = test::makeTempDir();
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(archive.extract(std::nullopt, urlOf(destination), source.get_token()), CancellationError);
    EXPECT_TRUE(isUntouched(destination));

    const ArchiveInspector single = inspectBytes(QStringLiteral("s.txt.gz"), gzipped(QByteArray(1 << 20, 's')));
    EXPECT_THROW(single.extract(std::nullopt, urlOf(destination), source.get_token()), CancellationError);
    EXPECT_TRUE(isUntouched(destination));
}

TEST_F(ArchiveExtraction, DamagedSingleFileLeavesNothingBehind)
{
    // Half of the compressed bytes is a stream that begins well and then breaks off, so output may
    // exist by the time the error is found; none of it may stay in the destination.
    const QByteArray whole = gzipped(QByteArray(300000, 'r'));
    const QString path = writeArchive(QStringLiteral("r.txt.gz"), whole);
    const ArchiveInspector archive = inspectPath(path);
    // The file is cut short after it was listed.
    test::writeFile(path, whole.left(whole.size() / 2));
    const QString destination = test::makeTempDir();
    EXPECT_EQ(failureOf([&] { archive.extract(std::nullopt, urlOf(destination)); }), QStringLiteral("archive.unreadable"));
    EXPECT_TRUE(isUntouched(destination));
}

} // namespace
