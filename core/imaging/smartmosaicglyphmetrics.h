#pragma once

#include "platform/textchecking/textrange.h"

#include <QRectF>
#include <QStringView>

// The glyph-width estimate of the smart mosaic: where a part of a line sits in
// the line's box, from weights per character (grapheme cluster). Ranges are
// UTF-16 ranges of text; reference must contain range. Pure; any thread.
namespace tolvane::SmartMosaicGlyphMetrics {

using platform::TextRange;

inline constexpr double wideWeight = 1.75;
inline constexpr double narrowWeight = 0.78;
inline constexpr double broadLatinWeight = 1.15;
inline constexpr double otherWeight = 1.0;
inline constexpr double minimumWidthFraction = 0.01;
// Recogniser boxes at most this wide or high (normalised) are not trusted.
inline constexpr double minimumTrustedSize = 0.0005;
inline constexpr double measuredFractionFactor = 1.45;
inline constexpr double measuredFractionCeiling = 0.95;

// CJK ideographs, Hangul, kana or full-width forms anywhere in the character.
bool isWide(QStringView character);
double weight(QStringView character, bool monospaced);
// An environment-style assignment (KEY_1=value): set in a monospaced font.
bool isAssignmentLike(QStringView text);
// The weight of range as a share of reference's; 1 for an empty or weightless reference.
double widthRatio(TextRange range, TextRange reference, QStringView text);
// The part of box (the box of reference) that range covers, full height.
QRectF estimatedBox(TextRange range, TextRange reference, QStringView text, const QRectF &box);

} // namespace tolvane::SmartMosaicGlyphMetrics
