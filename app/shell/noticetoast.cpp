#include "app/shell/noticetoast.h"

#include <QEvent>
#include <QTimer>

namespace tolvane {

NoticeToast::NoticeToast(QWidget *window) : QLabel(window)
{
    setObjectName(QStringLiteral("noticeToast"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(10);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    QTimer::singleShot(shownMs, this, &QWidget::close);
}

NoticeToast *NoticeToast::show(QWidget *window, const QString &message)
{
    if (!window)
        return nullptr;
    NoticeToast *toast = window->findChild<NoticeToast *>(QString(), Qt::FindDirectChildrenOnly);
    if (!toast)
        toast = new NoticeToast(window);
    toast->setText(message);
    toast->place();
    toast->QWidget::show();
    toast->raise();
    return toast;
}

void NoticeToast::place()
{
    const QWidget *window = parentWidget();
    const int width = qMin(window->width() - 24, 460);
    setFixedWidth(qMax(width, 120));
    adjustSize();
    move((window->width() - this->width()) / 2, 12);
}

bool NoticeToast::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void NoticeToast::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    close();
}

} // namespace tolvane
