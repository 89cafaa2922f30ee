#pragma once

#include <QPainterPath>

class QPainter;

namespace tolvane {

// The vector leaf of the image miniature, drawn in fixed point coordinates for a
// box of 106 by 144 points (origin top-left), never resized with its frame.
struct BotanicalLeaf
{
    static constexpr qreal width = 106;
    static constexpr qreal height = 144;

    static QPainterPath outline();
    static QPainterPath midrib();
    // The veins: for k = 1 to 10 a pair of quads from the midrib's point at k/12
    // of its arc length.
    static QPainterPath veins();

    static void paint(QPainter &painter);
};

} // namespace tolvane
