#pragma once

#include <QAbstractButton>

namespace tolvane {

// One segment of a small segmented choice: a capsule that lights up when
// selected. With a symbol, the symbol replaces the title, which stays the
// accessible name and the tooltip. A ring marks it while it has the focus
// from the keyboard.
class GlassSegmentButton : public QAbstractButton
{
    Q_OBJECT

public:
    GlassSegmentButton(const QString &title, const QString &icon, bool selected, QWidget *parent = nullptr);

    const QString &icon() const { return m_icon; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_icon;
    bool m_selected;
    bool m_keyboardFocus = false;
};

} // namespace tolvane
