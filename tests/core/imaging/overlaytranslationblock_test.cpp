#include "core/imaging/overlaytranslationblock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolvane;

namespace {

const OverlayRGBColor white { 1, 1, 1 };
const OverlayRGBColor black { 0, 0, 0 };

OverlayTranslationBlock block(const QRectF &rect, int lines = 1, const QString &translation = QStringLiteral("Hallo"))
{
    return OverlayTranslationBlock(QUuid::createUuid(), rect, QStringLiteral("Hello"), translation, white, black, lines);
}

void expectRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

TEST(OverlayTranslationBlock, LaysOutTheWorkedExample)
{
    OverlayTranslationBlock b = block(QRectF(0.1, 0.1, 0.3, 0.05));
    b.setSourceLines({ QRectF(0.1, 0.1, 0.3, 0.05) });
    const auto layout = b.layout(QSizeF(1000, 800), 20);
    expectRect(layout.card, QRectF(97, 76.8, 306, 46.4));
    EXPECT_DOUBLE_EQ(layout.inset, 3);
    EXPECT_NEAR(layout.fontSize, 31.2 * 0.94 * 2 / 2.08, 1e-9);
    ASSERT_EQ(layout.covers.size(), 1);
    expectRect(layout.covers[0], layout.card);
}

TEST(OverlayTranslationBlock, ShrinksOnlyJustOverAWholeLine)
{
    // Card 306 wide, inset 3: 300 units of text per line; fontSize 31.2 before fitting.
    struct Row
    {
        const char *label;
        double neededLines;
        double fontShare;
    };
    const Row rows[] = {
        { "needs_1_1_lines", 1.1, 0.94 / 1.1 },
        { "needs_1_3_lines", 1.3, 1.0 },
        { "needs_0_9_lines", 0.9, 1.0 },
        { "needs_0_96_lines", 0.96, 0.94 / 0.96 },
        { "needs_2_5_lines_rounds_to_3", 2.5, 0.94 * 3 / 2.5 > 1 ? 1.0 : 0.94 * 3 / 2.5 },
        { "needs_0_4_lines", 0.4, 1.0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        const double widthPerPoint = row.neededLines * 300 / 31.2;
        const auto layout = block(QRectF(0.1, 0.1, 0.3, 0.05)).layout(QSizeF(1000, 800), widthPerPoint);
        EXPECT_NEAR(layout.fontSize, 31.2 * row.fontShare, 1e-9);
    }
}

TEST(OverlayTranslationBlock, NarrowTranslationCoversOnlyLinesAndText)
{
    OverlayTranslationBlock b = block(QRectF(0.1, 0.1, 0.5, 0.3), 3);
    b.setSourceLines({ QRectF(0.1, 0.1, 0.5, 0.1), QRectF(0.1, 0.2, 0.2, 0.1), QRectF(0.1, 0.3, 0.4, 0.1) });
    // Picture 1000 x 1000: R = (100, 100, 500, 300), h = 100, inset = 3, v = 8, fontSize 78.
    const auto narrow = b.layout(QSizeF(1000, 1000), 1.0);
    ASSERT_EQ(narrow.covers.size(), 4);
    expectRect(narrow.covers[1], QRectF(97, 192, 206, 116));
    expectRect(narrow.covers[3], QRectF(97, 92, 78 + 6, 316));

    const auto wide = b.layout(QSizeF(1000, 1000), 600.0 / 78); // 1.2 lines: kept, wider than R
    ASSERT_EQ(wide.covers.size(), 1);
    expectRect(wide.covers[0], wide.card);
}

TEST(OverlayTranslationBlock, ClipsCardAndCoversToThePicture)
{
    OverlayTranslationBlock b = block(QRectF(0.9, 0.95, 0.2, 0.1), 2);
    b.setSourceLines({ QRectF(0.9, 0.95, 0.2, 0.05), QRectF(0.9, 1.0, 0.1, 0.05) });
    const QRectF picture(0, 0, 500, 400);
    const auto layout = b.layout(picture.size(), 0.1);
    EXPECT_TRUE(picture.contains(layout.card));
    for (const QRectF &cover : layout.covers)
        EXPECT_TRUE(cover.isEmpty() || picture.contains(cover));
}

TEST(OverlayTranslationBlock, DegenerateBlocksKeepTheirStartingSize)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        const char *label;
        QRectF rect;
        QSizeF size;
        double widthPerPoint;
    };
    const Row rows[] = {
        { "at_right_edge", QRectF(1.0, 0.2, 0.2, 0.1), QSizeF(1000, 800), 10 },
        { "past_the_picture", QRectF(1.5, 1.5, 0.2, 0.1), QSizeF(1000, 800), 10 },
        { "zero_width", QRectF(0.2, 0.2, 0, 0.1), QSizeF(1000, 800), 10 },
        { "zero_size_picture", QRectF(0.2, 0.2, 0.3, 0.1), QSizeF(0, 0), 10 },
        { "nan_rect", QRectF(nan, 0.2, 0.3, 0.1), QSizeF(1000, 800), 10 },
        { "infinite_width_per_point", QRectF(0.2, 0.2, 0.3, 0.1), QSizeF(1000, 800), inf },
        { "nan_width_per_point", QRectF(0.2, 0.2, 0.3, 0.1), QSizeF(1000, 800), nan },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        OverlayTranslationBlock b = block(row.rect, 2);
        b.setSourceLines({ row.rect, row.rect });
        const auto layout = b.layout(row.size, row.widthPerPoint);
        const double start = 0.78 * row.rect.height() * row.size.height() / 2;
        if (std::isfinite(start)) {
            EXPECT_DOUBLE_EQ(layout.fontSize, start);
        }
        EXPECT_EQ(layout.covers.size(), 1);
    }
}

