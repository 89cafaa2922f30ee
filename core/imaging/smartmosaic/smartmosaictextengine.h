#pragma once

#include "core/imaging/smartmosaicregion.h"
#include "core/imaging/smartmosaictextline.h"

#include <QList>
#include <QSet>

#include <optional>
#include <utility>

// The sensitive-text engine's entry point: the recognised lines of an image
// become its final regions (text findings and the detector's visual regions,
// merged, in reading order) and the set of document scenes. Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

struct Analysis
{
    QList<SmartMosaicRegion> regions;
    QSet<SmartMosaicScene> scenes;
};

// width and height are the pixels of the analysed image; when either is not
// positive the visual regions come back untouched and no text stage runs.
Analysis analyze(const QList<SmartMosaicTextLine> &lines, const QList<SmartMosaicRegion> &visualRegions, double width, double height);

// The pixel region of a finding, with its margins, clipped to the image; none
// when the finding is too small to mask.
std::optional<SmartMosaicRegion> makeRegion(const DraftRegion &draft, double width, double height);

} // namespace tolvane::SmartMosaicTextEngine
