/*
 * Checks FolderScanner and the bounded file reader with GoogleTest, against real folders, links,
 * FIFOs and git repositories built on disk. The counting tests lay out a tree, run either the
 * direct walk or the census that is pulled with next(), and compare the totals by hand-worked
 * numbers. The listing tests look at one folder level and at how names, kinds and URLs are
 * reported. The git tests first pin the two text parsers with fixed input, then use the status
 * parser on git's own output as the reference for gitStatus. Tests share no state: folders come
 * from fresh temporary directories, so they can run in any order.
 */
#include "core/inspectors/folderscanner.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/inspectors/boundedfile.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;
using Kind = FolderScanner::Kind;

namespace {

// Writes f0 to f(count-1) with one byte in each, so count is also the expected byte sum. A count
// of 0 writes nothing. Some callers name a folder that does not exist yet, which relies on
// test::writeFile creating the parents.
void makeFiles(const QString &folder, int count, const QString &suffix = QStringLiteral(".txt"))
{
    for (int i = 0; i < count; ++i)
        test::writeFile(folder + QStringLiteral("/f%1").arg(i) + suffix, "x");
}

void makeFifo(const QString &path)
{
    // mkfifo does not create missing directories, and one caller asks for a path inside a .git
    // folder that is not there yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An ASSERT in a helper returns from the helper alone; the calling test goes on. mkfifo also
    // fails when the path exists, so a caller that replaces a file has to remove it first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Shortens the calls that need neither cancellation nor a raw byte path. The defaulted limit is
// far above the size of the trees built here, so a partial result with it does not come from the
// limit.
FolderScanner::Totals walk(const QString &folder, qint64 limit = 150000, std::vector<FolderScanner::Totals> *reports = nullptr)
{
    // The empty braces give a stop token without a source, on which a stop can never be requested.
    return FolderScanner::walk(folder, limit, {}, [reports](const FolderScanner::Totals &t) {
        if (reports)
            reports->push_back(t);
    });
}

// Runs git with a private configuration; the test's own repository builder.
void git(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Starting from the inherited environment keeps what git needs to run; the inserts below
    // replace single variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    // A commit needs an identity. These variables take precedence over a configured user name and
    // address, so commits work on a machine where none is set.
    env.insert(QStringLiteral("GIT_AUTHOR_NAME"), QStringLiteral("t"));
    env.insert(QStringLiteral("GIT_AUTHOR_EMAIL"), QStringLiteral("t@example.invalid"));
    env.insert(QStringLiteral("GIT_COMMITTER_NAME"), QStringLiteral("t"));
    env.insert(QStringLiteral("GIT_COMMITTER_EMAIL"), QStringLiteral("t@example.invalid"));
    process.setProcessEnvironment(env);
    // The -c option belongs to git itself and has to stand before the subcommand. It fixes the
    // first branch name that the status tests expect as "main", whatever the machine's default is.
    process.start(QStringLiteral("/usr/bin/git"), QStringList { QStringLiteral("-c"), QStringLiteral("init.defaultBranch=main") } + arguments);
    // False means a timeout after 20 seconds or a process that did not start; the exit code below
    // has a meaning only once the process has finished.
    ASSERT_TRUE(process.waitForFinished(20000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

} // namespace

TEST(FolderScannerKind, ByLastExtensionLowerCased)
{
    // The cases cover mixed case, a double extension where the last part decides (TAR.GZ), no
    // extension at all, a leading dot and a trailing dot. The last three, like an unknown
    // extension, end in Kind::other.
    const struct {
        const char *name;
        Kind kind;
    } cases[] = {
        { "main.cpp", Kind::code },
        { "Archive.TAR.GZ", Kind::archives },
        { "Makefile", Kind::other },
        { "notes.MD", Kind::documents },
        { "photo.jpeg", Kind::images },
        { "clip.webm", Kind::media },
        { ".profile", Kind::other },
        { "trailing.", Kind::other },
        { "x.zst", Kind::archives },
        { "x.unknown", Kind::other },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FolderScanner::kindForName(QString::fromUtf8(c.name)), c.kind);
    }
    // Raw names have to survive a round trip for the whole list, so a kind added to allKinds
    // without a matching raw name fails here.
    for (Kind kind : FolderScanner::allKinds)
        EXPECT_EQ(FolderScanner::kindFromRaw(FolderScanner::toRaw(kind)), kind);
    // Reading a raw name is case-sensitive: "code" is known, "Code" gives no value.
    EXPECT_FALSE(FolderScanner::kindFromRaw(u"Code"));
    // Pins both the spelling of the raw name and the place of code at the front of allKinds.
    EXPECT_EQ(FolderScanner::toRaw(FolderScanner::allKinds.front()), QStringLiteral("code"));
}

TEST(FolderScannerWalk, EmptyFolderGivesZeroComplete)
{
    const FolderScanner::Totals totals = walk(test::makeTempDir());
    // Comparing with default totals covers the flags as well as the counters, and shows that the
    // root itself is not counted as a folder.
    EXPECT_EQ(totals, FolderScanner::Totals());
    EXPECT_EQ(totals.items(), 0);
}

TEST(FolderScannerWalk, LimitCountsExaminedEntries)
{
    // The walk is partial when an entry remains beyond the limit, not when the limit is merely
    // reached: 3 entries with limit 3 are complete, 4 with limit 3 count 3 and are partial. With
    // limit 0 a single entry is enough to make it partial, while an empty folder stays complete.
    const struct {
        int entries;
        qint64 limit;
        bool partial;
        int counted;
    } cases[] = {
        { 1, 0, true, 0 },
        { 3, 3, false, 3 },
        { 4, 3, true, 3 },
        { 0, 0, false, 0 },
    };
    for (const auto &c : cases) {
        // Packs both numbers into one trace value: 403 is the case of 4 entries with limit 3.
        SCOPED_TRACE(c.entries * 100 + c.limit);
        const QString folder = test::makeTempDir();
        makeFiles(folder, c.entries);
        const FolderScanner::Totals totals = walk(folder, c.limit);
        EXPECT_EQ(totals.isPartial, c.partial);
        EXPECT_EQ(totals.items(), c.counted);
    }
}

TEST(FolderScannerWalk, CountsFoldersFilesKindsAndSkipsLinks)
{
    const QString folder = test::makeTempDir();
    // The link's target lies outside the scanned tree and holds 20 files, so following the link
    // would show up at once in the file count.
    const QString big = test::makeTempDir();
    makeFiles(big, 20);
    test::writeFile(folder + QStringLiteral("/Archive.TAR.GZ"), "12345");
    test::writeFile(folder + QStringLiteral("/Makefile"), "ab");
    test::writeFile(folder + QStringLiteral("/Tool.app/Contents/Info.plist"), "abc");
    ASSERT_TRUE(QFile::link(big, folder + QStringLiteral("/link")));
    const FolderScanner::Totals totals = walk(folder);
    // Tool.app and Contents: a folder with an extension is entered like another folder and adds no
    // kind of its own.
    EXPECT_EQ(totals.folders, 2);
    EXPECT_EQ(totals.files, 3);
    // 5 bytes in the archive, 2 in Makefile and 3 in Info.plist.
    EXPECT_EQ(totals.bytes, 10);
    EXPECT_EQ(totals.counts, (std::map<Kind, int> { { Kind::archives, 1 }, { Kind::other, 2 } }));
    EXPECT_FALSE(totals.isPartial);
    // The link is examined: with a limit of 5 entries the walk is partial.
    EXPECT_TRUE(walk(folder, 5).isPartial);
    // The six entries are Archive.TAR.GZ, Makefile, Tool.app, Contents, Info.plist and link,
    // although the totals hold just five items.
    EXPECT_FALSE(walk(folder, 6).isPartial);
}

// A sparse file can claim the largest size there is: the sum stops there and says so.
TEST(FolderScannerWalk, TheSizeTotalSaturatesInsteadOfWrapping)
{
    // tmpfs takes files of the largest size; most disk file systems refuse them.
    QTemporaryDir folder(QStringLiteral("/dev/shm/folderscanner-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    // Each file claims 2^63 - 1 bytes without using that space, so adding the second to the first
    // already exceeds what qint64 can hold.
    for (const char *name : { "/a.img", "/b.img" }) {
        QFile file(folder.path() + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!file.resize(std::numeric_limits<qint64>::max()))
            GTEST_SKIP() << "this file system refuses sparse files of the largest size";
    }
    // With a third, ordinary file the result must be the same in whatever order the entries are
    // read: the sum stays at the maximum, while the file count still reaches 3.
    test::writeFile(folder.path() + QStringLiteral("/c.txt"), "abc");
    const FolderScanner::Totals totals = walk(folder.path());
    EXPECT_EQ(totals.files, 3);
    EXPECT_EQ(totals.bytes, std::numeric_limits<qint64>::max());
    EXPECT_TRUE(totals.bytesSaturated);
    // The counterpart: a small sum leaves the flag clear.
    const QString small = test::makeTempDir();
    test::writeFile(small + QStringLiteral("/c.txt"), "abc");
    EXPECT_FALSE(walk(small).bytesSaturated);
}

// Opening a FIFO for reading normally blocks until a writer appears, and there is none here. A
// walk that opened it would hang instead of failing an expectation.
TEST(FolderScannerWalk, FifoIsCountedWithoutOpeningIt)
{
    const QString folder = test::makeTempDir();
    makeFifo(folder + QStringLiteral("/pipe"));
    const FolderScanner::Totals totals = walk(folder);
    // A FIFO is neither a folder nor a link, and it goes into the file count.
    EXPECT_EQ(totals.files, 1);
    EXPECT_FALSE(totals.isPartial);
}

// A root that cannot be read is an error, in contrast to a subfolder, which merely makes the
// totals partial. The empty path takes the same way as a missing one.
TEST(FolderScannerWalk, UnreadableRootFails)
{
    for (const QString &root : { test::makeTempDir() + QStringLiteral("/missing"), QString() }) {
        SCOPED_TRACE(root.toStdString());
        try {
            walk(root);
            // FAIL returns from the test and throws nothing by default, so the handler below sees
            // only what walk raised.
            FAIL() << "no error";
        } catch (const InspectionError &error) {
            EXPECT_EQ(error.key(), QStringLiteral("folder.unreadable"));
        }
    }
    const QString file = test::makeTempDir() + QStringLiteral("/plain");
    test::writeFile(file, "x");
    // A regular file as the root is refused too, not counted as a tree of one file.
    EXPECT_THROW(walk(file), InspectionError);
}

TEST(FolderScannerWalk, UnreadableSubfolderMarksPartial)
{
    const QString folder = test::makeUnprivilegedTempDir();
    QDir().mkpath(folder + QStringLiteral("/closed"));
    test::writeFile(folder + QStringLiteral("/closed/inside"), "x");
    // Mode 0 takes away the right to list and to enter the folder. Permission bits do not hold
    // back root, which is why the walk below runs through runUnprivileged.
    ASSERT_EQ(::chmod(QFile::encodeName(folder + QStringLiteral("/closed")).constData(), 0), 0);
    // The outcome comes back as an integer, so the checks are folded into one status where 0 means
    // that they all held.
    const int status = test::runUnprivileged([&folder] {
        const FolderScanner::Totals totals = FolderScanner::walk(folder, 100, {});
        // The closed folder itself is counted, because its parent can be read; the file inside it
        // is not.
        return totals.isPartial && totals.folders == 1 && totals.files == 0 ? 0 : 1;
    });
    ::chmod(QFile::encodeName(folder + QStringLiteral("/closed")).constData(), 0755);
    EXPECT_EQ(status, 0);
}

TEST(FolderScannerWalk, CancelledWalkThrows)
{
    const QString folder = test::makeTempDir();
    makeFiles(folder, 3);
    std::stop_source source;
    // Stopping before the walk starts makes the test independent of timing: the token is already
    // set when the first check happens.
    source.request_stop();
    EXPECT_THROW(FolderScanner::walk(folder, 100, source.get_token()), CancellationError);
}

TEST(FolderScannerCensus, DeliversFinalTotalsThenEnds)
{
    const QString folder = test::makeTempDir();
    makeFiles(folder, 300);
    std::unique_ptr<FolderScanner::Census> census = FolderScanner::scan(QUrl::fromLocalFile(folder), 150000);
    std::vector<FolderScanner::Totals> values;
    // next() hands out totals until it returns an empty optional, which marks the end of the
    // stream.
    while (std::optional<FolderScanner::Totals> totals = census->next())
        values.push_back(*totals);
    ASSERT_FALSE(values.empty());
    // For 300 entries at most one interim value may precede the final one, so reports must not be
    // sent per entry.
    ASSERT_LE(values.size(), 2u);
    EXPECT_EQ(values.back().files, 300);
    EXPECT_FALSE(values.back().isPartial);
    // Asking again after the end is allowed and gives an empty optional again.
    EXPECT_FALSE(census->next());
}

TEST(FolderScannerCensus, ErrorEndsTheStream)
{
    // scan itself does not throw for a missing folder; the error is delivered by the first next().
    std::unique_ptr<FolderScanner::Census> census = FolderScanner::scan(QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/none")), 10);
    EXPECT_THROW(census->next(), InspectionError);
    // After the error the stream counts as ended, so a caller that catches it and goes on pulling
    // gets the end and not the error again.
    EXPECT_FALSE(census->next());
}

TEST(FolderScannerCensus, DroppingTheStreamStopsTheWalk)
{
    const QString folder = test::makeTempDir();
    for (int i = 0; i < 20; ++i)
        makeFiles(folder + QStringLiteral("/d%1").arg(i), 50);
    // The tree holds 1000 files in 20 folders, so the walk may still be under way when the census
    // is destroyed.
    auto census = FolderScanner::scan(QUrl::fromLocalFile(folder), 150000);
    // Nothing has been pulled at this point. The test passes if destruction returns without a hang
    // or a crash.
    census.reset();
    SUCCEED();
}

TEST(FolderScannerDirectory, KindsReadmeProjectsAndGit)
{
    const QString folder = test::makeTempDir();
    // Two names qualify as a readme; the listing below must pick README.md over readme.txt.
    test::writeFile(folder + QStringLiteral("/README.md"), "# r");
    test::writeFile(folder + QStringLiteral("/readme.txt"), "r");
    test::writeFile(folder + QStringLiteral("/Makefile"), "all:");
    test::writeFile(folder + QStringLiteral("/package.json"), "{}");
    test::writeFile(folder + QStringLiteral("/notes.zst"), "");
    test::writeFile(folder + QStringLiteral("/.env.local"), "A=1");
    QDir().mkpath(folder + QStringLiteral("/App.xcodeproj"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    QDir().mkpath(folder + QStringLiteral("/.git"));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/sub"), folder + QStringLiteral("/link")));
    makeFifo(folder + QStringLiteral("/pipe"));

    const FolderScanner::Directory listing = FolderScanner::directory(QUrl::fromLocalFile(folder));
    // Swift comes from App.xcodeproj, Node.js from package.json and Make from Makefile. The order
    // of the result matches neither the file names nor the order of creation, so it is compared as
    // a fixed sequence.
    EXPECT_EQ(listing.projects, (QStringList { QStringLiteral("Swift"), QStringLiteral("Node.js"), QStringLiteral("Make") }));
    ASSERT_TRUE(listing.readme);
    EXPECT_EQ(listing.readme->fileName(), QStringLiteral("README.md"));
    EXPECT_TRUE(listing.hasGit);
    // Six files, the folders App.xcodeproj, sub and .git, the link and the pipe. Names with a
    // leading dot are part of the listing.
    ASSERT_EQ(listing.items.size(), 11u);

    // A missing name records a failure and returns a default item, so the remaining cases are
    // still checked.
    auto item = [&listing](const char *name) {
        for (const FolderScanner::Item &i : listing.items)
            if (i.name == QLatin1String(name))
                return i;
        ADD_FAILURE() << name;
        return FolderScanner::Item();
    };
    // Without an extension the shown kind is a dash, otherwise the extension in capitals. A folder
    // carries no size, whereas a link has one and is labelled a link even when it leads to a
    // folder.
    const struct {
        const char *name;
        const char *kind;
        bool hasSize;
        bool isLink;
    } cases[] = {
        { "Makefile", "\u2014", true, false },
        { "sub", "Folder", false, false },
        { "link", "Link", true, true },
        { "README.md", "MD", true, false },
        { "pipe", "\u2014", true, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FolderScanner::Item i = item(c.name);
        EXPECT_EQ(i.kind, QString::fromUtf8(c.kind));
        EXPECT_EQ(i.size.has_value(), c.hasSize);
        EXPECT_EQ(i.isLink, c.isLink);
        EXPECT_TRUE(i.modified.has_value());
    }
    // The link points to a folder but must not take over the folder category.
    EXPECT_EQ(item("link").category, FileCategory::unknown);
    EXPECT_EQ(item("sub").category, FileCategory::folder);
    // The expected value comes from the shared detection function, so the listing has to agree
    // with it on a name such as .env.local.
    EXPECT_EQ(item(".env.local").category, detectFileCategory(QUrl::fromLocalFile(folder + QStringLiteral("/.env.local"))));
}

// Writes a file whose name is given as the file system's bytes.
void writeRawName(const QByteArray &folder, const QByteArray &name, const QByteArray &bytes)
{
    // The path is joined as bytes, because a trip through QString would lose bytes that are not
    // valid UTF-8.
    const QByteArray path = folder + '/' + name;
    // O_EXCL makes an existing name an error, so two test names that fell together would be
    // noticed here and not overwrite each other.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path.toHex().toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

TEST(FolderScannerDirectory, NamesThatAreNotUtf8KeepTheirOwnFile)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir());
    // The first two names differ in one invalid byte, and plain decoding would turn both into
    // U+FFFD. The third really contains that character as valid UTF-8 and is shown unchanged, so
    // the three must stay distinct. The last has a lead byte without its continuation. Invalid
    // bytes are shown as \xHH.
    const struct {
        QByteArray name;
        const char *shown;
    } cases[] = {
        { "report\xff.txt", "report\\xFF.txt" },
        { "report\xfe.txt", "report\\xFE.txt" },
        { "report\xef\xbf\xbd.txt", "report\xef\xbf\xbd.txt" },
        { "bad\xff\xfename.txt", "bad\\xFF\\xFEname.txt" },
        { "half\xc3.txt", "half\\xC3.txt" },
    };
    for (const auto &c : cases)
        writeRawName(folder, c.name, "text of " + c.name);

    // The URL is built from native bytes, since QUrl::fromLocalFile would need a decoded name.
    const FolderScanner::Directory listing = FolderScanner::directory(fileUrlFromNativePath(folder));
    ASSERT_EQ(listing.items.size(), std::size(cases));
    QSet<QUrl> ids;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        const auto found = std::find_if(listing.items.begin(), listing.items.end(), [&](const FolderScanner::Item &i) { return i.name == QString::fromUtf8(c.shown); });
        // This has to be an ASSERT, as the iterator is dereferenced right below.
        ASSERT_NE(found, listing.items.end());
        ids.insert(found->id());
        // The shown name is for display; the URL has to lead back to the exact bytes on disk.
        EXPECT_EQ(nativePath(found->url), folder + '/' + c.name);
        EXPECT_EQ(readBoundedFile(found->url, 100), "text of " + c.name) << "the URL names this very file";
        EXPECT_EQ(found->category, FileCategory::text);
        EXPECT_EQ(found->kind, QStringLiteral("TXT"));
        // The prefix "text of " has 8 bytes and is followed by the raw name: the first name has 11
        // bytes, which gives 19.
        EXPECT_EQ(found->size, qint64(8 + c.name.size()));
    }
    // The set drops equal identities, so two items sharing one would make it smaller than the
    // table.
    EXPECT_EQ(ids.size(), qsizetype(std::size(cases))) << "every item has an identity of its own";
}

TEST(FolderScannerWalk, AFolderWhoseNameIsNotUtf8IsCounted)
{
    const QByteArray parent = QFile::encodeName(test::makeTempDir());
    // Here the scanned root itself carries the invalid byte, and one file inside has another, so
    // both the root path and the names read below it must stay raw bytes.
    const QByteArray folder = parent + "/sub\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    writeRawName(folder, "a.txt", "a");
    writeRawName(folder, "b\xfe.md", "bb");
    const std::unique_ptr<FolderScanner::Census> census = FolderScanner::scan(fileUrlFromNativePath(folder), 1000);
    std::optional<FolderScanner::Totals> last;
    while (std::optional<FolderScanner::Totals> totals = census->next())
        last = totals;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->files, 2);
    EXPECT_EQ(last->bytes, 3);
    // The invalid byte in front of .md does not disturb finding the extension; .md and .txt both
    // count as documents.
    EXPECT_EQ(last->counts, (std::map<Kind, int> { { Kind::documents, 2 } }));
    EXPECT_FALSE(last->isPartial);
    EXPECT_EQ(FolderScanner::directory(fileUrlFromNativePath(folder)).items.size(), 2u);
}

TEST(FolderScannerWalk, ARootThatIsALinkIsTheFolderItLeadsTo)
{
    // A window reads a folder whose name is not UTF-8 through a link named by its shown name.
    const QByteArray parent = QFile::encodeName(test::makeTempDir());
    const QByteArray folder = parent + "/fold\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((folder + "/sub").constData(), 0700), 0);
    writeRawName(folder, "a.txt", "a\n");
    writeRawName(folder + "/sub", "b.txt", "bb\n");
    // A link inside the tree to its own subfolder. Following it would count b.txt twice and raise
    // the totals to 3 files and 8 bytes.
    ASSERT_EQ(::symlink((folder + "/sub").constData(), (folder + "/inner").constData()), 0);
    // The walk over the real folder gives the reference for both links: a.txt has 2 bytes and
    // sub/b.txt has 3.
    const FolderScanner::Totals real = FolderScanner::walk(folder, 1000, {});
    EXPECT_EQ(real.files, 2);
    EXPECT_EQ(real.folders, 1);
    EXPECT_EQ(real.bytes, 5);
    const QByteArray link = parent + "/plain-link";
    ASSERT_EQ(::symlink(folder.constData(), link.constData()), 0);
    // A second hop, so resolving a single link is not enough.
    const QByteArray chain = parent + "/link-to-link";
    ASSERT_EQ(::symlink(link.constData(), chain.constData()), 0);
    for (const QByteArray &root : { link, chain }) {
        SCOPED_TRACE(root.toStdString());
        EXPECT_EQ(FolderScanner::walk(root, 1000, {}), real);
        const std::unique_ptr<FolderScanner::Census> census = FolderScanner::scan(fileUrlFromNativePath(root), 1000);
        std::optional<FolderScanner::Totals> last;
        while (std::optional<FolderScanner::Totals> totals = census->next())
            last = totals;
        // An empty optional is unequal to any totals, so a census that delivered nothing fails
        // here as well.
        EXPECT_EQ(last, real);
    }
    // Links below the root are still neither followed nor counted, and a
    // root link to a file or to nothing is no folder.
    writeRawName(parent, "plain", "x");
    ASSERT_EQ(::symlink((parent + "/plain").constData(), (parent + "/file-link").constData()), 0);
    ASSERT_EQ(::symlink((parent + "/missing").constData(), (parent + "/dangling").constData()), 0);
    for (const QByteArray &root : { parent + "/file-link", parent + "/dangling" }) {
        SCOPED_TRACE(root.toStdString());
        EXPECT_THROW(FolderScanner::walk(root, 1000, {}), InspectionError);
    }
}

TEST(FolderScannerDirectory, FolderNamedReadmeIsNoReadme)
{
    const QString folder = test::makeTempDir();
    // The name matches a readme, but the entry is a folder, so the type has to be checked along
    // with the name.
    QDir().mkpath(folder + QStringLiteral("/readme.md"));
    const FolderScanner::Directory listing = FolderScanner::directory(QUrl::fromLocalFile(folder));
    EXPECT_FALSE(listing.readme);
    EXPECT_FALSE(listing.hasGit);
    EXPECT_TRUE(listing.projects.isEmpty());
}

TEST(FolderScannerDirectory, MissingFolderAndCancellationFail)
{
    // The listing reports a missing folder as FileError, while the walk uses InspectionError for
    // the same situation; callers have to handle them separately.
    EXPECT_THROW(FolderScanner::directory(QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/none"))), FileError);
    const QString folder = test::makeTempDir();
    makeFiles(folder, 2);
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(FolderScanner::directory(QUrl::fromLocalFile(folder), source.get_token()), CancellationError);
}

TEST(FolderScannerGit, ParsesBranchLineAndChanges)
{
    // The branch ends at "...", and the "No commits yet on " prefix is dropped, while "HEAD (no
    // branch)" stays as it is. Non-empty lines after the first count as one change apiece, so the
    // two blank lines in the third case add nothing. An invalid byte in the branch name is
    // replaced by U+FFFD.
    const struct {
        const char *output;
        const char *branch;
        int changes;
    } cases[] = {
        { "## main...origin/main [ahead 2]\n M a\n?? b\nA  c\n", "main", 3 },
        { "## No commits yet on main\n", "main", 0 },
        { "## No commits yet on main...origin/main\n\n\n?? x\n", "main", 1 },
        { "## HEAD (no branch)\n D gone\n", "HEAD (no branch)", 1 },
        { "## feature/x\xff\n", "feature/x\xef\xbf\xbd", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output);
        const std::optional<FolderScanner::GitStatus> status = FolderScanner::parseStatusOutput(QByteArray(c.output));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->branch, QString::fromUtf8(c.branch));
        EXPECT_EQ(status->changes, c.changes);
        EXPECT_FALSE(status->diagnostic);
    }
    // Without a branch line at the very start there is no result: empty output, blank lines, a
    // change before the branch line and a missing space after ## are all refused.
    for (const char *bad : { "", "\n\n", " M a\n## main\n", "##main\n" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(FolderScanner::parseStatusOutput(QByteArray(bad)));
    }
}

TEST(FolderScannerGit, BranchFromHead)
{
    // Surrounding white space is trimmed and "ref: refs/heads/" removed, slashes in the branch
    // name being kept. Other content is cut to 12 characters, which shortens a hash but also turns
    // "ref: refs/remotes/origin/x" into "ref: refs/re". Empty input gives an empty name.
    const struct {
        const char *head;
        const char *branch;
    } cases[] = {
        { "ref: refs/heads/main\n", "main" },
        { "  ref: refs/heads/topic/a  \n", "topic/a" },
        { "0123456789abcdef0123456789abcdef01234567\n", "0123456789ab" },
        { "ref: refs/remotes/origin/x", "ref: refs/re" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(FolderScanner::branchFromHead(QByteArray(c.head)), QString::fromUtf8(c.branch));
    }
}

TEST(FolderScannerGit, HelperIsInstalledBesideTheLibrary)
{
    const QString helper = FolderScanner::statusHelperPath();
    ASSERT_FALSE(helper.isEmpty());
    EXPECT_TRUE(QFileInfo(helper).isExecutable());
}

TEST(FolderScannerGit, CountsChangesAsGitDoes)
{
    const QString folder = test::makeTempDir();
    git(folder, { QStringLiteral("init"), QStringLiteral("-q") });
    // Before the first commit there is no object that HEAD could lead to, yet the branch name must
    // already be known.
    FolderScanner::GitStatus unborn = FolderScanner::gitStatus(QUrl::fromLocalFile(folder));
    EXPECT_EQ(unborn.branch, QStringLiteral("main"));
    EXPECT_EQ(unborn.changes, 0);

    test::writeFile(folder + QStringLiteral("/a.txt"), "a");
    test::writeFile(folder + QStringLiteral("/b.txt"), "b");
    test::writeFile(folder + QStringLiteral("/old.txt"), "old old old old old old");
    git(folder, { QStringLiteral("add"), QStringLiteral(".") });
    git(folder, { QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("one") });
    test::writeFile(folder + QStringLiteral("/a.txt"), "changed");
    QFile::remove(folder + QStringLiteral("/b.txt"));
    // git lists a wholly untracked folder as a single line, so these two files make one change.
    test::writeFile(folder + QStringLiteral("/new dir/x"), "x");
    test::writeFile(folder + QStringLiteral("/new dir/y"), "y");
    test::writeFile(folder + QStringLiteral("/ignored.log"), "y");
    test::writeFile(folder + QStringLiteral("/.gitignore"), "*.log\n");
    git(folder, { QStringLiteral("mv"), QStringLiteral("old.txt"), QStringLiteral("renamed.txt") });

    QProcess reference;
    reference.setWorkingDirectory(folder);
    reference.start(QStringLiteral("/usr/bin/git"), { QStringLiteral("status"), QStringLiteral("--porcelain=v1"), QStringLiteral("--branch") });
    ASSERT_TRUE(reference.waitForFinished(20000));
    // The same parser reads git's output, so the comparison below covers branch and changes
    // together, without a second way of counting.
    const std::optional<FolderScanner::GitStatus> expected = FolderScanner::parseStatusOutput(reference.readAllStandardOutput());
    ASSERT_TRUE(expected);

    const FolderScanner::GitStatus status = FolderScanner::gitStatus(QUrl::fromLocalFile(folder));
    EXPECT_EQ(status, *expected);
    EXPECT_EQ(status.branch, QStringLiteral("main"));
    // a.txt modified, b.txt deleted, "new dir" and .gitignore untracked, and old.txt renamed.
    // ignored.log is left out by the pattern, and the rename counts once, not as a deletion plus
    // an addition.
    EXPECT_EQ(status.changes, 5);
    // A working copy read through a link (as a folder whose name is not UTF-8 is) reads the same.
    const QString link = test::makeTempDir() + QStringLiteral("/fold\\xFF");
    ASSERT_TRUE(QFile::link(folder, link));
    EXPECT_EQ(FolderScanner::gitStatus(QUrl::fromLocalFile(link)), *expected);
}

// Each kind of change on its own, counted against git's own porcelain status.
TEST(FolderScannerGit, CountsEachKindOfChangeAsGitDoes)
{
    using Step = std::function<void(const QString &)>;
    // These three makers return steps that run later, once the case's folder exists. write and
    // remove keep bare pointers, which works because they are given string literals; run copies
    // its argument list.
    auto write = [](const char *name, const char *text) {
        return [name, text](const QString &folder) { test::writeFile(folder + QLatin1Char('/') + QLatin1String(name), text); };
    };
    auto run = [](QStringList arguments) { return [arguments](const QString &folder) { git(folder, arguments); }; };
    auto remove = [](const char *name) { return [name](const QString &folder) { QFile::remove(folder + QLatin1Char('/') + QLatin1String(name)); }; };
    // The number is the count of status lines. A file that is added and then changed or deleted
    // keeps one line with two status letters. After rm --cached the file remains on disk, so it
    // appears twice: as a staged deletion and as untracked.
    const struct {
        const char *kind;
        std::vector<Step> steps;
        int changes;
    } cases[] = {
        { "modified", { write("a.txt", "changed") }, 1 },
        { "deleted", { remove("a.txt") }, 1 },
        { "untracked", { write("new.txt", "n") }, 1 },
        { "added", { write("new.txt", "n"), run({ QStringLiteral("add"), QStringLiteral("new.txt") }) }, 1 },
        { "added then modified", { write("new.txt", "n"), run({ QStringLiteral("add"), QStringLiteral("new.txt") }), write("new.txt", "m") }, 1 },
        { "added then deleted", { write("new.txt", "n"), run({ QStringLiteral("add"), QStringLiteral("new.txt") }), remove("new.txt") }, 1 },
        { "staged modification", { write("a.txt", "staged"), run({ QStringLiteral("add"), QStringLiteral("a.txt") }) }, 1 },
        { "staged deletion", { run({ QStringLiteral("rm"), QStringLiteral("-q"), QStringLiteral("a.txt") }) }, 1 },
        { "stopped tracking", { run({ QStringLiteral("rm"), QStringLiteral("-q"), QStringLiteral("--cached"), QStringLiteral("a.txt") }) }, 2 },
        { "stopped tracking, then changed",
            { run({ QStringLiteral("rm"), QStringLiteral("-q"), QStringLiteral("--cached"), QStringLiteral("a.txt") }), write("a.txt", "other") }, 2 },
        { "renamed", { run({ QStringLiteral("mv"), QStringLiteral("old.txt"), QStringLiteral("renamed.txt") }) }, 1 },
        { "link in place of a file", { remove("a.txt"), [](const QString &folder) { QFile::link(QStringLiteral("b.txt"), folder + QStringLiteral("/a.txt")); } }, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString folder = test::makeTempDir();
        git(folder, { QStringLiteral("init"), QStringLiteral("-q") });
        test::writeFile(folder + QStringLiteral("/a.txt"), "a");
        test::writeFile(folder + QStringLiteral("/b.txt"), "b");
        test::writeFile(folder + QStringLiteral("/old.txt"), "old old old old old old");
        git(folder, { QStringLiteral("add"), QStringLiteral(".") });
        git(folder, { QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("one") });
        // The steps run in the order listed; "added then modified" depends on the second write
        // coming after git add.
        for (const Step &step : c.steps)
            step(folder);

        QProcess reference;
        reference.setWorkingDirectory(folder);
        reference.start(QStringLiteral("/usr/bin/git"), { QStringLiteral("status"), QStringLiteral("--porcelain=v1"), QStringLiteral("--branch") });
        ASSERT_TRUE(reference.waitForFinished(20000));
        const QByteArray output = reference.readAllStandardOutput();
        const std::optional<FolderScanner::GitStatus> expected = FolderScanner::parseStatusOutput(output);
        ASSERT_TRUE(expected);
        // Git's own output is held against the table first. A failure here concerns the table or
        // the installed git, whereas a failure in the next check concerns gitStatus.
        ASSERT_EQ(expected->changes, c.changes) << output.toStdString();
        EXPECT_EQ(FolderScanner::gitStatus(QUrl::fromLocalFile(folder)), *expected) << output.toStdString();
    }
}

TEST(FolderScannerGit, HostileCheckoutRunsNothing)
{
    const QString folder = test::makeTempDir();
    // The markers go to a separate folder, as files created inside the working copy would
    // themselves count as changes.
    const QString markers = test::makeTempDir();
    git(folder, { QStringLiteral("init"), QStringLiteral("-q") });
    test::writeFile(folder + QStringLiteral("/a.txt"), "a");
    // Assigns filter x and diff driver x to every path. While the configuration does not define
    // them, they have no effect.
    test::writeFile(folder + QStringLiteral("/.gitattributes"), "* filter=x diff=x\n");
    git(folder, { QStringLiteral("add"), QStringLiteral(".") });
    git(folder, { QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("one") });
    // The commands are added after the commit, so the test's own git calls cannot leave markers;
    // whatever appears later stems from gitStatus.
    QFile config(folder + QStringLiteral("/.git/config"));
    ASSERT_TRUE(config.open(QIODevice::Append));
    // Each command would create a file named after itself in the markers folder, so the folder's
    // content tells which one ran. arg() replaces every %1 with that path.
    config.write(QStringLiteral("[filter \"x\"]\n\tclean = touch %1/clean\n\tsmudge = touch %1/smudge\n\tprocess = touch %1/process\n"
                                "[core]\n\tfsmonitor = touch %1/fsmonitor\n\thooksPath = %1\n"
                                "[diff \"x\"]\n\ttextconv = touch %1/textconv\n")
                     .arg(markers)
                     .toUtf8());
    // Closing flushes the buffered text to disk before gitStatus reads the configuration.
    config.close();
    // A changed stat makes a status run consider the clean filter.
    test::writeFile(folder + QStringLiteral("/a.txt"), "b");

    const FolderScanner::GitStatus status = FolderScanner::gitStatus(QUrl::fromLocalFile(folder));
    EXPECT_EQ(status.branch, QStringLiteral("main"));
    // a.txt changes from "a" to "b" at the same length, so its size alone does not give the change
    // away.
    EXPECT_EQ(status.changes, 1);
    // On failure the message lists the marker files and thus names the commands that were run.
    EXPECT_TRUE(QDir(markers).isEmpty()) << QDir(markers).entryList(QDir::Files).join(u',').toStdString();
}

TEST(FolderScannerGit, FifosInTheRepositoryEndInTheFallback)
{
    // The three files stand for configuration, ignore rules and index, which a status run reads at
    // different points.
    for (const char *fifo : { ".git/config", ".gitignore", ".git/index" }) {
        SCOPED_TRACE(fifo);
        const QString folder = test::makeTempDir();
        git(folder, { QStringLiteral("init"), QStringLiteral("-q") });
        test::writeFile(folder + QStringLiteral("/a.txt"), "a");
        git(folder, { QStringLiteral("add"), QStringLiteral(".") });
        git(folder, { QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("one") });
        const QString path = folder + QLatin1Char('/') + QLatin1String(fifo);
        // For .gitignore there is nothing to remove and the call just returns false. The commit is
        // finished by now, so gitStatus is the one that meets the FIFO.
        QFile::remove(path);
        makeFifo(path);
        const FolderScanner::GitStatus status = FolderScanner::gitStatus(QUrl::fromLocalFile(folder));
        EXPECT_EQ(status.branch, QStringLiteral("main"));
        // Both outcomes are accepted: a full status, or the fallback with a diagnostic. The branch
        // is required either way, but a fallback must not claim a number of changes.
        if (status.diagnostic) {
            EXPECT_FALSE(status.changes);
        }
    }
}

TEST(FolderScannerGit, FallbackAndErrors)
{
    // Not a working copy and no HEAD: the helper's failure with its message.
    const QString plain = test::makeTempDir();
    try {
        FolderScanner::gitStatus(QUrl::fromLocalFile(plain));
        FAIL() << "no error";
    } catch (const InspectionError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("inspection.command_failed"));
        // The detail carries what the helper reported, so it must not be empty.
        EXPECT_FALSE(error.detail().isEmpty());
    }

    // A broken repository whose HEAD holds a bare commit hash.
    const QString broken = test::makeTempDir();
    // A .git folder with nothing but HEAD is no valid repository, so the status run fails while
    // the branch can still be read from HEAD.
    test::writeFile(broken + QStringLiteral("/.git/HEAD"), "0123456789abcdef0123456789abcdef01234567\n");
    const FolderScanner::GitStatus status = FolderScanner::gitStatus(QUrl::fromLocalFile(broken));
    EXPECT_EQ(status.branch, QStringLiteral("0123456789ab"));
    // No value means that the changes are unknown, which is different from 0 for a clean working
    // copy.
    EXPECT_FALSE(status.changes);
    ASSERT_TRUE(status.diagnostic);
    EXPECT_TRUE(status.diagnostic->startsWith(localizedMessage("inspection.command_failed")));

    // A HEAD that is a FIFO or too large is refused without blocking.
    const QString fifo = test::makeTempDir();
    makeFifo(fifo + QStringLiteral("/.git/HEAD"));
    // When HEAD cannot be read either, the error about HEAD reaches the caller in place of a
    // fallback status.
    EXPECT_THROW(FolderScanner::gitStatus(QUrl::fromLocalFile(fifo)), FileError);
    const QString large = test::makeTempDir();
    // 5000 bytes exceed the cap for reading HEAD, and the limit error is passed on; the content is
    // not cut to size and shown as a branch.
    test::writeFile(large + QStringLiteral("/.git/HEAD"), QByteArray(5000, 'a'));
    EXPECT_THROW(FolderScanner::gitStatus(QUrl::fromLocalFile(large)), PreviewLimitError);

    std::stop_source source;
    source.request_stop();
    // The same folder gave a fallback status above. Cancellation must come through as an exception
    // and not be turned into that fallback.
    EXPECT_THROW(FolderScanner::gitStatus(QUrl::fromLocalFile(broken), source.get_token()), CancellationError);
}

TEST(BoundedFile, ReadsRegularFilesUpToTheCap)
{
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/exact"), QByteArray(16, 'x'));
    // The cap is inclusive: 16 bytes pass with a cap of 16. With 15 the read throws and does not
    // return a shortened content.
    EXPECT_EQ(readBoundedFile(folder + QStringLiteral("/exact"), 16), QByteArray(16, 'x'));
    EXPECT_THROW(readBoundedFile(folder + QStringLiteral("/exact"), 15), PreviewLimitError);
    makeFifo(folder + QStringLiteral("/fifo"));
    // No writer exists, so an ordinary blocking open would wait here; the refusal has to come
    // without that wait. The folder in the next check is refused with the same error type.
    EXPECT_THROW(readBoundedFile(folder + QStringLiteral("/fifo"), 16), FileError);
    EXPECT_THROW(readBoundedFile(folder, 16), FileError);
    try {
        readBoundedFile(folder + QStringLiteral("/none"), 16);
        FAIL() << "no error";
    } catch (const FileError &error) {
        // A missing file has its own code, so callers can tell it from a file that exists but is
        // refused.
        EXPECT_EQ(error.code(), FileErrorCode::fileReadNoSuchFile);
    }
    // /proc files report size 0 but still stop at the cap.
    EXPECT_THROW(readBoundedFile(QStringLiteral("/proc/self/maps"), 8), PreviewLimitError);
}
