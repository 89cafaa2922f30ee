#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolvane {

// The capabilities the welcome deck shows, one card each. The raw value is the
// declaration index; the declaration order is the order of the page dots and of
// automatic advancing.
enum class HeroCapability { pdf, image, markdown, table, code, media };

// Every capability in declaration order.
inline constexpr std::array<HeroCapability, 6> heroCapabilities
    = { HeroCapability::pdf, HeroCapability::image, HeroCapability::markdown, HeroCapability::table, HeroCapability::code, HeroCapability::media };

// The circular order in which the cards sit around the deck.
inline constexpr std::array<HeroCapability, 6> heroDeckOrder
    = { HeroCapability::table, HeroCapability::image, HeroCapability::pdf, HeroCapability::code, HeroCapability::media, HeroCapability::markdown };

inline constexpr int heroRawValue(HeroCapability capability)
{
    return int(capability);
}

// The capability of a raw value 0 to 5; nothing for any other.
std::optional<HeroCapability> heroCapabilityFromRaw(int raw);

// The capability after this one in declaration order, media wrapping to pdf.
HeroCapability nextHeroCapability(HeroCapability capability);

// The localised title shown beside the page dots.
QString heroCapabilityTitle(HeroCapability capability);

// The card's signed place in the deck relative to the active card: 0 in front,
// 1 and 2 to its right, -1 and -2 to its left, 3 hidden opposite.
int heroDeckOffset(HeroCapability card, HeroCapability active);

} // namespace tolvane
