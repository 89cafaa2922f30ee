#pragma once

#include <QPainterPath>
#include <QPointF>

#include <optional>
#include <vector>

namespace tolvane {

// A path measured once by true arc length, also inside each curve (which
// QPainterPath::pointAtPercent does not do), so it can be trimmed and located by
// a fraction of its length.
class MeasuredPath
{
public:
    explicit MeasuredPath(const QPainterPath &path);

    qreal length() const { return m_length; }
    // The part from the start to fraction (0 to 1) of the length, subpaths and
    // curves kept as they are; empty for 0 or less.
    QPainterPath trimmed(qreal fraction) const;
    // The point at fraction of the length; nothing for an empty path.
    std::optional<QPointF> pointAt(qreal fraction) const;

private:
    struct Segment
    {
        bool move = false;
        bool curve = false;
        QPointF from, c1, c2, to;
        qreal start = 0; // length before this segment
        std::vector<qreal> lengths; // cumulative length at evenly spaced curve parameters
    };

    // The curve parameter inside segment where its own length reaches within.
    static qreal parameterAt(const Segment &segment, qreal within);

    std::vector<Segment> m_segments;
    qreal m_length = 0;
};

// The part of path from its start to fraction of its arc length.
QPainterPath trimmedPath(const QPainterPath &path, qreal fraction);

} // namespace tolvane
