#include "shared-views/chrome/accessiblenamefallback.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QString accessibleName(QWidget &widget)
{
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
TEST(AccessibleNameFallback, ASymbolButtonIsNamedAfterItsToolTipUnlessItHasAName)
{
    AccessibleNameFallback::install();
    const Case cases[] {
        { "symbol with a tooltip", "", "", "Back 10 Seconds", "Back 10 Seconds" },
        { "markup tooltip", "", "", "<b>Play</b> the clip", "Play the clip" },
        { "a name of its own", "", "Mute", "Mute the sound", "Mute" },
        { "text of its own", "Open", "", "Open the file", "Open" },
        { "nothing at all", "", "", "", "" },
        { "a symbol text named after its tooltip", "Aa", "Reading Appearance", "Reading Appearance", "Reading Appearance" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool tool : { true, false }) {
            std::unique_ptr<QAbstractButton> button;
            if (tool)
                button = std::make_unique<QToolButton>();
            else
                button = std::make_unique<QPushButton>();
            // In the order the toolbar's buttons are made: help, name, then text.
            button->setToolTip(QString::fromUtf8(c.toolTip));
            button->setAccessibleName(QString::fromUtf8(c.ownName));
            button->setText(QString::fromUtf8(c.text));
            button->show();
            EXPECT_EQ(accessibleName(*button), QString::fromUtf8(c.name)) << (tool ? "tool button" : "push button");
        }
    }
}

// A name taken from the tooltip follows it, as a play button's turns to pause;
// a name the code sets later wins over it.
TEST(AccessibleNameFallback, ANameFromTheToolTipFollowsItAndGivesWayToOneSetLater)
{
    AccessibleNameFallback::install();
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

// A surface the focus lands on that names nothing of itself (a web page's,
// a canvas) is named after its window, the file it shows, and follows the
// title; a text or a surface the code named keeps its own.
TEST(AccessibleNameFallback, AFocusedSurfaceWithoutANameTakesItsWindowsTitle)
{
    AccessibleNameFallback::install();
    QWidget window;
    window.setWindowTitle(QStringLiteral("readme.md"));
    auto *row = new QHBoxLayout(&window);
    auto *surface = new QWidget;
    auto *named = new QWidget;
    named->setAccessibleName(QStringLiteral("pages.pdf"));
    auto *text = new QLineEdit;
    for (QWidget *widget : { surface, named, static_cast<QWidget *>(text) }) {
        widget->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(widget);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto focus = [](QWidget *widget) {
        widget->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    };
    ASSERT_TRUE(focus(surface));
    EXPECT_EQ(accessibleName(*surface), QStringLiteral("readme.md"));
    ASSERT_TRUE(focus(named));
    EXPECT_EQ(accessibleName(*named), QStringLiteral("pages.pdf"));
    ASSERT_TRUE(focus(text));
    EXPECT_TRUE(text->accessibleName().isEmpty());
    window.setWindowTitle(QStringLiteral("notes.md"));
    ASSERT_TRUE(focus(surface));
    EXPECT_EQ(accessibleName(*surface), QStringLiteral("notes.md"));
}

} // namespace
