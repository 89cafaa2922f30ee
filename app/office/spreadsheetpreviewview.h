#pragma once

#include "app/office/officechrome.h"
#include "app/session/previewrequest.h"
#include "core/office/xlsxparser.h"
#include "shared-views/office/keyedtask.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace tolvane {

class DocumentSession;
class GhostIconButton;
class PreviewSearchField;
class SpreadsheetGrid;
struct SpreadsheetTable;
class WorksheetTabs;

// One worksheet of an open workbook: loads it, filters its rows by a search
// text (off the GUI thread, the newest pass wins), treats row 0 as the
// header on request, pages its columns 128 at a time, shows the current cell
// and answers the session's spreadsheet copy and export requests.
class WorksheetView : public QWidget
{
    Q_OBJECT

public:
    WorksheetView(XLSXParser book, XLSXParser::Tab tab, const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~WorksheetView() override;

    static constexpr int pageWidth = 128;

    // The filter pass's key.
    struct Filter
    {
        QString query;
        bool header = false;
        std::optional<QUuid> sheet;
        bool operator==(const Filter &) const = default;
    };

    const std::optional<XLSXParser::Sheet> &sheet() const { return m_sheet; }
    const std::optional<QString> &error() const { return m_error; }
    const std::vector<int> &rows() const { return *m_rows; }
    const QUuid &revision() const { return m_revision; }
    const std::vector<int> &selection() const { return m_selection; }
    int column() const { return m_column; }
    int page() const { return m_page; }
    QString query() const { return m_query; }
    bool header() const { return m_header; }

    void setQuery(const QString &query);
    void setHeader(bool header);
    void setSelection(std::vector<int> selection);
    void setColumn(int column);
    void showPreviousPage();
    void showNextPage();

    // The copy and export requests; every other request is done at once.
    QFuture<void> handle(const PreviewRequest &request, std::stop_token stop);

    // The proposed export name: the workbook's name without extension, "-",
    // the sheet's name, and ".csv" or ".md"; "/" and NUL made safe.
    static QString exportName(const QUrl &url, const QString &sheetName, XLSXParser::Format format);
    // "A–DX": the first and last column letters of a page.
    static QString pageLabel(int page, int columnCount);

    // The parts, for tests and screenshots.
    SpreadsheetGrid *grid() const { return m_grid; }
    PreviewSearchField *searchField() const { return m_search; }
    QCheckBox *headerBox() const { return m_headerBox; }
    QLabel *dimensionsLabel() const { return m_dimensions; }
    QLabel *cellReference() const { return m_reference; }
    QLabel *cellText() const { return m_cellText; }
    QLabel *selectPrompt() const { return m_prompt; }
    QLabel *selectedCount() const { return m_selectedCount; }
    QWidget *pager() const { return m_pager; }
    QLabel *pageRange() const { return m_pageRange; }
    GhostIconButton *previousButton() const { return m_previous; }
    GhostIconButton *nextButton() const { return m_next; }
    QLabel *emptyNotice() const { return m_empty; }

private:
    void loadSheet();
    void sheetLoaded(TaskOutcome<XLSXParser::Sheet> outcome);
    void applyFilter();
    void render();
    SpreadsheetTable tableValue() const;
    void buildLoaded();
    void exportText(XLSXParser::Format format, bool save, std::vector<int> rows, std::stop_token stop, officechrome::RequestCompletion completion);

    XLSXParser m_book;
    XLSXParser::Tab m_tab;
    QUrl m_url;
    QPointer<DocumentSession> m_session;
    std::optional<XLSXParser::Sheet> m_sheet;
    std::optional<QString> m_error;
    QString m_query;
    bool m_header = false;
    std::shared_ptr<const std::vector<int>> m_rows;
    QUuid m_revision;
    std::vector<int> m_selection;
    int m_column = 0;
    int m_page = 0;
    std::optional<Filter> m_filterKey;

    KeyedTask m_loadTask;
    KeyedTask m_filterTask;

    QStackedLayout *m_stack;
    QWidget *m_loaded = nullptr;
    PreviewSearchField *m_search = nullptr;
    QCheckBox *m_headerBox = nullptr;
    QLabel *m_dimensions = nullptr;
    QLabel *m_reference = nullptr;
    QWidget *m_divider = nullptr;
    QLabel *m_cellText = nullptr;
    QLabel *m_prompt = nullptr;
    QLabel *m_selectedCount = nullptr;
    QWidget *m_pager = nullptr;
    QLabel *m_pageRange = nullptr;
    GhostIconButton *m_previous = nullptr;
    GhostIconButton *m_next = nullptr;
    SpreadsheetGrid *m_grid = nullptr;
    QLabel *m_empty = nullptr;
};

// The workbook pane: opens the workbook off the GUI thread, then shows the
// worksheet tabs over the chosen worksheet; the failure view when it cannot
// open.
class SpreadsheetPreviewView : public QWidget
{
    Q_OBJECT

public:
    SpreadsheetPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~SpreadsheetPreviewView() override;

    const std::optional<XLSXParser> &book() const { return m_book; }
    const std::optional<QString> &error() const { return m_error; }
    int index() const { return m_index; }
    // What the tab strip writes: previewReady false, then the new index and a new worksheet view.
    void setIndex(int index);

    WorksheetTabs *tabs() const { return m_tabs; }
    WorksheetView *worksheet() const { return m_worksheet; }

private:
    void opened(TaskOutcome<XLSXParser> outcome);
    void showWorksheet();

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    std::optional<XLSXParser> m_book;
    int m_index = 0;
    std::optional<QString> m_error;
    KeyedTask m_openTask;
    QVBoxLayout *m_layout;
    QWidget *m_progress;
    WorksheetTabs *m_tabs = nullptr;
    WorksheetView *m_worksheet = nullptr;
};

} // namespace tolvane
