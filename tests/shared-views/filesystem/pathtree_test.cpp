/*
 * Builds PathTree values from archive entries and plain paths and compares the flat list of rows
 * that rows() returns for a filter. A filter holds the query, the folders open while browsing and
 * the folders closed during a search, in that order. The helper member() makes the entries,
 * browsing() makes a filter without a query, and shown() turns rows into text, so that one
 * comparison covers order, folder flag and depth.
 */
#include "shared-views/filesystem/pathtree.h"

#include "core/base/cancellationerror.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

ArchiveEntry member(const QString &path, bool directory = false, bool link = false)
{
    ArchiveEntry entry;
    entry.path = path;
    entry.isDirectory = directory;
    entry.isLink = link;
    return entry;
}

// "path:depth" for folders with a trailing "/", in row order.
QStringList shown(const std::vector<PathTree::Row> &rows)
{
    QStringList out;
    for (const PathTree::Row &row : rows)
        out.append(row.path + (row.directory ? QStringLiteral("/") : QString()) + QLatin1Char(':') + QString::number(row.depth));
    return out;
}

// The empty query selects browsing, where the expanded set decides which folders show their
// children. The third set matters to searches, so it stays empty.
PathTree::Filter browsing(const QSet<QString> &expanded)
{
    return { QString(), expanded, {} };
}

} // namespace

TEST(PathTree, EmptyInputHasNoRowsAndNoDefaultExpansion)
{
    const PathTree tree = PathTree::build({}, {});
    EXPECT_TRUE(tree.children().isEmpty());
    EXPECT_TRUE(tree.rows({}).empty());
    EXPECT_TRUE(tree.defaultExpanded().isEmpty());
}

TEST(PathTree, DuplicateEntriesGiveOneRowWithTheLaterEntryAndEitherDirectoryFlag)
{
    // Each entry carries one half of the expected row: the first has the directory flag, the
    // second the byte count. Keeping either entry whole would fail one of the checks.
    ArchiveEntry first = member(QStringLiteral("a"), true);
    ArchiveEntry second = member(QStringLiteral("a"));
    second.bytes = 7;
    const PathTree tree = PathTree::build({ first, second }, {});
    const auto rows = tree.rows({});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].directory);
    ASSERT_TRUE(rows[0].entry);
    EXPECT_EQ(rows[0].entry->bytes, 7);
}

TEST(PathTree, EntriesWithoutTheirFoldersAreNeverReached)
{
    // Neither "a" nor "a/b" is an entry of its own. The file is filed under its parent "a/b", but
    // no top-level row leads there, so opening both folders or searching for the file shows
    // nothing.
    const PathTree tree = PathTree::build({ member(QStringLiteral("a/b/c.txt")) }, {});
    EXPECT_TRUE(tree.children().contains(QStringLiteral("a/b")));
    EXPECT_TRUE(tree.rows(browsing({ QStringLiteral("a"), QStringLiteral("a/b") })).empty());
    EXPECT_TRUE(tree.rows({ QStringLiteral("c"), {}, {} }).empty());
}

TEST(PathTree, PlainPathsMakeTheirAncestorsFoldersAndTheSingleTopFolderOpens)
{
    // The second path is also an ancestor of the first. It must still give a single row, and that
    // row must be a folder.
    const PathTree tree = PathTree::build({}, { QStringLiteral("./Applications/Tool.app/Contents/Info.plist"), QStringLiteral("./Applications/Tool.app") });
    EXPECT_EQ(tree.defaultExpanded(), QSet<QString> { QStringLiteral(".") });
    const QSet<QString> open { QStringLiteral("."), QStringLiteral("./Applications"), QStringLiteral("./Applications/Tool.app"),
        QStringLiteral("./Applications/Tool.app/Contents") };
    EXPECT_EQ(shown(tree.rows(browsing(open))),
        (QStringList { QStringLiteral("./:0"), QStringLiteral("./Applications/:1"), QStringLiteral("./Applications/Tool.app/:2"),
            QStringLiteral("./Applications/Tool.app/Contents/:3"), QStringLiteral("./Applications/Tool.app/Contents/Info.plist:4") }));
    EXPECT_EQ(tree.rows(browsing(open)).front().name, QStringLiteral("."));
}

