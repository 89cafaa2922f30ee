/*
 * Renders the status icon in black and in white ink, with and without its badge, and reads the
 * pixels back. A helper counts the pixels in a rectangle that are more than about a quarter
 * opaque, so glyph and badge are judged by coverage and not against a stored picture.
 */
#include "app/shell/statusicon.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

int inkedPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    // bottom() and right() are the last row and column inside a QRect, hence <=: the badge (17, 4,
    // 4, 4) spans 17..20 by 4..7, 16 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    return count;
}

TEST(StatusIcon, DrawsTheGlyphInTheInkAndTheBadgeOnlyWhenAsked)
{
    const QRect badge(17, 4, 4, 4);
    for (const QColor ink : { QColor(Qt::black), QColor(Qt::white) }) {
        SCOPED_TRACE(ink.name().toStdString());
        const QImage plain = statusIconImage(false, ink);
        const QImage badged = statusIconImage(true, ink);
        ASSERT_EQ(plain.size(), QSize(22, 22));
        EXPECT_GT(inkedPixels(plain, QRect(2, 2, 18, 18)), 40);
        EXPECT_EQ(inkedPixels(plain, badge), 0);
        EXPECT_EQ(inkedPixels(badged, badge), badge.width() * badge.height());
        const QColor dot = badged.pixelColor(19, 6);
        EXPECT_GT(dot.green(), dot.red());
        // The lens erases the page lines under it: its centre is clear.
        EXPECT_EQ(qAlpha(plain.pixel(2 + 12, 2 + 11)), 0);
        // Page lines carry the ink colour.
        const QColor line = plain.pixelColor(2 + 6, 2 + 5);
        EXPECT_GT(line.alpha(), 64);
        EXPECT_EQ(line.red() > 127, ink.red() > 127);
    }
    // A scale of 2 doubles the pixel size: 22 x 2 = 44.
    EXPECT_EQ(statusIconImage(true, Qt::black, 2.0).size(), QSize(44, 44));
}

} // namespace
