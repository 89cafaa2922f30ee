/*
 * Works on findings at two stages. joinContinuationLines starts at each address draft and steps
 * down the page in normalized coordinates, using position, indent and text to pick the next line.
 * mergeOverlappingRegions takes finished regions in pixels, folds each into the first kept region
 * it largely covers or is covered by, and sorts what remains by rows. Both use only their
 * arguments and keep no state between calls.
 */
#include "core/imaging/smartmosaic/regionstitching.h"

#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"
#include "core/imaging/smartmosaic/smartmosaictext_p.h"

#include <algorithm>
#include <cmath>

namespace tolvane::SmartMosaicTextEngine {

namespace {

// Whether another line of the page ends to the left of candidate on its row.
bool hasTextToTheLeft(const QRectF &candidate, const QList<SmartMosaicTextLine> &lines)
{
    for (const SmartMosaicTextLine &line : lines) {
        const QRectF &other = line.normalizedBox;
        const double smaller = std::min(other.height(), candidate.height());
        if (!(smaller > 0))
            continue;
        const double overlap = std::min(other.bottom(), candidate.bottom()) - std::max(other.top(), candidate.top());
        // The rows must share 35 % of the smaller height, and the other line may reach at most
        // 0.01 past the candidate's left edge.
        if (overlap >= 0.35 * smaller && !(other.right() > candidate.left() + 0.01))
            return true;
    }
    return false;
}

bool isContinuationText(QStringView text)
{
    const QStringView trimmed = smartmosaic::trimmedSpace(text);
    // A colon, ASCII or full-width, marks a line as a field of its own rather than the rest of an
    // address.
    if (trimmed.isEmpty() || smartmosaic::graphemeCount(trimmed) > 50 || trimmed.contains(u':') || trimmed.contains(u'：'))
        return false;
    return !SmartMosaicLabelLexicon::labelKind(trimmed) && !SmartMosaicLabelLexicon::isNonValueLine(trimmed);
}

std::optional<qsizetype> continuationBelow(const QRectF &current, const QList<SmartMosaicTextLine> &lines)
{
    std::optional<qsizetype> best;
    double bestGap = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const SmartMosaicTextLine &line = lines.at(index);
        const QRectF &box = line.normalizedBox;
        const double gap = box.top() - current.bottom();
        // With a height of 0.02 the gap may run from -0.003 to 0.032, the fixed floor; with 0.04
        // it may run from -0.006 to 0.046. A slight overlap is thus accepted, while the current
        // line itself, whose gap is minus its full height, is not.
        if (gap < -0.15 * current.height() || gap > std::max(1.15 * current.height(), 0.032))
            continue;
        // Left edges must nearly align: a box 0.3 wide allows a shift of 0.045, a box 0.1 wide the
        // minimum of 0.035.
        if (std::abs(box.left() - current.left()) > std::max(0.15 * current.width(), 0.035))
            continue;
        if (!isContinuationText(line.text) || hasTextToTheLeft(box, lines))
            continue;
        // The nearest line wins; at equal gaps the earlier one stays.
        if (!best || gap < bestGap) {
            best = index;
            bestGap = gap;
        }
    }
    return best;
}

double area(const QRectF &rect)
{
    return rect.width() * rect.height();
}

QRectF normalized(const QRectF &rect, const QSizeF &size)
{
    // Written as negated comparisons so that a NaN size is caught too, not only zero and negative
    // ones.
    if (!(size.width() > 0) || !(size.height() > 0))
        return {};
    return QRectF(rect.x() / size.width(), rect.y() / size.height(), rect.width() / size.width(), rect.height() / size.height());
}

} // namespace

void joinContinuationLines(const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts)
{
    // Collected apart because appending to drafts inside the loop would invalidate its iterators.
    QList<DraftRegion> continuations;
    for (const DraftRegion &draft : drafts) {
        if (draft.category != SmartMosaicCategory::physicalAddress)
            continue;
        QRectF current = draft.normalizedRect;
        for (int pass = 0; pass < 2; ++pass) {
            const auto next = continuationBelow(current, lines);
            if (!next)
                break;
            const SmartMosaicTextLine &line = lines.at(*next);
            continuations.append({ line.normalizedBox, SmartMosaicCategory::physicalAddress, draft.confidence, line.text,
                                   QStringLiteral("Continuation of a multiline address") });
            // The second pass measures from the line just found, so its height and width set the
            // new limits.
            current = line.normalizedBox;
        }
    }
    drafts.append(continuations);
}

QList<SmartMosaicRegion> mergeOverlappingRegions(const QList<SmartMosaicRegion> &regions, const QSizeF &imageSize)
{
    QList<SmartMosaicRegion> sorted = regions;
    // With the most confident first, a region can only be absorbed by one at least as confident;
    // equal ones keep their input order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SmartMosaicRegion &a, const SmartMosaicRegion &b) { return a.confidence > b.confidence; });
    QList<SmartMosaicRegion> kept;
    for (const SmartMosaicRegion &region : sorted) {
        bool merged = false;
        for (SmartMosaicRegion &target : kept) {
            const QRectF intersection = target.rect.intersected(region.rect);
            const double smaller = std::min(area(target.rect), area(region.rect));
            // For areas of 2000 and 1200 pixels, a shared 800 gives 0.67 and merges, while 760
            // gives 0.63 and does not. A region lying wholly inside another gives 1.
            if (intersection.isEmpty() || !(smaller > 0) || area(intersection) / smaller < 0.65)
                continue;
            // The target grows, so later regions are compared with the united rectangle.
            target.rect = target.rect.united(region.rect);
            target.normalizedRect = normalized(target.rect, imageSize);
            target.confidence = std::max(target.confidence, region.confidence);
            if (smartmosaic::graphemeCount(region.matchedText) > smartmosaic::graphemeCount(target.matchedText))
                target.matchedText = region.matchedText;
            merged = true;
            break;
        }
        if (!merged)
            kept.append(region);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const SmartMosaicRegion &a, const SmartMosaicRegion &b) {
        // Tops of 12 and 18 share band 1 and are ordered by their left edges. Fixed bands keep the
        // order transitive, as the sort requires; a test for "within 10 pixels" would not.
        const double bandA = std::floor(a.rect.top() / 10);
        const double bandB = std::floor(b.rect.top() / 10);
        if (bandA != bandB)
            return bandA < bandB;
        if (a.rect.left() != b.rect.left())
            return a.rect.left() < b.rect.left();
        return a.rect.top() < b.rect.top();
    });
    return kept;
}

} // namespace tolvane::SmartMosaicTextEngine
