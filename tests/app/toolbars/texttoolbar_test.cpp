/*
 * Checks the toolbar commands for text documents: which ones are offered for a format and mode,
 * and how they act on the session, its text state and its search. A table covers the formats in
 * viewing, formatted editing and source editing, for the toolbar and for the menu. The fixture
 * tests then fetch single commands by id, run them and read the models back. The last tests go
 * through real widgets, where a click runs the command and the buttons follow the models.
 */
#include "app/toolbars/texttoolbar.h"

#include "shared-views/chrome/chromestyle.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using test::commandIds;

namespace {

// How a row brings the session into its state before the commands are listed; the test body turns
// the two editing values into different calls.
enum class Mode { viewing, editingFormatted, editingSource };

struct FormatCase
{
    const char *label;
    const char *name;
    const char *content;
    Mode mode;
    const char *toolbar; // ids, comma-separated
    // Same notation as test::menuIds gives: brackets hold the entries of a submenu, and an empty
    // string means an empty menu.
    const char *menu;
};

// Lets GoogleTest name the failing row by its label instead of dumping the bytes of the struct.
void PrintTo(const FormatCase &row, std::ostream *os)
{
    *os << row.label;
}

// No menu list contains find, although each toolbar list ends with it. For a log the toolbar has
// separate pills up to level.info, while the menu gathers them in one submenu that also reaches
// level.debug. Row commands of a table and addEntry appear just in formatted editing, not in the
// source mode of the same file.
const FormatCase formatCases[] = {
    { "structured_viewing", "data.json", R"({"a": 1})", Mode::viewing, "tree,raw,find", "tree,raw" },
    { "structured_editing", "data.json", R"({"a": 1})", Mode::editingFormatted, "editor,source,find", "editor,source" },
    { "structured_source", "data.json", R"({"a": 1})", Mode::editingSource, "editor,source,find", "editor,source" },
    { "table_viewing", "t.csv", "a,b\n1,2\n", Mode::viewing, "copyMarkdown,copyJSON,find", "copyMarkdown,copyJSON" },
    { "table_editing", "t.csv", "a,b\n1,2\n", Mode::editingFormatted, "editor,source,addRow,deleteRows,find", "editor,source,addRow,deleteRows" },
    { "table_source", "t.csv", "a,b\n1,2\n", Mode::editingSource, "editor,source,find", "editor,source" },
    { "environment_viewing", ".env", "A=1\n", Mode::viewing, "values,find", "values" },
    { "environment_editing", ".env", "A=1\n", Mode::editingFormatted, "editor,source,addEntry,values,find", "editor,source,addEntry,values" },
    { "environment_source", ".env", "A=1\n", Mode::editingSource, "editor,source,find", "editor,source" },
    { "log_viewing", "app.log", "INFO up\nERROR down\n", Mode::viewing, "level.all,level.error,level.warn,level.info,follow,find",
        "level[level.all,level.error,level.warn,level.info,level.debug],follow" },
    { "log_editing", "app.log", "INFO up\n", Mode::editingSource, "find", "" },
    { "diff_viewing", "x.diff", "--- a\n+++ b\n", Mode::viewing, "find", "" },
    { "source_viewing", "main.cpp", "int main() {}\n", Mode::viewing, "find", "" },
    { "source_editing", "main.cpp", "int main() {}\n", Mode::editingSource, "find", "" },
};

class TextToolbarFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(TextToolbarFormats, OffersTheCommandsOfFormatAndMode)
{
    const FormatCase &row = GetParam();
    test::ToolbarSession fixture;
    ASSERT_TRUE(fixture.openText(QString::fromLatin1(row.name), row.content));
    if (row.mode == Mode::editingFormatted) {
        ASSERT_TRUE(fixture.edit());
    } else if (row.mode == Mode::editingSource) {
        // Source editing takes two steps: the session is marked as being edited, and then its text
        // state is put into source mode.
        fixture.session.setEditing(true);
        fixture.session.text()->setEditing(TextEditMode::source, fixture.session);
    }
    EXPECT_EQ(commandIds(textToolbarCommands(fixture.session, false)).join(QLatin1Char(',')), QString::fromLatin1(row.toolbar));

    QMenu menu;
    addCommandsToMenu(menu, textToolbarCommands(fixture.session, true));
    EXPECT_EQ(test::menuIds(menu).join(QLatin1Char(',')), QString::fromLatin1(row.menu));
}

// The label is used as the test name, so a new row needs a unique one without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Formats, TextToolbarFormats, ::testing::ValuesIn(formatCases), [](const auto &info) { return std::string(info.param.label); });

class TextToolbarTest : public ::testing::Test
{
protected:
    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;

