#include "app/office/spreadsheetpreviewview.h"

#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "core/text/filebytes.h"
#include "core/base/localization.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/office/spreadsheettable.h"
#include "shared-views/office/worksheettabs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>

#include <algorithm>

namespace tolvane {

namespace {

// The cell bar's background.
class CellBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SwissPalette::surface().resolve(this)); }
};

class VerticalDivider : public QWidget
{
public:
    explicit VerticalDivider(QWidget *parent) : QWidget(parent) { setFixedSize(1, 14); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SwissPalette::strongHairline().resolve(this)); }
};

QString firstLineOf(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85) || c == u'\v' || c == u'\f')
            return text.left(i) + QChar(0x2026);
    }
    return text;
}

} // namespace

WorksheetView::WorksheetView(XLSXParser book, XLSXParser::Tab tab, const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent)
    , m_book(std::move(book))
    , m_tab(std::move(tab))
    , m_url(url)
    , m_session(&session)
    , m_rows(std::make_shared<const std::vector<int>>())
    , m_revision(QUuid::createUuid())
    , m_stack(new QStackedLayout(this))
{
    m_stack->addWidget(new officechrome::ProgressPane(20, this));
    onPreviewRequest(this, session, [this](const PreviewRequest &request, std::stop_token stop) { return handle(request, std::move(stop)); });
    connect(&session, &DocumentSession::previewReadyChanged, this, &WorksheetView::render);
    loadSheet();
    applyFilter();
}

WorksheetView::~WorksheetView()
{
    // The grid reports to this view while it goes; it goes first, while the view is whole.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_loadTask.cancel();
    m_filterTask.cancel();
    delete m_loaded;
}

void WorksheetView::loadSheet()
{
    m_loadTask.start([book = m_book, tab = m_tab](std::stop_token stop) { return book.sheet(tab, stop); },
        [this](TaskOutcome<XLSXParser::Sheet> outcome) { sheetLoaded(std::move(outcome)); });
}

void WorksheetView::sheetLoaded(TaskOutcome<XLSXParser::Sheet> outcome)
{
    if (outcome.value) {
        m_sheet = std::move(outcome.value);
        buildLoaded();
        applyFilter();
        render();
    } else {
        m_error = outcome.error;
        m_stack->addWidget(new PreviewFailure(m_error.value_or(QString()), this));
        m_stack->setCurrentIndex(m_stack->count() - 1);
    }
}

