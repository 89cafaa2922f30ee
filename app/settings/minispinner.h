#pragma once

#include <QTimer>
#include <QWidget>

namespace tolvane {

// A small indeterminate spinner that turns while shown.
class MiniSpinner : public QWidget
{
    Q_OBJECT

public:
    explicit MiniSpinner(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

} // namespace tolvane
