/*
 * Checks how a folder's items, a set of expanded folders and a query become one flat list of rows,
 * plus the small layout, path and text helpers used next to it. Items are made by hand under an
 * imaginary /root, and nested folders come from an in-memory reader that counts its reads. The
 * listing tests pass items, a filter, an earlier cache, a stop token and, where folders are open,
 * that reader to rebuild, then mostly compare the rows as indented names.
 */
#include "app/filesystem/folderlisting.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/files/fileinfosummary.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace tolvane;
using Item = FolderScanner::Item;

namespace {

// FakeDisk looks folders up by local path, so its map keys must carry the same /root/ prefix. An
// empty path gives /root/ itself.
QUrl at(const QString &path)
{
    return QUrl::fromLocalFile(QStringLiteral("/root/") + path);
}

// The name is the last path section: src/lib/util.c is named util.c while its URL keeps the whole
// path. Size and date stay unset unless given, so tests can mix present and missing values.
Item file(const QString &path, std::optional<qint64> size = std::nullopt, std::optional<int> day = std::nullopt, const QString &kind = QStringLiteral("Text"))
{
    Item item;
    item.url = at(path);
    item.name = path.section(QLatin1Char('/'), -1);
    item.category = FileCategory::text;
    item.size = size;
    // Days fall in January 2024 at noon UTC, so items given different days differ by date alone.
    if (day)
        item.modified = QDateTime(QDate(2024, 1, *day), QTime(12, 0), Qt::UTC);
    item.kind = kind;
    return item;
}

// Size and date stay missing, so a folder sorts among the files that lack them.
Item folder(const QString &path)
{
    Item item = file(path, std::nullopt, std::nullopt, QStringLiteral("Folder"));
    item.category = FileCategory::folder;
    return item;
}

// Folds depth into the name as two spaces per level, so one comparison checks order and nesting
// together. At depth 2, util.c gets four leading spaces.
QStringList names(const FolderListing &listing)
{
    QStringList out;
    for (const FolderListing::Row &row : listing.rows)
        out.append(QString(row.depth * 2, QLatin1Char(' ')) + row.item.name);
    return out;
}

// A folder tree in memory; counts the folders read.
struct FakeDisk
{
    std::map<QString, std::vector<Item>> folders;
    std::map<QString, int> reads;

    // The returned function holds a pointer to this FakeDisk, which must outlive the rebuilds that
    // use it.
    FolderListing::Reader reader()
    {
        return [this](const QUrl &url, const std::stop_token &) {
            const QString key = url.toLocalFile();
            // Counted before the lookup, so a read that fails counts too.
            ++reads[key];
            if (!folders.count(key))
                throw FileError(FileErrorCode::fileReadNoSuchFile);
            return folders.at(key);
        };
    }
};

// The first field is true for all tests here. The defaults mean no query, names ascending and
// nothing expanded.
FolderListing::Filter filter(const QString &query = {}, FileColumn sort = FileColumn::name, bool descending = false, const QSet<QUrl> &expanded = {})
{
    return { true, query, sort, descending, expanded };
}

} // namespace

