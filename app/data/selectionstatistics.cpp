/*
 * Computes sum, average and range for the mostly numeric columns of a selection and shows them one
 * column at a time in a thin bar. The computation is a free function that polls a stop token and
 * touches no widget. The bar takes its result through setStatistics, and refresh writes the active
 * column into the labels; clicking the button moves to the next column.
 */
#include "app/data/selectionstatistics.h"

#include "core/base/localization.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/data/datagrid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace tolvane {

// Fewer than two selected rows or a table without headers give an empty list. So does a stop
// request, which throws away the columns already finished rather than returning part of them.
QList<ColumnStats> computeColumnStats(const QList<qsizetype> &selection, const DelimitedTable &table, std::stop_token stop)
{
    if (selection.size() < 2 || table.headers().isEmpty())
        return {};
    QList<qsizetype> rows = selection;
    // A floating-point sum depends on the order of its terms, so sorting makes the result the same
    // however the rows were selected.
    std::sort(rows.begin(), rows.end());
    QList<ColumnStats> stats;
    for (qsizetype column = 0; column < table.headers().size(); ++column) {
        qsizetype count = 0;
        double sum = 0;
        double minimum = std::numeric_limits<double>::infinity();
        double maximum = -std::numeric_limits<double>::infinity();
        for (const qsizetype row : rows) {
            if (stop.stop_requested())
                return {};
            // Rows outside the table are skipped here but still count in selection.size(), which
            // lowers the share tested below.
            if (row < 0 || row >= table.rowCount())
                continue;
            const auto number = DataGrid::Coordinator::numericValue(table.value(row, column));
            if (!number)
                continue;
            ++count;
            sum += *number;
            minimum = std::min(minimum, *number);
            if (*number >= maximum)
                maximum = *number;
        }
        // Of 10 selected rows at least 7 must hold numbers, and of 3 rows all of them, since 2 of
        // 3 is only 0.67. The average divides by the numeric cells, not by the selected rows.
        if (count >= 2 && double(count) / double(selection.size()) >= 0.7)
            stats.append({ table.headers().at(column), sum, sum / double(count), minimum, maximum });
    }
    return stats;
}

QString formatStatValue(double value, const QLocale &locale)
{
    const double rounded = std::round(value);
    // The bound keeps the cast well inside the range of qint64 and sends infinities, which equal
    // their own rounding, to the general path.
    if (rounded == value && std::fabs(value) < 1e12)
        return locale.toString(qint64(value));
    QString text = locale.toString(value, 'f', 2);
    const QString point = locale.decimalPoint();
    if (const qsizetype at = text.lastIndexOf(point); at >= 0) {
        qsizetype end = text.size();
        // Strips zeros only behind the decimal point: 2.50 becomes 2.5, and 1.996, printed as
        // 2.00, loses the point as well and becomes 2. The zeros of 100.00 before the point stay.
        while (end > at + point.size() && text.at(end - 1) == locale.zeroDigit().at(0))
            --end;
        if (end == at + point.size())
            end = at;
        text.truncate(end);
    }
    return text;
}

namespace {

QFont barFont(qreal pointSize, QFont::Weight weight)
{
    QFont font;
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

SelectionStatusBar::SelectionStatusBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(28);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->setSpacing(12);
    m_count = new QLabel(this);
    m_count->setFont(barFont(11.5, QFont::Medium));
    m_divider = new QWidget(this);
    m_divider->setFixedSize(1, 12);
    m_divider->setAutoFillBackground(true);
    m_button = new QPushButton(this);
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    auto *statLayout = new QHBoxLayout(m_button);
    statLayout->setContentsMargins(0, 0, 0, 0);
    statLayout->setSpacing(10);
    m_name = new QLabel(m_button);
    m_name->setFont(barFont(11.5, QFont::Medium));
    statLayout->addWidget(m_name);
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(m_button);
        label->setFont(barFont(11, QFont::Normal));
        statLayout->addWidget(label);
        m_values.append(label);
    }
    // The labels lie on top of the button and would take the clicks meant for it.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_button, &QPushButton::clicked, this, &SelectionStatusBar::cycleStatColumn);
    layout->addWidget(m_count);
    layout->addWidget(m_divider);
    layout->addWidget(m_button);
    layout->addStretch(1);
    refresh();
}

void SelectionStatusBar::setCounts(qsizetype selected, qsizetype inView)
{
    const QLocale locale;
    m_count->setText(localizedString("table.selected_rows").arg(locale.toString(qint64(selected)), locale.toString(qint64(inView))));
}

void SelectionStatusBar::setStatistics(QList<ColumnStats> stats)
{
    m_stats = std::move(stats);
    refresh();
}

std::optional<ColumnStats> SelectionStatusBar::shownStatistics() const
{
    if (m_stats.isEmpty())
        return std::nullopt;
    // The index survives new statistics and is wrapped on reading: index 3 with only 2 columns
    // left shows the one at 1. The check for an empty list also prevents a modulo by zero.
    return m_stats.at(m_activeStatColumnIndex % m_stats.size());
}

void SelectionStatusBar::cycleStatColumn()
{
    if (m_stats.size() < 2)
        return;
    m_activeStatColumnIndex = (m_activeStatColumnIndex + 1) % m_stats.size();
    refresh();
}

// Writes all texts and colours anew from m_stats and the palette. Without statistics it hides the
// divider and the button and returns, leaving the old texts in the labels.
void SelectionStatusBar::refresh()
{
    const QPalette palette = this->palette();
    const auto colour = [&](quint32 dark, quint32 light) { return dynamicColor(palette, dark, light).name(); };
    m_count->setStyleSheet(QStringLiteral("color: %1;").arg(colour(0xFAFAFA, 0x09090B)));
    QPalette divider = m_divider->palette();
    divider.setColor(QPalette::Window, dynamicColor(palette, 0xFFFFFF, 0x09090B, 0.16, 0.15));
    m_divider->setPalette(divider);

    const std::optional<ColumnStats> shown = shownStatistics();
    m_divider->setVisible(shown.has_value());
    m_button->setVisible(shown.has_value());
    if (!shown)
        return;
    const QLocale locale;
    m_name->setText(shown->name);
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(colour(0xE4E4E7, 0x18181B)));
    const QString values[] = {
        localizedString("table.stat_sum").arg(formatStatValue(shown->sum, locale)),
        localizedString("table.stat_avg").arg(formatStatValue(shown->average, locale)),
        localizedString("table.stat_range").arg(formatStatValue(shown->min, locale), formatStatValue(shown->max, locale)),
    };
    for (int i = 0; i < 3; ++i) {
        m_values.at(i)->setText(values[i]);
        m_values.at(i)->setStyleSheet(QStringLiteral("color: %1;").arg(colour(0xA1A1AA, 0x71717A)));
    }
    m_button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    m_button->setToolTip(m_stats.size() < 2 ? shown->name : localizedString("table.stat_cycle"));
    // A push button's own size hint ignores a layout placed inside it, so the size is taken from
    // that layout, after the texts are set.
    m_button->setFixedSize(m_button->layout()->sizeHint());
}

QStringList SelectionStatusBar::statTexts() const
{
    // The hidden labels may still hold the texts of an earlier selection.
    if (!shownStatistics())
        return {};
    return { m_name->text(), m_values.at(0)->text(), m_values.at(1)->text(), m_values.at(2)->text() };
}

void SelectionStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), dynamicColor(palette(), 0x18181B, 0xF4F4F5));
}

void SelectionStatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The style sheets hold fixed colour names. refresh changes only child widgets, so it does not
    // bring this event back to the bar.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

} // namespace tolvane
