#include "quicklook/qlnotices.h"

#include "core/base/localization.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvane {

// ---- QLNotice

QLNotice::QLNotice(const QString &message, QWidget *parent)
    : QWidget(parent)
    , m_label(new InkLabel(SwissPalette::secondaryInk(), this))
{
    m_label->setFont(chromeFont(12));
    m_label->setText(message);
    m_label->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    // Room for the symbol before the text.
    layout->setContentsMargins(14 + 18, 7, 14, 7);
    layout->addWidget(m_label, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString QLNotice::message() const
{
    return m_label->text();
}

void QLNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::surface().resolve(this));
    const QRectF symbol(14, (height() - 14) / 2.0, 14, 14);
    Symbols::paint(painter, symbol, "info.circle"_sym, 12, SwissPalette::secondaryInk().resolve(this));
}

// ---- QLUnavailable

QLUnavailable::QLUnavailable(const QString &title, const QString &symbol, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_title(new InkLabel(SwissPalette::ink(), this))
    , m_description(new InkLabel(SwissPalette::secondaryInk(), this))
{
    m_title->setFont(chromeFont(15, QFont::DemiBold));
    m_title->setText(title);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    m_description->setFont(chromeFont(12));
    m_description->setAlignment(Qt::AlignHCenter);
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_description->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addStretch(1);
    // The symbol is painted into this gap.
    layout->addSpacing(44);
    layout->addWidget(m_title);
    layout->addWidget(m_description);
    layout->addStretch(1);
}

QString QLUnavailable::title() const
{
    return m_title->text();
}

void QLUnavailable::setDescription(const QString &text, int maxLines)
{
    m_fullDescription = text;
    m_maxLines = maxLines;
    m_description->setVisible(!text.isEmpty());
    layoutDescription();
}

QString QLUnavailable::description() const
{
    return m_description->text();
}

QAbstractButton *QLUnavailable::setAction(const QString &title, std::function<void()> action)
{
    if (!m_button) {
        m_button = new QPushButton(this);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(m_button);
        row->addStretch(1);
        auto *layout = static_cast<QVBoxLayout *>(this->layout());
        layout->insertLayout(layout->count() - 1, row);
    }
    m_button->setText(title);
    QObject::disconnect(m_button, &QAbstractButton::clicked, nullptr, nullptr);
    connect(m_button, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    return m_button;
}

void QLUnavailable::layoutDescription()
{
    if (m_fullDescription.isEmpty())
        return;
    const qreal width = std::max(40, this->width() - 48);
    m_description->setText(cutToLines(m_fullDescription, m_description->font(), width, m_maxLines));
}

void QLUnavailable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutDescription();
}

void QLUnavailable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect titleArea = m_title->geometry();
    const QRectF symbol(width() / 2.0 - 18, titleArea.top() - 8 - 36, 36, 36);
    Symbols::paint(painter, symbol, m_symbol, 32, SwissPalette::mutedInk().resolve(this));
}

QLFailure::QLFailure(const QString &message, std::function<void()> open, QWidget *parent)
    : QLUnavailable(localizedString("quicklook.load_failed"), "doc.badge.ellipsis"_sym, parent)
{
    setDescription(message, 5);
    setAction(localizedString("quicklook.open"), std::move(open));
}

} // namespace tolvane
