#include "shared-views/chrome/chromestyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <numbers>

namespace tolvane {

namespace {

qreal pointsToFontPoints(qreal points)
{
    // Lengths are logical pixels; QFont's points go through the screen's logical DPI.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return points * 72.0 / dpi;
}

} // namespace

QFont chromeFont(qreal points, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(pointsToFontPoints(points));
    font.setWeight(weight);
    return font;
}

QFont serifFont(qreal points, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointsToFontPoints(points));
    font.setWeight(weight);
    return font;
}

qreal hairlineWidth(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    const qreal ratio = window ? window->devicePixelRatioF() : 1.0;
    return 1.0 / (ratio > 0 ? ratio : 1.0);
}

QPainterPath capsulePath(const QRectF &rect)
{
    QPainterPath path;
    const qreal radius = qMin(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintSpinner(QPainter &painter, const QRectF &rect, const QColor &colour, int step)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    const qreal radius = qMin(rect.width(), rect.height()) / 2;
    QPen pen(colour, qMax(1.0, radius * 0.2), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < 12; ++i) {
        QColor spoke = colour;
        const int age = (step - i + 12) % 12;
        spoke.setAlphaF(float(colour.alphaF() * (1.0 - age / 13.0)));
        pen.setColor(spoke);
        painter.setPen(pen);
        const qreal angle = i * std::numbers::pi / 6;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(direction * radius * 0.45, direction * radius * 0.9);
    }
    painter.restore();
}

HoverFade::HoverFade(int milliseconds, QWidget *target) : QObject(target)
{
    m_animation.setDuration(milliseconds);
    m_animation.setEasingCurve(QEasingCurve::OutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this, target](const QVariant &value) {
        m_progress = value.toReal();
        target->update();
    });
}

void HoverFade::setHovered(bool hovered, bool animated)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_animation.stop();
    const qreal end = hovered ? 1.0 : 0.0;
    if (!animated || m_animation.duration() <= 0) {
        m_progress = end;
        if (auto *target = qobject_cast<QWidget *>(parent()))
            target->update();
        return;
    }
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(end);
    m_animation.start();
}

QColor mixColours(const QColor &from, const QColor &to, qreal t)
{
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    // Fading from "no fill" keeps the target's colour and only fades its opacity.
    const QColor a = from.alpha() == 0 ? QColor(to.red(), to.green(), to.blue(), 0) : from;
    return QColor::fromRgbF(float(a.redF() + (to.redF() - a.redF()) * t), float(a.greenF() + (to.greenF() - a.greenF()) * t),
        float(a.blueF() + (to.blueF() - a.blueF()) * t), float(a.alphaF() + (to.alphaF() - a.alphaF()) * t));
}

ToolbarIconOnlyKey &ToolbarIconOnlyKey::notifier()
{
    static ToolbarIconOnlyKey key;
    return key;
}

void ToolbarIconOnlyKey::set(QWidget *container, bool iconOnly)
{
    const QVariant previous = container->property("toolbarIconOnly");
    if (previous.isValid() && previous.toBool() == iconOnly)
        return;
    container->setProperty("toolbarIconOnly", iconOnly);
    Q_EMIT notifier().changed(container);
}

bool ToolbarIconOnlyKey::value(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant flag = w->property("toolbarIconOnly");
        if (flag.isValid())
            return flag.toBool();
    }
    return false;
}

InkLabel::InkLabel(const AdaptiveColor &ink, QWidget *parent) : QLabel(parent), m_ink(ink)
{
    // Its texts come from files (names, tags, messages) and may read as
    // markup, a picture's included, which Qt would read on this thread.
    setTextFormat(Qt::PlainText);
    applyInk();
}

void InkLabel::setInk(const AdaptiveColor &ink)
{
    m_ink = ink;
    applyInk();
}

void InkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyInk();
}

void InkLabel::applyInk()
{
    const QColor colour = m_ink.resolve(palette());
    if (palette().color(QPalette::WindowText) == colour && palette().color(QPalette::Text) == colour)
        return;
    QPalette p = palette();
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::Text, colour);
    }
    setPalette(p);
}

} // namespace tolvane
