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

// The edit-mode cells: the kind pop-up, the boolean switch and the add and
// delete buttons of the actions column, painted by the outline's delegate and
// hit-tested in its editor events.
struct TreeEditCells
{
    enum class Button {
        none,
        add,
        remove,
    };
    // 34 by 20 at 8, 5 in the value cell.
    static QRect switchRect(const QRect &cell);
    // 26 by 24: add at 3, 3 and delete at 31, 3, also without an add button.
    static QRect buttonRect(const QRect &cell, Button button);
    static Button hit(const QRect &cell, const QPoint &point, bool container, bool root);
    static void paintKindMenu(QPainter &painter, const QRect &cell, StructuredValue::Kind kind, const QPalette &palette, bool enabled);
    static void paintSwitch(QPainter &painter, const QRect &cell, bool on, const QPalette &palette);
    static void paintButtons(QPainter &painter, const QRect &cell, bool container, bool root, const QPalette &palette);
};

} // namespace tolvane
