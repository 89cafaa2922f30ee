/*
 * Checks the painting and geometry helpers for cells of the data tree: the coloured type badge and
 * the pair of copy buttons. Colours are compared directly where a function returns them and by
 * reading pixels from an image where the badge is painted. Positions are derived from the cell
 * rectangle, and the same rectangle must be passed for layout and for hit testing.
 */
#include "shared-views/data/treecells.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

using namespace tolvane;
using Kind = StructuredValue::Kind;

namespace {

// Sets both background roles to one colour, so the choice between light and dark text does not
// depend on which role is read.
QPalette paletteWithWindow(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, window);
    return palette;
}

// The colour of white or a backdrop under fill at opacity.
QColor blend(const QColor &under, const QColor &fill, double opacity)
{
    // Mixes channel by channel. Red 0x21 over white at 0.11 gives 0.89 + 0.129 * 0.11 = 0.904,
    // about 231 of 255.
    return QColor::fromRgbF(float(under.redF() * (1 - opacity) + fill.redF() * opacity), float(under.greenF() * (1 - opacity) + fill.greenF() * opacity),
        float(under.blueF() * (1 - opacity) + fill.blueF() * opacity));
}

void expectNear(const QColor &actual, const QColor &expected)
{
    // Painting rounds opacity and channels to 8 bits, so a small difference is allowed.
    EXPECT_NEAR(actual.red(), expected.red(), 3);
    EXPECT_NEAR(actual.green(), expected.green(), 3);
    EXPECT_NEAR(actual.blue(), expected.blue(), 3);
}

} // namespace

TEST(TypeBadge, KindsShareTheirFamilyColourInBothAppearances)
{
    EXPECT_EQ(TypeBadge::tint(Kind::object), TypeBadge::tint(Kind::null));
    EXPECT_EQ(TypeBadge::tint(Kind::array), TypeBadge::tint(Kind::data));
    EXPECT_EQ(TypeBadge::tint(Kind::boolean), TypeBadge::tint(Kind::date));
    EXPECT_NE(TypeBadge::tint(Kind::string), TypeBadge::tint(Kind::number));
    EXPECT_NE(TypeBadge::tint(Kind::object), TypeBadge::tint(Kind::array));
    EXPECT_EQ(TypeBadge::textColour(Kind::string, paletteWithWindow(Qt::white), false), QColor(0x21, 0x73, 0x56));
    EXPECT_EQ(TypeBadge::textColour(Kind::string, paletteWithWindow(QColor(0x11, 0x11, 0x13)), false), QColor(0x78, 0xC7, 0xA3));
    EXPECT_EQ(TypeBadge::textColour(Kind::number, paletteWithWindow(Qt::white), true), QColor(Qt::white));
}

TEST(TypeBadge, BackgroundIsTheTextColourAtElevenPercent)
{
    const QRect cell(0, 0, 108, 30);
    for (bool selected : { false, true }) {
        SCOPED_TRACE(selected ? "selected" : "plain");
        const QColor backdrop = selected ? QColor(0x25, 0x63, 0xEB) : QColor(Qt::white);
        QImage image(cell.size(), QImage::Format_ARGB32);
        image.fill(backdrop);
        const QPalette palette = paletteWithWindow(Qt::white);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            TypeBadge::paint(painter, cell, Kind::string, palette, selected);
        }
        const QRect label = TypeBadge::labelRect(cell, Kind::string);
        // With the label starting at 12, the samples below fall at x = 9, inside the badge, and x
        // = 4, outside it.
        EXPECT_EQ(label.left(), 12);
        const QColor text = TypeBadge::textColour(Kind::string, palette, selected);
        // Inside the padding left of the label, clear of the rounded corners.
        expectNear(image.pixelColor(label.left() - 3, label.center().y()), blend(backdrop, text, 0.11));
        // Outside the badge the backdrop is untouched.
        EXPECT_EQ(image.pixelColor(label.left() - 8, label.center().y()), backdrop);
    }
}

TEST(TreeCopyActions, ButtonsStayCentredFiveApartAndAreHit)
{
    for (int width : { 100, 160, 301 }) {
        SCOPED_TRACE(width);
        const QRect cell(10, 30, width, 30);
        const QRect path = TreeCopyActions::buttonRect(cell, TreeCopyActions::Button::path);
        const QRect value = TreeCopyActions::buttonRect(cell, TreeCopyActions::Button::value);
        EXPECT_EQ(path.size(), QSize(43, 20));
        EXPECT_EQ(value.size(), QSize(43, 20));
        // QRect::right() is the last column inside the rectangle, hence the extra 1.
        EXPECT_EQ(value.left() - path.right() - 1, 5);
        // Compares doubled centres to stay in whole numbers, so 2 means one pixel. For width 100
        // the target is 120; buttons spanning 14 to 105 give 119.
        EXPECT_LE(std::abs((path.left() + value.right() + 1) - (cell.left() * 2 + width)), 2);
        EXPECT_EQ(TreeCopyActions::hit(cell, path.center()), TreeCopyActions::Button::path);
        EXPECT_EQ(TreeCopyActions::hit(cell, value.center()), TreeCopyActions::Button::value);
        EXPECT_EQ(TreeCopyActions::hit(cell, QPoint(path.right() + 3, path.center().y())), TreeCopyActions::Button::none);
    }
}