void WorksheetView::buildLoaded()
{
    m_loaded = new QWidget(this);
    auto *column = new QVBoxLayout(m_loaded);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Filter bar: search, header checkbox, size.
    auto *filterBar = new QWidget(m_loaded);
    filterBar->setFont(chromeFont(12));
    auto *filterRow = new QHBoxLayout(filterBar);
    filterRow->setContentsMargins(16, 0, 16, 9);
    filterRow->setSpacing(12);
    m_search = new PreviewSearchField(filterBar);
    m_headerBox = new QCheckBox(localizedString("sheet.header"), filterBar);
    m_headerBox->setFont(chromeFont(12));
    m_dimensions = new InkLabel(SwissPalette::mutedInk(), filterBar);
    m_dimensions->setFont(chromeFont(11.5));
    filterRow->addWidget(m_search, 1);
    filterRow->addWidget(m_headerBox);
    filterRow->addWidget(m_dimensions);
    connect(m_search, &PreviewSearchField::queryChanged, this, &WorksheetView::setQuery);
    connect(m_headerBox, &QCheckBox::toggled, this, &WorksheetView::setHeader);

    // Cell bar: reference, divider, text; count; pager.
    auto *cellBar = new CellBar(m_loaded);
    cellBar->setFixedHeight(31);
    auto *cellRow = new QHBoxLayout(cellBar);
    cellRow->setContentsMargins(16, 0, 16, 0);
    cellRow->setSpacing(10);
    m_reference = new InkLabel(SwissPalette::secondaryInk(), cellBar);
    QFont reference = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    reference.setPointSizeF(12);
    reference.setWeight(QFont::DemiBold);
    m_reference->setFont(reference);
    m_divider = new VerticalDivider(cellBar);
    m_cellText = new InkLabel(SwissPalette::secondaryInk(), cellBar);
    m_cellText->setFont(chromeFont(12));
    m_cellText->setTextFormat(Qt::PlainText);
    m_cellText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cellText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_prompt = new InkLabel(SwissPalette::mutedInk(), cellBar);
    m_prompt->setFont(chromeFont(12));
    m_prompt->setText(localizedString("sheet.select"));
    m_selectedCount = new InkLabel(SwissPalette::secondaryInk(), cellBar);
    m_selectedCount->setFont(chromeFont(12));
    m_pager = new QWidget(cellBar);
    auto *pagerRow = new QHBoxLayout(m_pager);
    pagerRow->setContentsMargins(0, 0, 0, 0);
    pagerRow->setSpacing(10);
    m_previous = new GhostIconButton(QStringLiteral("chevron.left"), 30, false, localizedString("sheet.previous"), m_pager);
    m_pageRange = new InkLabel(SwissPalette::secondaryInk(), m_pager);
    m_pageRange->setFont(chromeFont(12));
    m_next = new GhostIconButton(QStringLiteral("chevron.right"), 30, false, localizedString("sheet.next"), m_pager);
    pagerRow->addWidget(m_previous);
    pagerRow->addWidget(m_pageRange);
    pagerRow->addWidget(m_next);
    connect(m_previous, &QAbstractButton::clicked, this, &WorksheetView::showPreviousPage);
    connect(m_next, &QAbstractButton::clicked, this, &WorksheetView::showNextPage);
    cellRow->addWidget(m_reference);
    cellRow->addWidget(m_divider);
    cellRow->addWidget(m_cellText, 1);
    cellRow->addWidget(m_prompt, 1);
    cellRow->addWidget(m_selectedCount);
    cellRow->addWidget(m_pager);

    // Grid with the empty notice over it.
    auto *gridArea = new QWidget(m_loaded);
    auto *stacked = new QGridLayout(gridArea);
    stacked->setContentsMargins(0, 0, 0, 0);
    m_grid = new SpreadsheetGrid(tableValue(), gridArea);
    m_empty = new InkLabel(SwissPalette::mutedInk(), gridArea);
    m_empty->setText(localizedString("file.empty"));
    m_empty->setFont(chromeFont(13));
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    stacked->addWidget(m_grid, 0, 0);
    stacked->addWidget(m_empty, 0, 0, Qt::AlignCenter);

    column->addWidget(filterBar);
    column->addWidget(cellBar);
    column->addWidget(gridArea, 1);
    m_stack->addWidget(m_loaded);
    m_stack->setCurrentWidget(m_loaded);
}

SpreadsheetTable WorksheetView::tableValue() const
{
    QPointer<WorksheetView> self(const_cast<WorksheetView *>(this));
    const int start = m_page * pageWidth;
    const int end = std::min(m_sheet->columnCount(), start + pageWidth);
    SpreadsheetTable value { *m_sheet, m_rows, m_revision, m_header, start, end, {}, {}, {}, {} };
    value.selection = { [self] { return self ? self->m_selection : std::vector<int>(); },
        [self](std::vector<int> rows) {
            if (self)
                self->setSelection(std::move(rows));
        } };
    value.column = { [self] { return self ? self->m_column : 0; },
        [self](int column) {
            if (self)
                self->setColumn(column);
        } };
    value.onCopy = [self](const QString &text) {
        if (self && self->m_session)
            copyTextToPasteboard(text, *self->m_session);
    };
    value.onCommand = [self](XLSXParser::Format format, bool save) {
        if (self && self->m_session)
            self->m_session->setPreviewRequest(PreviewRequest(previewrequest::Spreadsheet { officechrome::formatRawValue(format), save }));
    };
    return value;
}

void WorksheetView::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    applyFilter();
    render();
}

void WorksheetView::setHeader(bool header)
{
    if (header == m_header)
        return;
    m_header = header;
    applyFilter();
    render();
}

void WorksheetView::setSelection(std::vector<int> selection)
{
    if (selection == m_selection)
        return;
    m_selection = std::move(selection);
    render();
}

void WorksheetView::setColumn(int column)
{
    if (column == m_column)
        return;
    m_column = column;
    render();
}

void WorksheetView::showPreviousPage()
{
    if (!m_sheet || m_page == 0)
        return;
    --m_page;
    m_column = m_page * pageWidth;
    render();
}

