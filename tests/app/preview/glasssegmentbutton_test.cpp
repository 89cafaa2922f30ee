#include "app/preview/glasssegmentbutton.h"

#include "platform/appearance/appearance.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Whether any pixel of the capsule's middle row differs from the background.
bool paintsAFill(GlassSegmentButton &button)
{
    const QImage image = button.grab().toImage();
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
        auto *button = new GlassSegmentButton(QStringLiteral("Wide"), QString(), false, &host);
        button->resize(button->sizeHint());
        EXPECT_FALSE(paintsAFill(*button));
        button->setSelected(true);
        button->resize(button->sizeHint());
        EXPECT_TRUE(paintsAFill(*button));
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
        EXPECT_EQ(clicked.count(), 1);
        // The capsule's rounded corner is outside the hit area.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_EQ(clicked.count(), 1);
    }
}

} // namespace
} // namespace tolvane
