/*
 * Checks how a text line finds the box for a range of its characters. The range is widened to its
 * word; a provider, if there is one, is asked for measured boxes, and the glyph estimate fills in
 * where a box is missing or not believable. The fake provider counts its calls, so the tests also
 * fix how often the line may ask.
 */
#include "core/imaging/smartmosaictextline.h"

#include "core/imaging/smartmosaicglyphmetrics.h"

#include <gtest/gtest.h>

#include <map>

using namespace tolvane;
using platform::TextRange;

namespace {

// A provider with fixed answers per range that counts its calls.
struct Provider
{
    std::map<std::pair<qsizetype, qsizetype>, QRectF> boxes;
    int calls = 0;

    // The returned function keeps a pointer to this Provider, which therefore has to outlive the
    // line and stay where it is. Ranges not in boxes are counted too and get no box.
    SmartMosaicTextLine::SubrangeBoxProvider function()
    {
        return [this](TextRange range) -> std::optional<QRectF> {
            ++calls;
            const auto found = boxes.find({ range.start, range.length });
            if (found == boxes.end())
                return std::nullopt;
            return found->second;
        };
    }
};

const QRectF lineBox(0.1, 0.2, 0.4, 0.05);

} // namespace

TEST(SmartMosaicTextLine, WordRangeStopsAtWhiteSpace)
{
    const SmartMosaicTextLine line { QStringLiteral("pay\tIBAN DE89 now"), lineBox, {} };
    const struct
    {
        TextRange range;
        TextRange word;
    } rows[] = { { { 11, 1 }, { 9, 4 } }, { { 4, 4 }, { 4, 4 } }, { { 0, 1 }, { 0, 3 } }, { { 15, 2 }, { 14, 3 } }, { { 3, 1 }, { 0, 8 } } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.range.start);
        EXPECT_EQ(line.wordRange(row.range), row.word);
    }
}

TEST(SmartMosaicTextLine, WithoutProviderTheLineBoxIsEstimated)
{
    const SmartMosaicTextLine line { QStringLiteral("Total 42"), lineBox, {} };
    const QRectF digits = line.boundingBox({ 6, 2 });
    EXPECT_NEAR(digits.x(), 0.394180, 1e-6);
    EXPECT_NEAR(digits.width(), 0.105820, 1e-6);
    EXPECT_EQ(line.boundingBox({ 0, 8 }), lineBox);
}

TEST(SmartMosaicTextLine, WordAlignedRangeTakesTheProvidersBoxWithOneCall)
{
    Provider provider;
    provider.boxes[{ 6, 2 }] = QRectF(0.4, 0.2, 0.1, 0.05);
    const SmartMosaicTextLine line { QStringLiteral("Total 42"), lineBox, provider.function() };
    EXPECT_EQ(line.boundingBox({ 6, 2 }), QRectF(0.4, 0.2, 0.1, 0.05));
    // The range is its own word, so asking for the word's box again would only repeat the
    // question.
    EXPECT_EQ(provider.calls, 1);
}

TEST(SmartMosaicTextLine, WordAlignedRangeWithoutUsableBoxFallsBackToTheLine)
{
    Provider provider;
    // Too narrow to be a usable box, so the estimate within the line's box is taken, as if there
    // were no provider.
    provider.boxes[{ 6, 2 }] = QRectF(0.4, 0.2, 0.0004, 0.05);
    const SmartMosaicTextLine line { QStringLiteral("Total 42"), lineBox, provider.function() };
    const QRectF box = line.boundingBox({ 6, 2 });
    EXPECT_NEAR(box.x(), 0.394180, 1e-6);
    EXPECT_EQ(provider.calls, 1);
}

TEST(SmartMosaicTextLine, TooWideSymbolBoxesGiveWayToTheEstimateInsideTheWord)
{
    // "ID:12345678": the digits weigh 8 of 10.56; 1.45 x that is above 0.95.
    const QString text = QStringLiteral("ID:12345678");
    const TextRange digits { 3, 8 };
    const QRectF word(0.2, 0.3, 0.4, 0.05);
    // The ratio is 8 / 10.56 = 0.758, and 1.45 times that is 1.098, so the cap of 0.95 applies
    // here. A measured part may take up to that share of its word's width.
    const double limit = std::min(1.45 * SmartMosaicGlyphMetrics::widthRatio(digits, { 0, 11 }, text), 0.95);
    const struct
    {
        const char *name;
        double measured;
        bool estimated;
    } rows[] = { { "too wide", 0.99, true }, { "narrow enough", 0.7, false }, { "exactly the limit", limit, false } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Provider provider;
        const QRectF part(0.2, 0.3, 0.4 * row.measured, 0.05);
        provider.boxes[{ 3, 8 }] = part;
        provider.boxes[{ 0, 11 }] = word;
        const SmartMosaicTextLine line { text, QRectF(0, 0.3, 1, 0.05), provider.function() };
        const QRectF box = line.boundingBox(digits);
        if (row.estimated)
            EXPECT_EQ(box, SmartMosaicGlyphMetrics::estimatedBox(digits, { 0, 11 }, text, word));
        else
            EXPECT_EQ(box, part);
        // One call for the digits and one for the word they stand in.
        EXPECT_EQ(provider.calls, 2);
    }
}

TEST(SmartMosaicTextLine, MissingPartBoxIsEstimatedInsideTheWordsBox)
{
    Provider provider;
    provider.boxes[{ 0, 11 }] = QRectF(0.2, 0.3, 0.4, 0.05);
    const QString text = QStringLiteral("ID:12345678");
    const SmartMosaicTextLine line { text, QRectF(0, 0.3, 1, 0.05), provider.function() };
    // The estimate has to be made inside the word's box, giving x = 0.2 + 0.4 x 2.56 / 10.56 =
    // 0.297. Inside the line's box it would be 0.242, which is why the two boxes differ here.
    EXPECT_EQ(line.boundingBox({ 3, 8 }), SmartMosaicGlyphMetrics::estimatedBox({ 3, 8 }, { 0, 11 }, text, QRectF(0.2, 0.3, 0.4, 0.05)));
    EXPECT_EQ(provider.calls, 2);
}
