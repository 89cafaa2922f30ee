#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace tolvane {

// A ring drawn over the button the keyboard's focus moved to, for the
// buttons that paint themselves and so draw no focus of their own: shown
// while such a button has the focus from Tab or Shift+Tab, gone when the
// focus leaves it or comes from a click.
class KeyboardFocusRing : public QObject
{
    Q_OBJECT

public:
    // Watches the application's focus; once.
    static void install();
    static KeyboardFocusRing *installed();

    // Whether the ring is drawn over a button with the keyboard focus: those
    // the style draws no focus for.
    static bool ringsButton(const QAbstractButton &button);
    // The button the ring is over, or none.
    QAbstractButton *target() const { return m_target; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    void follow(QAbstractButton *button);

    QPointer<QAbstractButton> m_target;
    bool m_painting = false;
};

} // namespace tolvane
