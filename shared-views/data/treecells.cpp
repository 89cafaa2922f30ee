/*
 * Lays out, paints and hit-tests the small controls drawn inside the outline's cells. No widget
 * stands behind them and nothing is kept between calls: a rectangle is worked out anew from the
 * cell each time, and painting and hit-testing share the same rectangle functions. The caller
 * therefore has to pass the same cell to both, or clicks miss what is drawn. Each paint function
 * saves and restores the painter, so the fonts, pens and render hints set here do not leak into
 * the next cell.
 */
#include "shared-views/data/treecells.h"

#include "core/base/localization.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/data/structurededitnode.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>

namespace tolvane {

namespace {

// labelRect measures with this font and paint draws with it; with two different fonts the title
// would no longer fit its rectangle.
QFont badgeFont()
{
    return chromeFont(11, QFont::Medium);
}

QFont buttonFont()
{
    return chromeFont(11, QFont::DemiBold);
}

void fillRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, colour);
}

} // namespace

const AdaptiveColor &TypeBadge::tint(StructuredValue::Kind kind)
{
    using Kind = StructuredValue::Kind;
    static const AdaptiveColor string { 0x217356, 0x78C7A3 };
    static const AdaptiveColor number { 0x3263AB, 0x8EB9EF };
    static const AdaptiveColor amber { 0x915809, 0xECC582 };
    static const AdaptiveColor grey { 0x71717A, 0xA1A1AA };
    static const AdaptiveColor violet { 0x7953A3, 0xC5A4ED };
    switch (kind) {
    case Kind::string:
        return string;
    case Kind::number:
        return number;
    case Kind::boolean:
    case Kind::date:
        return amber;
    case Kind::null:
    case Kind::object:
        return grey;
    case Kind::array:
    case Kind::data:
        return violet;
    }
    // The switch has no default, so a compiler can warn about a new kind without a tint; this line
    // answers for a value outside the cases.
    return grey;
}

QColor TypeBadge::textColour(StructuredValue::Kind kind, const QPalette &palette, bool selected)
{
    return selected ? QColor(Qt::white) : tint(kind).resolve(palette);
}

QRect TypeBadge::labelRect(const QRect &cell, StructuredValue::Kind kind)
{
    const QFontMetrics metrics(badgeFont());
    const QSize size(metrics.horizontalAdvance(StructuredKinds::title(kind)), metrics.height());
    // QRect::center is a whole pixel, hence the added half: a cell 31 px high at 0 has its centre
    // at 15, and a label 14 px high starts at floor(15.5 - 7) = 8. floor, unlike a plain cast,
    // also rounds down for a row scrolled partly above the top, where y is negative.
    const int y = int(std::floor(cell.center().y() + 0.5 - size.height() / 2.0));
    return QRect(QPoint(cell.left() + 12, y), size);
}

void TypeBadge::paint(QPainter &painter, const QRect &cell, StructuredValue::Kind kind, const QPalette &palette, bool selected)
{
    const QRect label = labelRect(cell, kind);
    QColor colour = textColour(kind, palette, selected);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour;
    // The pill is the text's own colour at 11 percent, so on a selected row it becomes a faint
    // white.
    fill.setAlphaF(0.11f);
    fillRounded(painter, QRectF(label).adjusted(-5, -2, 5, 2), 5, fill);
    painter.setFont(badgeFont());
    painter.setPen(colour);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, StructuredKinds::title(kind));
    painter.restore();
}

QRect TreeCopyActions::buttonRect(const QRect &cell, Button button)
{
    const int x = int(std::floor(cell.left() + cell.width() / 2.0));
    const int y = int(std::floor(cell.top() + cell.height() / 2.0));
    // The pair is 43 + 5 + 43 = 91 px wide and starts 46 px left of the middle: in a 100 by 30
    // cell at 0, 0 the path button spans x 4 to 47 and the value button x 52 to 95.
    const QRect path(x - 46, y - 10, 43, 20);
    switch (button) {
    case Button::path:
        return path;
    case Button::value:
        return path.translated(48, 0);
    case Button::none:
        break;
    }
    return {};
}

