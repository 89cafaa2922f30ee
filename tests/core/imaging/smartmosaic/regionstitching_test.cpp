#include "core/imaging/smartmosaic/regionstitching.h"

#include "tests/core/imaging/smartmosaic/textlines.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using tolvane::test::matchedTexts;
using tolvane::test::textLine;
using tolvane::test::u8;
using Category = SmartMosaicCategory;

namespace {

DraftRegion address(const QRectF &box)
{
    return { box, Category::physicalAddress, 0.88, u8("1 Main Street"), u8("L1 Street address (NSDataDetector)") };
}

QList<DraftRegion> join(const QList<SmartMosaicTextLine> &lines, const QRectF &box)
{
    QList<DraftRegion> drafts { address(box) };
    joinContinuationLines(lines, drafts);
    drafts.removeFirst();
    return drafts;
}

TEST(JoinContinuationLines, AddsAtMostTwoLinesBelow)
{
    const QList<SmartMosaicTextLine> lines { textLine("1 Main Street", 0.1, 0.10, 0.3, 0.03), textLine("Springfield", 0.1, 0.14, 0.2, 0.03),
                                             textLine("IL 62701", 0.1, 0.18, 0.2, 0.03), textLine("USA", 0.1, 0.22, 0.1, 0.03) };
    const QList<DraftRegion> added = join(lines, lines[0].normalizedBox);
    EXPECT_EQ(matchedTexts(added), (QStringList { u8("Springfield"), u8("IL 62701") }));
    for (const DraftRegion &draft : added) {
        EXPECT_EQ(draft.reason, u8("Continuation of a multiline address"));
        EXPECT_DOUBLE_EQ(draft.confidence, 0.88);
    }
    EXPECT_EQ(added[0].normalizedRect, lines[1].normalizedBox);
}

TEST(JoinContinuationLines, RefusesLabelsColonsTextToTheLeftAndFarLines)
{
    const QRectF box(0.1, 0.10, 0.3, 0.03);
    const SmartMosaicTextLine top = textLine("1 Main Street", 0.1, 0.10, 0.3, 0.03);
    const struct
    {
        const char *label;
        QList<SmartMosaicTextLine> lines;
    } rows[] = {
        { "colon", { top, textLine("Ref: 12", 0.1, 0.14, 0.2, 0.03) } },
        { "full-width colon", { top, textLine("参考：12", 0.1, 0.14, 0.2, 0.03) } },
        { "label", { top, textLine("Password", 0.1, 0.14, 0.2, 0.03) } },
        { "text to the left", { top, textLine("Springfield", 0.1, 0.14, 0.2, 0.03), textLine("Row", 0.0, 0.14, 0.05, 0.03) } },
        { "too far below", { top, textLine("Springfield", 0.1, 0.10 + 0.03 + 0.04, 0.2, 0.03) } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_TRUE(join(row.lines, box).isEmpty());
    }
    // A very small address box still accepts a gap of 0.032.
    const QRectF small(0.1, 0.10, 0.1, 0.01);
    EXPECT_EQ(join({ textLine("Springfield", 0.1, 0.10 + 0.01 + 0.031, 0.2, 0.01) }, small).size(), 1);
}

SmartMosaicRegion region(const QRectF &rect, double confidence, Category category = Category::email, const char *text = "x")
{
    return { QUuid::createUuid(), rect, {}, category, confidence, u8(text), u8("reason") };
}

TEST(MergeOverlappingRegions, MoreConfidentRegionAbsorbsTheOther)
{
    const SmartMosaicRegion low = region(QRectF(10, 10, 100, 20), 0.8, Category::personName, "longer text");
    const SmartMosaicRegion high = region(QRectF(10, 10, 100, 20), 0.95, Category::password, "short");
    const QList<SmartMosaicRegion> merged = mergeOverlappingRegions({ low, high }, QSizeF(1000, 500));
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0].id, high.id);
    EXPECT_EQ(merged[0].category, Category::password);
    EXPECT_DOUBLE_EQ(merged[0].confidence, 0.95);
    EXPECT_EQ(merged[0].matchedText, u8("longer text"));
    EXPECT_EQ(merged[0].normalizedRect, QRectF(0.01, 0.02, 0.1, 0.04));
}

TEST(MergeOverlappingRegions, SixtyFivePercentOfTheSmallerMerges)
{
    const SmartMosaicRegion a = region(QRectF(0, 0, 100, 10), 0.9);
    EXPECT_EQ(mergeOverlappingRegions({ a, region(QRectF(36, 0, 100, 10), 0.8) }, QSizeF(500, 500)).size(), 2);
    const QList<SmartMosaicRegion> merged = mergeOverlappingRegions({ a, region(QRectF(35, 0, 100, 10), 0.8) }, QSizeF(500, 500));
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0].rect, QRectF(0, 0, 135, 10));
}

TEST(MergeOverlappingRegions, SmallRegionInsideALargeOne)
{
    const SmartMosaicRegion face = region(QRectF(100, 100, 200, 200), 0.85, Category::face);
    const SmartMosaicRegion text = region(QRectF(150, 150, 20, 10), 0.95, Category::password);
    const QList<SmartMosaicRegion> merged = mergeOverlappingRegions({ face, text }, QSizeF(1000, 1000));
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0].rect, QRectF(100, 100, 200, 200));
    EXPECT_EQ(merged[0].id, text.id);
    EXPECT_EQ(merged[0].category, Category::password);
}

TEST(MergeOverlappingRegions, ReadingOrderUsesTenPixelBands)
{
    const SmartMosaicRegion right = region(QRectF(300, 12, 50, 10), 0.9);
    const SmartMosaicRegion left = region(QRectF(10, 18, 50, 10), 0.8);
    const SmartMosaicRegion nextRow = region(QRectF(0, 21, 50, 10), 0.95);
    const QList<SmartMosaicRegion> ordered = mergeOverlappingRegions({ right, left, nextRow }, QSizeF(1000, 1000));
    ASSERT_EQ(ordered.size(), 3);
    EXPECT_EQ(ordered[0].id, left.id);
    EXPECT_EQ(ordered[1].id, right.id);
    EXPECT_EQ(ordered[2].id, nextRow.id);
}

TEST(MergeOverlappingRegions, EmptyListStaysEmpty)
{
    EXPECT_TRUE(mergeOverlappingRegions({}, QSizeF(10, 10)).isEmpty());
}

} // namespace
