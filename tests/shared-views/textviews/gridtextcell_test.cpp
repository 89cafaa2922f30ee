#include "shared-views/textviews/gridtextcell.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

using Move = GridTextCell::MoveDirection;

TEST(GridTextCell, ShowsTabsAsSpacesAndLineBreaksAsArrows)
{
    struct Row
    {
        const char *name;
        QString value;
        QString shown;
        bool hasToolTip;
    };
    const Row rows[] = {
        { "tab_and_line_feed", QStringLiteral("a\tb\nc"), QStringLiteral("a b \u21B5 c"), true },
        { "plain", QStringLiteral("plain text"), QStringLiteral("plain text"), false },
        { "crlf_is_two_breaks", QStringLiteral("a\r\nb"), QStringLiteral("a \u21B5  \u21B5 b"), true },
        { "unicode_separators", QStringLiteral("x\u2028y\u0085"), QStringLiteral("x \u21B5 y \u21B5 "), true },
        { "empty", QString(), QString(), false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GridTextCell::displayText(row.value), row.shown);
        const std::optional<QString> tip = GridTextCell::toolTip(row.value);
        EXPECT_EQ(tip.has_value(), row.hasToolTip);
        if (tip) {
            EXPECT_EQ(*tip, row.value) << "the tool tip is the raw value";
        }
    }
}

TEST(GridTextCell, KeysAskForTheirMoves)
{
    struct Row
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<Move> move;
    };
    const Row rows[] = {
        { "tab", Qt::Key_Tab, Qt::NoModifier, Move::nextColumn },
        { "backtab", Qt::Key_Backtab, Qt::ShiftModifier, Move::previousColumn },
        { "return", Qt::Key_Return, Qt::NoModifier, Move::nextRow },
        { "enter", Qt::Key_Enter, Qt::KeypadModifier, Move::nextRow },
        { "shift_return", Qt::Key_Return, Qt::ShiftModifier, Move::previousRow },
        { "alt_return", Qt::Key_Return, Qt::AltModifier, Move::previousRow },
        { "letter", Qt::Key_A, Qt::NoModifier, std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
        EXPECT_EQ(GridTextCell::moveForKey(event), row.move);
    }
}

TEST(GridTextCellEdit, KeepsTheDirtyFlagInStepWithTheText)
{
    bool flag = false;
    const GridDirtyBinding binding { [&] { return flag; }, [&](bool value) { flag = value; } };

    GridTextCellEdit edit(QStringLiteral("old"), binding);
    edit.textChanged(QStringLiteral("ol"));
    EXPECT_TRUE(flag) << "typing into a clean document sets the flag";
    edit.textChanged(QStringLiteral("old"));
    EXPECT_FALSE(flag) << "typing the earlier text back clears it";
    edit.textChanged(QStringLiteral("olde"));
    edit.cancel();
    EXPECT_FALSE(flag) << "Escape restores the flag";

    GridTextCellEdit unchanged(QStringLiteral("same"), binding);
    unchanged.textChanged(QStringLiteral("samex"));
    unchanged.textChanged(QStringLiteral("same"));
    flag = true; // something else dirtied the document meanwhile
    EXPECT_EQ(unchanged.end(QStringLiteral("same")), std::nullopt) << "no change, no commit";
    EXPECT_FALSE(flag) << "ending without a change restores the flag";

    flag = true;
    GridTextCellEdit onDirty(QStringLiteral("v"), binding);
    onDirty.textChanged(QStringLiteral("v2"));
    onDirty.textChanged(QStringLiteral("v"));
    EXPECT_TRUE(flag) << "a document dirty before the edit stays dirty";
    EXPECT_EQ(onDirty.end(QStringLiteral("w")), QStringLiteral("w"));
    EXPECT_EQ(onDirty.value(), QStringLiteral("w"));
}

class GridTextCellInView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setRowCount(3);
        model.setColumnCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        cell = new GridTextCell(&view);
        cell->onCommit = [this](const QModelIndex &index, const QString &text) { commits.append({ index, text }); };
        cell->dirty = GridDirtyBinding { [this] { return dirty; }, [this](bool value) { dirty = value; } };
        cell->onEndEditing = [this] { ++ends; };
        cell->onMove = [this](const QModelIndex &index, Move move) { moves.append({ index, move }); };
        view.setModel(&model);
        view.setItemDelegate(cell);
        view.show();
        view.activateWindow();
        view.setFocus();
    }

    QLineEdit *edit(int row, int column)
    {
        // Closed editors go on the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QModelIndex index = model.index(row, column);
        view.setCurrentIndex(index);
        view.edit(index);
        return view.findChild<QLineEdit *>();
    }

    QStandardItemModel model;
    QTableView view;
    GridTextCell *cell = nullptr;
    QList<std::pair<QModelIndex, QString>> commits;
    QList<std::pair<QModelIndex, Move>> moves;
    bool dirty = false;
    int ends = 0;
};

