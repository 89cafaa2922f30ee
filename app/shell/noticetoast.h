#pragma once

#include <QLabel>

namespace tolvane {

// A short notice at the top centre of a window, above its content, that goes
// by itself after a while or at a click.
class NoticeToast : public QLabel
{
    Q_OBJECT

public:
    static constexpr int shownMs = 8000;

    // Shows message in window, in place of a notice it shows already.
    static NoticeToast *show(QWidget *window, const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    explicit NoticeToast(QWidget *window);
    void place();
};

} // namespace tolvane
