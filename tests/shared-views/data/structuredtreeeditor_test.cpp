/*
 * Drives the outline view with real mouse and key events, then checks the model, the node tree,
 * the undo count and the emitted signals. Outline stacks a decoded root node, its model and a
 * shown editor, and turns model indexes into points to click. In view mode the editor copies paths
 * and values through signals and a search filters the rows; in edit mode cells, buttons and keys
 * change the nodes and a search selects matches in place. Opening cell editors and searching can
 * finish on a later turn of the event loop, so such steps wait for a condition. Keys go to the
 * focused widget, so tests close a cell editor and give the outline the focus back before the next
 * key.
 */
#include "shared-views/data/structuredtreeeditor.h"

#include "core/base/localization.h"
#include "shared-views/data/treecells.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using Kind = StructuredValue::Kind;

namespace {

// Bundles what a test needs around one JSON document. Members are built in the order root, model,
// editor and destroyed in reverse, so the view goes before the model it points to; keep that order
// when adding members.
struct Outline
{
    explicit Outline(const char *json, bool editing = false, const QString &extension = QStringLiteral("json"))
        : root(StructuredEditNode::make(QStringLiteral("$"), StructuredValue::decode(QByteArrayView(json), extension, PreviewScope::application)))
        , model(root, extension, false, editing)
        , editor(&model)
    {
        editor.resize(560, 240);
        editor.show();
        // The window must be on screen before cell rectangles are used for clicks. GoogleTest's
        // fatal assertions can't be used in a constructor, so this one only records the failure.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    // The document's root has a row of its own, so the members of the JSON object are children of
    // this index and not top-level rows.
    QModelIndex top() const { return model.index(0, 0); }
    QModelIndex child(int row, int column = 0) const { return model.index(row, column, top()); }
    QRect cell(const QModelIndex &index) const { return editor.visualRect(index); }
    // Looks the row up by key, which spares a test from knowing how the members are ordered. It
    // searches the root's direct members only and gives an invalid index when none matches.
    QModelIndex member(const QString &key, int column = 0) const
    {
        for (int row = 0; row < model.rowCount(top()); ++row) {
            if (model.nodeAt(child(row))->key() == key)
                return child(row, column);
        }
        return {};
    }
    // Cell rectangles are in viewport coordinates and the viewport receives the mouse, so the
    // event goes there and not to the editor itself.
    void click(const QPoint &point) { QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, point); }
    // Selects the whole row as well as making the cell current, since the copy, add and delete
    // keys act on the selection.
    void select(const QModelIndex &index) { editor.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows); }

    StructuredEditNode::Ptr root;
    StructuredTreeModel model;
    StructuredTreeEditor editor;
};

} // namespace

TEST(StructuredTreeEditor, KeysAndValuesShareTheViewsWidth)
{
    Outline outline(R"({"a key that is rather long": "and a value that is longer than that"})");
    for (const int width : { 880, 560 }) {
        SCOPED_TRACE(width);
        outline.editor.resize(width, 240);
        // Lets pending layout work run before the section sizes are read.
        QCoreApplication::processEvents();
        QHeaderView *header = outline.editor.header();
        int used = 0;
        for (int column = 0; column < header->count(); ++column)
            used += header->sectionSize(column);
        EXPECT_EQ(used, outline.editor.viewport()->width()) << "no empty band beside the columns";
        EXPECT_EQ(header->sectionSize(StructuredTreeModel::kindColumn), 108);
        EXPECT_EQ(header->sectionSize(StructuredTreeModel::actionsColumn), 100);
        // The fixed columns take 108 + 100 = 208. A viewport 560 wide would leave 352, or 176 for
        // each of the two others; the tolerance of 1 covers an odd remainder.
        EXPECT_NEAR(header->sectionSize(StructuredTreeModel::keyColumn), header->sectionSize(StructuredTreeModel::valueColumn), 1);
    }
}