TEST_F(GridTextCellInView, MoveKeysCommitAndMoveOnTheNextTurn)
{
    struct Row
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Move move;
    };
    const Row rows[] = {
        { "tab_right", Qt::Key_Tab, Qt::NoModifier, Move::nextColumn },
        { "shift_tab_left", Qt::Key_Backtab, Qt::ShiftModifier, Move::previousColumn },
        { "return_down", Qt::Key_Return, Qt::NoModifier, Move::nextRow },
        { "shift_return_up", Qt::Key_Return, Qt::ShiftModifier, Move::previousRow },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        commits.clear();
        moves.clear();
        QLineEdit *editor = edit(1, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("r1c1"));
        EXPECT_EQ(editor->selectedText(), editor->text()) << "the whole text is selected";
        QTest::keyClicks(editor, QStringLiteral("new"));
        EXPECT_TRUE(dirty);
        QTest::keyClick(editor, Qt::Key(row.key), row.modifiers);
        ASSERT_EQ(commits.size(), 1);
        EXPECT_EQ(commits[0].first, model.index(1, 1));
        EXPECT_EQ(commits[0].second, QStringLiteral("new"));
        EXPECT_TRUE(moves.isEmpty()) << "the move waits for the next event-loop turn";
        QApplication::processEvents();
        ASSERT_EQ(moves.size(), 1);
        EXPECT_EQ(moves[0].second, row.move);
        dirty = false;
    }
}

TEST_F(GridTextCellInView, MoveSurvivesAModelResetByTheCommit)
{
    // An owner that reloads its model on every commit (the data grid does)
    // still gets the move, from the cell at the same place.
    cell->onCommit = [this](const QModelIndex &index, const QString &text) {
        commits.append({ index, text });
        QTimer::singleShot(0, &model, [this] {
            model.setRowCount(0);
            model.setRowCount(3);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    model.setItem(r, c, new QStandardItem(QStringLiteral("again")));
        });
    };
    QLineEdit *editor = edit(1, 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("new"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(commits.size(), 1);
    QApplication::processEvents();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].first, model.index(1, 2));
    EXPECT_EQ(moves[0].second, Move::nextRow);
}

TEST_F(GridTextCellInView, EscapeRevertsAndRestoresTheFlag)
{
    QLineEdit *editor = edit(0, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("typed"));
    EXPECT_TRUE(dirty);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dirty);
    EXPECT_TRUE(commits.isEmpty());
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("r0c0"));
}

TEST_F(GridTextCellInView, WithoutMoveReturnAndTabOnlyCommit)
{
    cell->onMove = nullptr;
    for (const int key : { int(Qt::Key_Return), int(Qt::Key_Tab) }) {
        SCOPED_TRACE(key);
        commits.clear();
        QLineEdit *editor = edit(2, 0);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key(key));
        QApplication::processEvents();
        EXPECT_EQ(commits.size(), 1);
        EXPECT_TRUE(moves.isEmpty());
    }
}

TEST_F(GridTextCellInView, EndingWithoutAChangeCommitsNothing)
{
    QLineEdit *editor = edit(0, 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(commits.isEmpty());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(moves.size(), 1) << "the move still happens";
}

TEST_F(GridTextCellInView, WithoutCommitNeverEdits)
{
    cell->onCommit = nullptr;
    EXPECT_EQ(edit(1, 0), nullptr);
}

TEST_F(GridTextCellInView, EmphasisedRowShowsStyledValueInWhite)
{
    GridStyledValue styled;
    styled.text = QStringLiteral("████");
    styled.color = AdaptiveColor { 0xFF0000, 0xFF0000 };
    model.item(0, 0)->setData(QVariant::fromValue(styled), GridTextCell::StyledValueRole);
    view.resize(400, 200);
    view.clearSelection();
    view.setCurrentIndex(model.index(2, 2));
    const auto redness = [&] {
        const QImage image = view.viewport()->grab(view.visualRect(model.index(0, 0))).toImage();
        int red = 0, white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60;
                white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
            }
        return std::pair(red, white);
    };
    EXPECT_GT(redness().first, 10) << "unselected: its own colour";
    view.selectRow(0);
    QApplication::setActiveWindow(&view);
    view.setFocus();
    if (!view.hasFocus())
        GTEST_SKIP() << "the offscreen platform gave the view no focus";
    EXPECT_EQ(redness().first, 0) << "selected in a focused view: plain text in white";
}

} // namespace
