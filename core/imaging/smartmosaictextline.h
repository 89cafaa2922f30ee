#pragma once

#include "core/imaging/smartmosaiccategory.h"
#include "platform/textchecking/textrange.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace tolvane {

// One recognised line as the sensitive-text engine sees it. Boxes are
// normalised with the origin top-left. The provider gives the recogniser's box
// of a UTF-16 range of text, or nothing; it must accept any range inside text.
struct SmartMosaicTextLine
{
    using SubrangeBoxProvider = std::function<std::optional<QRectF>(platform::TextRange)>;

    QString text;
    QRectF normalizedBox;
    SubrangeBoxProvider subrangeBoxProvider;

    // The box of range: the recogniser's where it can be trusted, else an
    // estimate from glyph widths inside the word's or the line's box. The
    // provider is asked at most twice.
    QRectF boundingBox(platform::TextRange range) const;
    // range widened to the whitespace-delimited word around it.
    platform::TextRange wordRange(platform::TextRange range) const;
};

namespace SmartMosaicTextEngine {

// A finding of a stage before it becomes a region.
struct DraftRegion
{
    QRectF normalizedRect;
    SmartMosaicCategory category = SmartMosaicCategory::email;
    double confidence = 0;
    QString matchedText;
    QString reason;
};

} // namespace SmartMosaicTextEngine

} // namespace tolvane
