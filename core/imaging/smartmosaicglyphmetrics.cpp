/*
 * Estimates where part of a text line lies within the line's box when only the whole box is known.
 * Each grapheme gets a weight by its rough width, and sums of weights become fractions of the box.
 * Text that looks like an assignment is weighed as monospaced. That choice is made from the
 * reference text and applied to both sums, so they stay comparable.
 */
#include "core/imaging/smartmosaicglyphmetrics.h"

#include "core/imaging/smartmosaic/smartmosaictext_p.h"

#include <algorithm>

namespace tolvane::SmartMosaicGlyphMetrics {

namespace {

bool isWideScalar(char32_t c)
{
    // Covers Hangul syllables, the main CJK ideographs, kana, and the halfwidth and fullwidth
    // forms.
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool isOneOf(QStringView character, QStringView set)
{
    // Counts UTF-16 units, so a letter followed by a combining mark does not match and gets the
    // default weight.
    return character.size() == 1 && set.contains(character.front());
}

double weightSum(QStringView text, bool monospaced)
{
    double sum = 0;
    for (const QStringView character : smartmosaic::graphemes(text))
        sum += weight(character, monospaced);
    return sum;
}

QStringView slice(QStringView text, TextRange range)
{
    // Out-of-range input is cut, not refused: in a text of 10, start 8 and length 5 give the last
    // two units, and a negative length gives an empty slice.
    const qsizetype start = std::clamp<qsizetype>(range.start, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, text.size());
    return text.sliced(start, end - start);
}

} // namespace

bool isWide(QStringView character)
{
    return smartmosaic::anyCodePoint(character, isWideScalar);
}

double weight(QStringView character, bool monospaced)
{
    // Tested before monospaced, so wide characters keep their own weight in both modes.
    if (isWide(character))
        return wideWeight;
    if (monospaced)
        return otherWeight;
    if (isOneOf(character, u"ilI.,:;!'|/\\()[] "))
        return narrowWeight;
    if (isOneOf(character, u"mwMW@%"))
        return broadLatinWeight;
    return otherWeight;
}

// True when at least three graphemes precede the first equals sign and each is an uppercase
// letter, a number or an underscore: "API_KEY=abc" matches, "Key=abc" and "A1=abc" do not.
bool isAssignmentLike(QStringView text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QStringView key = text.first(equals);
    const QList<QStringView> characters = smartmosaic::graphemes(key);
    if (characters.size() < 3)
        return false;
    return std::all_of(characters.begin(), characters.end(), [](QStringView character) {
        const QList<uint> scalars = character.toUcs4();
        if (scalars.size() != 1)
            return false;
        const char32_t c = scalars.front();
        return c == U'_' || QChar::isUpper(c) || QChar::isNumber(c);
    });
}

double widthRatio(TextRange range, TextRange reference, QStringView text)
{
    const QStringView referenceText = slice(text, reference);
    const bool monospaced = isAssignmentLike(referenceText);
    // An empty or weightless reference gives the neutral ratio 1. Otherwise the ratio is not
    // capped and exceeds 1 when the range outweighs the reference.
    if (reference.isEmpty())
        return 1.0;
    const double total = weightSum(referenceText, monospaced);
    if (!(total > 0))
        return 1.0;
    return weightSum(slice(text, range), monospaced) / total;
}

QRectF estimatedBox(TextRange range, TextRange reference, QStringView text, const QRectF &box)
{
    const QStringView referenceText = slice(text, reference);
    const bool monospaced = isAssignmentLike(referenceText);
    const double total = reference.isEmpty() ? 0 : weightSum(referenceText, monospaced);
    if (!(total > 0))
        return box;
    // If the range starts before the reference, this length is negative, the slice is empty and
    // the box starts at the left edge.
    const double before = weightSum(slice(text, TextRange { reference.start, range.start - reference.start }), monospaced);
    const double inside = weightSum(slice(text, range), monospaced);
    const double start = std::clamp(before / total, 0.0, 1.0);
    // For "API_KEY=abcd" and its last four characters, start is 8/12 and the fraction 4/12, the
    // right third of the box. The minimum is applied last, so it wins over the cap at the right
    // edge.
    const double fraction = std::max(std::min(inside / total, 1.0 - start), minimumWidthFraction);
    return QRectF(box.x() + box.width() * start, box.y(), box.width() * fraction, box.height());
}

} // namespace tolvane::SmartMosaicGlyphMetrics
