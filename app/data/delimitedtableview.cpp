/*
 * Shows a delimited table in a grid, with loading, failure and empty pages in the same stack, and
 * keeps filter, sort and selection figures current. The data belongs to the TableEditor if there
 * is one, else to the shared TextPreviewState; small accessors such as currentTable() and
 * visibleRows() hide that choice. Changes of query, sort or table lead to applyFilter(), which
 * obtains new row indices asynchronously and then refreshes the match count and the grid. The full
 * read, the filter and the statistics each have a stop source, so that outdated results are
 * dropped.
 */
#include "app/data/delimitedtableview.h"

#include "app/data/selectionstatistics.h"
#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/data/datagrid.h"
#include "shared-views/textviews/futurereply.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/tableeditor.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace tolvane {

namespace {

// Runs work on the thread pool and hands its result to done on the owner's
// thread; nothing arrives once the owner is gone.
template <typename T, typename Work, typename Done>
void runInBackground(QObject *owner, Work work, Done done)
{
    // work runs on another thread and should own copies of what it reads, while done may touch
    // widgets. An exception that leaves work is thrown again by result(), on the owner's thread.
    whenFinished(owner, QtConcurrent::run(platform::workerPool(), std::move(work)), [done = std::move(done)](const QFuture<T> &future) mutable { done(future.result()); });
}

// The empty-table placeholder: a symbol over its title.
class EmptyTablePlaceholder : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor secondary = dynamicColor(palette(), 0xA1A1AA, 0x71717A);
        const QPointF centre = rect().center();
        // The symbol's frame ends 8 above the centre and the title's box starts at the centre, so
        // the pair sits around the middle.
        Symbols::paint(painter, QRectF(centre.x() - 18, centre.y() - 44, 36, 36), "tablecells"_sym, 32, secondary);
        QFont font = this->font();
        font.setPointSizeF(15);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(dynamicColor(palette(), 0xFAFAFA, 0x09090B));
        painter.drawText(QRectF(0, centre.y(), width(), 28), Qt::AlignCenter, localizedString("table.empty"));
    }
};

// Carries the outcome of a filter run back from the pool. Indices without a value are a proper
// result that stands for all rows, so cancellation and failure need members of their own.
struct FilterResult
{
    std::optional<QList<qsizetype>> indices;
    bool cancelled = false;
    QString error;
};

} // namespace