TreeCopyActions::Button TreeCopyActions::hit(const QRect &cell, const QPoint &point)
{
    for (Button button : { Button::path, Button::value }) {
        if (buttonRect(cell, button).contains(point))
            return button;
    }
    return Button::none;
}

void TreeCopyActions::paint(QPainter &painter, const QRect &cell, const QPalette &palette, bool selected)
{
    const QColor text = selected ? QColor(Qt::white) : palette.color(QPalette::Text);
    const QColor fill = selected ? QColor(0, 0, 0, 41) : dynamicColor(palette, 0xFFFFFF, 0x000000, 0.10, 0.05);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(buttonFont());
    painter.setPen(text);
    const std::pair<Button, const char *> buttons[] = { { Button::path, "structure.path" }, { Button::value, "editor.value" } };
    for (const auto &[button, key] : buttons) {
        const QRect rect = buttonRect(cell, button);
        fillRounded(painter, rect, 6, fill);
        painter.drawText(rect, Qt::AlignCenter, localizedString(key));
    }
    painter.restore();
}

QRect TreeEditCells::switchRect(const QRect &cell)
{
    return QRect(cell.x() + 8, cell.y() + 5, 34, 20);
}

QRect TreeEditCells::buttonRect(const QRect &cell, Button button)
{
    return QRect(cell.x() + (button == Button::add ? 3 : 31), cell.y() + 3, 26, 24);
}

// container and root have to be the values given to paintButtons, or a button that is not drawn
// could be hit.
TreeEditCells::Button TreeEditCells::hit(const QRect &cell, const QPoint &point, bool container, bool root)
{
    if (container && buttonRect(cell, Button::add).contains(point))
        return Button::add;
    if (!root && buttonRect(cell, Button::remove).contains(point))
        return Button::remove;
    return Button::none;
}

void TreeEditCells::paintKindMenu(QPainter &painter, const QRect &cell, StructuredValue::Kind kind, const QPalette &palette, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = enabled ? palette.color(QPalette::Text) : palette.color(QPalette::Disabled, QPalette::Text);
    painter.setFont(chromeFont(12, QFont::Normal));
    painter.setPen(ink);
    // The right 22 px stay free for the chevron and a longer title is elided to the rest. The
    // painter's font has to be set before, as it also measures the text.
    const QRect text = cell.adjusted(8, 0, -22, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(painter.font()).elidedText(StructuredKinds::title(kind), Qt::ElideRight, text.width()));
    Symbols::paint(painter, QRectF(cell.right() - 18, cell.center().y() - 5, 10, 10), "chevron.down"_sym, 10, ink);
    painter.restore();
}

void TreeEditCells::paintSwitch(QPainter &painter, const QRect &cell, bool on, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The track is drawn 16 px high inside the 20 px rectangle, which leaves a knob of 12 with 2
    // px around it: it starts 2 px into the track when off and 34 - 12 - 2 = 20 px when on.
    const QRectF track = switchRect(cell).adjusted(0, 2, 0, -2);
    const QColor fill = on ? palette.color(QPalette::Highlight) : palette.color(QPalette::Mid);
    fillRounded(painter, track, track.height() / 2, fill);
    const qreal knob = track.height() - 4;
    const QRectF circle(on ? track.right() - knob - 2 : track.left() + 2, track.top() + 2, knob, knob);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(circle);
    painter.restore();
}

void TreeEditCells::paintButtons(QPainter &painter, const QRect &cell, bool container, bool root, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette.color(QPalette::Text);
    if (container)
        Symbols::paint(painter, buttonRect(cell, Button::add), "plus.circle"_sym, 16, ink);
    if (!root)
        Symbols::paint(painter, buttonRect(cell, Button::remove), "minus.circle"_sym, 16, ink);
    painter.restore();
}

} // namespace tolvane
