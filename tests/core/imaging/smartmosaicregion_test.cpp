/*
 * Checks that regions and candidates compare and hash by their values, and that a result lists its
 * regions' rectangles in order.
 */
#include "core/imaging/smartmosaicregion.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Makes a new id on each call, so two calls never give equal regions. The tests copy one region
// and change the copy.
SmartMosaicRegion region()
{
    return { QUuid::createUuid(), QRectF(10, 20, 30, 40), QRectF(0.1, 0.2, 0.3, 0.4), SmartMosaicCategory::iban, 0.9, QStringLiteral("DE89"),
        QStringLiteral("L1 IBAN") };
}

} // namespace

TEST(SmartMosaicRegion, EqualityCoversEveryField)
{
    const SmartMosaicRegion a = region();
    SmartMosaicRegion b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.reason = QStringLiteral("L2 IBAN");
    EXPECT_NE(a, b);
    // Starts again from a, so that one field differs at a time and can't hide behind another.
    b = a;
    b.category = SmartMosaicCategory::email;
    EXPECT_NE(a, b);
    b = a;
    b.normalizedRect.setWidth(0.31);
    EXPECT_NE(a, b);
}

TEST(SmartMosaicRegion, StandardisedRectanglesAndNegativeZeroCompareAndHashAlike)
{
    SmartMosaicRegion a = region();
    a.confidence = 0.0;
    SmartMosaicRegion b = a;
    b.confidence = -0.0;
    // The same area written from its opposite corner: 40 - 30 = 10 and 60 - 40 = 20. Equal values
    // must hash alike or a hash container would miss them, so the hash has to even out both this
    // and the sign of zero.
    b.rect = QRectF(40, 60, -30, -40);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
}

TEST(SmartMosaicCandidate, SameIdAndRectanglesAreEqual)
{
    const SmartMosaicCandidate a { QUuid::createUuid(), QRectF(1, 2, 3, 4), QRectF(0.1, 0.2, 0.3, 0.4) };
    const SmartMosaicCandidate b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Same rectangles with a new id, so the id counts. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_NE(a, (SmartMosaicCandidate { QUuid::createUuid(), a.rect, a.normalizedRect }));
}

TEST(SmartMosaicResult, RectsFollowTheRegions)
{
    SmartMosaicResult result;
    EXPECT_TRUE(result.rects().isEmpty());
    SmartMosaicRegion second = region();
    second.rect = QRectF(1, 1, 2, 2);
    result.regions = { region(), second };
    EXPECT_EQ(result.rects(), (QList<QRectF> { QRectF(10, 20, 30, 40), QRectF(1, 1, 2, 2) }));
}
