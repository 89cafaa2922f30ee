#include "app/filesystem/inspectorpane.h"

#include "app/chrome/cadrokit.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/symbols.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// Runs action after the current event, unless the pane has gone meanwhile.
void connectQueued(QAbstractButton *button, QWidget *pane, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, pane, [pane, action = std::move(action)] {
        QMetaObject::invokeMethod(pane, action, Qt::QueuedConnection);
    });
}

} // namespace

InspectorPane::InspectorPane(const QString &name, std::function<void()> open, std::function<void()> close, QWidget *content, QWidget *parent)
    : QWidget(parent), m_name(name), m_title(new InkLabel(SwissPalette::ink())), m_close(new GhostIconButton("xmark"_sym, 30, false, qtTrId("action.close"))),
      m_content(content)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget;
    bar->setFixedHeight(38);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(6);
    m_title->setFont(chromeFont(12.5, QFont::Medium));
    m_title->setMinimumWidth(0);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_title, 1);
    if (open) {
        m_open = new GhostLabeledButton("arrow.up.right.square"_sym, qtTrId("quickglim.open_window"), false, false, qtTrId("quickglim.open_window"));
        connectQueued(m_open, this, std::move(open));
        row->addWidget(m_open);
    }
    connectQueued(m_close, this, std::move(close));
    row->addWidget(m_close);
    column->addWidget(bar);
    column->addWidget(new CadroDivider);
    if (m_content)
        column->addWidget(m_content, 1);
    else
        column->addStretch(1);
    elideName();
}

QString InspectorPane::shownName() const
{
    return m_title->text();
}

void InspectorPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideName();
}

void InspectorPane::elideName()
{
    const int room = std::max(0, m_title->width());
    m_title->setText(QFontMetrics(m_title->font()).elidedText(m_name, Qt::ElideMiddle, room > 0 ? room : 10000));
    // As text: a name may read as markup, a picture's included, which Qt would read.
    m_title->setToolTip(Qt::convertFromPlainText(m_name, Qt::WhiteSpaceNormal));
}

} // namespace tolvane
