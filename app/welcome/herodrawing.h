#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace tolvane::herodrawing {

enum class Face { sans, mono, serif };

// DejaVu in the given face at a size in points.
QFont font(qreal points, QFont::Weight weight, Face face = Face::sans);
// One line of text in rect at alignment, shrunk down to minScale of its size when too wide.
void text(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QFont &font, const QColor &colour, const QString &text, qreal minScale = 1);
qreal textWidth(const QFont &font, const QString &text);
void capsule(QPainter &painter, const QRectF &rect, const QColor &colour);
void roundedRect(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour);
// A border drawn inside rect's rounded outline.
void innerBorder(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour, qreal width);
QColor rgb(int r, int g, int b, qreal alpha = 1);
QColor withAlpha(QColor colour, qreal alpha);
inline qreal mix(qreal from, qreal to, qreal t)
{
    return from + (to - from) * t;
}

} // namespace tolvane::herodrawing