TEST(StructuredTreeEditor, RowsAreUniformAndTheRootStartsExpanded)
{
    Outline outline(R"({"a": [1, 2], "b": "x"})");
    const QModelIndex top = outline.model.index(0, 0);
    // Neither this test nor Outline expands the root, so the editor must have done it.
    EXPECT_TRUE(outline.editor.isExpanded(top));
    EXPECT_EQ(outline.editor.indentation(), 10);
    EXPECT_EQ(outline.editor.visualRect(outline.model.index(0, 0, top)).height(), 30);
}

TEST(StructuredTreeEditor, CopyButtonsAndKeysReportTheNode)
{
    Outline outline(R"({"first name": 1, "b": "x"})");
    QSignalSpy paths(&outline.editor, &StructuredTreeEditor::copyPathRequested);
    QSignalSpy values(&outline.editor, &StructuredTreeEditor::copyValueRequested);
    const QModelIndex top = outline.model.index(0, 0);
    // Rows follow the order of the keys and not of the text: "b" is row 0 and "first name" is row
    // 1, as the two copied paths confirm.
    const QModelIndex first = outline.model.index(1, StructuredTreeModel::actionsColumn, top);
    const QRect cell = outline.editor.visualRect(first);
    // The button's place comes from the same helper for each button, so the click follows the
    // cell's geometry instead of fixed coordinates.
    QTest::mouseClick(outline.editor.viewport(), Qt::LeftButton, {}, TreeCopyActions::buttonRect(cell, TreeCopyActions::Button::path).center());
    ASSERT_EQ(paths.count(), 1);
    EXPECT_EQ(paths.last().at(0).toString(), QLatin1String("$['first name']"));
    QTest::mouseClick(outline.editor.viewport(), Qt::LeftButton, {}, TreeCopyActions::buttonRect(cell, TreeCopyActions::Button::value).center());
    ASSERT_EQ(values.count(), 1);
    // The signal carries the node itself, so the pointer must be the one the model has for that
    // row.
    EXPECT_EQ(values.last().at(0).value<StructuredEditNode::Ptr>().get(), outline.model.nodeAt(first));

    // Keys act on the selected row only.
    outline.editor.setFocus();
    // Clearing the selection leaves the current index alone, so this also shows that a current row
    // without a selection is not enough to copy.
    outline.editor.clearSelection();
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(paths.count(), 1);
    outline.editor.setCurrentIndex(outline.model.index(0, 0, top));
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(paths.count(), 2);
    EXPECT_EQ(paths.last().at(0).toString(), QLatin1String("$.b"));
    // Without Shift the same key copies the value instead of the path.
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(values.count(), 2);
}

TEST(StructuredTreeEditor, EditButtonsAddAndRemoveButNeverTheRoot)
{
    Outline outline(R"({"list": [1], "name": "x"})", true);
    // This rectangle is used again further down. Rows are added below the root's, so it stays
    // right.
    const QRect rootActions = outline.cell(outline.model.index(0, StructuredTreeModel::actionsColumn));
    // The geometry still has a place for a remove button on the root, but the hit test must report
    // no button there.
    EXPECT_EQ(TreeEditCells::hit(rootActions, TreeEditCells::buttonRect(rootActions, TreeEditCells::Button::remove).center(), true, true),
        TreeEditCells::Button::none);
    outline.click(TreeEditCells::buttonRect(rootActions, TreeEditCells::Button::remove).center());
    EXPECT_EQ(outline.model.rowCount(outline.top()), 2);

    // Adding to the array starts editing the new element's value.
    const QModelIndex list = outline.child(0, StructuredTreeModel::actionsColumn);
    outline.click(TreeEditCells::buttonRect(outline.cell(list), TreeEditCells::Button::add).center());
    // Asserted, because the indexes used next need the second element to exist.
    ASSERT_EQ(outline.model.rowCount(outline.child(0)), 2);
    EXPECT_TRUE(outline.editor.isExpanded(outline.child(0)));
    // An element's key is its index, so editing begins in the value column.
    EXPECT_EQ(outline.editor.currentIndex(), outline.model.index(1, StructuredTreeModel::valueColumn, outline.child(0)));
    // Taking the focus away closes the cell editor that the addition opened, so the next click
    // starts without one.
    QApplication::focusWidget()->clearFocus();

    // Adding to the object starts with the new member's key.
    outline.click(TreeEditCells::buttonRect(rootActions, TreeEditCells::Button::add).center());
    ASSERT_EQ(outline.model.rowCount(outline.top()), 3);
    // The new member goes to the end and is not sorted in: its key "key" would otherwise come
    // before "list".
    EXPECT_EQ(outline.editor.currentIndex(), outline.child(2, StructuredTreeModel::keyColumn));
    QApplication::focusWidget()->clearFocus();

    // A scalar member has a delete button only.
    const QRect name = outline.cell(outline.child(1, StructuredTreeModel::actionsColumn));
    // The rectangle was taken after the list had opened, since its two elements push this row
    // down. Clicking where an add button would be must change nothing.
    outline.click(TreeEditCells::buttonRect(name, TreeEditCells::Button::add).center());
    EXPECT_EQ(outline.model.rowCount(outline.top()), 3);
    outline.click(TreeEditCells::buttonRect(name, TreeEditCells::Button::remove).center());
    EXPECT_EQ(outline.model.rowCount(outline.top()), 2);
}