DelimitedTableView::DelimitedTableView(const QUrl &url, DocumentSession &session, TextPreviewState &state, TableEditor *editor, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_session(session)
    , m_state(state)
    , m_editor(editor)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_loading = new QWidget(this);
    auto *loadingLayout = new QVBoxLayout(m_loading);
    auto *spinner = new QProgressBar(m_loading);
    // An empty range turns the bar into a busy indicator without a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(64, 6);
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(m_loading);

    m_empty = new EmptyTablePlaceholder(this);
    m_stack->addWidget(m_empty);

    // Holds only the divider and the status bar at first; updateGrid() puts the grid above them
    // once there is a table to show.
    m_gridSection = new QWidget(this);
    auto *section = new QVBoxLayout(m_gridSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    m_divider = new QWidget(m_gridSection);
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    m_statusBar = new SelectionStatusBar(m_gridSection);
    section->addWidget(m_divider);
    section->addWidget(m_statusBar);
    m_divider->hide();
    m_statusBar->hide();
    m_stack->addWidget(m_gridSection);

    // The page has to be chosen first, because applyFilter() returns at once unless the grid is
    // the current content.
    connect(&m_state, &TextPreviewState::tableResultChanged, this, [this] {
        refreshContent();
        applyFilter();
    });
    connect(&m_state, &TextPreviewState::previewIndicesChanged, this, &DelimitedTableView::updateGrid);
    connect(&m_state, &TextPreviewState::tableSortChanged, this, &DelimitedTableView::applyFilter);
    if (const std::shared_ptr<PreviewSearch> &search = m_session.search())
        connect(search.get(), &PreviewSearch::queryChanged, this, &DelimitedTableView::applyFilter);
    if (m_editor) {
        // An edit can change which rows match as well as the figures of an unchanged selection, so
        // both are refreshed.
        connect(m_editor, &TableEditor::mutationVersionChanged, this, [this] {
            applyFilter();
            refreshStatusBar();
        });
        connect(m_editor, &TableEditor::selectionChanged, this, &DelimitedTableView::refreshStatusBar);
    }

    refreshContent();
    applyFilter();
    // Waits for the event loop, so the full read starts after construction; the call is dropped if
    // the view is deleted before.
    QTimer::singleShot(0, this, &DelimitedTableView::loadFullTableIfNeeded);
}

DelimitedTableView::~DelimitedTableView()
{
    // Asks the tasks to stop but does not wait for them. The pool tasks started here work on their
    // own copies of text and table, so they can wind down after the view is gone.
    for (const auto *stop : { &m_filterStop, &m_readStop, &m_statsStop }) {
        if (*stop)
            (*stop)->request_stop();
    }
}

std::optional<QList<qsizetype>> DelimitedTableView::visibleRows() const
{
    // No value means that all rows are shown, which is why callers fall back to the row count.
    return m_editor ? m_editor->indices() : m_state.previewIndices();
}

// Null while the table is loading or has failed. The pointer leads into the editor or the preview
// state, where a new result can replace the table, so background work takes a copy instead of
// keeping it.
const DelimitedTable *DelimitedTableView::currentTable() const
{
    if (m_editor)
        return &m_editor->table();
    const auto &result = m_state.tableResult();
    return result && result->table ? &*result->table : nullptr;
}

std::optional<DelimitedTable::Sort> DelimitedTableView::sort() const
{
    return m_editor ? m_editor->currentSort() : m_state.tableSort();
}

void DelimitedTableView::setSort(std::optional<DelimitedTable::Sort> sort)
{
    // Only stores the sort with its owner. For the preview state, tableSortChanged then leads back
    // to applyFilter().
    if (m_editor)
        m_editor->setSort(sort);
    else
        m_state.setTableSort(sort);
}

void DelimitedTableView::refreshContent()
{
    Content content = Content::grid;
    QString failure;
    // An editor always has a table, so with one the view goes straight to the grid, even if there
    // are no headers.
    if (!m_editor) {
        const auto &result = m_state.tableResult();
        if (!result)
            content = Content::loading;
        else if (!result->table)
            content = Content::failed, failure = result->error ? result->error->description() : QString();
        else if (result->table->headers().isEmpty())
            content = Content::empty;
    }
    // The failure page is rebuilt only when a failure newly appears or its text changes. Deleting
    // the old page also takes it out of the stack.
    if (content == Content::failed && (m_content != Content::failed || failure != m_failureMessage)) {
        delete m_failure;
        m_failure = new PreviewFailure(failure, this);
        m_stack->addWidget(m_failure);
        m_failureMessage = failure;
    }
    // Has to be set before updateGrid() runs below, which does nothing for any other content.
    m_content = content;
    switch (content) {
    case Content::loading:
        m_stack->setCurrentWidget(m_loading);
        break;
    case Content::failed:
        m_stack->setCurrentWidget(m_failure);
        break;
    case Content::empty:
        m_stack->setCurrentWidget(m_empty);
        break;
    case Content::grid:
        m_stack->setCurrentWidget(m_gridSection);
        updateGrid();
        break;
    }
}

void DelimitedTableView::updateGrid()
{
    if (m_content != Content::grid)
        return;
    const DelimitedTable *table = currentTable();
    if (!table)
        return;
    DataGrid::Inputs inputs(*table);
    inputs.indices = visibleRows();
    inputs.revision = m_revision;
    inputs.editor = m_editor;
    // The grid holds on to the callbacks below, so each checks a weak pointer and turns into a
    // no-op, or an empty answer, once the view is gone.
    QPointer<DelimitedTableView> self = this;
    inputs.isDirty = [self] { return self && self->m_session.hasUnsavedChanges(); };
    inputs.setDirty = [self](bool dirty) {
        if (self)
            self->m_session.setHasUnsavedChanges(dirty);
    };
    inputs.copy = [self](const QString &text) {
        if (self)
            self->m_session.copyToPasteboard(text, false);
    };
    inputs.sort = [self] { return self ? self->sort() : std::nullopt; };
    inputs.setSort = [self](std::optional<DelimitedTable::Sort> sort) {
        if (self)
            self->setSort(sort);
    };
    inputs.onSelectionChange = [self](const QList<qsizetype> &rows) {
        if (self)
            self->selectionChanged(rows);
    };
    inputs.onError = [self](const QString &message) {
        if (self)
            self->reportError(message);
    };
    // Created on first use, since its inputs need a table. Position 0 with stretch 1 puts it above
    // the divider and gives it the spare height.
    if (!m_grid) {
        m_grid = new DataGrid(std::move(inputs), m_gridSection);
        static_cast<QVBoxLayout *>(m_gridSection->layout())->insertWidget(0, m_grid, 1);
    } else {
        m_grid->update(std::move(inputs));
    }
}

void DelimitedTableView::loadFullTableIfNeeded()
{
    if (m_editor || m_fullReadStarted)
        return;
    const auto &result = m_state.tableResult();
    // A failure or a complete table needs no further read; a missing result or a partial table
    // does.
    if (result && (!result->table || result->table->isComplete()))
        return;
    // Nothing here clears the flag, so a view starts at most one full read.
    m_fullReadStarted = true;
    m_readStop = std::make_unique<std::stop_source>();
    const std::stop_token token = m_readStop->get_token();
    runInBackground<DelimitedTableReadResult>(
        this, [text = m_state.source(), url = m_url, token] { return DelimitedTable::read(text, url, false, PreviewScope::application, token); },
        [this, token](DelimitedTableReadResult read) {
            // Storing the result raises tableResultChanged, which chooses the page again and
            // filters the new table.
            if (!token.stop_requested())
                m_state.setTableResult(std::move(read));
        });
}

void DelimitedTableView::applyFilter()
{
    if (m_content != Content::grid)
        return;
    const DelimitedTable *table = currentTable();
    if (!table)
        return;
    const std::shared_ptr<PreviewSearch> &search = m_session.search();
    const QString query = search ? search->query() : QString();
    // Names a filter run by all it depends on; an equal key means that its result is there or on
    // its way. If a full read replaces 1,000 rows by 5,000 under the same query and sort, the row
    // count differs and the filter runs again.
    const Filter key { query, sort(), table->rowCount(), m_editor ? m_editor->mutationVersion() : 0 };
    if (m_filterKey == key)
        return;
    m_filterKey = key;
    if (m_filterStop)
        m_filterStop->request_stop();
    // The earlier run's token stays stopped after its source is replaced, so a late result of that
    // run can still be recognised.
    m_filterStop = std::make_unique<std::stop_source>();
    const std::stop_token token = m_filterStop->get_token();
    m_state.setFilteringTable(true);

    if (m_editor) {
        // The editor already holds the rows for this query, as after an edit made while the query
        // stays the same, so only the count is reported.
        if (m_editor->query() == query) {
            m_state.setFilteringTable(false);
            reportMatchCount(*table);
            return;
        }
        QPointer<DelimitedTableView> self = this;
        m_editor->refreshIndices(query, token, [self](std::exception_ptr error) {
            if (!self)
                return;
            if (!error) {
                // Raised before updateGrid(), which passes the revision on to the grid.
                ++self->m_revision;
                self->m_state.setFilteringTable(false);
                self->reportMatchCount(self->m_editor->table());
                self->updateGrid();
                return;
            }
            try {
                // A cancelled run is swallowed and leaves the filtering flag set, because the
                // newer run that replaced it is still going.
                std::rethrow_exception(error);
            } catch (const CancellationError &) {
            } catch (const TolvaneError &failure) {
                self->m_state.setFilteringTable(false);
                self->reportError(failure.description());
            } catch (const std::exception &failure) {
                self->m_state.setFilteringTable(false);
                self->reportError(QString::fromUtf8(failure.what()));
            }
        });
        return;
    }

    runInBackground<FilterResult>(
        this,
        [snapshot = *table, query, sort = key.sort, token] {
            // Reads a copy of the table, so the state can take a new result meanwhile.
            // Cancellation and failure are turned into values here instead of crossing the thread
            // as exceptions.
            FilterResult result;
            try {
                result.indices = snapshot.indices(query, sort, token);
            } catch (const CancellationError &) {
                result.cancelled = true;
            } catch (const TolvaneError &error) {
                result.error = error.description();
            }
            return result;
        },
        [this, token, snapshot = *table](FilterResult result) {
            // The stop may come after the work has finished but before this runs, so the token is
            // checked as well as the result.
            if (result.cancelled || token.stop_requested())
                return;
            if (!result.error.isEmpty()) {
                m_state.setFilteringTable(false);
                reportError(result.error);
                return;
            }
            // The new indices may drop or reorder rows, so the old selection is not carried over
            // to them.
            m_selectedRows.clear();
            m_state.setPreviewIndices(result.indices);
            // Raised before updateGrid() and refreshStatusBar(), since the grid's inputs and the
            // statistics key both contain it.
            ++m_revision;
            m_state.setFilteringTable(false);
            // Counts with the table that was filtered, not with one that may have arrived since.
            reportMatchCount(snapshot);
            updateGrid();
            refreshStatusBar();
        });
}

void DelimitedTableView::reportMatchCount(const DelimitedTable &table)
{
    const std::optional<QList<qsizetype>> visible = visibleRows();
    if (const std::shared_ptr<PreviewSearch> &search = m_session.search())
        search->setMatchCount(int(visible ? visible->size() : table.rowCount()));
}

void DelimitedTableView::selectionChanged(const QList<qsizetype> &rows)
{
    // An editor keeps the selection itself and reports it through its own signal, connected in the
    // constructor.
    if (m_editor)
        return;
    m_selectedRows = rows;
    refreshStatusBar();
}

void DelimitedTableView::reportError(const QString &message)
{
    // The same message is not set twice, so a failure that repeats does not notify the session
    // again.
    if (m_session.errorMessage() != message)
        m_session.setErrorMessage(message);
}

const QList<qsizetype> &DelimitedTableView::selection() const
{
    return m_editor ? m_editor->selection() : m_selectedRows;
}

void DelimitedTableView::refreshStatusBar()
{
    const QList<qsizetype> &rows = selection();
    const DelimitedTable *table = currentTable();
    const bool shown = !rows.isEmpty() && table && m_content == Content::grid;
    m_divider->setVisible(shown);
    m_statusBar->setVisible(shown);
    if (!shown) {
        // With the bar hidden, running statistics are of no use. Forgetting the key makes the same
        // rows count as new when they are selected again.
        if (m_statsStop)
            m_statsStop->request_stop();
        m_statsKey.reset();
        return;
    }
    // Set at each refresh, because the colour depends on the palette in force at that moment.
    QPalette divider = m_divider->palette();
    divider.setColor(QPalette::Window, dynamicColor(palette(), 0xFFFFFF, 0x09090B, 0.16, 0.15));
    m_divider->setPalette(divider);
    const std::optional<QList<qsizetype>> visible = visibleRows();
    m_statusBar->setCounts(rows.size(), visible ? visible->size() : table->rowCount());
    // The rows alone are not enough: the same positions can hold other values after an edit or a
    // new filter result, so the version is part of the key.
    const std::pair<QList<qsizetype>, qint64> key { rows, m_editor ? m_editor->mutationVersion() : m_revision };
    if (m_statsKey != key) {
        m_statsKey = key;
        refreshStatistics();
    }
}

void DelimitedTableView::refreshStatistics()
{
    const DelimitedTable *table = currentTable();
    if (!table)
        return;
    // Clears the old figures at once, so they do not stand beside the new selection's count while
    // the new ones are computed.
    m_statusBar->setStatistics({});
    if (m_statsStop)
        m_statsStop->request_stop();
    m_statsStop = std::make_unique<std::stop_source>();
    const std::stop_token token = m_statsStop->get_token();
    runInBackground<QList<ColumnStats>>(
        this, [rows = selection(), snapshot = *table, token] { return computeColumnStats(rows, snapshot, token); },
        [this, token](QList<ColumnStats> stats) {
            // Drops figures whose selection has changed or been cleared in the meantime.
            if (!token.stop_requested())
                m_statusBar->setStatistics(std::move(stats));
        });
}

} // namespace tolvane
