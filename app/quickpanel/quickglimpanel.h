#pragma once

#include "app/toolbars/busypanel.h"

#include <QWidget>

#include <functional>

class QKeyEvent;
class QPropertyAnimation;
class QTimer;

namespace tolvane {

// The floating window of the quick panel: a tool window above the file
// manager that shows without taking the activation, so the file manager
// keeps the keyboard; a click into it activates it. Space, Escape and the
// arrows typed into it go to keyHandler first (the interceptor's router).
class QuickGlimPanel : public QWidget, public BusyPanel
{
    Q_OBJECT

public:
    static constexpr int initialWidth = 500;
    static constexpr int initialHeight = 380;

    explicit QuickGlimPanel(QWidget *parent = nullptr);

    void setSharing(bool sharing) override { m_isSharing = sharing; }
    bool isSharing() const override { return m_isSharing; }

    // True when the key was taken.
    std::function<bool(const QKeyEvent &)> keyHandler;
    // Offered every other key press (copy, select all, find); true when taken.
    std::function<bool(const QKeyEvent &)> sessionKeyHandler;
    // A click brings the panel forward unless a dialog is up.
    std::function<bool()> mayBringToFront;
    // The close button; false keeps the panel.
    std::function<bool()> shouldClose;
    std::function<void()> willClose;
    // The user ended a resize of their own.
    std::function<void()> didEndUserResize;
    // Set around a resize the controller makes, so it is not taken for the user's.
    bool isResizingItself = false;

    static constexpr int resizeAnimationMs = 160;
    // Moves to frame, over resizeAnimationMs when animated.
    void setFrame(const QRect &frame, bool animated);
    bool isAnimatingFrame() const;
    // The frame being moved to, or the current one.
    QRect targetFrame() const;
    // The user drags an edge: a resize of theirs has not settled yet.
    bool isInUserResize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_isSharing = false;
    QTimer *m_resizeSettle = nullptr;
    QPropertyAnimation *m_frameAnimation = nullptr;
};

} // namespace tolvane
