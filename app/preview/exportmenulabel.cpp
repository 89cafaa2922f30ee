/*
 * Draws the export label and sizes it for one of two forms, symbol alone or symbol with word.
 * ToolbarIconOnlyKey decides the form, and both sizeHint and paintEvent ask for it anew, so no
 * copy can go stale. Pointer events set the target of m_hover, whose progress paintEvent blends
 * into the fill and the ink.
 */
#include "app/preview/exportmenulabel.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QPainter>

namespace tolvane {

namespace {

constexpr int labelHeight = 24;
constexpr int iconOnlyMinimumWidth = 28;

QFont wordFont()
{
    return chromeFont(11.5, QFont::Medium);
}

} // namespace

ExportMenuLabel::ExportMenuLabel(QWidget *parent) : QWidget(parent), m_hover(new HoverFade(120, this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(qtTrId("action.export"));
    // The notifier is shared, so a change counts only when its container is this widget or one of
    // its ancestors. The two forms differ in width, so the layout must be told as well as the
    // painting.
    connect(&ToolbarIconOnlyKey::notifier(), &ToolbarIconOnlyKey::changed, this, [this](QWidget *container) {
        if (container == this || container->isAncestorOf(this)) {
            updateGeometry();
            update();
        }
    });
}

bool ExportMenuLabel::isIconOnly() const
{
    return ToolbarIconOnlyKey::value(this);
}

bool ExportMenuLabel::isHovered() const
{
    return m_hover->isHovered();
}

QSize ExportMenuLabel::sizeHint() const
{
    const qreal symbol = isIconOnly() ? 12.5 : 12;
    if (isIconOnly())
        return QSize(std::max(iconOnlyMinimumWidth, int(std::ceil(symbol))), labelHeight);
    // Margin, symbol, gap, word, margin. paintEvent repeats these numbers, so they have to change
    // together.
    const qreal width = 10 + symbol + 5 + QFontMetricsF(wordFont()).horizontalAdvance(qtTrId("action.export")) + 10;
    return QSize(int(std::ceil(width)), labelHeight);
}

void ExportMenuLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hover->setHovered(true);
}

void ExportMenuLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hover->setHovered(false);
}

void ExportMenuLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The menu it labels may be off (nothing to export yet, an export running).
    if (!isEnabled())
        painter.setOpacity(0.45);
    const qreal hover = m_hover->progress();
    if (hover > 0) {
        QColor fill = SwissPalette::hairline().resolve(this);
        // Scales the colour's own alpha: at a progress of 0.5 the capsule has half of the
        // hairline's opacity.
        fill.setAlphaF(fill.alphaF() * hover);
        painter.fillPath(capsulePath(QRectF(rect())), fill);
    }
    const QColor ink = mixColours(SwissPalette::secondaryInk().withOpacity(0.82).resolve(this), SwissPalette::ink().resolve(this), hover);
    const bool iconOnly = isIconOnly();
    const qreal symbol = iconOnly ? 12.5 : 12;
    if (iconOnly) {
        Symbols::paint(painter, QRectF(rect()), "arrow.down.doc"_sym, symbol, ink);
        return;
    }
    Symbols::paint(painter, QRectF(10, 0, symbol, height()), "arrow.down.doc"_sym, symbol, ink);
    painter.setPen(ink);
    painter.setFont(wordFont());
    // The word starts at 10 + 12 + 5 = 27 and its box runs to the right edge, so the right margin
    // of sizeHint serves as slack.
    painter.drawText(QRectF(10 + symbol + 5, 0, width() - 10 - symbol - 5, height()), Qt::AlignLeft | Qt::AlignVCenter, qtTrId("action.export"));
}

} // namespace tolvane
