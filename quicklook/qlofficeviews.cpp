#include "quicklook/qlofficeviews.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/tolvaneerror.h"
#include "core/office/pptxparser.h"
#include "platform/workerpool.h"
#include "quicklook/qlnotices.h"
#include "quicklook/quicklookdocument.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/office/presentationstate.h"
#include "shared-views/office/slidecanvas.h"
#include "shared-views/office/spreadsheettable.h"
#include "shared-views/office/worksheettabs.h"
#include "shared-views/textviews/futurereply.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <atomic>
#include <exception>

namespace tolvane {

namespace {

std::atomic<int> g_liveSheets { 0 };

// What one read of a worksheet gave.
struct SheetOutcome
{
    std::optional<XLSXParser::Sheet> sheet;
    std::optional<QString> error;
};

// The small spinner of a loading worksheet, centred.
class SheetSpinner final : public QWidget
{
public:
    explicit SheetSpinner(QWidget *parent) : QWidget(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % 12;
            update();
        });
        m_timer.start(83);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(width() / 2.0 - 8, height() / 2.0 - 8, 16, 16);
        paintSpinner(painter, area, SwissPalette::mutedInk().resolve(this), m_step);
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

class Divider final : public QWidget
{
public:
    explicit Divider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::hairline().resolve(this));
    }
};

// The navigation capsule's surface.
class Capsule final : public QWidget
{
public:
    explicit Capsule(QWidget *parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::surface().resolve(this));
    }
};

// The slide area's surface.
class SlideStage final : public QWidget
{
public:
    explicit SlideStage(QWidget *parent) : QWidget(parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::surface().resolve(this));
    }
};

} // namespace

// ---- QLWorksheet

QLWorksheet::QLWorksheet(std::shared_ptr<const XLSXParser> book, XLSXParser::Tab tab, std::function<void()> open, QWidget *parent)
    : QWidget(parent)
    , m_book(std::move(book))
    , m_tab(std::move(tab))
    , m_open(std::move(open))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setContent(new SheetSpinner(this));
}

QLWorksheet::~QLWorksheet()
{
    m_alive.reset();
    stopReading();
    if (m_sheet)
        --g_liveSheets;
}

int QLWorksheet::liveSheets()
{
    return g_liveSheets;
}

QLWorksheet::Stage QLWorksheet::stage() const
{
    if (m_sheet)
        return Stage::loaded;
    return m_error ? Stage::failed : Stage::loading;
}

void QLWorksheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_sheet || m_error)
        return;
    if (!m_content)
        setContent(new SheetSpinner(this));
    read();
}

void QLWorksheet::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    stopReading();
    if (m_sheet) {
        m_sheet.reset();
        --g_liveSheets;
        // The grid holds the cells too; it goes, and showing again reads anew.
        clearContent();
    }
}

void QLWorksheet::clearContent()
{
    if (m_notice)
        m_notice->deleteLater();
    if (m_content)
        m_content->deleteLater();
    m_notice = nullptr;
    m_content = nullptr;
    m_grid = nullptr;
}

void QLWorksheet::stopReading()
{
    m_stop.request_stop();
    ++m_generation;
}

void QLWorksheet::read()
{
    stopReading();
    m_stop = std::stop_source();
    const quint64 generation = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    QFuture<SheetOutcome> future = QtConcurrent::run(platform::workerPool(), [book = m_book, tab = m_tab, stop = m_stop.get_token()] {
        SheetOutcome outcome;
        try {
            outcome.sheet = book->sheet(tab, stop);
        } catch (const CancellationError &) {
        } catch (const TolvaneError &error) {
            outcome.error = QuickLookDocument::errorText(error);
        } catch (const std::exception &error) {
            outcome.error = QString::fromLocal8Bit(error.what());
        }
        return outcome;
    });
    whenFinished(this, future, [this, generation, alive](const QFuture<SheetOutcome> &done) {
        // Only the current read of a shown worksheet changes what it shows.
        if (!alive.lock() || generation != m_generation || !isVisible())
            return;
        SheetOutcome outcome = done.result();
        if (outcome.sheet)
            apply(std::move(*outcome.sheet));
        else if (outcome.error)
            fail(*outcome.error);
        else
            return;
        Q_EMIT settled();
    });
}

void QLWorksheet::setContent(QWidget *content, QWidget *notice)
{
    clearContent();
    m_notice = notice;
    m_content = content;
    if (notice)
        m_layout->addWidget(notice);
    m_layout->addWidget(content, 1);
}

