#pragma once

#include "core/office/xlsxparser.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QVBoxLayout;

namespace tolvane {

class GhostIconButton;
class InkLabel;
class PPTXParser;
class PresentationState;
class SlideCanvas;
class SpreadsheetGrid;
class WorksheetTabs;

// One shown worksheet of the extension's workbook preview. It reads its
// sheet off the GUI thread while shown (a spinner meanwhile) and drops the
// cells when hidden; a result arriving after it was hidden, or for an
// earlier read, is thrown away. Then the limit notice (when the reader cut
// the sheet) over the grid, "table.empty" for a sheet without cells, or the
// failure view with the open button. GUI thread.
class QLWorksheet : public QWidget
{
    Q_OBJECT

public:
    enum class Stage { loading, loaded, failed };

    QLWorksheet(std::shared_ptr<const XLSXParser> book, XLSXParser::Tab tab, std::function<void()> open, QWidget *parent = nullptr);
    ~QLWorksheet() override;

    const XLSXParser::Tab &tab() const { return m_tab; }
    Stage stage() const;
    // The sheet whose cells are held; none while loading, failed or hidden.
    const std::optional<XLSXParser::Sheet> &sheet() const { return m_sheet; }
    const std::optional<QString> &error() const { return m_error; }
    // What shows now: the spinner, the notice, the grid, the empty state or the failure.
    QWidget *content() const { return m_content; }
    QWidget *noticeWidget() const { return m_notice; }
    SpreadsheetGrid *grid() const { return m_grid; }

    // How many worksheets hold their cells now, in this process.
    static int liveSheets();

Q_SIGNALS:
    // A read ended and its outcome shows.
    void settled();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void read();
    void stopReading();
    void setContent(QWidget *content, QWidget *notice = nullptr);
    void clearContent();
    void apply(XLSXParser::Sheet sheet);
    void fail(const QString &message);

    std::shared_ptr<const XLSXParser> m_book;
    XLSXParser::Tab m_tab;
    std::function<void()> m_open;
    std::optional<XLSXParser::Sheet> m_sheet;
    std::optional<QString> m_error;
    std::vector<int> m_selection;
    int m_column = 0;
    std::stop_source m_stop;
    quint64 m_generation = 0;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    QWidget *m_notice = nullptr;
    SpreadsheetGrid *m_grid = nullptr;
    // Guards the read's callback.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The extension's workbook preview: the worksheet tabs over a new QLWorksheet
// for the chosen tab; choosing another replaces it. GUI thread.
class QLWorkbookView : public QWidget
{
    Q_OBJECT

public:
    QLWorkbookView(std::shared_ptr<const XLSXParser> book, std::function<void()> open, QWidget *parent = nullptr);

    int index() const { return m_index; }
    void setIndex(int index);
    WorksheetTabs *tabs() const { return m_tabs; }
    QLWorksheet *worksheet() const { return m_worksheet; }

Q_SIGNALS:
    void worksheetChanged();

private:
    std::shared_ptr<const XLSXParser> m_book;
    std::function<void()> m_open;
    int m_index = 0;
    QVBoxLayout *m_layout;
    WorksheetTabs *m_tabs;
    QLWorksheet *m_worksheet = nullptr;
};

// The extension's deck preview: previous and next around the slide position
// in a capsule, over the current slide. The arrow keys step (up and left
// back, down and right on), stopping at either end; the view takes the focus
// when it is first shown, so they work without a click. GUI thread.
class QLPresentationView : public QWidget
{
    Q_OBJECT

public:
    explicit QLPresentationView(const PPTXParser &deck, QWidget *parent = nullptr);
    ~QLPresentationView() override;

    PresentationState &state() const { return *m_state; }
    GhostIconButton *previousButton() const { return m_previous; }
    GhostIconButton *nextButton() const { return m_next; }
    QString positionText() const;
    SlideCanvas *canvas() const { return m_canvas; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    std::unique_ptr<PresentationState> m_state;
    bool m_focusTaken = false;
    GhostIconButton *m_previous;
    GhostIconButton *m_next;
    InkLabel *m_position;
    SlideCanvas *m_canvas;
};

} // namespace tolvane
