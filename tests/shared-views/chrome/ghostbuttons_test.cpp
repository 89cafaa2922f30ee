/*
 * Checks the ghost buttons through their rendered pixels, their size hints and the events sent to
 * them. Colour tests give a parent widget a light or dark palette, let the button inherit it, grab
 * the button into an image and compare one pixel. Hover is produced by a hand-made enter event, so
 * the tests do not depend on where the real cursor is. Click tests count clicked signals with a
 * spy, which shows both what reacts and what stays silent.
 */
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/symbols.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QPalette paletteFor(bool dark)
{
    return dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette();
}

// Sends the enter event straight to the widget, then runs the event loop for 200 ms, so that a
// hover change that needs time or queued events is in place before a pixel is read.
void hover(QWidget &widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&widget, &enter);
    QTest::qWait(200);
}

// Resizes to the size hint first, because nothing has laid the widget out and the points used by
// the tests count from that size.
QRgb pixelAt(QWidget &widget, QPoint point)
{
    widget.resize(widget.sizeHint());
    return widget.grab().toImage().pixel(point);
}

} // namespace

TEST(GhostButtonsTest, ActiveLabeledButtonIsAFilledPillInLightAndDark)
{
    for (const bool dark : { false, true }) {
        for (const bool hovered : { false, true }) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark" : "light") << (hovered ? " hovered" : ""));
            // The window must be declared before the button: locals are destroyed in reverse, so
            // the button leaves its parent before the window deletes its remaining children.
            QWidget window;
            window.setPalette(paletteFor(dark));
            GhostLabeledButton button("doc.on.doc"_sym, QStringLiteral("Copy"), true, false, QStringLiteral("help"), &window);
            if (hovered)
                hover(button);
            // Left of the symbol, inside the capsule.
            const QRgb fill = pixelAt(button, { 6, 12 });
            // The mask drops the alpha byte, so only red, green and blue are compared. The
            // expected value does not depend on hovered: an active button has the same fill in
            // both states.
            EXPECT_EQ(fill & 0xFFFFFF, dark ? 0xF4F4F5u : 0x18181Bu);
        }
    }
}

TEST(GhostButtonsTest, ActiveIconButtonHasTheHoveredFill)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QWidget window;
        window.setPalette(paletteFor(dark));
        window.setAutoFillBackground(true);
        GhostIconButton idle("magnifyingglass"_sym, 28, false, {}, &window);
        GhostIconButton hovered("magnifyingglass"_sym, 28, false, {}, &window);
        GhostIconButton active("magnifyingglass"_sym, 28, true, {}, &window);
        // Only this one receives the enter event. The active button is never hovered, yet must
        // show the same fill.
        hover(hovered);
        const QRgb idleFill = pixelAt(idle, { 4, 12 });
        const QRgb hoveredFill = pixelAt(hovered, { 4, 12 });
        EXPECT_EQ(pixelAt(active, { 4, 12 }), hoveredFill);
        // Without this check the equality above would also hold if no button painted a fill at
        // all.
        EXPECT_NE(idleFill, hoveredFill);
        EXPECT_EQ(active.sizeHint(), QSize(28, 24));
    }
}

TEST(GhostButtonsTest, IconOnlyLabeledButtonShowsTheSymbolAlone)
{
    QWidget toolbar;
    auto *layout = new QHBoxLayout(&toolbar);
    // Label and help text differ on purpose, so the name checks below can tell which of the two is
    // used.
    auto *button = new GhostLabeledButton("doc.on.doc"_sym, QStringLiteral("Copy text"), false, false, QStringLiteral("Copy the text"));
    layout->addWidget(button);
    // Without the flag, the label shows.
    EXPECT_FALSE(button->isIconOnly());
    EXPECT_GT(button->sizeHint().width(), 40);
    // The button is already in the toolbar when the flag changes, and the checks follow without
    // running the event loop, so the new value must take effect at once.
    ToolbarIconOnlyKey::set(&toolbar, true);
    EXPECT_TRUE(button->isIconOnly());
    EXPECT_EQ(button->sizeHint(), QSize(26, 24));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Copy the text"));
    // With the label gone, the help text is what still names the button to assistive tools.
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Copy the text"));
    // The nearest ancestor that sets the flag decides.
    auto *inner = new QWidget;
    layout->addWidget(inner);
    // Nothing is set on inner yet, so the lookup passes it and finds the toolbar's true. Setting
    // false on inner then stops the lookup there.
    auto *nested = new GhostLabeledButton("doc.on.doc"_sym, QStringLiteral("Copy"), false, false, {}, inner);
    EXPECT_TRUE(nested->isIconOnly());
    ToolbarIconOnlyKey::set(inner, false);
    EXPECT_FALSE(nested->isIconOnly());
    ToolbarIconOnlyKey::set(&toolbar, false);
    EXPECT_FALSE(button->isIconOnly());
    EXPECT_GT(button->sizeHint().width(), 26);
}

TEST(GhostButtonsTest, LoadingButtonKeepsItsLabelAndStillActs)
{
    GhostLabeledButton button("translate"_sym, QStringLiteral("Translate"), false, true, {});
    button.resize(button.sizeHint());
    GhostLabeledButton idle("translate"_sym, QStringLiteral("Translate"), false, false, {});
    // Equal hints mean that a toolbar does not shift when loading starts or ends.
    EXPECT_EQ(button.sizeHint(), idle.sizeHint());
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, 12));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(GhostButtonsTest, TheCapsuleTakesClicksAndDisabledButtonsDoNot)
{
    GhostTextButton button(QStringLiteral("Aa"), false, QStringLiteral("Reading"));
    button.resize(button.sizeHint());
    EXPECT_EQ(button.size(), QSize(30, 24));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(15, 12));
    EXPECT_EQ(clicked.count(), 1);
    // The corner lies outside the capsule (a null point would mean the centre to QTest).
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    // The ends are half circles of radius 12, half the height. The point (1, 1) is about 15.6 away
    // from the left one's centre at (12, 12), so it is outside the shape although inside the
    // widget's rectangle.
    EXPECT_EQ(clicked.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(15, 12));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(GhostButtonsTest, HoverFollowsEnterAndLeave)
{
    GhostIconButton button("xmark"_sym, 24, false, {});
    EXPECT_FALSE(button.isHovered());
    hover(button);
    EXPECT_TRUE(button.isHovered());
    // Leaving has no event class of its own in Qt; a plain QEvent with the Leave type is enough.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.isHovered());
}
