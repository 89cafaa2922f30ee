#pragma once

#include "core/data/delimitedtable.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <stop_token>

class QLabel;
class QPushButton;

namespace tolvane {

// One numeric column of the selected rows.
struct ColumnStats
{
    QString name;
    double sum = 0;
    double average = 0;
    double min = 0;
    double max = 0;
    bool operator==(const ColumnStats &) const = default;
};

// The numeric columns of the selected source rows, in column order: a column
// counts when at least two of its cells, and at least 70 % of the selected
// rows, hold numbers. Empty when fewer than two rows are selected or when stop
// is requested. Blocks; runs off the GUI thread.
QList<ColumnStats> computeColumnStats(const QList<qsizetype> &selection, const DelimitedTable &table, std::stop_token stop = {});

// A grouped integer when the value is integral and below 10^12 in magnitude,
// else a decimal with at most two fraction digits, in the given locale.
QString formatStatValue(double value, const QLocale &locale = QLocale());

// The one-line bar under the grid while rows are selected: "n of m selected"
// and the statistics of one numeric column; a click shows the next column.
class SelectionStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionStatusBar(QWidget *parent = nullptr);

    // The counts are shown with the current locale's integer format.
    void setCounts(qsizetype selected, qsizetype inView);
    void setStatistics(QList<ColumnStats> stats);
    const QList<ColumnStats> &statistics() const { return m_stats; }
    // The column shown, none without statistics.
    std::optional<ColumnStats> shownStatistics() const;
    // Shows the next numeric column; nothing with fewer than two.
    void cycleStatColumn();

    QLabel *countLabel() const { return m_count; }
    QPushButton *statButton() const { return m_button; }
    // The button's texts: name, sum, average and range.
    QStringList statTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QLabel *m_count = nullptr;
    QWidget *m_divider = nullptr;
    QPushButton *m_button = nullptr;
    QLabel *m_name = nullptr;
    QList<QLabel *> m_values;
    QList<ColumnStats> m_stats;
    qsizetype m_activeStatColumnIndex = 0;
};

} // namespace tolvane
