/*
 * Checks the accessible name that buttons report once ButtonNamesFromHelp is installed: a button's
 * own name or text wins, otherwise its tooltip serves, without its markup. The first test runs a
 * table of cases over both button classes, and the second changes one button's tooltip and name in
 * turn. Both install the feature before making their buttons and show a button before asking for
 * its name.
 */
#include "shared-views/chrome/buttonnames.h"

#include <QAccessible>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QString accessibleName(QWidget &widget)
{
    // Asks the accessibility interface, not the widget's accessibleName property, so a name that
    // comes from the button's text counts too. A missing interface gives an empty string, the same
    // as no name.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

struct Case
{
    const char *what;
    const char *text;
    const char *ownName;
    const char *toolTip;
    const char *name;
};

// What a screen reader is told of a button, by what the code gave it.
TEST(ButtonNamesFromHelp, ASymbolButtonIsNamedAfterItsToolTipUnlessItHasAName)
{
    ButtonNamesFromHelp::install();
    const Case cases[] {
        { "symbol with a tooltip", "", "", "Back 10 Seconds", "Back 10 Seconds" },
        { "markup tooltip", "", "", "<b>Play</b> the clip", "Play the clip" },
        { "a name of its own", "", "Mute", "Mute the sound", "Mute" },
        { "text of its own", "Open", "", "Open the file", "Open" },
        { "nothing at all", "", "", "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool tool : { true, false }) {
            std::unique_ptr<QAbstractButton> button;
            if (tool)
                button = std::make_unique<QToolButton>();
            else
                button = std::make_unique<QPushButton>();
            button->setText(QString::fromUtf8(c.text));
            button->setAccessibleName(QString::fromUtf8(c.ownName));
            // The tooltip comes last, so the name Mute has to survive a tooltip set after it.
            button->setToolTip(QString::fromUtf8(c.toolTip));
            button->show();
            EXPECT_EQ(accessibleName(*button), QString::fromUtf8(c.name)) << (tool ? "tool button" : "push button");
        }
    }
}

// A name taken from the tooltip follows it, as a play button's turns to pause;
// a name the code sets later wins over it.
TEST(ButtonNamesFromHelp, ANameFromTheToolTipFollowsItAndGivesWayToOneSetLater)
{
    ButtonNamesFromHelp::install();
    QToolButton button;
    button.setToolTip(QStringLiteral("Play"));
    button.show();
    EXPECT_EQ(accessibleName(button), QStringLiteral("Play"));
    button.setToolTip(QStringLiteral("Pause"));
    EXPECT_EQ(accessibleName(button), QStringLiteral("Pause"));
    button.setAccessibleName(QStringLiteral("Start"));
    button.setToolTip(QStringLiteral("Stop"));
    EXPECT_EQ(accessibleName(button), QStringLiteral("Start"));
}

} // namespace
