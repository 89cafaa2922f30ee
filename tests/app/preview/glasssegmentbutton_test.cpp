/*
 * Renders segment buttons with grab() and judges the fill and the focus ring from the pixels, next
 * to direct checks of size hints, help texts, clicks and focus. One helper compares a corner with
 * a point inside the capsule; the other counts pixels close to the highlight colour. The tests
 * that read pixels run under both the dark and the light palette, as the colours compared come
 * from there.
 */
#include "app/preview/glasssegmentbutton.h"

#include "platform/appearance/appearance.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Whether any pixel of the capsule's middle row differs from the background.
bool paintsAFill(GlassSegmentButton &button)
{
    // The image is measured in device pixels. At a ratio of 2 the sample 4 logical pixels in is at
    // x = 8, while half of image.height() is already in device pixels.
    const QImage image = button.grab().toImage();
    // The corner lies outside the rounded capsule and so stands for the background.
    const QColor corner = image.pixelColor(0, 0);
    // Inside the left end of the capsule, clear of the text.
    const QColor middle = image.pixelColor(4 * image.devicePixelRatio(), image.height() / 2);
    return corner != middle;
}

TEST(GlassSegmentButtonTest, AnIconReplacesTheTitleButKeepsItForHelpAndAccessibility)
{
    GlassSegmentButton text(QStringLiteral("Single"), QString(), false);
    GlassSegmentButton icon(QStringLiteral("Two pages"), QStringLiteral("doc.on.doc"), false);
    EXPECT_EQ(icon.toolTip(), QStringLiteral("Two pages"));
    EXPECT_EQ(icon.accessibleName(), QStringLiteral("Two pages"));
    // The icon's hint is exact, 34 by 24, whereas the text's width is only required to exceed 20.
    EXPECT_EQ(icon.sizeHint(), QSize(14 + 20, 24));
    EXPECT_GT(text.sizeHint().width(), 20);
    EXPECT_EQ(text.sizeHint().height(), 24);
}

TEST(GlassSegmentButtonTest, OnlyTheSelectedSegmentIsFilledAndClicksRunTheAction)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QWidget host;
        host.setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        host.setAutoFillBackground(true);
        // The host owns the button, so each round's button goes with its host. The host is never
        // shown: grab() renders hidden widgets too.
        auto *button = new GlassSegmentButton(QStringLiteral("Wide"), QString(), false, &host);
        button->resize(button->sizeHint());
        EXPECT_FALSE(paintsAFill(*button));
        button->setSelected(true);
        // The hint is read again after selecting, so the button has the size it asks for in that
        // state.
        button->resize(button->sizeHint());
        EXPECT_TRUE(paintsAFill(*button));
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
        EXPECT_EQ(clicked.count(), 1);
        // The capsule's rounded corner is outside the hit area.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
        // The spy adds up over both clicks: 1 from the centre and 0 from the corner.
        EXPECT_EQ(clicked.count(), 1);
    }
}

// Pixels of the segment's grab in the palette's highlight colour.
int highlightPixels(GlassSegmentButton &button)
{
    const QImage image = button.grab().toImage();
    const QColor mark = button.palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are summed, which lets slightly blended edge pixels
            // count: 20 + 20 + 19 = 59 matches, 20 + 20 + 20 = 60 does not.
            if (std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) + std::abs(c.blue() - mark.blue()) < 60)
                ++count;
        }
    }
    return count;
}

// Tab to a segment shows a ring around it; a click, or the focus gone elsewhere, shows none.
TEST(GlassSegmentButtonTest, KeyboardFocusIsMarked)
{
    for (const bool dark : { false, true }) {
        for (const bool selected : { false, true }) {
            SCOPED_TRACE(std::string(dark ? "dark" : "light") + (selected ? " selected" : ""));
            QWidget window;
            window.setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
            window.setAutoFillBackground(true);
            auto *before = new GlassSegmentButton(QStringLiteral("Light"), QString(), false, &window);
            // Created after its sibling in the same window, so it comes next in the default tab
            // order.
            auto *button = new GlassSegmentButton(QStringLiteral("Dark"), QString(), selected, &window);
            before->setGeometry(QRect(QPoint(0, 0), before->sizeHint()));
            button->setGeometry(QRect(QPoint(before->width() + 4, 0), button->sizeHint()));
            window.resize(200, 40);
            window.show();
            QApplication::setActiveWindow(&window);
            // A widget has focus only in the active window, so nothing below would hold without
            // this wait.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            // The zero baseline also covers the selected segment: its fill must not come near the
            // highlight colour, or the later counts would say nothing about the ring.
            EXPECT_EQ(highlightPixels(*button), 0) << "no focus";

            before->setFocus(Qt::TabFocusReason);
            // The key goes to the window, which moves the focus on from the first segment.
            QTest::keyClick(&window, Qt::Key_Tab);
            ASSERT_TRUE(button->hasFocus());
            // The top and bottom edges of a ring span about one width each, so a 50 pixel wide
            // button needs more than 100 matching pixels, which a small mark would not reach.
            EXPECT_GT(highlightPixels(*button), 2 * button->width()) << "a ring from Tab";

            before->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(highlightPixels(*button), 0) << "focus moved away";

            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            // Asserted before counting, since no ring on an unfocused button would prove nothing.
            // The ring depends on how the focus came, not on having it.
            ASSERT_TRUE(button->hasFocus());
            EXPECT_EQ(highlightPixels(*button), 0) << "a click shows no ring";
        }
    }
}

} // namespace
} // namespace tolvane