void QLWorksheet::apply(XLSXParser::Sheet sheet)
{
    m_sheet = std::move(sheet);
    ++g_liveSheets;
    QWidget *notice = nullptr;
    if (!m_sheet->isComplete())
        notice = new QLNotice(QuickLookDocument::tableLimitNotice(m_sheet->rowCount(), m_sheet->columnCount()), this);
    if (m_sheet->rowCount() > 0 && m_sheet->columnCount() > 0) {
        auto rows = std::make_shared<std::vector<int>>();
        rows->reserve(std::size_t(m_sheet->rowCount()));
        for (int i = 0; i < m_sheet->rowCount(); ++i)
            rows->push_back(i);
        QPointer<QLWorksheet> self(this);
        SpreadsheetTable table { *m_sheet, std::move(rows), m_sheet->id() };

        table.header = false;
        table.firstColumn = 0;
        table.endColumn = m_sheet->columnCount();
        table.selection = { [self] { return self ? self->m_selection : std::vector<int>(); },
                            [self](std::vector<int> selection) {
                                if (self)
                                    self->m_selection = std::move(selection);
                            } };
        table.column = { [self] { return self ? self->m_column : 0; },
                         [self](int column) {
                             if (self)
                                 self->m_column = column;
                         } };
        auto *grid = new SpreadsheetGrid(table, this);
        setContent(grid, notice);
        m_grid = grid;
    } else {
        setContent(new QLUnavailable(localizedString("table.empty"), "tablecells"_sym, this), notice);
    }
}

void QLWorksheet::fail(const QString &message)
{
    m_error = message;
    setContent(new QLFailure(message, m_open, this));
}

// ---- QLWorkbookView

QLWorkbookView::QLWorkbookView(std::shared_ptr<const XLSXParser> book, std::function<void()> open, QWidget *parent)
    : QWidget(parent)
    , m_book(std::move(book))
    , m_open(std::move(open))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    QPointer<QLWorkbookView> self(this);
    m_tabs = new WorksheetTabs(m_book->tabs(), { [self] { return self ? self->m_index : 0; },
                                                 [self](int index) {
                                                     if (self)
                                                         self->setIndex(index);
                                                 } },
        this);
    m_layout->addWidget(m_tabs);
    m_layout->addWidget(new Divider(this));
    m_index = -1;
    setIndex(0);
}

void QLWorkbookView::setIndex(int index)
{
    const int count = int(m_book->tabs().size());
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    if (index == m_index)
        return;
    m_index = index;
    m_tabs->refresh();
    if (m_worksheet) {
        // Hidden first, so its read stops and its cells go now.
        m_worksheet->hide();
        m_worksheet->deleteLater();
    }
    m_worksheet = new QLWorksheet(m_book, m_book->tabs()[std::size_t(index)], m_open, this);
    m_layout->addWidget(m_worksheet, 1);
    Q_EMIT worksheetChanged();
}

// ---- QLPresentationView

QLPresentationView::QLPresentationView(const PPTXParser &deck, QWidget *parent)
    : QWidget(parent)
    , m_state(std::make_unique<PresentationState>(deck))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    auto *row = new QWidget(this);
    row->setFixedHeight(40);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *capsule = new Capsule(row);
    auto *bar = new QHBoxLayout(capsule);
    bar->setContentsMargins(3, 3, 3, 3);
    bar->setSpacing(10);
    m_previous = new GhostIconButton("chevron.left"_sym, 30, false, localizedString("presentation.previous"), capsule);
    m_next = new GhostIconButton("chevron.right"_sym, 30, false, localizedString("presentation.next"), capsule);
    m_previous->setFocusPolicy(Qt::NoFocus);
    m_next->setFocusPolicy(Qt::NoFocus);
    m_position = new InkLabel(SwissPalette::ink(), capsule);
    QFont font = chromeFont(12, QFont::Medium);

    m_position->setFont(font);
    bar->addWidget(m_previous);
    bar->addWidget(m_position);
    bar->addWidget(m_next);
    rowLayout->addStretch(1);
    rowLayout->addWidget(capsule, 0, Qt::AlignVCenter);
    rowLayout->addStretch(1);

    auto *stage = new SlideStage(this);
    auto *stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new SlideCanvas(*m_state, true, 1792, stage);
    stageLayout->addWidget(m_canvas);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    layout->addWidget(new Divider(this));
    layout->addWidget(stage, 1);

    connect(m_previous, &QAbstractButton::clicked, this, [this] { m_state->step(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_state->step(1); });
    connect(m_state.get(), &PresentationState::indexChanged, this, [this] { refresh(); });
    refresh();
}

QLPresentationView::~QLPresentationView()
{
    // The canvas goes before the state it shows.
    delete m_canvas;
}

QString QLPresentationView::positionText() const
{
    return m_position->text();
}

void QLPresentationView::refresh()
{
    m_position->setText(m_state->positionLabel());
    m_previous->setEnabled(m_state->index() > 0);
    m_next->setEnabled(m_state->index() + 1 < m_state->slideCount());
}

void QLPresentationView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_focusTaken)
        return;
    m_focusTaken = true;
    setFocus(Qt::OtherFocusReason);
}

void QLPresentationView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        m_state->step(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        m_state->step(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tolvane
