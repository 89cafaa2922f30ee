/*
 * Checks how a ToolbarCommand becomes a button, a menu entry or part of a CommandRow that rebuilds
 * itself. Commands come from one helper whose action bumps a counter, so a click or a trigger can
 * be traced back to its command. The row test depends on the event loop, because builds are
 * counted after pending events have run.
 */
#include "app/toolbars/toolbarcommand.h"

#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The action keeps the raw counter pointer, so the counter must outlive the command and whatever
// button or menu is made from it.
ToolbarCommand make(const char *id, ToolbarCommand::Kind kind, bool active, int *runs)
{
    ToolbarCommand command;
    command.id = QString::fromLatin1(id);
    command.kind = kind;
    command.symbol = QStringLiteral("eye");
    command.label = command.id;
    command.help = command.id;
    command.menuTitle = command.id;
    command.active = active;
    command.twoState = true;
    command.action = [runs] { ++*runs; };
    return command;
}

TEST(ToolbarCommandRendering, ButtonsCarryKindStateAndAction)
{
    int runs = 0;
    for (const auto kind : { ToolbarCommand::Kind::pill, ToolbarCommand::Kind::icon, ToolbarCommand::Kind::labeled, ToolbarCommand::Kind::text }) {
        SCOPED_TRACE(int(kind));
        ToolbarCommand command = make("c", kind, true, &runs);
        command.enabled = false;
        std::unique_ptr<QAbstractButton> button(makeCommandButton(command));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->objectName(), QStringLiteral("c"));
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(static_cast<GhostButton *>(button.get())->isActive());
        // A disabled widget drops mouse clicks, so the button is enabled again first; one click
        // for each of the four kinds gives the final count of 4.
        button->setEnabled(true);
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    }
    EXPECT_EQ(runs, 4);
}

TEST(ToolbarCommandRendering, MenuShowsCheckmarksSubmenusAndSeparators)
{
    int runs = 0;
    ToolbarCommand sub = make("sub", ToolbarCommand::Kind::submenu, false, &runs);
    sub.items = { make("one", ToolbarCommand::Kind::icon, false, &runs) };
    ToolbarCommand separator;
    separator.kind = ToolbarCommand::Kind::separator;
    ToolbarCommand plain = make("plain", ToolbarCommand::Kind::pill, false, &runs);
    // With no symbol and no active state, this entry has nothing to draw an icon from, which the
    // null icon check below relies on.
    plain.symbol.clear();
    const ToolbarCommands commands = { make("on", ToolbarCommand::Kind::pill, true, &runs), plain, separator, sub };
    QMenu menu;
    addCommandsToMenu(menu, commands);
    EXPECT_EQ(test::menuIds(menu), (QStringList { "on", "plain", "-", "sub[one]" }));
    QAction *on = menu.findChild<QAction *>(QStringLiteral("on"));
    QAction *off = menu.findChild<QAction *>(QStringLiteral("plain"));
    EXPECT_FALSE(on->icon().isNull()) << "the checkmark";
    EXPECT_TRUE(off->icon().isNull()) << "an inactive pill shows its title alone";
    on->trigger();
    EXPECT_EQ(runs, 1);
}

TEST(ToolbarCommandRendering, RowRebuildsOnceAfterRefreshes)
{
    int builds = 0;
    int runs = 0;
    CommandRow row([&] {
        ++builds;
        return ToolbarCommands { make("a", ToolbarCommand::Kind::icon, false, &runs) };
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(builds, 1);
    // Two refreshes before the event loop runs are merged into one rebuild, so the count goes from
    // 1 to 2 and not to 3.
    row.refresh();
    row.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(builds, 2);
    ASSERT_TRUE(row.button(QStringLiteral("a")));
}

} // namespace
