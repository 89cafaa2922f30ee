#pragma once

#include "core/imaging/smartmosaiccategory.h"

#include <QHashFunctions>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUuid>

namespace tolvane {

// One detected sensitive area: rect in pixels of the analysed image,
// normalizedRect in fractions of it, both with the origin top-left.
struct SmartMosaicRegion
{
    QUuid id;
    QRectF rect;
    QRectF normalizedRect;
    SmartMosaicCategory category = SmartMosaicCategory::email;
    double confidence = 0;
    QString matchedText;
    QString reason;

    // All seven fields; rectangles in their standardised form.
    friend bool operator==(const SmartMosaicRegion &a, const SmartMosaicRegion &b);
};

// A document-like rectangle proposed without a category.
struct SmartMosaicCandidate
{
    QUuid id;
    QRectF rect;
    QRectF normalizedRect;

    friend bool operator==(const SmartMosaicCandidate &a, const SmartMosaicCandidate &b);
};

size_t qHash(const SmartMosaicRegion &region, size_t seed = 0) noexcept;
size_t qHash(const SmartMosaicCandidate &candidate, size_t seed = 0) noexcept;

// The outcome of one detection run; imageSize is the pixel size of the analysed image.
struct SmartMosaicResult
{
    QList<SmartMosaicRegion> regions;
    QList<SmartMosaicCandidate> candidates;
    QSet<SmartMosaicScene> detectedScenes;
    double elapsedMilliseconds = 0;
    QSizeF imageSize;

    // The regions' pixel rectangles, in region order.
    QList<QRectF> rects() const;
};

} // namespace tolvane
