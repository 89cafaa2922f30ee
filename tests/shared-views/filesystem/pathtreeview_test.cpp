/*
 * Drives PathTreeView by calls and by mouse events and checks the rows it ends up showing, then
 * checks the free functions behind its column texts and indentation. The view shares a constant
 * tree and keeps the open and closed folders itself. After a change the tests poll the rows
 * through settles(), since the new list need not be there when the call returns.
 */
#include "shared-views/filesystem/pathtreeview.h"

#include "tests/support/testsupport.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

ArchiveEntry member(const QString &path, bool directory = false)
{
    ArchiveEntry entry;
    entry.path = path;
    entry.isDirectory = directory;
    return entry;
}

QStringList paths(const PathTreeView &view)
{
    QStringList out;
    for (const PathTree::Row &row : view.shownRows())
        out.append(row.path);
    return out;
}

// Every folder is listed as an entry of its own, because entries whose folders are missing are not
// reached from the top level.
std::shared_ptr<const PathTree> sampleTree()
{
    return std::make_shared<const PathTree>(PathTree::build(
        { member(QStringLiteral("top"), true), member(QStringLiteral("top/src"), true), member(QStringLiteral("top/src/main.c")),
            member(QStringLiteral("top/readme.txt")) },
        {}));
}

bool settles(PathTreeView &view, const QStringList &expected)
{
    return test::waitUntil([&] { return paths(view) == expected; }, 10000);
}

// A release reports no button as still held, while a press or double click reports the left one.
// sendEvent delivers at once, so the handlers have run when this returns.
void send(QWidget *target, QEvent::Type type, const QPoint &at)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(PathTreeView, TheSingleTopFolderStartsOpenAndClicksThenDecide)
{
    PathTreeView view(sampleTree());
    EXPECT_TRUE(settles(view, { QStringLiteral("top"), QStringLiteral("top/src"), QStringLiteral("top/readme.txt") }));
    // Row numbers refer to the list shown at the moment, so each activation waits for the previous
    // change to settle. Here 1 is top/src, and opening it moves readme.txt from row 2 to row 3.
    view.activateRow(1, false);
    EXPECT_TRUE(settles(view, { QStringLiteral("top"), QStringLiteral("top/src"), QStringLiteral("top/src/main.c"), QStringLiteral("top/readme.txt") }));
    view.activateRow(0, false);
    EXPECT_TRUE(settles(view, { QStringLiteral("top") }));
    // Opening top again brings back src as it was left: open.
    view.activateRow(0, false);
    EXPECT_TRUE(settles(view, { QStringLiteral("top"), QStringLiteral("top/src"), QStringLiteral("top/src/main.c"), QStringLiteral("top/readme.txt") }));
}

TEST(PathTreeView, ASearchOpensEveryFolderAndANewQueryReopensTheClosedOnes)
{
    PathTreeView view(sampleTree());
    ASSERT_TRUE(settles(view, { QStringLiteral("top"), QStringLiteral("top/src"), QStringLiteral("top/readme.txt") }));
    view.activateRow(0, false);
    EXPECT_TRUE(settles(view, { QStringLiteral("top") }));
    view.setQuery(QStringLiteral("SRC"));
    EXPECT_TRUE(settles(view, { QStringLiteral("top/src"), QStringLiteral("top/src/main.c") }));
    // Row 0 is now top/src, as top does not match the query. Folders closed during a search are
    // kept apart from the browsing state: the next query opens src again, and clearing the query
    // brings back the closed top.
    view.activateRow(0, false);
    EXPECT_TRUE(settles(view, { QStringLiteral("top/src") }));
    view.setQuery(QStringLiteral("SR"));
    EXPECT_TRUE(settles(view, { QStringLiteral("top/src"), QStringLiteral("top/src/main.c") }));
    view.setQuery(QString());
    EXPECT_TRUE(settles(view, { QStringLiteral("top") }));
}

