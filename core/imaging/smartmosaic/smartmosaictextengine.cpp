/*
 * Runs the text detectors over an image's recognised lines and turns their findings into padded
 * pixel regions. analyze collects drafts from the detectors in one shared list, drops those of low
 * confidence, sends the rest through makeRegion and merges them with the visual regions it was
 * given. IBAN ranges and scenes are computed early, because later stages take them as input.
 */
#include "core/imaging/smartmosaic/smartmosaictextengine.h"

#include "core/imaging/smartmosaic/crosslinefindings.h"
#include "core/imaging/smartmosaic/ibanranges.h"
#include "core/imaging/smartmosaic/labelvaluepairing.h"
#include "core/imaging/smartmosaic/patternrules.h"
#include "core/imaging/smartmosaic/regionstitching.h"
#include "core/imaging/smartmosaic/scenedetection.h"
#include "core/imaging/smartmosaic/scenerules.h"

#include <QStringList>

#include <algorithm>

namespace tolvane::SmartMosaicTextEngine {

namespace {

constexpr double confidenceThreshold = 0.7;
constexpr double minimumNormalizedSide = 0.001;
constexpr double minimumPixelSide = 4;

// value held to [low, high]: below low gives low, high or more gives high.
double held(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value >= high)
        return high;
    return value;
}

} // namespace

std::optional<SmartMosaicRegion> makeRegion(const DraftRegion &draft, double width, double height)
{
    const QRectF &box = draft.normalizedRect;
    const double x0 = std::min(std::max(box.left(), 0.0), 1.0);
    const double y0 = std::min(std::max(box.top(), 0.0), 1.0);
    const double w = std::max(0.0, std::min(box.width(), 1 - std::max(box.left(), 0.0)));
    const double h = std::max(0.0, std::min(box.height(), 1 - std::max(box.top(), 0.0)));
    // A box that begins at or beyond the right or bottom edge has no width or height left and ends
    // here.
    if (!(w > minimumNormalizedSide) || !(h > minimumNormalizedSide))
        return std::nullopt;
    const QRectF pixels(x0 * width, y0 * height, w * width, h * height);
    // Padding follows the box height within limits: a height of 20 pixels gives 2.8 and 2, one of
    // 10 is raised to 2.5 and 1.5, one of 60 is held at 6 and 4.
    const double dx = held(pixels.height() * 0.14, 2.5, 6);
    const double dy = held(pixels.height() * 0.1, 1.5, 4);
    const QRectF clipped = pixels.adjusted(-dx, -dy, dx, dy).intersected(QRectF(0, 0, width, height));
    if (clipped.isNull() || clipped.width() < minimumPixelSide || clipped.height() < minimumPixelSide)
        return std::nullopt;
    SmartMosaicRegion region;
    region.id = QUuid::createUuid();
    // rect is widened to whole pixels, while normalizedRect comes from the unrounded box, so the
    // two can differ by part of a pixel.
    region.rect = QRectF(clipped.toAlignedRect());
    region.normalizedRect = QRectF(clipped.x() / width, clipped.y() / height, clipped.width() / width, clipped.height() / height);
    region.category = draft.category;
    region.confidence = std::min(draft.confidence, 1.0);
    region.matchedText = draft.matchedText;
    region.reason = draft.reason;
    return region;
}

Analysis analyze(const QList<SmartMosaicTextLine> &lines, const QList<SmartMosaicRegion> &visualRegions, double width, double height)
{
    // Written as negations so that NaN is refused too; makeRegion divides by both sizes.
    if (!(width > 0) || !(height > 0))
        return { visualRegions, {} };
    // One entry per line, empty ones included, since the pattern loop below reads lines and ibans
    // by the same index.
    QList<QList<TextRange>> ibans;
    ibans.reserve(lines.size());
    for (const SmartMosaicTextLine &line : lines)
        ibans.append(ibanRanges(line.text));
    QList<DraftRegion> drafts;
    scanAcrossLines(lines, ibans, drafts);
    const bool hasIBAN = std::any_of(ibans.begin(), ibans.end(), [](const QList<TextRange> &ranges) { return !ranges.isEmpty(); });
    QStringList texts;
    texts.reserve(lines.size());
    for (const SmartMosaicTextLine &line : lines)
        texts.append(line.text);
    const QSet<SmartMosaicScene> scenes = detectScenes(texts, hasIBAN);
    for (qsizetype index = 0; index < lines.size(); ++index)
        matchPatternRules(lines.at(index), scenes, ibans.at(index), drafts);
    pairLabelsAndValues(lines, drafts);
    applySceneRules(lines, scenes, ibans, drafts);
    joinContinuationLines(lines, drafts);
    QList<SmartMosaicRegion> regions;
    for (const DraftRegion &draft : drafts) {
        // Keeps a draft at exactly 0.7 and drops one whose confidence is NaN.
        if (!(draft.confidence >= confidenceThreshold))
            continue;
        if (auto region = makeRegion(draft, width, height))
            regions.append(std::move(*region));
    }
    // Visual regions bypass the threshold and the padding but take part in the merge.
    regions.append(visualRegions);
    return { mergeOverlappingRegions(regions, QSizeF(width, height)), scenes };
}

} // namespace tolvane::SmartMosaicTextEngine