    // Looks the command up in a newly built list, so it shows the current state of the models. It
    // returns a copy because found points into the local list; a missing id records a failure and
    // yields a default command.
    ToolbarCommand command(const char *id, bool inMenu = false)
    {
        const ToolbarCommands commands = textToolbarCommands(session, inMenu);
        const ToolbarCommand *found = test::findCommand(commands, QString::fromLatin1(id));
        EXPECT_TRUE(found) << id;
        return found ? *found : ToolbarCommand();
    }
};

TEST_F(TextToolbarTest, LevelPillsSetTheLevelAndTheActivePillChangesNothing)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("app.log"), "WARN a\n"));
    EXPECT_TRUE(command("level.all").active);
    command("level.warn").action();
    EXPECT_EQ(session.text()->level(), LogLevel::warn);
    // Created after the first change to warn, so a count of 0 means that pressing the active pill
    // again emits nothing.
    QSignalSpy changes(session.text().get(), &TextPreviewState::levelChanged);
    command("level.warn").action();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(command("level.warn").active);
    EXPECT_FALSE(command("level.all").active);

    // The menu form reaches debug and names the current level.
    const ToolbarCommand levels = command("level", true);
    EXPECT_EQ(levels.menuTitle, title(LogLevel::warn));
    // The last entry is debug, a level that has no pill in the toolbar form.
    levels.items.back().action();
    EXPECT_EQ(session.text()->level(), LogLevel::debug);
}

TEST_F(TextToolbarTest, FollowFlipsAndShowsACheckmarkInTheMenu)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("app.log"), "INFO a\n"));
    // A log that was just opened follows its tail, so the single trigger below has to turn
    // following off.
    EXPECT_TRUE(command("follow").active);
    QMenu menu;
    const QList<QAction *> actions = addCommandsToMenu(menu, textToolbarCommands(session, true));
    QAction *follow = menu.findChild<QAction *>(QStringLiteral("follow"));
    ASSERT_TRUE(follow);
    // The icon is the checkmark of an active switch; a null icon would mean that the menu does not
    // show the state.
    EXPECT_FALSE(follow->icon().isNull());
    follow->trigger();
    EXPECT_FALSE(session.text()->followTail());
}

// While the table is filtered the two copy commands stay in the list but are disabled, in the
// toolbar and in the menu alike.
TEST_F(TextToolbarTest, TableCopiesNeedACompleteUnfilteredTableWithHeaders)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("t.csv"), "a,b\n1,2\n"));
    EXPECT_TRUE(command("copyMarkdown").enabled);
    EXPECT_TRUE(command("copyJSON").enabled);
    session.text()->setFilteringTable(true);
    for (const bool inMenu : { false, true }) {
        SCOPED_TRACE(inMenu);
        EXPECT_FALSE(command("copyMarkdown", inMenu).enabled);
        EXPECT_FALSE(command("copyJSON", inMenu).enabled);
    }
}

// Adding a row has to drop the table filter and close the find bar with its query. With the filter
// "3" still set, a new empty row would not match and could not be seen. Deleting is enabled by a
// selection.
TEST_F(TextToolbarTest, AddRowClearsTheFilterAndTheFindBarAndDeleteNeedsASelection)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("t.csv"), "a,b\n1,2\n3,4\n"));
    ASSERT_TRUE(fixture.edit());
    TableEditor *table = session.text()->tableEditor();
    ASSERT_TRUE(table);
    EXPECT_FALSE(command("deleteRows").enabled);
    // The command carries the shortcut as display text in the platform's own notation, so the
    // expected value is built the same way instead of being written out.
    EXPECT_EQ(command("addRow").shortcut, QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));

    table->setQuery(QStringLiteral("3"));
    session.search()->present();
    session.search()->setQuery(QStringLiteral("3"));
    // Counted before the row is added, so the checks compare one more and then the same number
    // again, without relying on a fixed count.
    const qsizetype rows = table->table().rows().size();
    command("addRow").action();
    EXPECT_TRUE(table->query().isEmpty());
    EXPECT_FALSE(session.search()->isPresented());
    EXPECT_TRUE(session.search()->query().isEmpty());
    EXPECT_EQ(table->table().rows().size(), rows + 1);

    table->setSelection({ 0 });
    EXPECT_TRUE(command("deleteRows").enabled);
    command("deleteRows").action();
    EXPECT_EQ(table->table().rows().size(), rows);
}

// Qt menus draw the text after a tab in the shortcut column. The key is shown that way while the
// action's own shortcut stays empty, so the menu entry does not react to the key itself.
TEST_F(TextToolbarTest, ShortcutIsShownInTheMenuButNeverBound)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral(".env"), "A=1\n"));
    ASSERT_TRUE(fixture.edit());
    QMenu menu;
    addCommandsToMenu(menu, textToolbarCommands(session, true));
    QAction *add = menu.findChild<QAction *>(QStringLiteral("addEntry"));
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->shortcut().isEmpty());
    EXPECT_TRUE(add->text().endsWith(QLatin1Char('\t') + QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText)));
}

