#pragma once

#include "core/office/xlsxparser.h"
#include "shared-views/chrome/chromestyle.h"

#include <QAbstractButton>
#include <QScrollArea>

#include <vector>

class QHBoxLayout;

namespace tolvane {

// One worksheet name on a capsule; the chosen one is drawn inverted.
class WorksheetTabButton : public QAbstractButton
{
    Q_OBJECT

public:
    WorksheetTabButton(const QString &name, QWidget *parent = nullptr);

    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_chosen = false;
};

// The strip of worksheet names above the grid: 40 high, scrolling sideways
// without scroll bars. It keeps no state: a click writes the chosen position
// to index when it differs, and refresh() redraws from the binding.
class WorksheetTabs : public QScrollArea
{
    Q_OBJECT

public:
    WorksheetTabs(std::vector<XLSXParser::Tab> tabs, Binding<int> index, QWidget *parent = nullptr);

    // Marks the tab at the bound index as chosen (none when out of range).
    void refresh();
    const std::vector<WorksheetTabButton *> &buttons() const { return m_buttons; }

    static constexpr int stripHeight = 40;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    std::vector<XLSXParser::Tab> m_tabs;
    Binding<int> m_index;
    std::vector<WorksheetTabButton *> m_buttons;
};

} // namespace tolvane