TEST(OverlayTranslationBlock, LineCountIsAtLeastOne)
{
    const OverlayTranslationBlock b = block(QRectF(0.1, 0.1, 0.2, 0.1), 0);
    EXPECT_EQ(b.estimatedLineCount(), 1);
    EXPECT_TRUE(b.sourceLines().isEmpty());
    EXPECT_EQ(block(QRectF(0.1, 0.1, 0.2, 0.1), -4).estimatedLineCount(), 1);
}

TEST(OverlayTranslationBlock, EqualityComparesEveryField)
{
    const QUuid id = QUuid::createUuid();
    auto make = [&](const QRectF &rect) { return OverlayTranslationBlock(id, rect, QStringLiteral("a"), QStringLiteral("b"), white, black, 2); };
    const OverlayTranslationBlock base = make(QRectF(0.25, 0.25, 0.25, 0.5));

    EXPECT_EQ(base, make(QRectF(0.5, 0.75, -0.25, -0.5))) << "standardised rectangles are equal";
    EXPECT_FALSE(base == make(QRectF(0.25, 0.25, 0.25, 0.5000001))) << "no fuzzy comparison";

    OverlayTranslationBlock translated = base;
    translated.setTranslatedText(QStringLiteral("c"));
    EXPECT_FALSE(base == translated);

    OverlayTranslationBlock withLines = base;
    withLines.setSourceLines({ QRectF(0.25, 0.25, 0.25, 0.125) });
    EXPECT_FALSE(base == withLines);
    OverlayTranslationBlock sameLines = base;
    sameLines.setSourceLines({ QRectF(0.5, 0.375, -0.25, -0.125) });
    EXPECT_EQ(withLines, sameLines);

    EXPECT_FALSE(base == OverlayTranslationBlock(QUuid::createUuid(), base.normalizedRect(), QStringLiteral("a"), QStringLiteral("b"), white, black, 2));
    EXPECT_FALSE(base == OverlayTranslationBlock(id, base.normalizedRect(), QStringLiteral("x"), QStringLiteral("b"), white, black, 2));
    EXPECT_FALSE(base == OverlayTranslationBlock(id, base.normalizedRect(), QStringLiteral("a"), QStringLiteral("b"), black, black, 2));
    EXPECT_FALSE(base == OverlayTranslationBlock(id, base.normalizedRect(), QStringLiteral("a"), QStringLiteral("b"), white, OverlayRGBColor { 0, 0, 0.5 }, 2));
    EXPECT_FALSE(base == OverlayTranslationBlock(id, base.normalizedRect(), QStringLiteral("a"), QStringLiteral("b"), white, black, 3));
}

} // namespace
