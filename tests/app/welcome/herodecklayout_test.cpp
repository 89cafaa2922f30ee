#include "app/welcome/herodecklayout.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::HeroDeckLayout;

namespace {

struct SizingCase
{
    QSizeF offered;
    qreal gap;
    qreal scale;
    bool narrow;
};

class StageSizing : public testing::TestWithParam<SizingCase>
{
};

TEST_P(StageSizing, GivesGapScaleAndWidthClass)
{
    const SizingCase &c = GetParam();
    const Sizing s = sizing(c.offered);
    EXPECT_DOUBLE_EQ(s.gap, c.gap);
    EXPECT_NEAR(s.scale, c.scale, 1e-12);
    EXPECT_EQ(s.narrow, c.narrow);
}

INSTANTIATE_TEST_SUITE_P(Table, StageSizing,
    testing::Values(SizingCase { { 460, 272 }, 12, 1, false }, SizingCase { { 500, 236 }, 12, 200.0 / 224, false }, SizingCase { { 800, 200 }, 8, 0.75, false },
        SizingCase { { 400, 176 }, 0, 152.0 / 224, false }, SizingCase { { 200, 150 }, 0, 200.0 / 460, true }, SizingCase { { 400, 24 }, 0, 0, false },
        SizingCase { { 400, 10 }, 0, 0, false }, SizingCase { { 259, 272 }, 12, 259.0 / 460, true }, SizingCase { { 260, 272 }, 12, 260.0 / 460, false }));

TEST(DotsMetrics, NarrowRoomsTakeSmallerDotsAndACondensedTitle)
{
    EXPECT_EQ(dotsMetrics(sizing({ 259, 272 }).narrow).dotWidth, 12);
    EXPECT_EQ(dotsMetrics(true).spacing, 6);
    EXPECT_TRUE(dotsMetrics(true).condensedTitle);
    EXPECT_EQ(dotsMetrics(sizing({ 260, 272 }).narrow).dotWidth, 14);
    EXPECT_EQ(dotsMetrics(false).spacing, 8);
    EXPECT_FALSE(dotsMetrics(false).condensedTitle);
}

struct PlacementCase
{
    int offset;
    bool spread;
    Placement expected;
};

class CardPlacement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(CardPlacement, FollowsTheTable)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(placement(c.offset, c.spread, 1), c.expected);
}

using D = HeroCardDensity;
INSTANTIATE_TEST_SUITE_P(Table, CardPlacement,
    testing::Values(PlacementCase { 0, false, { 0, -14, 0, 1.035, 1, 2, D::full } }, PlacementCase { 0, true, { 0, -14, 0, 1.035, 1, 2, D::full } },
        PlacementCase { 1, false, { 78, 9, 8, 0.93, 1, 1, D::compact } }, PlacementCase { 1, true, { 83, 9, 8, 0.905, 1, 1, D::compact } },
        PlacementCase { -1, false, { -78, 9, -8, 0.93, 1, 1, D::compact } }, PlacementCase { -1, true, { -83, 9, -8, 0.905, 1, 1, D::compact } },
        PlacementCase { 2, false, { 145, -4, 13, 0.84, 1, 0, D::compact } }, PlacementCase { -2, true, { -150, -4, -13, 0.815, 1, 0, D::compact } },
        PlacementCase { 3, false, { 0, 14, 0, 0.76, 0, -1, D::compact } }, PlacementCase { 3, true, { 0, 14, 0, 0.76, 0, -1, D::compact } }));

struct DensityCase
{
    qreal scale;
    D front;
    D side;
};

class CardDensity : public testing::TestWithParam<DensityCase>
{
};

TEST_P(CardDensity, FollowsTheStageScale)
{
    const DensityCase &c = GetParam();
    EXPECT_EQ(placement(0, false, c.scale).density, c.front);
    for (int offset : { -2, -1, 1, 2, 3 }) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(placement(offset, false, c.scale).density, c.side);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CardDensity,
    testing::Values(DensityCase { 1, D::full, D::compact }, DensityCase { 0.9, D::full, D::compact }, DensityCase { 0.8999, D::compact, D::compact },
        DensityCase { 200.0 / 224, D::compact, D::compact }, DensityCase { 0.65, D::compact, D::compact }, DensityCase { 0.6499, D::minimal, D::minimal },
        DensityCase { 0.3, D::minimal, D::minimal }));

TEST(CardPlacement, PdfActivePutsMarkdownBehindAndInvisible)
{
    using C = HeroCapability;
    EXPECT_EQ(placement(C::markdown, C::pdf, true, 1).opacity, 0);
    EXPECT_EQ(placement(C::table, C::pdf, true, 1).x, -150);
    EXPECT_EQ(placement(C::media, C::pdf, false, 1).x, 145);
}

TEST(StageFrame, CentresTheDeckAndTheDotsInTheRoom)
{
    const Frame f = frame({ 460, 272 });
    EXPECT_DOUBLE_EQ(f.canvasCentre.x(), 230);
    // The stack of canvas, dots row and gap (224 + 24 + 12) is centred.
    EXPECT_DOUBLE_EQ(f.canvasCentre.y(), 118);
    EXPECT_DOUBLE_EQ(f.dotsTop, 230);
    const Frame tall = frame({ 460, 372 });
    EXPECT_DOUBLE_EQ(tall.canvasCentre.y(), 168);
}

struct TiltCase
{
    QPointF point;
    QSizeF tilt;
};

class PointerTilt : public testing::TestWithParam<TiltCase>
{
};

TEST_P(PointerTilt, LeansUpToTwoAndAHalfDegrees)
{
    const TiltCase &c = GetParam();
    const QSizeF tilt = tiltForPointer(c.point, { 400, 200 });
    EXPECT_DOUBLE_EQ(tilt.width(), c.tilt.width());
    EXPECT_DOUBLE_EQ(tilt.height(), c.tilt.height());
}

INSTANTIATE_TEST_SUITE_P(Table, PointerTilt,
    testing::Values(TiltCase { { 200, 100 }, { 0, 0 } }, TiltCase { { 0, 100 }, { -2.5, 0 } }, TiltCase { { 400, 0 }, { 2.5, 2.5 } },
        TiltCase { { 0, 200 }, { -2.5, -2.5 } }, TiltCase { { -300, 900 }, { -2.5, -2.5 } }, TiltCase { { 300, 50 }, { 1.25, 1.25 } }));

} // namespace
