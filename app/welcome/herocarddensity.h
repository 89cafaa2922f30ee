#pragma once

namespace tolvane {

// How much detail a card of the welcome deck draws, from most to least.
enum class HeroCardDensity { full, compact, minimal };

} // namespace tolvane
