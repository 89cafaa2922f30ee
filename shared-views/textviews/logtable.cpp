/*
 * Shows the lines of a log, filtered by level and query. A new filter in LogTable stops the
 * previous read and starts another on the worker pool; its result returns to the GUI thread, where
 * a generation number decides whether it is still wanted. Accepted lines replace the model's
 * content as a whole, after which the view refits its single column and, when following, scrolls
 * to the end. The view also handles copying, through the onCopy callback.
 */
#include "shared-views/textviews/logtable.h"

#include "platform/workerpool.h"
#include "shared-views/textviews/futurereply.h"
#include "shared-views/textviews/gridtextcell.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>

namespace tolvane {

namespace {

constexpr int logRowHeight = 21;

} // namespace

// The size works out at 9.375 pt. The view takes this same font, and each styled row value carries
// it to the delegate.
LogLinesModel::LogLinesModel(QObject *parent) : QAbstractTableModel(parent), m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    // 12.5 px at the reference 96 dpi.
    m_font.setPointSizeF(12.5 * 72.0 / 96.0);
    m_font.setWeight(QFont::Normal);
}

void LogLinesModel::setLines(LogLines lines)
{
    // The rows must be replaced between the two reset calls. Views drop their selection and
    // persistent indexes here, so nothing selected survives new lines.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int LogLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.rows.size());
}

int LogLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

const AdaptiveColor &LogLinesModel::colour(LogLevel level)
{
    static const AdaptiveColor error { 0xA4353B, 0xE99198 };
    static const AdaptiveColor warn { 0x94600F, 0xE9BA71 };
    static const AdaptiveColor info { 0x3B6595, 0x8CB7E2 };
    switch (level) {
    case LogLevel::error:
        return error;
    case LogLevel::warn:
        return warn;
    case LogLevel::info:
        return info;
    case LogLevel::debug:
        return SwissPalette::mutedInk();
    // Has no colour of its own and, like a value outside the enum, ends up with the secondary ink.
    case LogLevel::all:
        break;
    }
    return SwissPalette::secondaryInk();
}

qsizetype LogLinesModel::timestampPrefixLength(const QString &text)
{
    static const QRegularExpression stamp(QStringLiteral(R"(\[?(?:\d{4}[-/]\d{2}[-/]\d{2}[T ])?\d{2}:\d{2}:\d{2}(?:[.,]\d+)?(?:Z|[+-]\d{2}:?\d{2})?\]?)"));
    // Anchored at the start, so a time later in the line does not count. The length includes
    // brackets, fraction and zone: "12:30:45.123 ready" gives 12 and "[12:30:45] ready" gives 10.
    const QRegularExpressionMatch match = stamp.match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

QVariant LogLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.rows.size()))
        return {};
    const LogLines::Row &row = m_lines.rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return row.text;
    if (role != GridTextCell::StyledValueRole)
        return {};
    GridStyledValue styled;
    styled.text = row.text;
    styled.font = m_font;
    styled.color = colour(row.level);
    // The stamp is muted over the level's colour: for "12:30:45 ready" the run covers the first 8
    // characters and the rest keeps the row's colour. Without a stamp there is no run.
    if (const qsizetype stamp = timestampPrefixLength(row.text); stamp > 0)
        styled.runs.push_back({ 0, stamp, SwissPalette::mutedInk().withOpacity(0.78) });
    return QVariant::fromValue(styled);
}

LogTableView::LogTableView(QWidget *parent) : QTableView(parent), m_model(new LogLinesModel(this)), m_cell(new GridTextCell(this))
{
    // Arrows move among the lines; Tab goes on to the next control.
    setTabKeyNavigation(false);
    setModel(m_model);
    setItemDelegate(m_cell);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Default and minimum are both set, so rows are 21 px high whatever minimum the style prefers.
    verticalHeader()->setDefaultSectionSize(logRowHeight);
    verticalHeader()->setMinimumSectionSize(logRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setFont(m_model->font());
    applyCanvas();
}

void LogTableView::applyCanvas()
{
    // setPalette() sends a PaletteChange back to this widget before it returns; without the flag,
    // changeEvent() would call this method again without end.
    m_applyingPalette = true;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, SwissPalette::canvas().resolve(colours));
    setPalette(colours);
    m_applyingPalette = false;
}

void LogTableView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applyingPalette)
        applyCanvas();
}

void LogTableView::showLines(LogLines lines)
{
    // The order matters: fitColumn() reads the width of the new lines, and the scroll needs the
    // new rows in place.
    m_model->setLines(std::move(lines));
    fitColumn();
    scrollToLastRowIfFollowing();
}

void LogTableView::fitColumn()
{
    const int longest = int(std::min<qint64>(m_model->lines().width * 8 + 16, 1 << 24));
    // The column fills the viewport less 8 px, or grows to the longest line so that the view can
    // scroll sideways. A lines width of 200 asks for 1616 px; the cap above holds it at 16,777,216
    // px.
    horizontalHeader()->resizeSection(0, std::max(viewport()->width() - 8, longest));
}

void LogTableView::setFollowTail(bool follow)
{
    if (follow == m_followTail)
        return;
    m_followTail = follow;
    scrollToLastRowIfFollowing();
}

void LogTableView::scrollToLastRowIfFollowing()
{
    if (!m_followTail || m_model->rowCount() == 0)
        return;
    // Remembered so that resizeEvent() can tell a change of height from one of width alone.
    m_previousHeight = viewport()->height();
    const int x = horizontalScrollBar()->value();
    scrollToBottom();
    // Put back so that following the tail does not move the view sideways.
    horizontalScrollBar()->setValue(x);
}

void LogTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumn();
    // A change of width alone only refits the column. A viewport without height is skipped, as
    // there is nothing to scroll.
    if (viewport()->height() != m_previousHeight && viewport()->height() > 0)
        scrollToLastRowIfFollowing();
}

QString LogTableView::selectionText() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        if (index.row() < m_model->rowCount())
            rows.append(index.row());
    // The selection model lists rows in no promised order; sorting copies them as they stand in
    // the log, so selecting row 7 and then row 2 still gives row 2 first.
    std::sort(rows.begin(), rows.end());
    QStringList texts;
    for (const int row : rows)
        texts.append(m_model->lines().rows[std::size_t(row)].text);
    return texts.join(u'\n');
}

std::optional<QString> LogTableView::clickedLineText(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    // A click inside a selection of several rows means all of them: with rows 2 to 4 selected, row
    // 3 gives three lines, while row 9 gives only its own.
    if (selectionModel()->isRowSelected(row, {}) && selectionModel()->selectedRows().size() > 1)
        return selectionText();
    return m_model->lines().rows[std::size_t(row)].text;
}

void LogTableView::copySelection()
{
    const QString text = selectionText();
    // An empty text is not passed on, so copying a single blank line does nothing.
    if (!text.isEmpty() && onCopy)
        onCopy(text);
}

bool LogTableView::isCopyKey(const QKeyEvent &event) const
{
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The modifiers must be Ctrl alone: Ctrl+Shift+C does not match. Without a selection the key
    // is not claimed either.
    return mods == Qt::ControlModifier && event.key() == Qt::Key_C && selectionModel()->hasSelection();
}

bool LogTableView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isCopyKey(*key) || (key->key() == Qt::Key_Escape && selectionModel()->hasSelection())) {
            // Accepting the override makes Qt deliver the key to keyPressEvent() instead of
            // triggering a shortcut elsewhere in the window. Escape with nothing selected is left
            // to others, such as a dialog that closes on it.
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void LogTableView::keyPressEvent(QKeyEvent *event)
{
    if (isCopyKey(*event)) {
        copySelection();
        return event->accept();
    }
    if (event->key() == Qt::Key_Escape && selectionModel()->hasSelection()) {
        clearSelection();
        return event->accept();
    }
    if (event->matches(QKeySequence::SelectAll) && m_model->rowCount() == 0)
        return event->accept();
    QTableView::keyPressEvent(event);
}

void LogTableView::contextMenuEvent(QContextMenuEvent *event)
{
    const int row = rowAt(event->pos().y());
    QMenu menu(this);
    QAction *copyLine = menu.addAction(qtTrId("log.copy_line"));
    copyLine->setEnabled(row >= 0);
    // exec() runs its own event loop, so new lines can arrive while the menu is open;
    // clickedLineText() therefore checks the row against the current count.
    if (menu.exec(event->globalPos()) == copyLine)
        if (const std::optional<QString> text = clickedLineText(row); text && onCopy)
            onCopy(*text);
}

LogTable::LogTable(QWidget *parent) : QWidget(parent), m_table(new LogTableView(this)), m_empty(new QLabel(this))
{
    m_empty->setText(qtTrId("file.empty"));
    m_empty->setAlignment(Qt::AlignCenter);
    QPalette colours = m_empty->palette();
    colours.setColor(QPalette::WindowText, SwissPalette::mutedInk().resolve(colours));
    m_empty->setPalette(colours);
    // The label covers the whole table, so mouse events have to pass through it.
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_empty->hide();
}

LogTable::~LogTable()
{
    // Asks a running read to end early. Its handler no longer runs, because the watcher is a child
    // of this widget.
    m_stop.request_stop();
}

void LogTable::setFilter(const QString &source, LogLevel level, const QString &query)
{
    // m_hasFilter lets the very first call through even when its arguments equal the members'
    // initial values.
    if (m_hasFilter && source == m_source && level == m_level && query == m_query)
        return;
    m_hasFilter = true;
    m_source = source;
    m_level = level;
    m_query = query;
    m_stop.request_stop();
    // A stop request cannot be taken back, so each read gets a fresh source.
    m_stop = std::stop_source();
    const std::uint64_t generation = ++m_generation;
    // The worker captures copies of the filter and its own token, and so touches no member of this
    // widget.
    whenFinished(this, QtConcurrent::run(platform::workerPool(), [source, level, query, stop = m_stop.get_token()] { return LogLines::read(source, level, query, stop); }),
        [this, generation](const QFuture<LogLines> &future) {
            LogLines lines = future.result();
            // A read may finish although it was asked to stop. If filter 2 is set while read 1 is
            // running, read 1 returns with generation 1 against 2 and is dropped.
            if (generation != m_generation)
                return;
            // Counted before the lines are moved into the table.
            const int count = int(lines.rows.size());
            m_table->showLines(std::move(lines));
            ++m_version;
            m_empty->setVisible(count == 0);
            placeEmptyLabel();
            if (countChanged)
                countChanged(count);
            // Emitted last, when rows, version and empty label already agree.
            Q_EMIT readFinished();
        });
}

void LogTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_table->setGeometry(rect());
    placeEmptyLabel();
}

void LogTable::placeEmptyLabel()
{
    m_empty->setGeometry(rect());
    // Keeps the label above the table, which fills the same rectangle.
    m_empty->raise();
}

} // namespace tolvane