TEST(StructuredTreeEditor, SwitchAndKindMenuChangeTheNode)
{
    Outline outline(R"({"ok": true, "none": null, "list": [1, 2]})", true);
    const QModelIndex ok = outline.member(QStringLiteral("ok"), StructuredTreeModel::valueColumn);
    // A single click on the switch is enough; no cell editor is opened for a boolean.
    outline.click(TreeEditCells::switchRect(outline.cell(ok)).center());
    EXPECT_FALSE(outline.model.nodeAt(ok)->value().boolValue());
    // null is read-only; only the kind menu changes it.
    EXPECT_FALSE(outline.model.flags(outline.member(QStringLiteral("none"), StructuredTreeModel::valueColumn)) & Qt::ItemIsEditable);

    // Opens the kind menu by clicking the row's kind cell, then triggers the action with the
    // matching title. The click returns while the menu is open, so the test can look it up as a
    // child of the editor.
    const auto chooseKind = [&](const QModelIndex &row, Kind kind) {
        outline.click(outline.cell(row.siblingAtColumn(StructuredTreeModel::kindColumn)).center());
        QMenu *menu = outline.editor.findChild<QMenu *>();
        ASSERT_NE(menu, nullptr);
        for (QAction *action : menu->actions()) {
            if (action->text() == StructuredKinds::title(kind))
                action->trigger();
        }
        menu->close();
        // Deleted at once, so that the next call's findChild() can't pick up this old menu.
        delete menu;
    };
    const QModelIndex list = outline.member(QStringLiteral("list"));
    outline.editor.expand(list);
    const int steps = outline.root->history().undoManager().count();
    // The single step comes from the switch; expanding a row records nothing.
    EXPECT_EQ(steps, 1);
    // Choosing the kind that the row already has must be ignored. A node's own setKind() would
    // empty the array even then, and the row would lose its children.
    chooseKind(list, Kind::array);
    EXPECT_EQ(outline.root->history().undoManager().count(), steps);
    EXPECT_TRUE(outline.editor.isExpanded(list));
    // Here the kind differs, so the change is recorded as one more undo step.
    chooseKind(outline.member(QStringLiteral("none")), Kind::string);
    EXPECT_EQ(outline.model.nodeAt(outline.member(QStringLiteral("none")))->kind(), Kind::string);
    EXPECT_EQ(outline.root->history().undoManager().count(), steps + 1);
}

