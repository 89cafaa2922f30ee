/*
 * Draws a strip of capsule buttons, one per worksheet, tied to a bound index. A click writes the
 * button's position to the binding, then refresh() reads the binding back and tells the buttons,
 * which repaint if their state changed. Wheel movement becomes sideways scrolling, as the scroll
 * bars are hidden.
 */
#include "shared-views/office/worksheettabs.h"

#include "shared-views/chrome/palette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace tolvane {

namespace {

const AdaptiveColor chosenFill { 0x18181B, 0xF4F4F5 };
const AdaptiveColor chosenText { 0xFFFFFF, 0x09090B };
const AdaptiveColor otherFill { 0xF4F4F5, 0x18181B };
const AdaptiveColor otherText { 0x71717A, 0xA1A1AA };

// sizeHint() measures with this font and paintEvent() draws with it; if they differed, names could
// be cut off.
QFont tabFont()
{
    return chromeFont(12, QFont::Medium);
}

} // namespace

WorksheetTabButton::WorksheetTabButton(const QString &name, QWidget *parent) : QAbstractButton(parent)
{
    setText(name);
    setAccessibleName(name);
    setCheckable(false);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WorksheetTabButton::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

QSize WorksheetTabButton::sizeHint() const
{
    // The 26 extra pixels of width are the 13 that paintEvent() leaves free on both sides. The
    // height of 26 is the strip's 40 less the row's margins of 7 + 7.
    return { int(std::ceil(QFontMetricsF(tabFont()).horizontalAdvance(text()))) + 26, 26 };
}

void WorksheetTabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsulePath(QRectF(rect())), (m_chosen ? chosenFill : otherFill).resolve(this));
    painter.setFont(tabFont());
    painter.setPen((m_chosen ? chosenText : otherText).resolve(this));
    painter.drawText(rect().adjusted(13, 0, -13, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
}

WorksheetTabs::WorksheetTabs(std::vector<XLSXParser::Tab> tabs, Binding<int> index, QWidget *parent)
    : QScrollArea(parent), m_tabs(std::move(tabs)), m_index(std::move(index))
{
    setFixedHeight(stripHeight);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row keeps the size its layout gives it, so it can be wider than the viewport and scroll.
    setWidgetResizable(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);

    auto *row = new QWidget;
    row->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 7, 16, 7);
    layout->setSpacing(5);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t n = 0; n < m_tabs.size(); ++n) {
        auto *button = new WorksheetTabButton(m_tabs[n].name, row);
        layout->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons.push_back(button);
        connect(button, &QAbstractButton::clicked, this, [this, n] {
            if (m_index.get && m_index.get() == int(n))
                return;
            if (m_index.set)
                m_index.set(int(n));
            // Reads the binding again rather than marking n, so a setter that refuses the value
            // leaves the old tab chosen.
            refresh();
        });
    }
    setWidget(row);
    // The scroll area paints the row's background; the strip shows what is behind it.
    row->setAutoFillBackground(false);
    refresh();
}

void WorksheetTabs::refresh()
{
    const int chosen = m_index.get ? m_index.get() : -1;
    for (std::size_t n = 0; n < m_buttons.size(); ++n)
        m_buttons[n]->setChosen(int(n) == chosen);
}

void WorksheetTabs::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // The axis with the larger movement wins, a tie going to the vertical one. A wheel notch of
    // 120 scrolls by 60 pixels; the scroll bar clamps the value at both ends.
    const int step = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step / 2);
    event->accept();
}

} // namespace tolvane
