/*
 * Checks the character weights from which the width of a part of a line is estimated. A part's
 * share is the sum of its weights over that of the reference range, and estimatedBox applies the
 * share to the reference box. Text that looks like an assignment is treated as monospaced, which
 * changes the weights.
 */
#include "core/imaging/smartmosaicglyphmetrics.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicGlyphMetrics;

TEST(SmartMosaicGlyphMetrics, WeighsCharacterClasses)
{
    const struct
    {
        const char16_t *character;
        bool monospaced;
        double weight;
    } rows[] = {
        { u"中", false, 1.75 },
        { u"한", true, 1.75 },
        { u"カ", false, 1.75 },
        { u"Ａ", false, 1.75 },
        { u"i", false, 0.78 },
        { u" ", false, 0.78 },
        { u"\\", false, 0.78 },
        { u"I", true, 1.0 },
        { u"m", false, 1.15 },
        { u"%", false, 1.15 },
        { u"7", false, 1.0 },
        { u"é", false, 1.0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.character).toStdString());
        EXPECT_DOUBLE_EQ(weight(QStringView(row.character), row.monospaced), row.weight);
    }
}

TEST(SmartMosaicGlyphMetrics, AssignmentsWithCapitalKeysAreMonospaced)
{
    const struct
    {
        const char16_t *text;
        bool monospaced;
    } rows[] = {
        { u"FILE_LIST=a,b", true },
        { u"123_=x", true },
        { u"API_KEY=a=b", true },
        { u"Log_level=debug", false },
        { u"AB=1", false },
        { u"NO EQUALS", false },
        { u"MY KEY=1", false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        EXPECT_EQ(isAssignmentLike(QStringView(row.text)), row.monospaced);
    }
    // In a monospaced text capital I and the comma weigh like every other letter.
    const QString text = QStringLiteral("FILE_LIST=a,b");
    EXPECT_DOUBLE_EQ(widthRatio({ 1, 1 }, { 0, text.size() }, text), 1.0 / 13);
}

TEST(SmartMosaicGlyphMetrics, EstimatesTheWorkedExample)
{
    const QString text = QStringLiteral("Total 42");
    // Six characters weigh 1 and two weigh 0.78, 7.56 in total. The digits take 2 / 7.56 of 0.4,
    // which is 0.105820, and start after 5.56 / 7.56 of it, at 0.394180.
    const QRectF box = estimatedBox({ 6, 2 }, { 0, text.size() }, text, QRectF(0.1, 0.2, 0.4, 0.05));
    EXPECT_NEAR(box.x(), 0.394180, 1e-6);
    EXPECT_DOUBLE_EQ(box.y(), 0.2);
    EXPECT_NEAR(box.width(), 0.105820, 1e-6);
    EXPECT_DOUBLE_EQ(box.height(), 0.05);
    const QRectF whole = estimatedBox({ 0, text.size() }, { 0, text.size() }, text, QRectF(0.1, 0.2, 0.4, 0.05));
    EXPECT_DOUBLE_EQ(whole.x(), 0.1);
    EXPECT_DOUBLE_EQ(whole.width(), 0.4);
}

TEST(SmartMosaicGlyphMetrics, EmptyRangesAndReferences)
{
    const QString text = QStringLiteral("abcd");
    const QRectF box(0.2, 0.3, 0.5, 0.1);
    // An empty range still gets its position, half-way along "abcd", and a width of one percent of
    // the box instead of zero.
    const QRectF empty = estimatedBox({ 2, 0 }, { 0, 4 }, text, box);
    EXPECT_DOUBLE_EQ(empty.x(), 0.2 + 0.5 * 0.5);
    EXPECT_DOUBLE_EQ(empty.width(), 0.5 * 0.01);
    // An empty reference has no weight to divide by, so the box comes back whole and the ratio is
    // 1.
    EXPECT_EQ(estimatedBox({ 0, 0 }, { 0, 0 }, QString(), box), box);
    EXPECT_DOUBLE_EQ(widthRatio({ 0, 0 }, { 0, 0 }, QString()), 1.0);
}

TEST(SmartMosaicGlyphMetrics, ChineseIsPlacedWiderThanLatin)
{
    const QString text = QStringLiteral("ab中文cd");
    const double chinese = widthRatio({ 2, 2 }, { 0, text.size() }, text);
    const double latin = widthRatio({ 0, 2 }, { 0, text.size() }, text);
    // Two Chinese characters weigh 3.5, and the four Latin letters bring the total to 7.5.
    EXPECT_DOUBLE_EQ(chinese, 3.5 / 7.5);
    EXPECT_GT(chinese, latin);
}
