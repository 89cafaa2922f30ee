/*
 * Checks that several menu bars and a status menu can be served by one set of actions, and that
 * edit commands find the widget meant to carry them out. Actions are triggered directly and the
 * callback given to AppMenuActions records what arrives, so no menu has to be opened. The focus
 * tests need an active window and skip themselves where the platform grants no focus. UndoingView
 * declares Q_OBJECT in a source file, which is why the moc output is included at the end.
 */
#include "app/shell/appmenuactions.h"
#include "app/shell/editcommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Every item of a menu bar's menus, separators left out.
QList<QAction *> allActions(QMenuBar &bar)
{
    QList<QAction *> actions;
    for (QAction *top : bar.actions()) {
        // Only one level is walked: the action that opens a submenu would be listed, but not the
        // items inside it. The order is kept, since the lists of two bars are compared item by
        // item.
        if (QMenu *menu = top->menu()) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    actions << action;
            }
        }
    }
    return actions;
}

TEST(AppMenuActions, WindowsShareOneActionPerKeySequence)
{
    QList<MenuCommand> performed;
    AppMenuActions actions([&](MenuCommand command, const QUrl &) { performed << command; });
    QWidget first;
    QWidget second;
    // The bars are declared after the windows and so are destroyed first. A bar that is a child of
    // its window would otherwise be deleted by both the window and the pointer.
    std::unique_ptr<QMenuBar> barA(actions.createMenuBar(&first));
    std::unique_ptr<QMenuBar> barB(actions.createMenuBar(&second));
    ASSERT_EQ(barA->actions().size(), 3);
    // This compares pointers, so equal texts would not do: both bars must hold the very same
    // QAction objects. Qt treats a key sequence owned by two actions in reach as ambiguous and
    // triggers neither.
    EXPECT_EQ(allActions(*barA), allActions(*barB));

    QSet<QKeySequence> sequences;
    QSet<QAction *> owners;
    for (QAction *action : allActions(*barA)) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(sequences.contains(action->shortcut())) << action->shortcut().toString().toStdString();
        sequences.insert(action->shortcut());
        owners.insert(action);
    }
    EXPECT_TRUE(sequences.contains(QKeySequence(QStringLiteral("Ctrl+S"))));
    EXPECT_TRUE(sequences.contains(QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
    // Two actions with the same key would add two owners but one sequence, so the sizes would
    // differ.
    EXPECT_EQ(owners.size(), sequences.size());

    actions.action(MenuCommand::saveAs)->trigger();
    EXPECT_EQ(performed, QList<MenuCommand>{ MenuCommand::saveAs });
}

TEST(AppMenuActions, TheNewestSetIsTheCurrentOneWhileItLives)
{
    auto first = std::make_unique<AppMenuActions>(AppMenuActions::Perform{});
    EXPECT_EQ(AppMenuActions::current(), first.get());
    {
        AppMenuActions second({});
        EXPECT_EQ(AppMenuActions::current(), &second);
    }
    // The end of the newest set does not bring back the older one, although first is still alive
    // here.
    EXPECT_EQ(AppMenuActions::current(), nullptr);
    first.reset();
    EXPECT_EQ(AppMenuActions::current(), nullptr);
}

TEST(AppMenuActions, TheStatusMenuOpensTheRecentFileItNames)
{
    QList<QUrl> opened;
    AppMenuActions actions([&](MenuCommand command, const QUrl &url) {
        if (command == MenuCommand::openRecent)
            opened << url;
    });
    QList<QUrl> recent;
    for (int i = 0; i < 10; ++i)
        recent << QUrl::fromLocalFile(QStringLiteral("/tmp/f%1.txt").arg(i));
    QMenu menu;
    // The installing phase gives a disabled first entry, which is checked below. Ten recent files
    // are passed in, more than the menu lists.
    actions.fillMenu(menu, statusMenuModel(AppUpdatePhase::installing({ QStringLiteral("2.1") }), true, recent));
    // A second fill replaces the first.
    actions.fillMenu(menu, statusMenuModel(AppUpdatePhase::installing({ QStringLiteral("2.1") }), true, recent));
    const auto items = menu.actions();
    EXPECT_FALSE(items[0]->isEnabled());
    QAction *third = nullptr;
    int recentItems = 0;
    for (QAction *item : items) {
        if (item->text() == QStringLiteral("f2.txt"))
            third = item;
        // The names run from f0.txt to f9.txt, so prefix and suffix pick out the recent files. Had
        // the second fill added to the first, the count would be 12 instead of 6.
        recentItems += item->text().startsWith(QStringLiteral("f")) && item->text().endsWith(QStringLiteral(".txt")) ? 1 : 0;
    }
    EXPECT_EQ(recentItems, 6);
    ASSERT_NE(third, nullptr);
    // f2.txt was made from index 2, so its action must hand exactly recent[2] to the callback.
    third->trigger();
    EXPECT_EQ(opened, QList<QUrl>{ recent[2] });
}

TEST(AppMenuActions, EditingCommandsReachTheFocusedWidget)
{
    QWidget window;
    auto *edit = new QLineEdit(QStringLiteral("hello"), &window);
    window.show();
    // QApplication::focusWidget() follows the active window, so the window is activated before the
    // field asks for the focus.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no focus on this platform";
    // Starts without a selection, so that the selected text below can only come from the command.
    edit->deselect();
    EXPECT_TRUE(AppMenuActions::invokeOnFocusWidget(EditCommand::selectAll));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("hello"));
    EXPECT_FALSE(AppMenuActions::invokeOnFocusWidget(EditCommand::undo)) << "nothing to undo, and no view around the field";
}

