/*
 * Measures, paints and hit-tests a capsule segment. The selected state sets the font weight as
 * well as the colours, so it takes part in both sizeHint and paintEvent, which share segmentFont
 * to agree on the title's width. The focus handlers record in m_keyboardFocus how the focus came,
 * and paintEvent reads it for the ring.
 */
#include "app/preview/glasssegmentbutton.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QFocusEvent>
#include <QPainter>

namespace tolvane {

namespace {

constexpr int segmentHeight = 24;
constexpr int padding = 10;
constexpr int iconWidth = 14;

QFont segmentFont(bool selected)
{
    return chromeFont(11.5, selected ? QFont::DemiBold : QFont::Normal);
}

// The focus leaves or comes back with its window or a popup, not moved by the user.
bool returnsFocus(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

GlassSegmentButton::GlassSegmentButton(const QString &title, const QString &icon, bool selected, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_selected(selected)
{
    setText(title);
    setToolTip(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GlassSegmentButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // The selected title is set in a heavier font, so its width hint may change and the layout has
    // to ask again.
    updateGeometry();
    update();
}

QSize GlassSegmentButton::sizeHint() const
{
    // A title 41.3 wide gives 42 + 2 * 10 = 62; a symbol gives 14 + 20 = 34 whatever the title.
    const qreal content = m_icon.isEmpty() ? QFontMetricsF(segmentFont(m_selected)).horizontalAdvance(text()) : iconWidth;
    return QSize(int(std::ceil(content)) + 2 * padding, segmentHeight);
}

bool GlassSegmentButton::hitButton(const QPoint &pos) const
{
    // Clicks in the corners outside the capsule do not count.
    return capsulePath(QRectF(rect())).contains(pos);
}

void GlassSegmentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The larger inset at the bottom leaves room for the shadow: at height 24 the capsule ends at
    // 23 and its shadow at 23.5.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1);
    if (m_selected) {
        // A faint shadow half a point below.
        painter.fillPath(capsulePath(capsule.translated(0, 0.5)), QColor(0, 0, 0, int(255 * 0.08)));
        painter.fillPath(capsulePath(capsule), SwissPalette::raisedSurface().withOpacity(0.92).resolve(this));
    }
    // m_keyboardFocus survives a switch to another window, so hasFocus() is needed to hide the
    // ring meanwhile. The inset of 0.75 is half the pen's width, which keeps the stroke inside the
    // capsule.
    if (m_keyboardFocus && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawPath(capsulePath(capsule.adjusted(0.75, 0.75, -0.75, -0.75)));
    }
    const QColor ink = (m_selected ? SwissPalette::ink() : SwissPalette::mutedInk()).resolve(this);
    if (!m_icon.isEmpty()) {
        const QRectF frame((width() - iconWidth) / 2.0, 0, iconWidth, height());
        Symbols::paint(painter, frame, m_icon, 12, ink, m_selected);
        return;
    }
    painter.setPen(ink);
    painter.setFont(segmentFont(m_selected));
    painter.drawText(capsule, Qt::AlignCenter, text());
}

void GlassSegmentButton::focusInEvent(QFocusEvent *event)
{
    // A click gives the focus too, but only keys need to show where it is;
    // coming back to the window or from a popup keeps what it was.
    if (!returnsFocus(event->reason()))
        m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
    update();
}

void GlassSegmentButton::focusOutEvent(QFocusEvent *event)
{
    // Keeping the flag here lets the ring come back when focusInEvent reports the same kind of
    // reason.
    if (!returnsFocus(event->reason()))
        m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
    update();
}

} // namespace tolvane
