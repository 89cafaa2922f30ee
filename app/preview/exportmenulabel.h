#pragma once

#include <QWidget>

namespace tolvane {

class HoverFade;

// The label of an export menu: the export symbol and, unless its toolbar shows
// icons only, the word. A capsule lights up under the pointer. It has no
// action; the menu that shows it opens on click.
class ExportMenuLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ExportMenuLabel(QWidget *parent = nullptr);

    bool isIconOnly() const;
    bool isHovered() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    HoverFade *m_hover;
};

} // namespace tolvane
