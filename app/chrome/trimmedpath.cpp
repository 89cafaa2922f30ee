/*
 * Measures a painter path once, then cuts it at a fraction of its total arc length. The
 * constructor turns the path's elements into segments that know where they begin along the path
 * and how long they are, curves by a table of cumulative lengths. trimmed() replays whole segments
 * up to the target length and splits the one the target falls in, with parameterAt() turning a
 * length back into a curve parameter. pointAt() takes the end of such a trimmed path. The free
 * function measures anew at each call, so repeated cuts of one path are cheaper through a kept
 * MeasuredPath.
 */
#include "app/chrome/trimmedpath.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

// Chords that stand in for each cubic when it is measured; its length table then has 49 entries,
// the leading 0 included.
constexpr int samplesPerCurve = 48;

QPointF cubicPoint(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, qreal t)
{
    const qreal u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

qreal distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

MeasuredPath::MeasuredPath(const QPainterPath &path)
{
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        Segment segment;
        segment.from = current;
        segment.start = m_length;
        if (element.isMoveTo()) {
            segment.move = true;
            segment.to = element;
        } else if (element.isLineTo()) {
            segment.to = element;
            segment.lengths = { 0, distance(current, segment.to) };
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            // A cubic spans three elements: this one holds the first control point, the next two
            // the second control point and the end, so the index skips them.
            segment.curve = true;
            segment.c1 = element;
            segment.c2 = path.elementAt(i + 1);
            segment.to = path.elementAt(i + 2);
            i += 2;
            segment.lengths.reserve(samplesPerCurve + 1);
            segment.lengths.push_back(0);
            QPointF previous = current;
            for (int k = 1; k <= samplesPerCurve; ++k) {
                const QPointF point = cubicPoint(current, segment.c1, segment.c2, segment.to, qreal(k) / samplesPerCurve);
                segment.lengths.push_back(segment.lengths.back() + distance(previous, point));
                previous = point;
            }
        } else {
            continue;
        }
        // Moves keep an empty table and add nothing, so gaps between subpaths do not count as
        // length.
        if (!segment.lengths.empty())
            m_length += segment.lengths.back();
        current = segment.to;
        m_segments.push_back(std::move(segment));
    }
}

qreal MeasuredPath::parameterAt(const Segment &segment, qreal within)
{
    const std::vector<qreal> &lengths = segment.lengths;
    if (lengths.back() <= 0)
        return 0;
    const auto above = std::lower_bound(lengths.begin(), lengths.end(), within);
    if (above == lengths.begin())
        return 0;
    if (above == lengths.end())
        return 1;
    const auto index = above - lengths.begin();
    const qreal low = lengths[std::size_t(index - 1)];
    const qreal span = *above - low;
    const qreal part = span > 0 ? (within - low) / span : 0;
    // For a curve, a length halfway between entries 12 and 13 gives (12 + 0.5) / 48, about 0.26. A
    // line has two entries, so the result is its plain share of the length.
    return (qreal(index - 1) + part) / qreal(lengths.size() - 1);
}

QPainterPath MeasuredPath::trimmed(qreal fraction) const
{
    QPainterPath result;
    if (fraction <= 0 || m_segments.empty())
        return result;
    const qreal target = std::min(fraction, 1.0) * m_length;
    for (const Segment &segment : m_segments) {
        if (segment.move) {
            // A subpath that would begin right at the target is left out, so the result does not
            // end in a stray move.
            if (segment.start >= target && fraction < 1)
                break;
            result.moveTo(segment.to);
            continue;
        }
        const qreal own = segment.lengths.back();
        if (segment.start + own <= target || fraction >= 1) {
            if (segment.curve)
                result.cubicTo(segment.c1, segment.c2, segment.to);
            else
                result.lineTo(segment.to);
            continue;
        }
        // In a path of length 120 cut at 0.75 the target is 90; a line that starts at 80 and is 30
        // long is cut at t = 10 / 30.
        const qreal t = parameterAt(segment, target - segment.start);
        if (segment.curve) {
            // The first part of the cubic split at t (de Casteljau).
            const QPointF a = segment.from + t * (segment.c1 - segment.from);
            const QPointF b = segment.c1 + t * (segment.c2 - segment.c1);
            const QPointF c = segment.c2 + t * (segment.to - segment.c2);
            const QPointF ab = a + t * (b - a);
            const QPointF bc = b + t * (c - b);
            result.cubicTo(a, ab, ab + t * (bc - ab));
        } else {
            result.lineTo(segment.from + t * (segment.to - segment.from));
        }
        break;
    }
    return result;
}

std::optional<QPointF> MeasuredPath::pointAt(qreal fraction) const
{
    if (m_segments.empty())
        return std::nullopt;
    // trimmed() returns an empty path for 0, so a tiny fraction is used to land practically on the
    // start.
    const QPainterPath part = trimmed(std::max(fraction, 1e-9));
    if (part.isEmpty())
        return m_segments.front().to;
    return part.currentPosition();
}

QPainterPath trimmedPath(const QPainterPath &path, qreal fraction)
{
    return MeasuredPath(path).trimmed(fraction);
}

} // namespace tolvane
