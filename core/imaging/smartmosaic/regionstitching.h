#pragma once

#include "core/imaging/smartmosaicregion.h"
#include "core/imaging/smartmosaictextline.h"

#include <QList>
#include <QSizeF>

// The two steps of the sensitive-text engine that work on findings: addresses
// grow by the lines that continue them below, and regions of nearly the same
// place are stitched into one, in reading order. Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

// Appends, after all drafts, up to two continuation lines per address draft.
void joinContinuationLines(const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts);

// Stitches regions that overlap by 65 % of the smaller one (the more confident
// wins) and sorts the rest into reading order; geometry in pixels of imageSize.
QList<SmartMosaicRegion> mergeOverlappingRegions(const QList<SmartMosaicRegion> &regions, const QSizeF &imageSize);

} // namespace tolvane::SmartMosaicTextEngine