TEST(StructuredTreeEditor, EditKeysAddRemoveAndEdit)
{
    Outline outline(R"({"list": ["a"], "name": "x"})", true);
    outline.editor.setFocus();
    // Ctrl+N adds to a selected string's container, or to the root without a selection.
    outline.editor.expand(outline.child(0));
    // The selected row is the string "a" inside the list, so the new element must become its
    // sibling.
    outline.select(outline.model.index(0, 0, outline.child(0)));
    QTest::keyClick(&outline.editor, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(outline.model.rowCount(outline.child(0)), 2);
    QApplication::focusWidget()->clearFocus();
    outline.editor.setFocus();
    outline.editor.clearSelection();
    // With nothing selected the root gets the new member, which becomes its third.
    QTest::keyClick(&outline.editor, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(outline.model.rowCount(outline.top()), 3);
    QApplication::focusWidget()->clearFocus();
    outline.editor.setFocus();

    // Delete on the root does nothing; on a member it removes it.
    outline.select(outline.top());
    QTest::keyClick(&outline.editor, Qt::Key_Delete);
    // Counting without a parent counts top-level rows, of which the root is the only one.
    EXPECT_EQ(outline.model.rowCount(), 1);
    // Row 2 is the member that the second Ctrl+N added, so "list" and "name" are left.
    outline.select(outline.child(2));
    QTest::keyClick(&outline.editor, Qt::Key_Delete);
    EXPECT_EQ(outline.model.rowCount(outline.top()), 2);

    // Return edits the value of a scalar, Escape deselects.
    outline.editor.setFocus();
    outline.select(outline.child(1));
    QTest::keyClick(&outline.editor, Qt::Key_Return);
    // The selection was made in the key column, yet Return goes to the value column.
    EXPECT_EQ(outline.editor.currentIndex(), outline.child(1, StructuredTreeModel::valueColumn));
    QApplication::focusWidget()->clearFocus();
    outline.editor.setFocus();
    outline.select(outline.child(1));
    QTest::keyClick(&outline.editor, Qt::Key_Escape);
    EXPECT_FALSE(outline.editor.selectionModel()->hasSelection());

    // A document may be a lone string. There is no container to add to, so Ctrl+N has no effect.
    Outline scalar(R"("just text")", true);
    scalar.editor.setFocus();
    QTest::keyClick(&scalar.editor, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(scalar.model.rowCount(scalar.top()), 0);
}

// The cell being edited, once its line edit has the focus.
QLineEdit *openEditor()
{
    QLineEdit *line = nullptr;
    // The condition also stores the widget it finds. If the wait runs out, line is null, which is
    // why callers assert on it before typing.
    tolvane::test::waitUntil([&] { return (line = qobject_cast<QLineEdit *>(QApplication::focusWidget())) != nullptr; });
    return line;
}

// Whether a cell editor is open in the outline.
bool isEditingCell(const QWidget &outline)
{
    // A closed editor can live on until its deferred deletion, so visibility is checked and not
    // mere existence.
    const auto lines = outline.findChildren<QLineEdit *>();
    return std::any_of(lines.begin(), lines.end(), [](const QLineEdit *line) { return line->isVisible(); });
}

TEST(StructuredTreeEditor, TextCellsCommitOnTabAndReturnAndCancelOnEscape)
{
    Outline outline(R"({"name": "x", "list": ["a"]})", true);
    bool dirty = false;
    // The getter and setter share the local flag, so the test can both watch it and reset it
    // between steps.
    outline.editor.setDirty(GridDirtyBinding { [&] { return dirty; }, [&](bool value) { dirty = value; } });
    // Later counts are relative to this one, and each committed change must add exactly one step.
    const int steps = outline.root->history().undoManager().count();
    const QModelIndex name = outline.member(QStringLiteral("name"));

    // A key edits in the fixed-pitch key font; Tab commits it and goes on to the value.
    outline.editor.edit(name);
    QLineEdit *key = openEditor();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QStringLiteral("name"));
    EXPECT_TRUE(QFontInfo(key->font()).fixedPitch());
    // Typing replaces "name" completely, which means that the old text was selected when the
    // editor opened.
    QTest::keyClicks(key, "title");
    EXPECT_TRUE(dirty) << "typing marks the document";
    QTest::keyClick(key, Qt::Key_Tab);
    EXPECT_EQ(outline.model.nodeAt(name)->key(), QStringLiteral("title"));
    EXPECT_EQ(outline.root->history().undoManager().count(), steps + 1);
    const QModelIndex value = name.siblingAtColumn(StructuredTreeModel::valueColumn);
    // Both conditions are needed: the current index can already have moved while the old line edit
    // still has the focus.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return outline.editor.currentIndex() == value && openEditor() != key; }));

    // Escape drops the typed value and records nothing.
    QLineEdit *valueEditor = openEditor();
    ASSERT_NE(valueEditor, nullptr);
    EXPECT_EQ(valueEditor->text(), QStringLiteral("x"));
    // Reset, so that the next two checks show typing setting the flag and cancelling clearing it.
    dirty = false;
    QTest::keyClicks(valueEditor, "changed");
    EXPECT_TRUE(dirty);
    QTest::keyClick(valueEditor, Qt::Key_Escape);
    EXPECT_FALSE(dirty) << "cancelling puts the flag back";
    EXPECT_EQ(outline.model.nodeAt(value)->displayText(), QStringLiteral("x"));
    EXPECT_EQ(outline.root->history().undoManager().count(), steps + 1);
    EXPECT_FALSE(isEditingCell(outline.editor));

    // Shift+Tab from a member's value goes back to its key; Return commits.
    outline.editor.edit(value);
    valueEditor = openEditor();
    ASSERT_NE(valueEditor, nullptr);
    QTest::keyClicks(valueEditor, "y");
    QTest::keyClick(valueEditor, Qt::Key_Backtab);
    // The committed text is kept as a draft on the node and is parsed only when the value is
    // resolved.
    EXPECT_EQ(outline.model.nodeAt(value)->draft(), std::optional(QStringLiteral("y")));
    EXPECT_EQ(outline.root->history().undoManager().count(), steps + 2);
    // Waits for the key cell to be current and an editor to be visible before asking for the
    // focused line edit.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return outline.editor.currentIndex() == name && isEditingCell(outline.editor); }));
    key = openEditor();
    ASSERT_NE(key, nullptr);
    // Return with the text unchanged commits nothing.
    QTest::keyClick(key, Qt::Key_Return);
    EXPECT_EQ(outline.root->history().undoManager().count(), steps + 2);

    // An element's value has no key to go back to.
    const QModelIndex list = outline.member(QStringLiteral("list"));
    outline.editor.expand(list);
    const QModelIndex element = outline.model.index(0, StructuredTreeModel::valueColumn, list);
    outline.editor.edit(element);
    QLineEdit *elementEditor = openEditor();
    ASSERT_NE(elementEditor, nullptr);
    QTest::keyClicks(elementEditor, "b");
    // Shift+Tab still commits "b", though there is no cell to move to.
    QTest::keyClick(elementEditor, Qt::Key_Backtab);
    EXPECT_EQ(outline.model.nodeAt(element)->draft(), std::optional(QStringLiteral("b")));
    // Gives the event loop time to open an editor by mistake; checking at once could miss one that
    // opens on a later turn.
    QTest::qWait(20);
    EXPECT_FALSE(isEditingCell(outline.editor));
}

// Select All, from its key or the window's command, selects the root's row,
// so Copy gives the whole document; over a filter's rows it changes nothing.
TEST(StructuredTreeEditor, SelectAllSelectsTheRootSoCopyTakesTheWholeDocument)
{
    Outline outline(R"({"a": 1, "b": [2, 3]})");
    QSignalSpy values(&outline.editor, &StructuredTreeEditor::copyValueRequested);
    outline.editor.setFocus();
    // Starts from a nested row, so that Select All has a selection to replace.
    outline.select(outline.member(QStringLiteral("b")));
    QTest::keyClick(&outline.editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(outline.editor.selectionModel()->selectedRows(), QModelIndexList { outline.top() });
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.last().at(0).value<StructuredEditNode::Ptr>(), outline.root);

    outline.editor.clearSelection();
    // Calls the methods directly, as a window command would, after the key events above covered
    // the other way in.
    outline.editor.selectAll();
    outline.editor.copy();
    ASSERT_EQ(values.count(), 2);
    EXPECT_EQ(values.last().at(0).value<StructuredEditNode::Ptr>(), outline.root);

    PreviewSearch search;
    outline.editor.setSearch(&search);
    search.setQuery(QStringLiteral("3"));
    // The filter is set some time after the query, so the rows can't be relied on before this.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return outline.model.filtered().has_value(); }));
    outline.select(outline.model.index(0, 0));
    const QModelIndexList match = outline.editor.selectionModel()->selectedRows();
    outline.editor.selectAll();
    // With a filter active, Select All must not jump from the selected match to another row.
    EXPECT_EQ(outline.editor.selectionModel()->selectedRows(), match);
}

TEST(StructuredTreeEditor, TheOutlinesCopyKeysWinOverAWindowShortcut)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    const StructuredEditNode::Ptr root = StructuredEditNode::make(QStringLiteral("$"),
        StructuredValue::decode(QByteArrayView(R"({"a": 1})"), QStringLiteral("json"), PreviewScope::application));
    StructuredTreeModel model(root, QStringLiteral("json"), false, false);
    auto *editor = new StructuredTreeEditor(&model);
    layout->addWidget(editor);
    auto *menuCopy = new QAction(&window);
    // Competes with the outline for Ctrl+C. Qt first offers a shortcut key to the focused widget,
    // which can claim it before the window's action fires.
    menuCopy->setShortcut(QKeySequence::Copy);
    window.addAction(menuCopy);
    QSignalSpy menu(menuCopy, &QAction::triggered);
    QSignalSpy values(editor, &StructuredTreeEditor::copyValueRequested);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    editor->setFocus();
    // Selects the member "a"; the inner index is the root's row.
    editor->selectionModel()->setCurrentIndex(model.index(0, 0, model.index(0, 0)), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(menu.count(), 0);
    // Without a selection the window's command gets the key.
    editor->clearSelection();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(menu.count(), 1);
}

TEST(StructuredTreeEditor, ViewModeDoubleClicksAndMenuCopy)
{
    Outline outline(R"({"a b": 1})");
    QSignalSpy paths(&outline.editor, &StructuredTreeEditor::copyPathRequested);
    QSignalSpy values(&outline.editor, &StructuredTreeEditor::copyValueRequested);
    // In view mode a double click on the key copies the path, and one on the value copies the
    // value.
    QTest::mouseDClick(outline.editor.viewport(), Qt::LeftButton, {}, outline.cell(outline.child(0)).center());
    ASSERT_EQ(paths.count(), 1);
    EXPECT_EQ(paths.last().at(0).toString(), QStringLiteral("$['a b']"));
    QTest::mouseDClick(outline.editor.viewport(), Qt::LeftButton, {}, outline.cell(outline.child(0, StructuredTreeModel::valueColumn)).center());
    EXPECT_EQ(values.count(), 1);

    // The caller owns the returned menu, so a unique_ptr deletes it. It is never shown; its
    // actions are triggered directly.
    std::unique_ptr<QMenu> menu(outline.editor.makeContextMenu(outline.child(0)));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), localizedString("structure.copy_path"));
    EXPECT_EQ(menu->actions().at(1)->text(), localizedString("text.copy_value"));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(paths.count(), 2);

    // Over a quick tree nothing copies values.
    outline.editor.setCopyValueEnabled(false);
    std::unique_ptr<QMenu> quick(outline.editor.makeContextMenu(outline.child(0)));
    EXPECT_FALSE(quick->actions().at(1)->isEnabled());
    // Disabling must block the double click too and not only the menu entry, so the count stays at
    // 1.
    QTest::mouseDClick(outline.editor.viewport(), Qt::LeftButton, {}, outline.cell(outline.child(0, StructuredTreeModel::valueColumn)).center());
    EXPECT_EQ(values.count(), 1);

    Outline edit(R"({"a": 1})", true);
    // In edit mode there is no context menu, and callers get a null pointer.
    EXPECT_EQ(edit.editor.makeContextMenu(edit.child(0)), nullptr);
}

