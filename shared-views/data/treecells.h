#pragma once

#include "core/data/structuredvalue.h"
#include "shared-views/chrome/palette.h"

#include <QRect>

class QPainter;
class QPalette;

namespace tolvane {

// The coloured kind label of the outline's kind column, painted by the
// outline's delegate.
struct TypeBadge
{
    static const AdaptiveColor &tint(StructuredValue::Kind kind);
    // The label's text colour: white on a selected row, else the kind's tint.
    static QColor textColour(StructuredValue::Kind kind, const QPalette &palette, bool selected);
    // The label's rectangle in a cell: 12 px in, centred vertically.
    static QRect labelRect(const QRect &cell, StructuredValue::Kind kind);
    static void paint(QPainter &painter, const QRect &cell, StructuredValue::Kind kind, const QPalette &palette, bool selected);
};

// The copy-path and copy-value buttons of the hovered row's actions cell.
struct TreeCopyActions
{
    enum class Button {
        none,
        path,
        value,
    };
    // 43 by 20 each, 5 px apart, centred in the cell.
    static QRect buttonRect(const QRect &cell, Button button);
    static Button hit(const QRect &cell, const QPoint &point);
    static void paint(QPainter &painter, const QRect &cell, const QPalette &palette, bool selected);
};

} // namespace tolvane
