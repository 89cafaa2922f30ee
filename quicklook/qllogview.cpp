#include "quicklook/qllogview.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/textviews/logtable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// The chips' capsule, filled with the surface colour.
class ChipBar final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::surface().resolve(this));
    }
};

QFont chipFont()
{
    return chromeFont(11.5, QFont::Medium);
}

} // namespace

QLLogChip::QLLogChip(LogLevel level, QWidget *parent)
    : QAbstractButton(parent)
    , m_level(level)
{
    setCheckable(true);
    setText(title(level));
    setFont(chipFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize QLLogChip::sizeHint() const
{
    return { fontMetrics().horizontalAdvance(text()) + 24, 24 };
}

void QLLogChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isChecked())
        painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::accentFill().resolve(this));
    painter.setFont(font());
    painter.setPen(isChecked() ? SwissPalette::onAccent().resolve(this) : LogLinesModel::colour(m_level).resolve(this));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QLLogView::QLLogView(QString source, std::function<void(const QString &)> copy, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_table(new LogTable(this))
{
    auto *bar = new QWidget(this);
    bar->setMinimumHeight(40);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(12, 0, 12, 0);
    auto *capsule = new ChipBar(bar);
    auto *chipsLayout = new QHBoxLayout(capsule);
    chipsLayout->setContentsMargins(3, 3, 3, 3);
    chipsLayout->setSpacing(3);
    for (LogLevel level : allLogLevels) {
        auto *chip = new QLLogChip(level, capsule);
        chip->setChecked(level == m_level);
        connect(chip, &QAbstractButton::clicked, this, [this, level] { setLevel(level); });
        chipsLayout->addWidget(chip);
        m_chips.append(chip);
    }
    barLayout->addWidget(capsule, 0, Qt::AlignVCenter);
    barLayout->addStretch(1);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(divider);
    layout->addWidget(m_table, 1);

    m_table->setFollowTail(false);
    m_table->setCopy(std::move(copy));
    m_table->setFilter(m_source, m_level, QString());
}

void QLLogView::setLevel(LogLevel level)
{
    for (QLLogChip *chip : std::as_const(m_chips))
        chip->setChecked(chip->level() == level);
    if (level == m_level)
        return;
    m_level = level;
    m_table->setFilter(m_source, m_level, QString());
}

} // namespace tolvane