void WorksheetView::showNextPage()
{
    if (!m_sheet || (m_page + 1) * pageWidth >= m_sheet->columnCount())
        return;
    ++m_page;
    m_column = m_page * pageWidth;
    render();
}

void WorksheetView::applyFilter()
{
    const Filter key { m_query, m_header, m_sheet ? std::optional<QUuid>(m_sheet->id()) : std::nullopt };
    if (m_filterKey == key)
        return;
    m_filterKey = key;
    if (!m_sheet) {
        m_filterTask.cancel();
        return;
    }
    if (m_session)
        m_session->setPreviewReady(false);
    m_filterTask.start([sheet = *m_sheet, key](std::stop_token stop) { return sheet.matchingRows(key.query, key.header, stop); },
        [this](TaskOutcome<std::vector<int>> outcome) {
            if (!outcome.value)
                return;
            m_selection.clear();
            m_rows = std::make_shared<const std::vector<int>>(std::move(*outcome.value));
            m_revision = QUuid::createUuid();
            if (m_session)
                m_session->setPreviewReady(true);
            render();
        });
}

QString WorksheetView::pageLabel(int page, int columnCount)
{
    const int first = page * pageWidth;
    const int last = std::min((page + 1) * pageWidth, columnCount) - 1;
    return XLSXParser::columnName(first) + QChar(0x2013) + XLSXParser::columnName(last);
}

void WorksheetView::render()
{
    if (!m_sheet || !m_grid)
        return;
    const QLocale locale;
    const int rows = m_query.isEmpty() ? m_sheet->rowCount() : int(m_rows->size());
    const int columns = m_sheet->columnCount();
    // Each count with the word in its number.
    QString dimensions;
    if (rows == 1 && columns == 1)
        dimensions = localizedString("sheet.dimensions.one_each");
    else if (rows == 1)
        dimensions = localizedString("sheet.dimensions.one_row");
    else if (columns == 1)
        dimensions = localizedString("sheet.dimensions.one_column");
    else
        dimensions = localizedString("sheet.dimensions");
    m_dimensions->setText(dimensions.arg(locale.toString(rows), locale.toString(columns)));
    const bool hasCell = !m_selection.empty() && m_selection.front() >= 0 && m_selection.front() < int(m_rows->size());
    m_reference->setVisible(hasCell);
    m_divider->setVisible(hasCell);
    m_cellText->setVisible(hasCell);
    m_prompt->setVisible(!hasCell);
    if (hasCell) {
        const int row = (*m_rows)[std::size_t(m_selection.front())];
        m_reference->setText(XLSXParser::columnName(m_column) + QString::number(row + 1));
        m_cellText->setText(firstLineOf((*m_sheet)(row, m_column)));
    }
    m_selectedCount->setVisible(m_selection.size() >= 2);
    if (m_selection.size() >= 2)
        m_selectedCount->setText(localizedString("sheet.selected").arg(locale.toString(qlonglong(m_selection.size()))));
    const bool paged = m_sheet->columnCount() > pageWidth;
    m_pager->setVisible(paged);
    if (paged) {
        m_pageRange->setText(pageLabel(m_page, m_sheet->columnCount()));
        m_previous->setEnabled(m_page > 0);
        m_next->setEnabled((m_page + 1) * pageWidth < m_sheet->columnCount());
    }
    m_empty->setVisible(m_rows->empty() && m_session && m_session->previewReady());
    m_grid->apply(tableValue());
}

QString WorksheetView::exportName(const QUrl &url, const QString &sheetName, XLSXParser::Format format)
{
    const QString file = QFileInfo(url.path()).fileName();
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString base = dot > 0 ? file.left(dot) : file;
    return officechrome::safeFileName(base + u'-' + sheetName + (format == XLSXParser::Format::csv ? QStringLiteral(".csv") : QStringLiteral(".md")));
}

