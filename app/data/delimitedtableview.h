#pragma once

#include "core/data/delimitedtable.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <stop_token>

class QStackedLayout;

namespace tolvane {

class DataGrid;
class DocumentSession;
class SelectionStatusBar;
class TableEditor;
class TextPreviewState;

// A CSV or TSV file in the text preview: the data grid over the state's table
// (read-only) or over the table editor (editing), the find bar's text as its
// filter, the full read of a table whose first read was cut short, and the
// selection statistics under the grid.
class DelimitedTableView : public QWidget
{
    Q_OBJECT

public:
    enum class Content { loading, failed, empty, grid };

    // The filter task's key.
    struct Filter
    {
        QString query;
        std::optional<DelimitedTable::Sort> sort;
        qsizetype rowCount = 0;
        qint64 mutation = 0;
        bool operator==(const Filter &) const = default;
    };

    DelimitedTableView(const QUrl &url, DocumentSession &session, TextPreviewState &state, TableEditor *editor = nullptr, QWidget *parent = nullptr);
    ~DelimitedTableView() override;

    Content content() const { return m_content; }
    DataGrid *grid() const { return m_grid; }
    SelectionStatusBar *statusBar() const { return m_statusBar; }
    qint64 revision() const { return m_revision; }
    const QList<qsizetype> &selectedRows() const { return m_selectedRows; }

    // The sort binding: the editor's sort while editing, else the state's.
    std::optional<DelimitedTable::Sort> sort() const;
    void setSort(std::optional<DelimitedTable::Sort> sort);

private:
    const DelimitedTable *currentTable() const;
    // The rows in view: the editor's order while editing, else the state's.
    std::optional<QList<qsizetype>> visibleRows() const;
    void refreshContent();
    void updateGrid();
    void loadFullTableIfNeeded();
    void applyFilter();
    void reportMatchCount(const DelimitedTable &table);
    void selectionChanged(const QList<qsizetype> &rows);
    void reportError(const QString &message);
    const QList<qsizetype> &selection() const;
    void refreshStatusBar();
    void refreshStatistics();

    QUrl m_url;
    DocumentSession &m_session;
    TextPreviewState &m_state;
    QPointer<TableEditor> m_editor;

    QStackedLayout *m_stack = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_failure = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_gridSection = nullptr;
    DataGrid *m_grid = nullptr;
    QWidget *m_divider = nullptr;
    SelectionStatusBar *m_statusBar = nullptr;
    Content m_content = Content::loading;
    QString m_failureMessage;

    qint64 m_revision = 0;
    QList<qsizetype> m_selectedRows;
    std::optional<Filter> m_filterKey;
    std::unique_ptr<std::stop_source> m_filterStop;
    std::unique_ptr<std::stop_source> m_readStop;
    std::unique_ptr<std::stop_source> m_statsStop;
    std::optional<std::pair<QList<qsizetype>, qint64>> m_statsKey;
    bool m_fullReadStarted = false;
};

} // namespace tolvane
