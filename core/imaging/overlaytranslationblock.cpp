/*
 * Turns a block's fractional rectangle into the geometry for drawing its translation on a picture
 * of a given size: a card, a font size and the patches that hide the source text. The short layout
 * overload measures the translation as one unwrapped line and hands its width per point to the
 * long one, which does the arithmetic. Equality compares rectangles only after giving them
 * positive width and height.
 */
#include "core/imaging/overlaytranslationblock.h"

#include "core/imaging/overlaytranslationengine.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double insetPerPictureWidth = 0.003;
constexpr double insetPerLineHeight = 0.12;
constexpr double insetPerBlockWidth = 0.1;
constexpr double wideningPerLineHeight = 0.08;
constexpr double fontSizePerLineHeight = 0.78;
constexpr double lineTolerance = 0.2;
constexpr double shrunkFill = 0.94;

// Exact comparison of the standardised forms (QRectF's own == is fuzzy).
bool sameRect(const QRectF &a, const QRectF &b)
{
    const QRectF x = a.normalized();
    const QRectF y = b.normalized();
    return x.x() == y.x() && x.y() == y.y() && x.width() == y.width() && x.height() == y.height();
}

QRectF scaled(const QRectF &normalized, const QSizeF &size)
{
    const QRectF r = normalized.normalized();
    return QRectF(r.x() * size.width(), r.y() * size.height(), r.width() * size.width(), r.height() * size.height());
}

} // namespace

OverlayTranslationBlock::OverlayTranslationBlock(QUuid id, const QRectF &normalizedRect, QString sourceText, QString translatedText,
    OverlayRGBColor backgroundColor, OverlayRGBColor textColor, int estimatedLineCount)
    : m_id(id)
    , m_normalizedRect(normalizedRect)
    , m_sourceText(std::move(sourceText))
    , m_translatedText(std::move(translatedText))
    , m_backgroundColor(backgroundColor)
    , m_textColor(textColor)
    , m_estimatedLineCount(std::max(1, estimatedLineCount))
{ }

OverlayTranslationBlock::Layout OverlayTranslationBlock::layout(const QSizeF &size) const
{
    const QFontMetricsF metrics(OverlayTranslationEngine::measuringFont());
    return layout(size, metrics.horizontalAdvance(m_translatedText) / 100.0);
}

OverlayTranslationBlock::Layout OverlayTranslationBlock::layout(const QSizeF &size, double widthPerPoint) const
{
    const QRectF picture(QPointF(0, 0), size);
    const QRectF r = scaled(m_normalizedRect, size);
    // The constructor keeps the count at 1 or more, so this never divides by zero. A rectangle 80
    // high with 2 lines gives 40, hence a starting font size of 31.2.
    const double lineHeight = r.height() / m_estimatedLineCount;
    // The smallest limit wins: a 400 by 80 rectangle of 2 lines on a picture 1000 wide offers 40,
    // 3 and 4.8, so the inset is 3.
    const double inset = std::min({ insetPerBlockWidth * r.width(), insetPerPictureWidth * size.width(), insetPerLineHeight * lineHeight });
    const double widening = wideningPerLineHeight * lineHeight;
    auto widenedAndClipped = [&](const QRectF &rect) { return rect.adjusted(-inset, -widening, inset, widening).intersected(picture); };

    Layout result;
    result.inset = inset;
    result.card = widenedAndClipped(r);
    result.fontSize = fontSizePerLineHeight * lineHeight;
    result.covers = { result.card };

    // A card at or past the picture's edge leaves no width to set text in:
    // then the starting size and the single cover stand.
    const double available = result.card.width() - 2 * inset;
    double textWidth = result.fontSize * widthPerPoint;
    const double needed = available > 0 ? textWidth / available : std::nan("");
    if (!std::isfinite(needed))
        return result;

    const double wholeLines = std::round(needed);
    // Text slightly over a whole number of lines is shrunk to fill 94% of them instead of spilling
    // onto one more. With 400 available and a text width of 436.8, needed is 1.092, so the size
    // falls from 31.2 to about 26.9 and the width to 376. At 1.3 nothing shrinks and the text
    // wraps; the cap of 1.0 keeps short text from growing.
    if (wholeLines >= 1 && needed < wholeLines + lineTolerance) {
        result.fontSize *= std::min(shrunkFill * wholeLines / needed, 1.0);
        textWidth = result.fontSize * widthPerPoint;
    }

    // Text narrower than the source paragraph gets no full card: each source line is hidden on its
    // own, and a last cover of the text's width backs the translation.
    if (m_sourceLines.size() >= 2 && r.width() > textWidth) {
        result.covers.clear();
        for (const QRectF &line : m_sourceLines)
            result.covers.append(widenedAndClipped(scaled(line, size)));
        result.covers.append(widenedAndClipped(QRectF(r.topLeft(), QSizeF(textWidth, r.height()))));
    }
    return result;
}

bool operator==(const OverlayTranslationBlock &a, const OverlayTranslationBlock &b)
{
    return a.m_id == b.m_id && sameRect(a.m_normalizedRect, b.m_normalizedRect) && a.m_sourceText == b.m_sourceText && a.m_translatedText == b.m_translatedText
        && a.m_backgroundColor == b.m_backgroundColor && a.m_textColor == b.m_textColor && a.m_estimatedLineCount == b.m_estimatedLineCount
        && std::equal(a.m_sourceLines.begin(), a.m_sourceLines.end(), b.m_sourceLines.begin(), b.m_sourceLines.end(), sameRect);
}

} // namespace tolvane
