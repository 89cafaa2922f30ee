/*
 * Draws and runs borderless capsule buttons. The base button holds the active flag, the click
 * area, the hover fade and the capsule fill; each subclass adds its size and its text or symbol.
 * Pointer enter and leave steer the fade, and the paint code reads its progress to mix idle and
 * hot colours, a mix that an active button skips. Each paintEvent() calls beginPaint() first,
 * because that prepares the painter for what follows. The labelled button also follows the
 * toolbar's icon-only flag and runs a timer for its spinner.
 */
#include "shared-views/chrome/ghostbuttons.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace tolvane {

namespace {

constexpr int hoverMilliseconds = 120;
// The disabled form of a plain button.
constexpr qreal disabledOpacity = 0.45;

} // namespace

GhostButton::GhostButton(bool active, const QString &helpText, QWidget *parent)
    : QAbstractButton(parent), m_fade(new HoverFade(hoverMilliseconds, this)), m_active(active)
{
    setHelpText(helpText);
    setAttribute(Qt::WA_Hover);
    // Tab-only focus means a click leaves the keyboard focus where it was. The fixed size policy
    // below makes sizeHint() the exact size in a layout.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GhostButton::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // The labelled button sets active text in a heavier weight, so its sizeHint() can change with
    // the flag.
    updateGeometry();
    update();
}

bool GhostButton::isHovered() const
{
    return m_fade->isHovered();
}

void GhostButton::setHelpText(const QString &helpText)
{
    setToolTip(helpText);
    setAccessibleName(helpText);
}

bool GhostButton::hitButton(const QPoint &pos) const
{
    // Tests the centre of the pixel, hence the half point. For pos (0, 0) in a 30 × 24 button,
    // (0.5, 0.5) lies outside the rounded corner, so that click is not taken.
    return capsulePath(QRectF(rect())).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void GhostButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_fade->setHovered(true);
}

void GhostButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_fade->setHovered(false);
}

void GhostButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Colours and opacity are worked out at paint time and not stored, so a new palette or enabled
    // state needs only a repaint.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
}

qreal GhostButton::hoverProgress() const
{
    return m_fade->progress();
}

void GhostButton::beginPaint(QPainter &painter, const QColor &idleFill, const QColor &hotFill) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity stays on the painter, so the text or symbol that a subclass draws afterwards is
    // dimmed too.
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    const QColor fill = m_active ? hotFill : mixColours(idleFill, hotFill, hoverProgress());
    if (fill.alpha() > 0)
        painter.fillPath(capsulePath(QRectF(rect())), fill);
}

GhostTextButton::GhostTextButton(const QString &label, bool isActive, const QString &helpText, QWidget *parent) : GhostButton(isActive, helpText, parent)
{
    setText(label);
}

QSize GhostTextButton::sizeHint() const
{
    return { 30, 24 };
}

void GhostTextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    beginPaint(painter, Qt::transparent, SwissPalette::hairline().resolve(this));
    const QColor hot = SwissPalette::ink().resolve(this);
    const QColor idle = SwissPalette::mutedInk().resolve(this);
    painter.setPen(isActive() ? hot : mixColours(idle, hot, hoverProgress()));
    painter.setFont(serifFont(13, isActive() ? QFont::DemiBold : QFont::Medium));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

GhostIconButton::GhostIconButton(const QString &symbol, qreal width, bool isActive, const QString &helpText, QWidget *parent)
    : GhostButton(isActive, helpText, parent), m_symbol(symbol), m_width(width)
{ }

void GhostIconButton::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

QSize GhostIconButton::sizeHint() const
{
    // Rounds a fractional width up: 26.5 gives 27.
    return { int(std::ceil(m_width)), 24 };
}

void GhostIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    beginPaint(painter, Qt::transparent, SwissPalette::hairline().resolve(this));
    const QColor hot = SwissPalette::ink().resolve(this);
    const QColor idle = SwissPalette::secondaryInk().withOpacity(0.75).resolve(this);
    Symbols::paint(painter, QRectF(rect()), m_symbol, 13, isActive() ? hot : mixColours(idle, hot, hoverProgress()), isActive());
}

