#include "app/welcome/herocapability.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tolvane;

namespace {

using C = HeroCapability;

struct OffsetCase
{
    C active;
    std::map<C, int> offsets;
};

class DeckOffset : public testing::TestWithParam<OffsetCase>
{
};

TEST_P(DeckOffset, PlacesEveryCardAroundTheActiveOne)
{
    const OffsetCase &c = GetParam();
    for (const auto &[card, offset] : c.offsets) {
        SCOPED_TRACE(heroRawValue(card));
        EXPECT_EQ(heroDeckOffset(card, c.active), offset);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DeckOffset,
    testing::Values(OffsetCase { C::pdf, { { C::pdf, 0 }, { C::table, -2 }, { C::image, -1 }, { C::code, 1 }, { C::media, 2 }, { C::markdown, 3 } } },
        OffsetCase { C::markdown, { { C::markdown, 0 }, { C::media, -1 }, { C::code, -2 }, { C::table, 1 }, { C::image, 2 }, { C::pdf, 3 } } },
        OffsetCase { C::table, { { C::table, 0 }, { C::image, 1 }, { C::pdf, 2 }, { C::code, 3 }, { C::media, -2 }, { C::markdown, -1 } } }));

TEST(DeckOffset, EachPlaceIsTakenOnceWhicheverIsActive)
{
    for (C active : heroCapabilities) {
        SCOPED_TRACE(heroRawValue(active));
        std::multiset<int> offsets;
        for (C card : heroCapabilities)
            offsets.insert(heroDeckOffset(card, active));
        EXPECT_EQ(offsets, (std::multiset<int> { -2, -1, 0, 1, 2, 3 }));
    }
}

TEST(HeroCapability, RawValuesAreTheDeclarationIndex)
{
    EXPECT_EQ(heroCapabilityFromRaw(4), C::code);
    EXPECT_EQ(heroCapabilityFromRaw(0), C::pdf);
    EXPECT_FALSE(heroCapabilityFromRaw(6));
    EXPECT_FALSE(heroCapabilityFromRaw(-1));
    for (C capability : heroCapabilities)
        EXPECT_EQ(heroCapabilityFromRaw(heroRawValue(capability)), capability);
}

TEST(HeroCapability, AdvancingWrapsFromMediaToPdf)
{
    EXPECT_EQ(nextHeroCapability(C::pdf), C::image);
    EXPECT_EQ(nextHeroCapability(C::markdown), C::table);
    EXPECT_EQ(nextHeroCapability(C::media), C::pdf);
}

} // namespace