TEST_F(TextToolbarTest, HidingValuesClosesTheFindBarShowingLeavesIt)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral(".env"), "A=1\n"));
    PreviewSearch &search = *session.search();
    search.present();
    search.setQuery(QStringLiteral("A"));
    // show and hide are separate copies, each describing the state at its own fetch. The symbol
    // names what a click will do: eye while values are hidden, eye.slash while they are shown.
    const ToolbarCommand show = command("values");
    EXPECT_EQ(show.symbol, QStringLiteral("eye"));
    EXPECT_FALSE(show.active);
    show.action();
    EXPECT_TRUE(session.text()->showsSecrets());
    EXPECT_TRUE(search.isPresented());
    EXPECT_EQ(search.query(), QStringLiteral("A"));

    const ToolbarCommand hide = command("values");
    EXPECT_EQ(hide.symbol, QStringLiteral("eye.slash"));
    EXPECT_EQ(hide.label, qtTrId("env.hide"));
    EXPECT_TRUE(hide.active);
    // Hiding also closes the find bar and empties its query, whereas showing left both as they
    // were.
    hide.action();
    EXPECT_FALSE(session.text()->showsSecrets());
    EXPECT_FALSE(search.isPresented());
    EXPECT_TRUE(search.query().isEmpty());
}

TEST_F(TextToolbarTest, FindButtonTogglesTheBar)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("main.cpp"), "x\n"));
    FindButton button(session);
    EXPECT_FALSE(button.isActive());
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    PreviewSearch &search = *session.search();
    EXPECT_TRUE(search.isPresented());
    EXPECT_TRUE(button.isActive());
    search.setQuery(QStringLiteral("x"));
    // Count 3 and index 2 give the search values other than zero, so the zeros after the second
    // click prove that closing resets them.
    search.setMatchCount(3);
    search.setIndex(2);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_FALSE(search.isPresented());
    EXPECT_TRUE(search.query().isEmpty());
    EXPECT_EQ(search.count(), 0);
    EXPECT_EQ(search.index(), 0);
    EXPECT_FALSE(button.isActive());
}

TEST_F(TextToolbarTest, ToolbarFormFollowsTheModelsAndClicksRunTheCommands)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("data.json"), R"({"a": [1, 2]})"));
    TextToolbarGroup group(session);
    QAbstractButton *raw = group.button(QStringLiteral("raw"));
    ASSERT_TRUE(raw);
    QTest::mouseClick(raw, Qt::LeftButton, {}, raw->rect().center());
    EXPECT_FALSE(session.text()->showsTree());
    // The group replaces its buttons after a model change, possibly later than the click. The old
    // pointer is just compared here, not used, and the buttons have to be looked up again
    // afterwards.
    ASSERT_TRUE(test::waitUntil([&] { return group.button(QStringLiteral("raw")) != raw; }));
    QAbstractButton *tree = group.button(QStringLiteral("tree"));
    ASSERT_TRUE(tree);
    EXPECT_FALSE(static_cast<GhostButton *>(tree)->isActive());
    EXPECT_TRUE(static_cast<GhostButton *>(group.button(QStringLiteral("raw")))->isActive());
}

TEST_F(TextToolbarTest, IconOnlyToolbarShowsLabelledCommandsAsSymbols)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("t.csv"), "a,b\n1,2\n"));
    QWidget toolbar;
    // Owned by toolbar through the Qt parent, so it needs no delete.
    auto *group = new TextToolbarGroup(session, &toolbar);
    auto *copy = qobject_cast<GhostLabeledButton *>(group->button(QStringLiteral("copyMarkdown")));
    ASSERT_TRUE(copy);
    const int labelled = copy->sizeHint().width();
    // Set on the outer widget, the key has to reach the button inside the group. The same copy
    // button is measured before and after, so it changes its form in place.
    ToolbarIconOnlyKey::set(&toolbar, true);
    EXPECT_TRUE(copy->isIconOnly());
    EXPECT_LT(copy->sizeHint().width(), labelled);
    EXPECT_EQ(group->button(QStringLiteral("find"))->sizeHint().width(), 30) << "icon buttons keep their width";
}

// The copied text must be formatted even when the view is minified. The source has no line break,
// so one in the clipboard shows that the text was laid out anew, and the array size of 2 shows
// that the content survived.
TEST_F(TextToolbarTest, CopyFormattedCopiesTheWholeTreeAsJSON)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("data.json"), R"({"a":[1,2]})"));
    session.text()->makeEditor();
    // The tree may be ready later than makeEditor returns, so the test waits for its root before
    // it leaves the tree view for the raw text, where formatOrMinify is looked up.
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->treeRoot() != nullptr; }));
    session.text()->setShowsTree(false);
    const ToolbarCommand minify = command("formatOrMinify");
    EXPECT_EQ(minify.symbol, QStringLiteral("arrow.right.and.line.vertical.and.arrow.left"));
    minify.action();
    EXPECT_FALSE(session.text()->pretty());
    // The symbol flips with pretty, so the command now offers the way back to the formatted view.
    EXPECT_EQ(command("formatOrMinify").symbol, QStringLiteral("text.alignleft"));

    // Emptied first so that older clipboard text cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    command("copyFormatted").action();
    // The status message signals that the copy is done; the clipboard is read after it because the
    // copy may finish later than the action returns.
    ASSERT_TRUE(test::waitUntil([&] { return session.statusMessage().has_value(); }));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QLatin1Char('\n'))) << copied.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(copied.toUtf8()).object().value(QStringLiteral("a")).toArray().size(), 2);
}

} // namespace
