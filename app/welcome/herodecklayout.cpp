#include "app/welcome/herodecklayout.h"

#include <algorithm>
#include <cstdlib>

namespace tolvane::HeroDeckLayout {

Sizing sizing(QSizeF offered)
{
    Sizing result;
    result.narrow = offered.width() < 260;
    result.gap = std::min(std::max((offered.height() - 176) / 3, 0.0), 12.0);
    result.scale = std::max(std::min(offered.width() / canvasSize.width(), (offered.height() - result.gap - 24) / canvasSize.height()), 0.0);
    return result;
}

DotsMetrics dotsMetrics(bool narrow)
{
    return narrow ? DotsMetrics { 12, 6, true } : DotsMetrics { 14, 8, false };
}

Placement placement(int offset, bool spread, qreal stageScale)
{
    const qreal side = offset < 0 ? -1 : 1;
    const HeroCardDensity behind = stageScale < 0.65 ? HeroCardDensity::minimal : HeroCardDensity::compact;
    switch (std::abs(offset)) {
    case 0: {
        const HeroCardDensity density = stageScale >= 0.9 ? HeroCardDensity::full : (stageScale >= 0.65 ? HeroCardDensity::compact : HeroCardDensity::minimal);
        return { 0, -14, 0, 1.035, 1, 2, density };
    }
    case 1:
        return { side * (spread ? 83 : 78), 9, side * 8, spread ? 0.905 : 0.93, 1, 1, behind };
    case 2:
        return { side * (spread ? 150 : 145), -4, side * 13, spread ? 0.815 : 0.84, 1, 0, behind };
    default:
        return { 0, 14, 0, 0.76, 0, -1, behind };
    }
}

Frame frame(QSizeF offered)
{
    const Sizing s = sizing(offered);
    const qreal contentHeight = canvasSize.height() * s.scale + dotsRowHeight + s.gap;
    const qreal top = (offered.height() - contentHeight) / 2;
    Frame result;
    result.canvasCentre = QPointF(offered.width() / 2, top + canvasSize.height() * s.scale / 2);
    result.dotsTop = top + canvasSize.height() * s.scale;
    return result;
}

QSizeF tiltForPointer(QPointF point, QSizeF size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    return { std::clamp((point.x() / size.width() - 0.5) * 5, -2.5, 2.5), std::clamp((point.y() / size.height() - 0.5) * -5, -2.5, 2.5) };
}

} // namespace tolvane::HeroDeckLayout
