#include "app/preview/titlebardragarea.h"

#include <QMouseEvent>
#include <QWindow>

namespace tolvane {

TitlebarDragArea::TitlebarDragArea(QWidget *parent) : QWidget(parent)
{
    // The first click of an inactive window already starts the move.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFocusPolicy(Qt::NoFocus);
}

void TitlebarDragArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_startedMove = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (QWindow *handle = window()->windowHandle())
        m_startedMove = handle->startSystemMove();
}

} // namespace tolvane
