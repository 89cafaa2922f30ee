#include "app/toolbars/previewsearchbar.h"

#include "app/toolbars/texttoolbar.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/textviews/previewsearch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

namespace tolvane {

SymbolLabel::SymbolLabel(const QString &symbol, QWidget *parent) : QWidget(parent), m_symbol(symbol)
{
    setFixedSize(16, 16);
}

void SymbolLabel::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Symbols::paint(painter, QRectF(rect()), m_symbol, 13, SwissPalette::mutedInk().resolve(this));
}

PreviewSearchBar::PreviewSearchBar(std::shared_ptr<PreviewSearch> search, bool filtering, SettledSearch onSettledSearch, int settleMs, QWidget *parent)
    : QWidget(parent), m_search(std::move(search)), m_filtering(filtering), m_onSettledSearch(std::move(onSettledSearch))
{
    setObjectName(QStringLiteral("previewSearchBar"));
    setFixedHeight(barHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(6);

    m_icon = new SymbolLabel(QString(), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setFrame(false);
    m_field->setFont(chromeFont(12.5));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_field->installEventFilter(this);
    m_field->setText(m_search->query());
    m_counter = new InkLabel(SwissPalette::mutedInk(), this);
    m_counter->setObjectName(QStringLiteral("findCounter"));
    QFont counterFont = chromeFont(11.5);
    m_counter->setFont(counterFont);

    m_previous = new GhostIconButton("chevron.up"_sym, 30, false, qtTrId("find.previous"), this);
    m_next = new GhostIconButton("chevron.down"_sym, 30, false, qtTrId("find.next"), this);
    m_close = new GhostIconButton("xmark"_sym, 30, false, qtTrId("action.close"), this);
    auto *arrows = new QHBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_previous);
    arrows->addWidget(m_next);

    row->addWidget(m_icon);
    row->addWidget(m_field, 1);
    row->addWidget(m_counter);
    row->addLayout(arrows);
    row->addWidget(m_close);

    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &PreviewSearchBar::reportSettledSearch);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) { m_search->setQuery(text); });
    connect(m_previous, &QAbstractButton::clicked, this, [this] { m_search->advance(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_search->advance(1); });
    connect(m_close, &QAbstractButton::clicked, this, &PreviewSearchBar::close);

    PreviewSearch *model = m_search.get();
    connect(model, &PreviewSearch::queryChanged, this, &PreviewSearchBar::queryChanged);
    connect(model, &PreviewSearch::countChanged, this, &PreviewSearchBar::refresh);
    connect(model, &PreviewSearch::indexChanged, this, &PreviewSearchBar::refresh);
    connect(model, &PreviewSearch::focusRequestChanged, this, &PreviewSearchBar::requestFocus);
    refresh();
    queryChanged();
    applyFieldInk();
}

void PreviewSearchBar::applyFieldInk()
{
    // The field's text follows the chrome's ink in light and dark.
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Text, SwissPalette::ink().resolve(this));
    palette.setColor(QPalette::PlaceholderText, SwissPalette::mutedInk().resolve(this));
    m_field->setPalette(palette);
}

void PreviewSearchBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyFieldInk();
}

void PreviewSearchBar::setFiltering(bool filtering)
{
    if (filtering == m_filtering)
        return;
    m_filtering = filtering;
    refresh();
}

QString PreviewSearchBar::counterText() const
{
    if (m_search->query().isEmpty())
        return {};
    if (m_filtering)
        return QLocale().toString(m_search->count());
    const int position = m_search->count() == 0 ? 0 : m_search->index() + 1;
    return QStringLiteral("%1 / %2").arg(position).arg(m_search->count());
}

void PreviewSearchBar::refresh()
{
    m_icon->setSymbol(m_filtering ? "line.3.horizontal.decrease"_sym : "magnifyingglass"_sym);
    m_field->setPlaceholderText(qtTrId(m_filtering ? "find.filter" : "find.search"));
    const QString counter = counterText();
    m_counter->setText(counter);
    m_counter->setVisible(!counter.isEmpty());
    const bool canStep = !m_search->query().isEmpty() && m_search->count() > 0;
    for (GhostIconButton *arrow : { m_previous, m_next }) {
        arrow->setVisible(!m_filtering);
        arrow->setEnabled(canStep);
    }
}

void PreviewSearchBar::queryChanged()
{
    if (m_field->text() != m_search->query())
        m_field->setText(m_search->query());
    refresh();
    // Each change restarts the wait; a reported bar waits no more.
    m_settle.stop();
    if (!m_didLog && !m_search->query().trimmed().isEmpty())
        m_settle.start();
}

void PreviewSearchBar::reportSettledSearch()
{
    if (m_didLog || m_search->query().trimmed().isEmpty())
        return;
    m_didLog = true;
    m_settle.stop();
    if (m_onSettledSearch)
        m_onSettledSearch(m_search->count() >= 1 ? AnalyticsSearchOutcome::hit : AnalyticsSearchOutcome::miss);
}

void PreviewSearchBar::close()
{
    closeFindBar(*m_search);
}

void PreviewSearchBar::requestFocus()
{
    // After the view has settled, as the bar may have just been shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_field->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void PreviewSearchBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    requestFocus();
}

bool PreviewSearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!m_filtering)
                m_search->advance(1);
            reportSettledSearch();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewSearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::surface().resolve(this));
}

} // namespace tolvane