// A viewer whose undo the Edit menu should reach while an inner widget of it has the focus.
class UndoingView : public QWidget, public EditCommandHandler
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    int undos = 0;

    // Accepts undo alone, so a search for another command has to go past this view.
    bool canPerformEditCommand(EditCommand command) const override { return command == EditCommand::undo; }
    void performEditCommand(EditCommand) override { ++undos; }
};

TEST(AppMenuActions, EditingCommandsWalkUpToTheViewThatHasThem)
{
    QWidget window;
    auto *view = new UndoingView(&window);
    // A plain widget between the view and the focused one, so the search must climb more than one
    // parent to succeed.
    auto *row = new QWidget(view);
    auto *inner = new QWidget(row);
    inner->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);
    inner->setFocus();
    if (QApplication::focusWidget() != inner)
        GTEST_SKIP() << "no focus on this platform";
    EXPECT_TRUE(AppMenuActions::invokeOnFocusWidget(EditCommand::undo));
    EXPECT_EQ(view->undos, 1);
    EXPECT_EQ(editCommandTarget(EditCommand::undo, inner), view);
    EXPECT_EQ(editCommandTarget(EditCommand::copy, inner), nullptr) << "the walk stops at the window";
}

TEST(AppMenuActions, TheEditMenusKeysNameTheirCommands)
{
    // The modifiers must match exactly. Shift turns Ctrl+Z into redo, but Ctrl+Shift+C is no
    // command at all, and adding Alt to Ctrl+Z takes the undo away.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<EditCommand> command;
    } rows[] = {
        { Qt::Key_Z, Qt::ControlModifier, EditCommand::undo },
        { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, EditCommand::redo },
        { Qt::Key_X, Qt::ControlModifier, EditCommand::cut },
        { Qt::Key_C, Qt::ControlModifier, EditCommand::copy },
        { Qt::Key_V, Qt::ControlModifier, EditCommand::paste },
        { Qt::Key_A, Qt::ControlModifier, EditCommand::selectAll },
        { Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt },
        { Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, std::nullopt },
        { Qt::Key_F, Qt::ControlModifier, std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(row.modifiers, Qt::Key(row.key))).toString().toStdString());
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
        EXPECT_EQ(editCommandForKey(event), row.command);
    }
}

} // namespace

#include "appmenuactions_test.moc"
