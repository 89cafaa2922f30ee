#include "app/welcome/herocapability.h"

#include <QCoreApplication>

#include <algorithm>

namespace tolvane {

std::optional<HeroCapability> heroCapabilityFromRaw(int raw)
{
    if (raw < 0 || raw >= int(heroCapabilities.size()))
        return std::nullopt;
    return heroCapabilities[std::size_t(raw)];
}

HeroCapability nextHeroCapability(HeroCapability capability)
{
    return heroCapabilities[std::size_t((heroRawValue(capability) + 1) % int(heroCapabilities.size()))];
}

QString heroCapabilityTitle(HeroCapability capability)
{
    switch (capability) {
    case HeroCapability::pdf:
        return qtTrId("welcome.hero.pdf");
    case HeroCapability::image:
        return qtTrId("welcome.hero.image");
    case HeroCapability::markdown:
        return qtTrId("welcome.hero.markdown");
    case HeroCapability::table:
        return qtTrId("welcome.hero.table");
    case HeroCapability::code:
        return qtTrId("welcome.hero.code");
    case HeroCapability::media:
        return qtTrId("welcome.hero.media");
    }
    return {};
}

int heroDeckOffset(HeroCapability card, HeroCapability active)
{
    const auto cardAt = std::find(heroDeckOrder.begin(), heroDeckOrder.end(), card);
    const auto activeAt = std::find(heroDeckOrder.begin(), heroDeckOrder.end(), active);
    if (cardAt == heroDeckOrder.end() || activeAt == heroDeckOrder.end())
        return 0;
    static constexpr int offsets[] = { 0, 1, 2, 3, -2, -1 };
    const auto count = int(heroDeckOrder.size());
    return offsets[(int(cardAt - activeAt) + count) % count];
}

} // namespace tolvane