TEST(PathTreeView, OnlyTheSecondPressOfAClickSequenceIsADoubleClick)
{
    PathTreeView view(sampleTree());
    // The view needs a size and must be shown before visualRect can give a point that the mouse
    // events will hit.
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(settles(view, { QStringLiteral("top"), QStringLiteral("top/src"), QStringLiteral("top/readme.txt") }));
    std::vector<std::pair<QString, bool>> calls;
    view.setFileHandler([&](const ArchiveEntry &entry, bool doubleClick) { calls.emplace_back(entry.path, doubleClick); });
    const QPoint at = view.visualRect(view.model()->index(2, 0)).center();
    // Item views take their mouse events on the viewport, and visualRect uses its coordinates as
    // well.
    QWidget *viewport = view.viewport();
    send(viewport, QEvent::MouseButtonPress, at);
    send(viewport, QEvent::MouseButtonRelease, at);
    send(viewport, QEvent::MouseButtonDblClick, at);
    send(viewport, QEvent::MouseButtonRelease, at);
    // The third press of a quick sequence arrives as a plain press again, so it must count as a
    // single click.
    send(viewport, QEvent::MouseButtonPress, at);
    send(viewport, QEvent::MouseButtonRelease, at);
    const std::vector<std::pair<QString, bool>> expected { { QStringLiteral("top/readme.txt"), false }, { QStringLiteral("top/readme.txt"), true },
        { QStringLiteral("top/readme.txt"), false } };
    EXPECT_EQ(calls, expected);
}

TEST(PathTreeView, RowsFromPlainPathsTakeNoClicksAndHaveNoMenu)
{
    // Plain paths give rows without an archive entry, so there is nothing to hand to the file
    // handler or the menu builder.
    PathTreeView view(std::make_shared<const PathTree>(PathTree::build({}, { QStringLiteral("a/b.txt") })));
    int calls = 0;
    view.setFileHandler([&](const ArchiveEntry &, bool) { ++calls; });
    view.setMenuBuilder([](QMenu &menu, const ArchiveEntry &) { menu.addAction(QStringLiteral("x")); });
    ASSERT_TRUE(settles(view, { QStringLiteral("a"), QStringLiteral("a/b.txt") }));
    view.activateRow(1, true);
    EXPECT_EQ(calls, 0);
    QMenu menu;
    view.fillMenu(menu, 1);
    EXPECT_TRUE(menu.isEmpty());
}

TEST(PathTreeView, ColumnTexts)
{
    struct Case
    {
        const char *name;
        std::optional<QString> modified;
        double width;
        QString shown;
    };
    // The time is dropped between widths 118 and 117. A stamp of the right length without the dot
    // is not taken apart but shown as it is, like other texts.
    const Case cases[] = {
        { "compact stamp, wide", QStringLiteral("20240102.030405"), 118, QStringLiteral("2024-01-02 03:04") },
        { "compact stamp, narrow", QStringLiteral("20240102.030405"), 117, QStringLiteral("2024-01-02") },
        { "15 characters without the dot", QStringLiteral("20240102-030405"), 200, QStringLiteral("20240102-030405") },
        { "date and time", QStringLiteral("2024-01-02 03:04:05"), 200, QStringLiteral("2024-01-02 03:04:05") },
        { "none", std::nullopt, 200, QStringLiteral("\u2014") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathTreeModifiedText(c.modified, c.width), c.shown);
    }
    ArchiveEntry plain = member(QStringLiteral("dir/Makefile"));
    EXPECT_EQ(pathTreeKindText(plain), QStringLiteral("\u2014"));
    plain.path = QStringLiteral("dir/a.tar.GZ");
    EXPECT_EQ(pathTreeKindText(plain), QStringLiteral("GZ"));
}

TEST(PathTreeView, IndentationIsCappedAndLimited)
{
    struct Case
    {
        int depth;
        bool searching;
        std::optional<double> nameWidth;
        double indentation;
    };
    // Each level adds 15, so depth 3 gives 45, while depth 14 would give 210 and is capped at 150.
    // A name width of 200 lowers that to 104, a width of 80 leaves nothing, and a search has no
    // indentation at any width.
    const Case cases[] = {
        { 3, false, std::nullopt, 45 },
        { 14, false, std::nullopt, 150 },
        { 14, false, 200.0, 104 },
        { 14, true, 400.0, 0 },
        { 2, false, 80.0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_DOUBLE_EQ(pathTreeIndentation(c.depth, c.searching, c.nameWidth), c.indentation);
    }
}
