#pragma once

#include <QWidget>

namespace tolvane {

// A transparent strip that moves its window when dragged: a left press hands
// the move to the window manager (which needs one running). The press is
// consumed, so nothing below sees a click.
class TitlebarDragArea : public QWidget
{
    Q_OBJECT

public:
    explicit TitlebarDragArea(QWidget *parent = nullptr);

    // Whether the last press started a system move.
    bool lastPressStartedMove() const { return m_startedMove; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_startedMove = false;
};

} // namespace tolvane
