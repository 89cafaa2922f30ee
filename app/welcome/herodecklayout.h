#pragma once

#include "app/welcome/herocapability.h"
#include "app/welcome/herocarddensity.h"

#include <QPointF>
#include <QSizeF>

namespace tolvane {

// The geometry of the welcome deck, as pure functions of the room offered and the
// deck's state. The deck is laid out on a fixed design canvas and scaled as a whole.
namespace HeroDeckLayout {

inline constexpr QSizeF canvasSize { 460, 224 };
inline constexpr QSizeF cardSize { 122, 160 };
inline constexpr qreal cardCornerRadius = 12;
inline constexpr qreal dropSwell = 1.035;

struct Sizing
{
    qreal gap = 0; // under the dots row
    qreal scale = 0; // of the design canvas
    bool narrow = false;

    bool operator==(const Sizing &) const = default;
};

Sizing sizing(QSizeF offered);

// The page dots' measures for the room's width.
struct DotsMetrics
{
    qreal dotWidth = 14; // each dot's hit area is this wide and 24 high
    qreal spacing = 8; // between the dots and the title
    bool condensedTitle = false;
};
DotsMetrics dotsMetrics(bool narrow);
inline constexpr qreal dotsRowHeight = 24;

// A card's place relative to the centre of the card group, in design points.
struct Placement
{
    qreal x = 0;
    qreal y = 0;
    qreal rotation = 0; // degrees, clockwise
    qreal scale = 1;
    qreal opacity = 1;
    int z = 0;
    HeroCardDensity density = HeroCardDensity::full;

    bool operator==(const Placement &) const = default;
};

// The placement for a deck offset (-2 to 3); spread while the front card rests in
// preview with motion allowed; stageScale decides the densities.
Placement placement(int offset, bool spread, qreal stageScale);
inline Placement placement(HeroCapability card, HeroCapability active, bool spread, qreal stageScale)
{
    return placement(heroDeckOffset(card, active), spread, stageScale);
}

// Where the content sits in the room: the deck canvas's centre and the dots
// row's top edge, the whole stack centred.
struct Frame
{
    QPointF canvasCentre;
    qreal dotsTop = 0;
};
Frame frame(QSizeF offered);

// The owners' lean for a pointer at point over a stage of size: up to 2.5 degrees
// each way, the width about the vertical axis and the height about the horizontal.
QSizeF tiltForPointer(QPointF point, QSizeF size);

} // namespace HeroDeckLayout

} // namespace tolvane
