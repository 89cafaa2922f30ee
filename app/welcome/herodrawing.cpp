/*
 * Shared painting helpers for the welcome deck: fonts, single-line text, filled shapes, borders
 * and colours. The functions hold no state of their own, but those that paint leave their pen, and
 * their font or brush, set on the painter, so a caller that needs the old ones has to restore
 * them.
 */
#include "app/welcome/herodrawing.h"

#include "shared-views/chrome/chromestyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tolvane::herodrawing {

QFont font(qreal points, QFont::Weight weight, Face face)
{
    QFont result = chromeFont(points, weight);
    // The style hint steers Qt's substitution when the DejaVu family is missing; sans keeps
    // whatever hint chromeFont set.
    switch (face) {
    case Face::sans:
        result.setFamily(QStringLiteral("DejaVu Sans"));
        break;
    case Face::mono:
        result.setFamily(QStringLiteral("DejaVu Sans Mono"));
        result.setStyleHint(QFont::TypeWriter);
        break;
    case Face::serif:
        result.setFamily(QStringLiteral("DejaVu Serif"));
        result.setStyleHint(QFont::Serif);
        break;
    }
    return result;
}

qreal textWidth(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void text(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QFont &font, const QColor &colour, const QString &text, qreal minScale)
{
    QFont drawn = font;
    const qreal width = textWidth(font, text);
    // Text 200 wide in a 150 wide rect with minScale 0.6 is drawn at 0.75 of its size; at 300 wide
    // the ratio 0.5 is raised to 0.6 and the text still overflows. The default minScale of 1 never
    // shrinks.
    if (width > rect.width() && minScale < 1 && width > 0)
        drawn.setPointSizeF(font.pointSizeF() * std::max(minScale, rect.width() / width));
    painter.setFont(drawn);
    painter.setPen(colour);
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
}

void capsule(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal radius = std::min(rect.width(), rect.height()) / 2;
    painter.drawRoundedRect(rect, radius, radius);
}

void roundedRect(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

void innerBorder(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour, qreal width)
{
    // QPainter centres a stroke on its path, so the path moves in by half the width: radius 12 and
    // width 2 give a path of radius 11 whose outer edge meets rect.
    const qreal half = width / 2;
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), std::max(radius - half, 0.0), std::max(radius - half, 0.0));
}

QColor rgb(int r, int g, int b, qreal alpha)
{
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alpha));
}

QColor withAlpha(QColor colour, qreal alpha)
{
    // Multiplies instead of replacing: 0.5 on a half-transparent colour gives 0.25.
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

} // namespace tolvane::herodrawing