TEST(FolderListing, OrdersByEachColumnWithNameTieBreaks)
{
    // Chosen so that columns tie: b10.txt and a.md share size 5, B9.txt and c have no size, a.md
    // and c have no date, and two items are of kind Text.
    const std::vector<Item> items { file(QStringLiteral("b10.txt"), 5, 3, QStringLiteral("Text")), file(QStringLiteral("B9.txt"), std::nullopt, 2),
        file(QStringLiteral("a.md"), 5, std::nullopt, QStringLiteral("Markdown")), folder(QStringLiteral("c")) };
    struct Case
    {
        const char *name;
        FileColumn sort;
        bool descending;
        QStringList order;
    };
    // Case does not decide name order, or B9.txt would come before a.md. Descending flips the
    // whole result, ties included: by size, B9, c, a, b10 becomes b10, a, c, B9.
    const Case cases[] = {
        { "name, numbers by value, no folder grouping", FileColumn::name, false,
            { QStringLiteral("a.md"), QStringLiteral("B9.txt"), QStringLiteral("b10.txt"), QStringLiteral("c") } },
        { "name descending", FileColumn::name, true, { QStringLiteral("c"), QStringLiteral("b10.txt"), QStringLiteral("B9.txt"), QStringLiteral("a.md") } },
        { "kind by code point, then name", FileColumn::kind, false,
            { QStringLiteral("c"), QStringLiteral("a.md"), QStringLiteral("B9.txt"), QStringLiteral("b10.txt") } },
        { "size: missing first, equal by name", FileColumn::size, false,
            { QStringLiteral("B9.txt"), QStringLiteral("c"), QStringLiteral("a.md"), QStringLiteral("b10.txt") } },
        { "size descending reverses the tie-break", FileColumn::size, true,
            { QStringLiteral("b10.txt"), QStringLiteral("a.md"), QStringLiteral("c"), QStringLiteral("B9.txt") } },
        { "modified: missing first", FileColumn::modified, false,
            { QStringLiteral("a.md"), QStringLiteral("c"), QStringLiteral("B9.txt"), QStringLiteral("b10.txt") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(FolderListing::rebuild(items, filter({}, c.sort, c.descending), {}, {})), c.order);
    }
}

TEST(FolderListing, ExpandedFoldersListInPlaceAndTheQueryKeepsTheirMatches)
{
    FakeDisk disk;
    disk.folders[QStringLiteral("/root/src")] = { file(QStringLiteral("src/main.c")), folder(QStringLiteral("src/lib")) };
    disk.folders[QStringLiteral("/root/src/lib")] = { file(QStringLiteral("src/lib/util.c")) };
    disk.folders[QStringLiteral("/root/docs")] = { file(QStringLiteral("docs/guide.md")) };
    const std::vector<Item> top { folder(QStringLiteral("src")), folder(QStringLiteral("docs")), file(QStringLiteral("notes.txt")) };
    // docs exists on the disk but is not open, which the guide case relies on: its match is not
    // found.
    const QSet<QUrl> open { at(QStringLiteral("src")), at(QStringLiteral("src/lib")) };
    struct Case
    {
        const char *name;
        QString query;
        QSet<QUrl> expanded;
        QStringList rows;
    };
    // The query li matches lib by name. src stays only because it leads there, and util.c goes
    // since it does not contain li.
    const Case cases[] = {
        { "browsing", {}, open,
            { QStringLiteral("docs"), QStringLiteral("notes.txt"), QStringLiteral("src"), QStringLiteral("  lib"), QStringLiteral("    util.c"),
                QStringLiteral("  main.c") } },
        { "a match deep inside keeps its open folders", QStringLiteral("UTIL"), open,
            { QStringLiteral("src"), QStringLiteral("  lib"), QStringLiteral("    util.c") } },
        { "an open folder without matches goes", QStringLiteral("notes"), open, { QStringLiteral("notes.txt") } },
        { "a matching open folder stays without matching children", QStringLiteral("li"), open, { QStringLiteral("src"), QStringLiteral("  lib") } },
        { "collapsed folders are not searched", QStringLiteral("guide"), open, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cache starts empty for each case, so no case can lean on folders read by an earlier
        // one.
        const FolderListing listing = FolderListing::rebuild(top, filter(c.query, FileColumn::name, false, c.expanded), {}, {}, disk.reader());
        EXPECT_EQ(names(listing), c.rows);
    }
}

TEST(FolderListing, CacheHoldsOnlyReachableOpenFoldersAndSavesReads)
{
    FakeDisk disk;
    disk.folders[QStringLiteral("/root/a")] = { folder(QStringLiteral("a/b")) };
    disk.folders[QStringLiteral("/root/a/b")] = { file(QStringLiteral("a/b/c")) };
    const std::vector<Item> top { folder(QStringLiteral("a")), file(QStringLiteral("z")) };
    const QSet<QUrl> open { at(QStringLiteral("a")), at(QStringLiteral("a/b")) };
    const FolderListing first = FolderListing::rebuild(top, filter({}, FileColumn::name, false, open), {}, {}, disk.reader());
    EXPECT_EQ(first.cache.size(), 2);
    EXPECT_TRUE(first.hasFolders);
    // Changing only the sort reuses the first cache. The read counts staying at 1 show that
    // neither folder was read again.
    const FolderListing again = FolderListing::rebuild(top, filter({}, FileColumn::size, true, open), first.cache, {}, disk.reader());
    EXPECT_EQ(disk.reads[QStringLiteral("/root/a")], 1);
    EXPECT_EQ(disk.reads[QStringLiteral("/root/a/b")], 1);
    // a/b stays in the set but hides under a closed a.
    const FolderListing closed = FolderListing::rebuild(top, filter({}, FileColumn::name, false, { at(QStringLiteral("a/b")) }), again.cache, {}, disk.reader());
    // The cache passed in held both folders, so an empty one here means unreachable entries are
    // dropped, not carried over.
    EXPECT_TRUE(closed.cache.isEmpty());
    EXPECT_EQ(names(closed), (QStringList { QStringLiteral("a"), QStringLiteral("z") }));
    // A query hiding every folder row drops the disclosure column.
    EXPECT_FALSE(FolderListing::rebuild(top, filter(QStringLiteral("z")), {}, {}, disk.reader()).hasFolders);
}

TEST(FolderListing, ReadFailuresAndCancellationEndTheRebuild)
{
    FakeDisk disk;
    const std::vector<Item> top { folder(QStringLiteral("gone")) };
    // The disk holds no folders, so opening gone throws in the reader, and the error leaves
    // rebuild instead of giving a partial listing.
    EXPECT_THROW(FolderListing::rebuild(top, filter({}, FileColumn::name, false, { at(QStringLiteral("gone")) }), {}, {}, disk.reader()), FileError);
    std::stop_source stop;
    stop.request_stop();
    // Nothing is expanded, so the reader has no folder to open; rebuild must notice the stop
    // request by itself.
    EXPECT_THROW(FolderListing::rebuild(top, filter(), {}, stop.get_token(), disk.reader()), CancellationError);
}

TEST(FolderListing, IndentationIsLimitedByTheNameColumn)
{
    struct Case
    {
        double width;
        int depth;
        bool hasFolders;
        RowIndentation expected;
    };
    // The numbers fit 14 per level, limited to the width less 110 and not below 0: width 200 at
    // depth 10 gives 90 instead of 140. With hasFolders the second value is 22 larger.
    const Case cases[] = {
        { 200, 10, false, { 90, 90 } },
        { 400, 10, true, { 140, 162 } },
        { 110, 4, false, { 0, 0 } },
        { 90, 4, true, { 0, 22 } },
        { 300, 0, true, { 0, 22 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.depth);
        EXPECT_EQ(rowIndentation(c.width, c.depth, c.hasFolders), c.expected);
    }
}

TEST(FolderListing, DrillPathPushesEveryFolderOnTheWay)
{
    const std::vector<QUrl> path { at(QStringLiteral("p")) };
    const QUrl shown = at(QStringLiteral("p"));
    // The shown folder is already the last entry, so p is not repeated; the two folders between
    // and the target are added after it.
    EXPECT_EQ(drillPath(path, shown, at(QStringLiteral("p/a/b/c"))),
        (std::vector<QUrl> { at(QStringLiteral("p")), at(QStringLiteral("p/a")), at(QStringLiteral("p/a/b")), at(QStringLiteral("p/a/b/c")) }));
    // From the root, whose path is empty, a direct child adds only itself. The root has no entry
    // of its own.
    EXPECT_EQ(drillPath({}, at(QString()), at(QStringLiteral("x"))), (std::vector<QUrl> { at(QStringLiteral("x")) }));
}

TEST(FolderListing, DatesShowTheTimeOnlyInWideColumns)
{
    const QDateTime when(QDate(2024, 3, 4), QTime(5, 6), Qt::UTC);
    // A missing date shows a dash even where the column has room for a time.
    EXPECT_EQ(folderDateText(std::nullopt, 200), QStringLiteral("\u2014"));
    // The colon stands for the time, which leaves the rest of the date format free. 128 is the
    // first width to show it.
    EXPECT_FALSE(folderDateText(when, 127).contains(QLatin1Char(':')));
    EXPECT_TRUE(folderDateText(when, 128).contains(QLatin1Char(':')));
}

namespace {

TEST(FolderListing, ASaturatedSizeTotalSaysMoreThan)
{
    FolderScanner::Totals totals;
    totals.files = 2;
    totals.bytes = std::numeric_limits<qint64>::max();
    // The largest value without the flag still counts as exact. Only bytesSaturated changes the
    // wording, not the number.
    EXPECT_EQ(folderSizeText(totals), formattedByteCount(totals.bytes));
    EXPECT_FALSE(folderSizeText(totals).startsWith(QLatin1Char('-')));
    totals.bytesSaturated = true;
    EXPECT_EQ(folderSizeText(totals), qtTrId("folder.size_more_than").arg(formattedByteCount(totals.bytes)));
}

} // namespace