// A path with a leading separator once made the empty text a folder holding the top level itself.
TEST(PathTree, LeadingSeparatorsAreDroppedAndTheEmptyPathIsNoRow)
{
    const PathTree tree = PathTree::build({ member(QStringLiteral("/etc"), true) }, { QStringLiteral("/usr/bin/x"), QStringLiteral("/"), QString() });
    // The empty path is marked open too, so that a row for it, or a second copy of the top level
    // below it, would show up in the list.
    const QSet<QString> open { QStringLiteral("usr"), QStringLiteral("usr/bin"), QString() };
    EXPECT_EQ(shown(tree.rows(browsing(open))),
        (QStringList { QStringLiteral("etc/:0"), QStringLiteral("usr/:0"), QStringLiteral("usr/bin/:1"), QStringLiteral("usr/bin/x:2") }));
    // A search leaves out the parents that do not match, but the depth still counts them: x stays
    // at 2 without usr and usr/bin.
    EXPECT_EQ(shown(tree.rows({ QStringLiteral("x"), {}, {} })), (QStringList { QStringLiteral("usr/bin/x:2") }));
}

TEST(PathTree, FoldersComeFirstThenNamesInFileManagerOrder)
{
    // Comparing raw characters would put "Folder 10" before "folder 9" and "B.txt" before "a.txt".
    // The expected order ignores case and compares 9 and 10 as numbers.
    const PathTree tree = PathTree::build({ member(QStringLiteral("B.txt")), member(QStringLiteral("Folder 10"), true), member(QStringLiteral("a.txt")),
                                              member(QStringLiteral("folder 9"), true) },
        {});
    EXPECT_EQ(shown(tree.rows({})),
        (QStringList { QStringLiteral("folder 9/:0"), QStringLiteral("Folder 10/:0"), QStringLiteral("a.txt:0"), QStringLiteral("B.txt:0") }));
}

TEST(PathTree, EmptyDirectoryEntryIsAFolderThatOpensToNothing)
{
    const PathTree tree = PathTree::build({ member(QStringLiteral("empty"), true) }, {});
    EXPECT_EQ(shown(tree.rows(browsing({ QStringLiteral("empty") }))), (QStringList { QStringLiteral("empty/:0") }));
}

TEST(PathTree, FiltersBrowseAndSearch)
{
    const PathTree tree = PathTree::build({ member(QStringLiteral("src"), true), member(QStringLiteral("src/main.c")), member(QStringLiteral("lib"), true),
                                              member(QStringLiteral("lib/src.h")), member(QStringLiteral("lib/inner"), true),
                                              member(QStringLiteral("lib/inner/deep.txt")) },
        {});
    struct Case
    {
        const char *name;
        PathTree::Filter filter;
        QStringList rows;
    };
    // In the "SRC" case src/main.c is listed though its own name lacks the text, while lib is left
    // out though a file in it matches. The collapsed set then hides main.c but keeps the row of
    // src itself. While browsing, an open lib/inner stays hidden as long as lib is closed.
    const Case cases[] = {
        { "closed", {}, { QStringLiteral("lib/:0"), QStringLiteral("src/:0") } },
        { "inner open inside a closed folder", browsing({ QStringLiteral("lib/inner") }), { QStringLiteral("lib/:0"), QStringLiteral("src/:0") } },
        { "both open", browsing({ QStringLiteral("lib/inner"), QStringLiteral("lib") }),
            { QStringLiteral("lib/:0"), QStringLiteral("lib/inner/:1"), QStringLiteral("lib/inner/deep.txt:2"), QStringLiteral("lib/src.h:1"),
                QStringLiteral("src/:0") } },
        { "upper-case query", { QStringLiteral("SRC"), {}, {} },
            { QStringLiteral("lib/src.h:1"), QStringLiteral("src/:0"), QStringLiteral("src/main.c:1") } },
        { "collapsed match", { QStringLiteral("SRC"), {}, { QStringLiteral("src") } }, { QStringLiteral("lib/src.h:1"), QStringLiteral("src/:0") } },
        { "no match", { QStringLiteral("zzz"), {}, {} }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(tree.rows(c.filter)), c.rows);
    }
}

TEST(PathTree, CancelledWorkEndsWithoutATree)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(PathTree::build({ member(QStringLiteral("a")) }, {}, stop.get_token()), CancellationError);
    // This tree is built without a token and would show the row "a", so the empty result below
    // comes from the stop request. Unlike build(), rows() does not throw when stopped.
    const PathTree tree = PathTree::build({ member(QStringLiteral("a")) }, {});
    EXPECT_TRUE(tree.rows({}, stop.get_token()).empty());
}

TEST(PathTree, TooltipJoinsDateAndCompressedSize)
{
    ArchiveEntry entry = member(QStringLiteral("a/b.txt"));
    entry.modified = QStringLiteral("20240102.030405");
    PathTree::Row row { entry.path, QStringLiteral("b.txt"), false, 1, entry };
    EXPECT_EQ(row.tooltip(), QStringLiteral("a/b.txt \u00B7 20240102.030405"));
    row.entry->compressedBytes = 10;
    EXPECT_NE(row.tooltip(), QStringLiteral("a/b.txt \u00B7 20240102.030405"));
}