QFuture<void> WorksheetView::handle(const PreviewRequest &request, std::stop_token stop)
{
    const auto *sheetRequest = std::get_if<previewrequest::Spreadsheet>(&request);
    const std::optional<XLSXParser::Format> format = sheetRequest ? officechrome::formatFromRaw(sheetRequest->format) : std::nullopt;
    if (!format || !m_sheet)
        return QtFuture::makeReadyFuture();
    std::vector<int> rows;
    if (m_selection.empty()) {
        rows = *m_rows;
    } else {
        for (const int index : m_selection)
            if (index >= 0 && index < int(m_rows->size()))
                rows.push_back((*m_rows)[std::size_t(index)]);
    }
    if (*format == XLSXParser::Format::csv && m_header && m_selection.empty() && m_sheet->rowCount() > 0)
        rows.insert(rows.begin(), 0);
    officechrome::RequestCompletion completion;
    exportText(*format, sheetRequest->save, std::move(rows), std::move(stop), completion);
    return completion.future();
}

void WorksheetView::exportText(XLSXParser::Format format, bool save, std::vector<int> rows, std::stop_token stop, officechrome::RequestCompletion completion)
{
    officechrome::runOffThread(
        this, stop, completion,
        [sheet = *m_sheet, format, rows = std::move(rows), header = m_header](std::stop_token stop) { return sheet.exportRows(format, rows, header, stop); },
        [this, format, save, stop, completion](QString text) {
            if (!m_session) {
                completion.succeed();
                return;
            }
            if (!save) {
                copyTextToPasteboard(text, *m_session);
                completion.succeed();
                return;
            }
            DialogProvider::SavePanelRequest panel;
            panel.name = exportName(m_url, m_tab.name, format);
            panel.directory = proposedSaveFolder(m_url);
            panel.mimeTypes = { format == XLSXParser::Format::csv ? QStringLiteral("text/csv") : QStringLiteral("text/markdown") };
            QPointer<WorksheetView> self(this);
            officechrome::SaveChooser::shared().choose(panel, window(), [self, text, stop, completion](std::optional<QUrl> target) {
                if (!target || !self) {
                    completion.succeed();
                    return;
                }
                // The write runs off the GUI thread; the status follows it.
                officechrome::runOffThread(
                    self, stop, completion,
                    [bytes = text.toUtf8(), path = target->toLocalFile()](std::stop_token stop) {
                        throwIfCancelled(stop);
                        FileBytes::writeAtomically(path, bytes);
                        return true;
                    },
                    [self, completion](bool) {
                        if (self->m_session)
                            self->m_session->showStatus(localizedString("status.exported"));
                        completion.succeed();
                    });
            });
        });
}

SpreadsheetPreviewView::SpreadsheetPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_url(url), m_session(&session), m_layout(new QVBoxLayout(this)), m_progress(new officechrome::ProgressPane(20, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_progress);
    m_openTask.start([url](std::stop_token stop) { return XLSXParser::open(url, PreviewScope::application, stop); },
        [this](TaskOutcome<XLSXParser> outcome) { opened(std::move(outcome)); });
}

SpreadsheetPreviewView::~SpreadsheetPreviewView() = default;

void SpreadsheetPreviewView::opened(TaskOutcome<XLSXParser> outcome)
{
    delete m_progress;
    m_progress = nullptr;
    if (!outcome.value) {
        m_error = outcome.error;
        m_layout->addWidget(new PreviewFailure(m_error.value_or(QString()), this));
        return;
    }
    m_book = std::move(outcome.value);
    QPointer<SpreadsheetPreviewView> self(this);
    m_tabs = new WorksheetTabs(m_book->tabs(), { [self] { return self ? self->m_index : 0; },
                                                   [self](int index) {
                                                       if (self)
                                                           self->setIndex(index);
                                                   } },
        this);
    m_layout->addWidget(m_tabs);
    showWorksheet();
}

void SpreadsheetPreviewView::setIndex(int index)
{
    if (!m_book || index < 0 || index >= int(m_book->tabs().size()))
        return;
    if (m_session)
        m_session->setPreviewReady(false);
    m_index = index;
    showWorksheet();
}

void SpreadsheetPreviewView::showWorksheet()
{
    if (!m_book || !m_session)
        return;
    delete m_worksheet;
    m_worksheet = new WorksheetView(*m_book, m_book->tabs()[std::size_t(m_index)], m_url, *m_session, this);
    m_layout->addWidget(m_worksheet, 1);
    if (m_tabs)
        m_tabs->refresh();
}

} // namespace tolvane