TEST(StructuredTreeEditor, TheSearchFiltersInViewModeAndSelectsInEditMode)
{
    Outline outline(R"({"a": {"deep": "x$"}, "b": "$y"})");
    PreviewSearch search;
    outline.editor.setSearch(&search);
    // "$" occurs in the root's key and in the values "x$" and "$y", which is why at least three
    // matches are expected further down.
    search.setQuery(QStringLiteral("$"));
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return outline.model.filtered().has_value() && search.count() > 0; }));
    EXPECT_EQ(outline.model.nodeAt(outline.model.index(0, 0))->path(), QStringLiteral("$"));
    const int rows = outline.model.rowCount();
    search.setIndex(1);
    // Moving between matches in view mode must not change which rows the filter shows.
    EXPECT_EQ(outline.model.rowCount(), rows);
    search.setQuery(QString());
    // An empty query removes the filter, and the full tree must come back with its root open.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return !outline.model.filtered().has_value(); }));
    EXPECT_TRUE(outline.editor.isExpanded(outline.top()));

    // Edit mode: matches selected in place, ancestors opened.
    outline.editor.update(true, search.query(), search.index());
    search.setQuery(QStringLiteral("$"));
    // The count is published on the next turn and puts the index back to the first match.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return search.index() == 0 && search.count() == int(outline.model.matches().size()); }));
    EXPECT_GE(search.count(), 3);
    // Compared by column 0, because the current cell of the match may be in another column.
    EXPECT_EQ(outline.editor.currentIndex().siblingAtColumn(0), outline.top());
    // The matches are raw node pointers in search order, so a position in this vector is also the
    // index that the search takes.
    const auto deep = std::find_if(outline.model.matches().begin(), outline.model.matches().end(),
        [](const StructuredEditNode *node) { return node->key() == QLatin1String("deep"); });
    ASSERT_NE(deep, outline.model.matches().end());
    search.setIndex(int(deep - outline.model.matches().begin()));
    // "a" has not been opened by the test; going to the match inside it must do that.
    EXPECT_TRUE(outline.editor.isExpanded(outline.child(0)));
    EXPECT_EQ(outline.model.nodeAt(outline.editor.currentIndex()), *deep);

    // Back to view mode with a query: the filter comes back.
    outline.editor.update(false, search.query(), search.index());
    EXPECT_TRUE(tolvane::test::waitUntil([&] { return outline.model.filtered().has_value(); }));
}

