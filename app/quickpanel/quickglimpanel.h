#pragma once

#include "app/toolbars/busypanel.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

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
    // The close button; false keeps the panel.
    std::function<bool()> shouldClose;
    std::function<void()> willClose;
    // The user ended a resize of their own.
    std::function<void()> didEndUserResize;
    // Set around a resize the controller makes, so it is not taken for the user's.
    bool isResizingItself = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isSharing = false;
    class QTimer *m_resizeSettle = nullptr;
};

} // namespace tolvane
