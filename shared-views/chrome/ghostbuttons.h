#pragma once

#include <QAbstractButton>
#include <QTimer>

namespace tolvane {

class HoverFade;

// Base of the borderless toolbar buttons: a capsule the whole of which takes
// clicks, a 0.12 s ease-out hover fade, helpText as tooltip and accessible name,
// and the disabled form (callers use setEnabled). Press runs clicked().
class GhostButton : public QAbstractButton
{
    Q_OBJECT

public:
    bool isActive() const { return m_active; }
    void setActive(bool active);

    bool isHovered() const;
    void setHelpText(const QString &helpText);

protected:
    explicit GhostButton(bool active, const QString &helpText, QWidget *parent);

    bool hitButton(const QPoint &pos) const override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Hover progress between 0 (idle) and 1 (hovered).
    qreal hoverProgress() const;
    // Paints the capsule fill for the given idle and hovered/active fills, and
    // applies the disabled opacity to the painter.
    void beginPaint(QPainter &painter, const QColor &idleFill, const QColor &hotFill) const;

private:
    HoverFade *m_fade;
    bool m_active;
};

// A short text set in the serif design, in a fixed 30 × 24 capsule.
class GhostTextButton : public GhostButton
{
    Q_OBJECT

public:
    GhostTextButton(const QString &label, bool isActive, const QString &helpText, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A symbol alone in a capsule of the caller's width, 24 high.
class GhostIconButton : public GhostButton
{
    Q_OBJECT

public:
    GhostIconButton(const QString &symbol, qreal width, bool isActive, const QString &helpText, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    qreal m_width;
};

// A symbol followed by a short label; active it is a filled, inverted pill; while
// loading a spinner takes the symbol's place. Under toolbarIconOnly it shows the
// symbol alone, at least 26 wide.
class GhostLabeledButton : public GhostButton
{
    Q_OBJECT

public:
    GhostLabeledButton(const QString &symbol, const QString &label, bool isActive, bool isLoading, const QString &helpText, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    void setLabel(const QString &label);
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    // Read from the nearest ancestor's toolbarIconOnly.
    bool isIconOnly() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateSpinner();

    QString m_symbol;
    QString m_label;
    bool m_loading;
    int m_spinnerStep = 0;
    QTimer m_spinnerTimer;
};

} // namespace tolvane
