/*
 * Finds the box of part of a line by checking the provider's answer against a glyph-width
 * estimate. The range is widened to its word first, and the word's box then serves both as the
 * yardstick for the answer and as the frame for an estimate; the whole line's box is the last
 * resort.
 */
#include "core/imaging/smartmosaictextline.h"

#include "core/imaging/smartmosaicglyphmetrics.h"

#include <algorithm>

namespace tolvane {

namespace glyphs = SmartMosaicGlyphMetrics;
using platform::TextRange;

namespace {

bool isUsable(const std::optional<QRectF> &box)
{
    return box && box->width() > glyphs::minimumTrustedSize && box->height() > glyphs::minimumTrustedSize;
}

// Height is not tested, since the width is what the measured share is divided by.
bool isWideEnough(const std::optional<QRectF> &box)
{
    return box && box->width() > glyphs::minimumTrustedSize;
}

} // namespace

TextRange SmartMosaicTextLine::wordRange(TextRange range) const
{
    // Clamping end against the clamped start keeps 0 <= start <= end <= text.size(), even for a
    // range outside the text.
    qsizetype start = std::clamp<qsizetype>(range.start, 0, text.size());
    qsizetype end = std::clamp<qsizetype>(range.end(), start, text.size());
    // No white space lies outside the basic plane, so units suffice here.
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return TextRange { start, end - start };
}

QRectF SmartMosaicTextLine::boundingBox(TextRange range) const
{
    const TextRange word = wordRange(range);
    const bool aligned = word == range;
    const TextRange whole { 0, text.size() };
    if (!subrangeBoxProvider)
        return glyphs::estimatedBox(range, whole, text, normalizedBox);
    const std::optional<QRectF> box = subrangeBoxProvider(range);
    if (isUsable(box)) {
        if (aligned)
            return *box;
        const std::optional<QRectF> wordBox = subrangeBoxProvider(word);
        if (!isWideEnough(wordBox))
            return *box;
        const double estimated = glyphs::widthRatio(range, word, text);
        const double measured = box->width() / wordBox->width();
        // An estimated share of 0.3 allows up to 0.435 of the word's width, so a measured 0.6 is
        // replaced by the estimate. An estimate of 0.8 would allow 1.16, so the ceiling of 0.95
        // applies.
        if (measured > std::min(glyphs::measuredFractionFactor * estimated, glyphs::measuredFractionCeiling))
            return glyphs::estimatedBox(range, word, text, *wordBox);
        return *box;
    }
    // For an aligned range the word is the range itself, and asking again would repeat the query
    // that just failed.
    if (!aligned) {
        const std::optional<QRectF> wordBox = subrangeBoxProvider(word);
        if (isWideEnough(wordBox))
            return glyphs::estimatedBox(range, word, text, *wordBox);
    }
    return glyphs::estimatedBox(range, whole, text, normalizedBox);
}

} // namespace tolvane
