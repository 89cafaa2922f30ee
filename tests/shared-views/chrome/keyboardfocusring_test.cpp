#include "shared-views/chrome/keyboardfocusring.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace tolvane;

namespace {

// A button that paints one flat colour and nothing for its focus.
class FlatButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
};

class KeyboardFocusRingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KeyboardFocusRing::install();
        auto *row = new QHBoxLayout(&window);
        for (QAbstractButton *button :
            { static_cast<QAbstractButton *>(first), static_cast<QAbstractButton *>(second), static_cast<QAbstractButton *>(push) }) {
            button->setFixedSize(60, 24);
            button->setFocusPolicy(Qt::StrongFocus);
            row->addWidget(button);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The window gave its first button the focus as it came up; each step moves it.
        push->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return push->hasFocus(); }));
    }

    // Whether the button's left edge, halfway down, shows something over its white.
    static bool ringed(QWidget &button)
    {
        const QImage image = button.grab().toImage();
        return image.pixelColor(1, image.height() / 2) != QColor(Qt::white);
    }

    QWidget window;
    FlatButton *first = new FlatButton;
    FlatButton *second = new FlatButton;
    QPushButton *push = new QPushButton(QStringLiteral("Push"));
};

// The ring follows the keyboard's focus over buttons that draw none of their own.
TEST_F(KeyboardFocusRingTest, FollowsTheFocusThatTabGaveABlindButton)
{
    const struct
    {
        const char *what;
        QAbstractButton *button;
        Qt::FocusReason reason;
        QAbstractButton *ringed;
    } steps[] {
        { "Tab to a painted button", first, Qt::TabFocusReason, first },
        { "Shift+Tab to the next", second, Qt::BacktabFocusReason, second },
        { "a click", first, Qt::MouseFocusReason, nullptr },
        { "Tab again", second, Qt::TabFocusReason, second },
        { "a push button draws its own", push, Qt::TabFocusReason, nullptr },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.button->setFocus(step.reason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return step.button->hasFocus(); }));
        EXPECT_EQ(KeyboardFocusRing::installed()->target(), step.ringed);
        for (FlatButton *painted : { first, second })
            EXPECT_EQ(ringed(*painted), painted == step.ringed);
    }
}

// A button that goes while it has the ring leaves nothing behind.
TEST_F(KeyboardFocusRingTest, AButtonDeletedWithTheRingTakesItAlong)
{
    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }));
    ASSERT_EQ(KeyboardFocusRing::installed()->target(), first);
    delete first;
    first = nullptr;
    EXPECT_EQ(KeyboardFocusRing::installed()->target(), nullptr);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardFocusRing::installed()->target() == second; }));
}

} // namespace