GhostLabeledButton::GhostLabeledButton(const QString &symbol, const QString &label, bool isActive, bool isLoading, const QString &helpText, QWidget *parent)
    : GhostButton(isActive, helpText, parent), m_symbol(symbol), m_label(label), m_loading(isLoading)
{
    // Twelve steps of 80 ms make one turn in 0.96 s. The timer is not started here even when
    // isLoading is true; showEvent() does that.
    m_spinnerTimer.setInterval(80);
    connect(&m_spinnerTimer, &QTimer::timeout, this, [this] {
        m_spinnerStep = (m_spinnerStep + 1) % 12;
        update();
    });
    connect(&ToolbarIconOnlyKey::notifier(), &ToolbarIconOnlyKey::changed, this, [this](QWidget *container) {
        // The notifier is shared, so a button outside the container's subtree ignores the signal.
        // The width depends on the flag, hence new geometry as well as a repaint.
        if (container == this || container->isAncestorOf(this)) {
            updateGeometry();
            update();
        }
    });
}

void GhostLabeledButton::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

void GhostLabeledButton::setLabel(const QString &label)
{
    m_label = label;
    updateGeometry();
    update();
}

void GhostLabeledButton::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    // The spinner takes the symbol's place, so the width stays the same and no new geometry is
    // asked for.
    m_loading = loading;
    updateSpinner();
    update();
}

bool GhostLabeledButton::isIconOnly() const
{
    return ToolbarIconOnlyKey::value(this);
}

QSize GhostLabeledButton::sizeHint() const
{
    if (isIconOnly())
        return { 26, 24 };
    const QFontMetricsF metrics(chromeFont(11.5, isActive() ? QFont::DemiBold : QFont::Medium));
    // A label 40.3 wide gives 13 + 5 + 40.3 = 58.3, and with 10 at each end 78.3, so 79. The font
    // must match the one in paintEvent(), or the label no longer fits its space.
    const qreal content = 13 + 5 + metrics.horizontalAdvance(m_label);
    return { int(std::ceil(10 + content + 10)), 24 };
}

void GhostLabeledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    beginPaint(painter, Qt::transparent, isActive() ? SwissPalette::accentFill().resolve(this) : SwissPalette::hairline().resolve(this));
    QColor ink;
    if (isActive()) {
        ink = SwissPalette::onAccent().resolve(this);
    } else {
        ink = mixColours(SwissPalette::secondaryInk().withOpacity(0.78).resolve(this), SwissPalette::ink().resolve(this), hoverProgress());
    }
    const bool iconOnly = isIconOnly();
    // Beside a label the symbol's box starts at 10 and, at height 24, 5.5 from the top. The label
    // then starts at 10 + 13 + 5 = 28, in step with sizeHint().
    const QRectF markRect = iconOnly ? QRectF(rect()) : QRectF(10, (height() - 13) / 2.0, 13, 13);
    if (m_loading) {
        const QPointF centre = markRect.center();
        // The mini spinner at 0.75 in a 13 × 13 frame.
        paintSpinner(painter, QRectF(centre - QPointF(6.5 * 0.75, 6.5 * 0.75), QSizeF(13 * 0.75, 13 * 0.75)), ink, m_spinnerStep);
    } else {
        Symbols::paint(painter, markRect, m_symbol, iconOnly ? 12.5 : 12, ink, isActive());
    }
    if (iconOnly)
        return;
    painter.setPen(ink);
    painter.setFont(chromeFont(11.5, isActive() ? QFont::DemiBold : QFont::Medium));
    painter.drawText(QRectF(markRect.right() + 5, 0, width() - markRect.right() - 5, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

void GhostLabeledButton::changeEvent(QEvent *event)
{
    GhostButton::changeEvent(event);
    // A new parent can mean another nearest ancestor that sets the icon-only flag, so size and
    // look are worked out anew.
    if (event->type() == QEvent::ParentChange) {
        updateGeometry();
        update();
    }
}

void GhostLabeledButton::showEvent(QShowEvent *event)
{
    GhostButton::showEvent(event);
    updateSpinner();
}

void GhostLabeledButton::hideEvent(QHideEvent *event)
{
    GhostButton::hideEvent(event);
    updateSpinner();
}

void GhostLabeledButton::updateSpinner()
{
    // Both conditions can change on their own, so setLoading(), showEvent() and hideEvent() all
    // come here. Loading that begins while the button is hidden starts the timer only once it is
    // shown.
    if (m_loading && isVisible())
        m_spinnerTimer.start();
    else
        m_spinnerTimer.stop();
}

} // namespace tolvane
