#pragma once

#include "shared-views/chrome/palette.h"

#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPainterPath>
#include <QVariantAnimation>

#include <functional>

class QPainter;
class QWidget;

namespace tolvane {

// A value the caller owns, read and written through two functions (a binding).
template<typename T> struct Binding
{
    std::function<T()> get;
    std::function<void(T)> set;
};

// The system font at a size in points (logical pixels) and weight.
QFont chromeFont(qreal points, QFont::Weight weight = QFont::Normal);
// The serif design (DejaVu Serif) at a size in points and weight.
QFont serifFont(qreal points, QFont::Weight weight = QFont::Normal);

// One device pixel of the window that paints widget, in points.
qreal hairlineWidth(const QWidget *widget);

// A capsule (fully rounded rectangle) of rect.
QPainterPath capsulePath(const QRectF &rect);

// Draws an indeterminate spinner of twelve spokes in rect; step (0–11) is the spoke in front.
void paintSpinner(QPainter &painter, const QRectF &rect, const QColor &colour, int step);

// A 0 → 1 progress that eases out over a duration, used for hover fades.
class HoverFade : public QObject
{
    Q_OBJECT

public:
    explicit HoverFade(int milliseconds, QWidget *target);

    // Animates towards hovered; animated false jumps there at once.
    void setHovered(bool hovered, bool animated = true);
    bool isHovered() const { return m_hovered; }
    // 0 idle, 1 hovered, between while fading.
    qreal progress() const { return m_progress; }

private:
    QVariantAnimation m_animation;
    bool m_hovered = false;
    qreal m_progress = 0;
};

// Mixes two colours, t = 0 gives from, 1 gives to.
QColor mixColours(const QColor &from, const QColor &to, qreal t);

// The toolbarIconOnly flag: a toolbar container sets it for its subtree while it
// lays itself out compactly; labelled buttons read it from their nearest ancestor
// that sets it (false when none does) and re-lay out on changed().
class ToolbarIconOnlyKey : public QObject
{
    Q_OBJECT

public:
    static ToolbarIconOnlyKey &notifier();

    static void set(QWidget *container, bool iconOnly);
    // From widget itself or its nearest ancestor that sets the flag.
    static bool value(const QWidget *widget);

Q_SIGNALS:
    void changed(QWidget *container);
};

// A label whose text colour is an adaptive colour, re-resolved whenever the
// palette it inherits changes (so it follows light and dark). Its text is
// plain: what it shows often comes from a file.
class InkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit InkLabel(const AdaptiveColor &ink, QWidget *parent = nullptr);

    void setInk(const AdaptiveColor &ink);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyInk();

    AdaptiveColor m_ink;
};

} // namespace tolvane
