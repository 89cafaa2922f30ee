/*
 * Gives regions and candidates exact value equality and a hash that agrees with it, as Qt's hashed
 * containers need. Both sides normalise rectangles and cover the same fields; a field that is
 * hashed but not compared would let equal values hash apart.
 */
#include "core/imaging/smartmosaicregion.h"

namespace tolvane {

namespace {

// Negative zero hashes as zero, since it compares equal to it.
size_t hashNumber(double value, size_t seed)
{
    return ::qHash(value == 0 ? 0.0 : value, seed);
}

size_t hashRect(const QRectF &rect, size_t seed)
{
    // A negative width or height is turned positive first: x 10 with width -4 becomes x 6 with
    // width 4, the same area.
    const QRectF r = rect.normalized();
    seed = hashNumber(r.x(), seed);
    seed = hashNumber(r.y(), seed);
    seed = hashNumber(r.width(), seed);
    return hashNumber(r.height(), seed);
}

// Compares the numbers exactly, because QRectF's own operator== is fuzzy and could call two
// rectangles equal that hash differently.
bool sameRect(const QRectF &a, const QRectF &b)
{
    const QRectF x = a.normalized();
    const QRectF y = b.normalized();
    return x.x() == y.x() && x.y() == y.y() && x.width() == y.width() && x.height() == y.height();
}

} // namespace

bool operator==(const SmartMosaicRegion &a, const SmartMosaicRegion &b)
{
    return a.id == b.id && sameRect(a.rect, b.rect) && sameRect(a.normalizedRect, b.normalizedRect) && a.category == b.category && a.confidence == b.confidence
        && a.matchedText == b.matchedText && a.reason == b.reason;
}

bool operator==(const SmartMosaicCandidate &a, const SmartMosaicCandidate &b)
{
    return a.id == b.id && sameRect(a.rect, b.rect) && sameRect(a.normalizedRect, b.normalizedRect);
}

size_t qHash(const SmartMosaicRegion &region, size_t seed) noexcept
{
    seed = ::qHash(region.id, seed);
    seed = hashRect(region.rect, seed);
    seed = hashRect(region.normalizedRect, seed);
    seed = ::qHash(toRaw(region.category), seed);
    seed = hashNumber(region.confidence, seed);
    seed = ::qHash(region.matchedText, seed);
    return ::qHash(region.reason, seed);
}

size_t qHash(const SmartMosaicCandidate &candidate, size_t seed) noexcept
{
    seed = ::qHash(candidate.id, seed);
    seed = hashRect(candidate.rect, seed);
    return hashRect(candidate.normalizedRect, seed);
}

QList<QRectF> SmartMosaicResult::rects() const
{
    // A region with an empty rectangle is kept, so index i here matches regions[i].
    QList<QRectF> result;
    result.reserve(regions.size());
    for (const SmartMosaicRegion &region : regions)
        result.append(region.rect);
    return result;
}

} // namespace tolvane
