#include "tests/support/grabchecks.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace tolvane::test {
namespace {

QImage page(QColor background)
{
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void writeLines(QImage &image, QColor ink, QRect area = { 10, 70, 460, 160 })
{
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(area, Qt::TextWordWrap,
        QStringLiteral("The quick brown fox jumps over the lazy dog, and then it runs along the river bank until evening comes. "
                       "Every line of this paragraph holds words enough to fill the tiles of a window's grab with strokes."));
}

TEST(GrabChecks, TextReadsUnderThreeToOneOnlyWhereItsInkIsFaint)
{
    const struct
    {
        const char *name;
        QColor background;
        QColor ink;
        bool faint;
    } cases[] = {
        { "black on white", Qt::white, Qt::black, false },
        { "light ink on dark", QColor(0x1e1e22), QColor(0xe6e6e6), false },
        { "mid grey on white, about 4.5:1", Qt::white, QColor(0x767676), false },
        { "light grey on white", Qt::white, QColor(0xd0d0d0), true },
        { "light ink on a light shaded cell", QColor(0xdddddd), QColor(0xf4f4f4), true },
        { "the dark reading's ink on a light grey cell", QColor(0xd9d9d9), QColor(0xe4e4e7), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = page(c.background);
        writeLines(image, c.ink);
        EXPECT_GE(textTiles(image, 60).size(), 10u) << "the paragraph is seen as text";
        EXPECT_EQ(faintTextTiles(image, 60).size() >= 3, c.faint);
    }
}

TEST(GrabChecks, RulesFramesAndPicturesAreNotText)
{
    QImage image = page(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(0xeeeeee));
    painter.drawLine(0, 100, 480, 100);
    painter.drawRect(40, 120, 200, 80);
    QLinearGradient gradient(260, 0, 470, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    painter.fillRect(QRect(260, 110, 210, 120), gradient);
    painter.end();
    EXPECT_TRUE(textTiles(image, 60).empty());
}

// A toolbar strip: a capsule with a label, and a rounded button filled with
// its symbol drawn or left out.
QImage toolbar(bool symbol, bool label = true)
{
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(QColor(0xf6f6f6));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(20, 16, 140, 30), 15, 15);
    painter.fillPath(capsule, QColor(0xe4e4e4));
    if (label) {
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(34, 16, 120, 30), Qt::AlignVCenter, QStringLiteral("Open with Files"));
    }
    QPainterPath button;
    button.addRoundedRect(QRectF(200, 16, 30, 30), 6, 6);
    painter.fillPath(button, QColor(0xe4e4e4));
    if (symbol) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(208, 31), QPointF(222, 31));
        painter.drawLine(QPointF(215, 24), QPointF(215, 38));
    }
    return image;
}

TEST(GrabChecks, AFilledButtonWithoutItsSymbolIsAnEmptySquare)
{
    EXPECT_TRUE(emptySquares(toolbar(true), 60).empty()) << "symbol drawn, a label in its capsule";
    const std::vector<QRect> empty = emptySquares(toolbar(false), 60);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_NEAR(empty.front().center().x(), 215, 3);
    EXPECT_EQ(emptySquares(toolbar(false, false), 60).size(), 1u) << "a capsule is wider than a square";
}

} // namespace
} // namespace tolvane::test