TEST(StructuredTreeEditor, GrabsForLooking)
{
    const QByteArray folder = qgetenv("BREVIX_GRAB_DIR");
    // Writes pictures for a person to look at, so an ordinary run without the variable skips it.
    if (folder.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to write screenshots";
    for (bool dark : { false, true }) {
        Outline outline(R"({"name": "Brevix", "count": 3, "ok": true, "tags": ["a", "b"], "none": null, "meta": {"x": 1.5}})");
        QPalette palette;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x11, 0x11, 0x13));
            palette.setColor(QPalette::Base, QColor(0x11, 0x11, 0x13));
            palette.setColor(QPalette::Text, QColor(0xFA, 0xFA, 0xFA));
            palette.setColor(QPalette::WindowText, QColor(0xFA, 0xFA, 0xFA));
            palette.setColor(QPalette::Button, QColor(0x22, 0x22, 0x26));
            palette.setColor(QPalette::ButtonText, QColor(0xFA, 0xFA, 0xFA));
        }
        outline.editor.setPalette(palette);
        const QModelIndex top = outline.model.index(0, 0);
        outline.editor.setCurrentIndex(outline.model.index(1, 0, top));
        // A row other than the current one, so that the picture shows a selected and a hovered row
        // together.
        const QRect hovered = outline.editor.visualRect(outline.model.index(3, StructuredTreeModel::actionsColumn, top));
        QTest::mouseMove(outline.editor.viewport(), hovered.center());
        // Leaves time for the hover to be handled and painted before the grab.
        QTest::qWait(50);
        // save() returns false when the file can't be written, for example because the folder
        // doesn't exist, and the test then fails. The names are fixed, so a new run replaces the
        // old pictures.
        EXPECT_TRUE(outline.editor.grab().save(QString::fromUtf8(folder) + (dark ? "/tree-view-dark.png" : "/tree-view-light.png")));
    }
}
