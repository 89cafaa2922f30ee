#include "app/filesystem/folderpreviewview.h"

#include "app/chrome/cadrokit.h"
#include "app/filesystem/browsersplit.h"
#include "app/filesystem/filesystemcommands.h"
#include "app/filesystem/folderthumbnails.h"
#include "app/filesystem/inlinefilepreview.h"
#include "app/filesystem/inspectorpane.h"
#include "app/office/officechrome.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "core/files/fileinfosummary.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

constexpr qint64 censusLimit = 150000;
const QString dash = QStringLiteral("\u2014");

// A plain text button of the breadcrumb and the README header.
class TextButton : public QAbstractButton
{
public:
    TextButton(const QString &text, QFont font, AdaptiveColor ink, std::optional<QString> symbol = std::nullopt, QWidget *parent = nullptr)
        : QAbstractButton(parent), m_font(std::move(font)), m_ink(ink), m_symbol(std::move(symbol))
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(m_font);
        return { int(std::ceil(metrics.horizontalAdvance(text()) + (m_symbol ? 16 : 0) + 4)), int(std::ceil(metrics.height() + 6)) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_ink.resolve(this);
        double x = 2;
        if (m_symbol) {
            Symbols::paint(painter, QRectF(x, 0, 10, height()), *m_symbol, 10, ink);
            x += 16;
        }
        painter.setFont(m_font);
        painter.setPen(ink);
        painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    QFont m_font;
    AdaptiveColor m_ink;
    std::optional<QString> m_symbol;
};

// A small symbol drawn in a fixed box (the breadcrumb's chevrons).
class SymbolMark : public QWidget
{
public:
    SymbolMark(const QString &symbol, qreal size, AdaptiveColor ink) : m_symbol(symbol), m_size(size), m_ink(ink) { setFixedSize(int(size) + 2, 20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, rect(), m_symbol, m_size, m_ink.resolve(this));
    }

private:
    QString m_symbol;
    qreal m_size;
    AdaptiveColor m_ink;
};

// A header cell that sorts by its column.
class SortHeaderCell : public QAbstractButton
{
public:
    SortHeaderCell(FileColumn column, bool current, bool descending) : m_column(column), m_current(current), m_descending(descending)
    {
        setText(title(column));
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override { return { 60, 28 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = (m_current ? SwissPalette::ink() : SwissPalette::mutedInk()).resolve(this);
        const QFont font = chromeFont(11, QFont::Medium);
        painter.setFont(font);
        painter.setPen(ink);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(text());
        const bool trailing = headerAlignment(m_column) & Qt::AlignRight;
        const double total = textWidth + (m_current ? 3 + 9 : 0);
        double x = trailing ? width() - total - 2 : 2;
        painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        if (m_current)
            Symbols::paint(painter, QRectF(x + textWidth + 3, 0, 9, height()), m_descending ? "chevron.down"_sym : "chevron.up"_sym, 9, ink);
    }

private:
    FileColumn m_column;
    bool m_current;
    bool m_descending;
};

// The first header line: statistics and badges side by side when both fit,
// else the badges below in a strip that scrolls sideways.
class SummaryRow : public QWidget
{
public:
    SummaryRow(QWidget *stats, QWidget *badges) : m_stats(stats), m_badges(badges), m_strip(new QScrollArea(this))
    {
        m_stats->setParent(this);
        m_strip->setFrameShape(QFrame::NoFrame);
        m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_strip->viewport()->setAutoFillBackground(false);
        m_strip->setWidget(m_badges);
        m_strip->setWidgetResizable(false);
        // setWidget() made it paint the window colour.
        m_badges->setAutoFillBackground(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    bool isWide(int width) const { return m_stats->sizeHint().width() + 12 + m_badges->sizeHint().width() <= width; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int stats = m_stats->sizeHint().height();
        const int badges = m_badges->sizeHint().height();
        return isWide(width) ? std::max(stats, badges) : stats + 7 + badges;
    }
    QSize sizeHint() const override { return { m_stats->sizeHint().width() + 12 + m_badges->sizeHint().width(), heightForWidth(10000) }; }
    QSize minimumSizeHint() const override { return { 100, heightForWidth(100) }; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const QSize stats = m_stats->sizeHint();
        const QSize badges = m_badges->sizeHint();
        m_badges->resize(badges);
        if (isWide(width())) {
            const int line = std::max(stats.height(), badges.height());
            m_stats->setGeometry(0, (line - stats.height()) / 2, stats.width(), stats.height());
            m_strip->setGeometry(width() - badges.width(), (line - badges.height()) / 2, badges.width(), badges.height());
        } else {
            m_stats->setGeometry(0, 0, std::min(stats.width(), width()), stats.height());
            m_strip->setGeometry(0, stats.height() + 7, width(), badges.height());
        }
        updateGeometry();
    }

private:
    QWidget *m_stats;
    QWidget *m_badges;
    QScrollArea *m_strip;
};

} // namespace

// The rows of the listing for the entries view.
class FolderEntriesModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<FolderListing::Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const FolderListing::Row *row(int index) const { return index >= 0 && std::size_t(index) < m_rows.size() ? &m_rows[std::size_t(index)] : nullptr; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const FolderListing::Row *shown = row(index.row());
        if (!shown)
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return shown->item.name;
        if (role == Qt::ToolTipRole)
            return displayName(nativePath(shown->item.url));
        return {};
    }
    void refresh() { Q_EMIT dataChanged(index(0), index(rowCount() - 1)); }

private:
    std::vector<FolderListing::Row> m_rows;
};

namespace {

// Table rows or grid tiles of the listing, painted from the page's state.
class EntriesView : public QListView
{
public:
    struct State
    {
        bool grid = false;
        bool hasFolders = false;
        FileColumnWidths widths;
        QSet<QUrl> expanded;
        std::optional<QUrl> selected;
    };

    EntriesView(FolderEntriesModel *model, ThumbnailLoader *thumbnails, bool grid) : m_model(model), m_thumbnails(thumbnails)
    {
        m_state.grid = grid;
        setModel(model);
        setFrameShape(QFrame::NoFrame);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
        setMouseTracking(true);
        viewport()->setAutoFillBackground(false);
        if (grid) {
            setViewMode(QListView::IconMode);
            setResizeMode(QListView::Adjust);
            setMovement(QListView::Static);
            setGridSize(QSize(132, 136));
            setSpacing(0);
            setViewportMargins(14, 10, 14, 10);
        } else {
            setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            setViewportMargins(8, 0, 8, 0);
        }
        setItemDelegate(new Delegate(this));
        QObject::connect(thumbnails, &ThumbnailLoader::loaded, viewport(), [this] { viewport()->update(); });
    }

    State &state() { return m_state; }
    std::function<void(const FolderScanner::Item &, bool)> onActivate;
    std::function<void(const QUrl &)> onToggle;
    std::function<void(QMenu &, const FolderScanner::Item &)> onMenu;

protected:
    void mousePressEvent(QMouseEvent *event) override { press(event, false); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { press(event, true); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        const FolderListing::Row *row = m_model->row(indexAt(event->pos()).row());
        if (!row || !onMenu)
            return;
        auto *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        onMenu(*menu, row->item);
        menu->popup(event->globalPos());
    }

    void paintEvent(QPaintEvent *event) override
    {
        QListView::paintEvent(event);
        if (m_model->rowCount() > 0)
            return;
        QPainter painter(viewport());
        painter.setPen(SwissPalette::mutedInk().resolve(this));
        painter.setFont(chromeFont(12.5));
        painter.drawText(viewport()->rect(), Qt::AlignCenter, qtTrId("folder.empty"));
    }

private:
    void press(QMouseEvent *event, bool doubleClick)
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QModelIndex index = indexAt(event->position().toPoint());
        const FolderListing::Row *row = m_model->row(index.row());
        if (!row)
            return;
        const FolderScanner::Item item = row->item;
        if (!m_state.grid && m_state.hasFolders && item.category == FileCategory::folder) {
            const RowIndentation indent = rowIndentation(m_state.widths[FileColumn::name], row->depth, true);
            const double x = event->position().x() - visualRect(index).left() - 10 - indent.indentation;
            if (x >= -4 && x < 20) {
                if (onToggle)
                    onToggle(item.url);
                return;
            }
        }
        if (onActivate)
            onActivate(item, doubleClick);
    }

    class Delegate : public QStyledItemDelegate
    {
    public:
        explicit Delegate(EntriesView *view) : QStyledItemDelegate(view), m_view(view) { }

        QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
        {
            return m_view->m_state.grid ? QSize(132, 136) : QSize(100, 34);
        }

        void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            const FolderListing::Row *row = m_view->m_model->row(index.row());
            if (!row)
                return;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            if (m_view->m_state.grid)
                paintTile(*painter, QRectF(option.rect), *row);
            else
                paintRow(*painter, QRectF(option.rect), *row);
            painter->restore();
        }

    private:
        void paintPicture(QPainter &painter, const QRectF &box, const FolderScanner::Item &item, int dimension) const
        {
            const QImage picture = m_view->m_thumbnails->picture(item, dimension, m_view->devicePixelRatioF());
            if (picture.isNull()) {
                QString symbol = item.isLink ? "link"_sym : systemSymbol(item.category);
                if (!Symbols::contains(symbol))
                    symbol = "doc"_sym;
                Symbols::paint(painter, box, symbol, dimension <= 32 ? 14 : 28, SwissPalette::mutedInk().resolve(m_view));
                return;
            }
            QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
            const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
            QPainterPath clip;
            const qreal radius = dimension <= 32 ? 2 : 5;
            clip.addRoundedRect(target, radius, radius);
            painter.save();
            painter.setClipPath(clip);
            painter.drawImage(target, picture);
            painter.restore();
        }

        void paintRow(QPainter &painter, const QRectF &rect, const FolderListing::Row &row) const
        {
            const EntriesView::State &state = m_view->m_state;
            const FolderScanner::Item &item = row.item;
            const RowIndentation indent = rowIndentation(state.widths[FileColumn::name], row.depth, state.hasFolders);
            const QRectF box = rect.adjusted(indent.indentation, 0, 0, 0);
            if (state.selected == item.url) {
                QPainterPath shape;
                shape.addRoundedRect(box, 6, 6);
                painter.fillPath(shape, SwissPalette::hairline().resolve(m_view));
            }
            double x = box.left() + 10;
            const QColor body = SwissPalette::secondaryInk().resolve(m_view);
            const QColor muted = SwissPalette::mutedInk().resolve(m_view);
            if (state.hasFolders) {
                if (item.category == FileCategory::folder)
                    Symbols::paint(painter, QRectF(x, rect.top(), 16, rect.height()),
                        state.expanded.contains(item.url) ? "chevron.down"_sym : "chevron.right"_sym, 10, body);
                x += 22;
            }
            const double nameWidth = state.widths[FileColumn::name] - indent.reserve;
            paintPicture(painter, QRectF(x, rect.center().y() - 13, 26, 26), item, 26);
            const QFont font = chromeFont(12);
            painter.setFont(font);
            painter.setPen(body);
            const double textLeft = x + 26 + 7;
            const double nameRight = box.left() + 10 + (state.hasFolders ? 22 : 0) + nameWidth - 12;
            painter.drawText(QRectF(textLeft, rect.top(), std::max(0.0, nameRight - textLeft), rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(font).elidedText(singleLineName(item.name), Qt::ElideMiddle, std::max(0.0, nameRight - textLeft)));
            double left = rect.left() + 10 + state.widths[FileColumn::name];
            const std::array<std::pair<QString, QColor>, 3> cells { std::pair { item.kind, muted },
                std::pair { item.size ? formattedByteCount(*item.size) : dash, body },
                std::pair { folderDateText(item.modified, state.widths[FileColumn::modified]), muted } };
            for (int i = 0; i < 3; ++i) {
                const double width = state.widths.widths[std::size_t(i) + 1];
                const QRectF cell(left, rect.top(), std::max(0.0, width - 12), rect.height());
                painter.setPen(cells[std::size_t(i)].second);
                painter.drawText(cell, (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                    QFontMetricsF(font).elidedText(cells[std::size_t(i)].first, Qt::ElideRight, cell.width()));
                left += width;
            }
        }

        void paintTile(QPainter &painter, const QRectF &rect, const FolderListing::Row &row) const
        {
            const FolderScanner::Item &item = row.item;
            const bool selected = m_view->m_state.selected == item.url;
            const QRectF tile = rect.adjusted(6, 6, -6, -6);
            if (selected) {
                QPainterPath shape;
                shape.addRoundedRect(rect.adjusted(1, 1, -1, -1), 12, 12);
                painter.fillPath(shape, SwissPalette::hairline().withOpacity(0.6).resolve(m_view));
            }
            const QRectF picture(tile.left(), tile.top(), tile.width(), 86);
            QPainterPath well;
            well.addRoundedRect(picture.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
            painter.fillPath(well, SwissPalette::surface().resolve(m_view));
            painter.setPen(QPen(selected ? SwissPalette::ink().resolve(m_view) : SwissPalette::hairline().resolve(m_view), selected ? 1.5 : 1));
            painter.drawPath(well);
            paintPicture(painter, QRectF(picture.center().x() - 35, picture.center().y() - 35, 70, 70), item, 70);
            const QFont nameFont = chromeFont(11.5, selected ? QFont::DemiBold : QFont::Medium);
            painter.setFont(nameFont);
            painter.setPen(SwissPalette::ink().resolve(m_view));
            const QRectF name(tile.left(), picture.bottom() + 7, tile.width(), QFontMetricsF(nameFont).height() * 2);
            painter.drawText(name, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, cutToLines(singleLineName(item.name), nameFont, tile.width(), 2));
            const QFont small = chromeFont(10.5);
            painter.setFont(small);
            painter.setPen(SwissPalette::mutedInk().resolve(m_view));
            painter.drawText(QRectF(tile.left(), name.bottom() + 2, tile.width(), QFontMetricsF(small).height()), Qt::AlignHCenter | Qt::AlignTop,
                item.size ? formattedByteCount(*item.size) : item.kind);
        }

        EntriesView *m_view;
    };

    State m_state;
    FolderEntriesModel *m_model;
    ThumbnailLoader *m_thumbnails;
};

} // namespace

TypeBreakdown::TypeBreakdown(const FolderScanner::Totals &stats, QWidget *parent) : QWidget(parent), m_stats(stats)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

std::vector<FolderScanner::Kind> TypeBreakdown::kinds(const FolderScanner::Totals &stats)
{
    std::vector<FolderScanner::Kind> kinds;
    for (const FolderScanner::Kind kind : FolderScanner::allKinds)
        if (stats.counts.count(kind))
            kinds.push_back(kind);
    return kinds;
}

QString TypeBreakdown::label(FolderScanner::Kind kind)
{
    switch (kind) {
    case FolderScanner::Kind::code:
        return qtTrId("folder.code");
    case FolderScanner::Kind::documents:
        return qtTrId("folder.documents");
    case FolderScanner::Kind::images:
        return qtTrId("folder.images");
    case FolderScanner::Kind::media:
        return qtTrId("folder.media");
    case FolderScanner::Kind::archives:
        return qtTrId("folder.archives");
    case FolderScanner::Kind::other:
        return qtTrId("folder.other");
    }
    return {};
}

qreal TypeBreakdown::opacity(FolderScanner::Kind kind)
{
    static constexpr std::array<qreal, 6> opacities { 1.0, 0.8, 0.64, 0.49, 0.35, 0.22 };
    return opacities[std::size_t(kind)];
}

QSize TypeBreakdown::sizeHint() const
{
    return { 300, heightForWidth(300) };
}

int TypeBreakdown::heightForWidth(int width) const
{
    const QFontMetricsF metrics(chromeFont(11));
    double line = 0;
    for (const FolderScanner::Kind kind : kinds(m_stats))
        line += (line > 0 ? 14 : 0) + 7 + 4 + metrics.horizontalAdvance(label(kind)) + 4 + metrics.horizontalAdvance(QLocale().toString(m_stats.counts.at(kind)));
    const int rows = line <= width ? 1 : int(std::ceil(double(kinds(m_stats).size()) / std::max(1, width / 122)));
    return int(5 + 7 + rows * std::ceil(metrics.height()) + (rows - 1) * 4);
}

void TypeBreakdown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = SwissPalette::ink().resolve(this);
    const auto shown = kinds(m_stats);
    QPainterPath bar = capsulePath(QRectF(0, 0, width(), 5));
    painter.save();
    painter.setClipPath(bar);
    double x = 0;
    for (const FolderScanner::Kind kind : shown) {
        const double w = double(width()) * m_stats.counts.at(kind) / std::max(1, m_stats.files);
        QColor fill = ink;
        fill.setAlphaF(float(opacity(kind)));
        painter.fillRect(QRectF(x, 0, w, 5), fill);
        x += w;
    }
    painter.restore();
    const QFont font = chromeFont(11);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    double line = 0;
    for (const FolderScanner::Kind kind : shown)
        line += (line > 0 ? 14 : 0) + 7 + 4 + metrics.horizontalAdvance(label(kind)) + 4 + metrics.horizontalAdvance(QLocale().toString(m_stats.counts.at(kind)));
    const bool oneLine = line <= width();
    const int columns = std::max(1, width() / 122);
    double cx = 0;
    double cy = 12;
    int i = 0;
    for (const FolderScanner::Kind kind : shown) {
        if (!oneLine) {
            cx = (i % columns) * (double(width()) / columns);
            cy = 12 + (i / columns) * (std::ceil(metrics.height()) + 4);
        }
        QColor fill = ink;
        fill.setAlphaF(float(opacity(kind)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(cx, cy + metrics.height() / 2 - 3.5, 7, 7));
        painter.setPen(ink);
        const QString text = label(kind);
        painter.drawText(QPointF(cx + 11, cy + metrics.ascent()), text);
        const double tw = metrics.horizontalAdvance(text);
        painter.setPen(SwissPalette::mutedInk().resolve(this));
        const QString count = QLocale().toString(m_stats.counts.at(kind));
        painter.drawText(QPointF(cx + 11 + tw + 4, cy + metrics.ascent()), count);
        if (oneLine)
            cx += 11 + tw + 4 + metrics.horizontalAdvance(count) + 14;
        ++i;
    }
}

FolderPreviewView::FolderPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_url(url.adjusted(QUrl::StripTrailingSlash)), m_session(&session)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    rebuild();
}

void FolderPreviewView::setPath(std::vector<QUrl> path)
{
    m_path = std::move(path);
    // Asked from inside the current page's handlers: the page goes after them.
    QMetaObject::invokeMethod(this, &FolderPreviewView::rebuild, Qt::QueuedConnection);
}

void FolderPreviewView::setSort(FileColumn sort, bool descending)
{
    m_sort = sort;
    m_descending = descending;
}

void FolderPreviewView::rebuild()
{
    if (!m_session)
        return;
    if (m_contents && m_contents->url() == currentFolder())
        return;
    if (m_contents) {
        m_contents->hide();
        m_contents->deleteLater();
    }
    m_contents = new FolderContents(*this, currentFolder(), *m_session, this);
    layout()->addWidget(m_contents);
    Q_EMIT contentsChanged();
}

FolderContents::FolderContents(FolderPreviewView &host, const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_host(host), m_url(url), m_session(&session), m_loadTask(this), m_censusTask(this), m_gitTask(this), m_listingTask(this),
      m_stack(new QStackedLayout(this)), m_model(new FolderEntriesModel(this)), m_thumbnails(new ThumbnailLoader(this))
{
    m_stack->addWidget(new officechrome::ProgressPane);
    connect(&session, &DocumentSession::folderGridModeChanged, this, [this] {
        rebuildEntries();
        rebuildListing();
    });
    connect(&session, &DocumentSession::folderShowReadmeChanged, this, &FolderContents::updateReadme);
    load();
}

FolderContents::~FolderContents()
{
    m_loadTask.cancel();
    m_censusTask.cancel();
    m_gitTask.cancel();
    m_listingTask.cancel();
    m_thumbnails->cancelAll();
}

QString FolderContents::query() const
{
    return m_search ? m_search->query() : QString();
}

void FolderContents::setQuery(const QString &query)
{
    if (m_search)
        m_search->setQuery(query);
}

FolderListing::Filter FolderContents::filter() const
{
    const bool grid = m_session && m_session->folderGridMode();
    return { m_directory.has_value(), query(), m_host.sort(), m_host.descending(), grid ? QSet<QUrl>() : m_expanded };
}

int FolderContents::readmeHeight(int browserHeight)
{
    return int(std::min(0.31 * browserHeight, 180.0));
}

void FolderContents::load()
{
    m_session->setFolderHasReadme(false);
    m_session->setFolderShowReadme(false);
    m_session->setDynamicSubtitle(std::nullopt);
    QPointer<FolderContents> self(this);
    m_loadTask.start([url = m_url](std::stop_token stop) { return FolderScanner::directory(url, stop); },
        [self](TaskOutcome<FolderScanner::Directory> outcome) {
            if (!self || !self->m_session)
                return;
            if (outcome.error) {
                self->m_scanning = false;
                self->m_error = outcome.error;
                auto *failure = new PreviewFailure(*outcome.error);
                self->m_stack->addWidget(failure);
                self->m_stack->setCurrentWidget(failure);
                Q_EMIT self->loaded();
                return;
            }
            self->m_directory = std::move(outcome.value);
            self->m_session->setFolderHasReadme(self->m_directory->readme.has_value());
            self->showPage();
            self->startCensus();
            self->startGit();
            self->rebuildListing();
            self->m_session->setPreviewReady(true);
            Q_EMIT self->loaded();
        });
}

void FolderContents::startCensus()
{
    QPointer<FolderContents> self(this);
    m_censusTask.start(
        [self, path = nativePath(m_url)](std::stop_token stop) {
            return FolderScanner::walk(path, censusLimit, stop, [self, stop](const FolderScanner::Totals &totals) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, stop, totals] {
                        if (self && !stop.stop_requested())
                            self->showTotals(totals);
                    },
                    Qt::QueuedConnection);
            });
        },
        [self](TaskOutcome<FolderScanner::Totals> outcome) {
            if (!self || !self->m_session)
                return;
            self->m_scanning = false;
            if (outcome.error) {
                self->m_session->setErrorMessage(outcome.error);
                self->rebuildHeader();
                return;
            }
            self->showTotals(*outcome.value);
        });
}

void FolderContents::showTotals(const FolderScanner::Totals &totals)
{
    m_stats = totals;
    if (m_session)
        m_session->setDynamicSubtitle(folderSubtitle(totals));
    rebuildHeader();
}

void FolderContents::startGit()
{
    if (!m_directory || !m_directory->hasGit)
        return;
    QPointer<FolderContents> self(this);
    m_gitTask.start([url = m_url](std::stop_token stop) { return FolderScanner::gitStatus(url, stop); },
        [self](TaskOutcome<FolderScanner::GitStatus> outcome) {
            if (!self)
                return;
            if (outcome.error)
                self->m_gitError = outcome.error;
            else
                self->m_git = std::move(outcome.value);
            self->rebuildHeader();
        });
}

void FolderContents::showPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new QWidget;
    auto *headerColumn = new QVBoxLayout(m_header);
    headerColumn->setContentsMargins(18, 13, 18, 13);
    headerColumn->setSpacing(10);
    column->addWidget(m_header);
    column->addWidget(new CadroDivider);

    m_browser = new QWidget;
    auto *browserColumn = new QVBoxLayout(m_browser);
    browserColumn->setContentsMargins(0, 0, 0, 0);
    browserColumn->setSpacing(0);
    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 9, 12, 9);
    toolbar->setSpacing(6);
    auto *up = new GhostIconButton("arrow.up"_sym, 30, false, qtTrId("folder.up"));
    up->setEnabled(!m_host.path().empty());
    connect(up, &QAbstractButton::clicked, this, [this] {
        std::vector<QUrl> path = m_host.path();
        if (!path.empty()) {
            path.pop_back();
            m_host.setPath(std::move(path));
        }
    });
    toolbar->addWidget(up);
    auto *crumbs = new QWidget;
    auto *crumbRow = new QHBoxLayout(crumbs);
    crumbRow->setContentsMargins(0, 0, 0, 0);
    crumbRow->setSpacing(5);
    std::vector<QUrl> trail { m_host.root() };
    trail.insert(trail.end(), m_host.path().begin(), m_host.path().end());
    for (std::size_t i = 0; i < trail.size(); ++i) {
        if (i > 0)
            crumbRow->addWidget(new SymbolMark("chevron.right"_sym, 9, SwissPalette::mutedInk()));
        const bool last = i + 1 == trail.size();
        QString name = trail[i].fileName();
        if (name.isEmpty())
            name = trail[i].toLocalFile();
        auto *crumb = new TextButton(name, chromeFont(12, last ? QFont::DemiBold : QFont::Normal), last ? SwissPalette::ink() : SwissPalette::mutedInk());
        connect(crumb, &QAbstractButton::clicked, this, [this, i] {
            std::vector<QUrl> path = m_host.path();
            path.resize(std::min(path.size(), i));
            m_host.setPath(std::move(path));
        });
        crumbRow->addWidget(crumb);
    }
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(crumbs);
    scroll->setWidgetResizable(false);
    scroll->setFixedHeight(crumbs->sizeHint().height());
    scroll->viewport()->setAutoFillBackground(false);
    crumbs->setAutoFillBackground(false);
    m_breadcrumb = crumbs;
    toolbar->addWidget(scroll, 1);
    if (!m_host.path().empty())
        QMetaObject::invokeMethod(scroll, [scroll] { scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum()); }, Qt::QueuedConnection);
    m_search = new PreviewSearchField;
    m_search->setMaximumWidth(200);
    connect(m_search, &PreviewSearchField::queryChanged, this, &FolderContents::rebuildListing);
    toolbar->addWidget(m_search);
    browserColumn->addLayout(toolbar);

    if (m_directory->readme) {
        m_readme = new QWidget;
        auto *card = new QVBoxLayout(m_readme);
        card->setContentsMargins(0, 0, 0, 0);
        card->setSpacing(0);
        auto *head = new QHBoxLayout;
        head->setContentsMargins(12, 0, 12, 0);
        auto *toggle = new TextButton(m_directory->readme->fileName(), chromeFont(12, QFont::Medium), SwissPalette::ink(),
            m_session->folderShowReadme() ? "chevron.down"_sym : "chevron.right"_sym);
        toggle->setObjectName(QStringLiteral("readmeToggle"));
        connect(toggle, &QAbstractButton::clicked, this, [this] {
            if (m_session)
                m_session->setFolderShowReadme(!m_session->folderShowReadme());
        });
        head->addWidget(toggle);
        head->addStretch(1);
        auto *open = new GhostLabeledButton("arrow.up.right.square"_sym, qtTrId("folder.open_readme"), false, false, qtTrId("folder.open_readme"));
        connect(open, &QAbstractButton::clicked, this, [readme = *m_directory->readme] {
            if (const auto &openWindow = FileSystemCommands::shared().openInPreviewWindow)
                openWindow(readme, nullptr, AnalyticsPreviewSource::folder);
        });
        head->addWidget(open);
        auto *headRow = new QWidget;
        headRow->setFixedHeight(32);
        headRow->setLayout(head);
        card->addWidget(headRow);
        auto *holder = new QWidget;
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(14, 0, 14, 8);
        holderLayout->addWidget(m_readme);
        m_readme->setAutoFillBackground(true);
        QPalette palette = m_readme->palette();
        palette.setColor(QPalette::Window, SwissPalette::surface().resolve(this));
        m_readme->setPalette(palette);
        browserColumn->addWidget(holder);
    }

    m_entriesHost = new QWidget;
    auto *entriesLayout = new QVBoxLayout(m_entriesHost);
    entriesLayout->setContentsMargins(0, 0, 0, 0);
    browserColumn->addWidget(m_entriesHost, 1);

    m_split = new BrowserSplit(m_browser);
    column->addWidget(m_split, 1);
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    rebuildHeader();
    rebuildEntries();
    updateReadme();
}

void FolderContents::rebuildHeader()
{
    if (!m_header || !m_directory)
        return;
    QLayout *column = m_header->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    auto *statsGroup = new QWidget;
    auto *summary = new QHBoxLayout(statsGroup);
    summary->setContentsMargins(0, 0, 0, 0);
    summary->setSpacing(12);
    summary->addWidget(new CountStrip(m_stats.files, m_stats.folders));
    auto *size = new InkLabel(SwissPalette::ink());
    QFont sizeFont = chromeFont(13, QFont::DemiBold);
    size->setFont(sizeFont);
    size->setText(folderSizeText(m_stats));
    summary->addWidget(size);
    if (m_scanning) {
        auto *spinner = new officechrome::ProgressPane(12);
        spinner->setFixedSize(14, 14);
        summary->addWidget(spinner);
    }
    if (m_stats.isPartial) {
        auto *badge = new InfoBadge(qtTrId("file.partial"), std::nullopt);
        badge->setToolTip(qtTrId("folder.partial_help"));
        summary->addWidget(badge);
    }
    auto *badgeGroup = new QWidget;
    auto *badges = new QHBoxLayout(badgeGroup);
    badges->setContentsMargins(0, 0, 0, 0);
    badges->setSpacing(5);
    for (const QString &project : m_directory->projects)
        badges->addWidget(new InfoBadge(project, std::nullopt));
    if (m_git) {
        const QString changes = gitChangeText(m_git->changes);
        auto *badge = new InfoBadge(changes.isEmpty() ? m_git->branch : m_git->branch + QStringLiteral(" \u00B7 ") + changes, "arrow.triangle.branch"_sym);
        badge->setToolTip(m_git->diagnostic.value_or(m_git->branch));
        badges->addWidget(badge);
    } else if (m_gitError) {
        auto *badge = new InfoBadge(qtTrId("folder.git_error"), "exclamationmark.circle"_sym);
        badge->setToolTip(*m_gitError);
        badges->addWidget(badge);
    }
    column->addWidget(new SummaryRow(statsGroup, badgeGroup));
    if (m_stats.files >= 1)
        column->addWidget(new TypeBreakdown(m_stats));
}

void FolderContents::rebuildEntries()
{
    if (!m_entriesHost || !m_session)
        return;
    QLayout *layout = m_entriesHost->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const bool grid = m_session->folderGridMode();
    auto *view = new EntriesView(m_model, m_thumbnails, grid);
    m_entries = view;
    view->state().hasFolders = m_listing.hasFolders;
    view->state().expanded = m_expanded;
    view->state().selected = m_selection ? std::optional<QUrl>(m_selection->url) : std::nullopt;
    QPointer<FolderContents> self(this);
    view->onActivate = [self](const FolderScanner::Item &item, bool doubleClick) {
        if (self)
            self->activate(item, doubleClick);
    };
    view->onToggle = [self](const QUrl &folder) {
        if (self)
            self->toggleExpanded(folder);
    };
    view->onMenu = [self](QMenu &menu, const FolderScanner::Item &item) {
        if (self)
            self->fillItemMenu(menu, item);
    };
    if (grid) {
        layout->addWidget(view);
        return;
    }
    auto *table = new FileColumnTable(
        [self](FileColumn column) -> QWidget * {
            auto *cell = new SortHeaderCell(column, self && self->m_host.sort() == column, self && self->m_host.descending());
            QObject::connect(cell, &QAbstractButton::clicked, cell, [self, column] {
                if (self)
                    QMetaObject::invokeMethod(self, [self, column] { self->toggleSort(column); }, Qt::QueuedConnection);
            });
            return cell;
        },
        view);
    connect(table, &FileColumnTable::widthsChanged, view, [view](const FileColumnWidths &widths) {
        view->state().widths = widths;
        view->viewport()->update();
    });
    layout->addWidget(table);
}

void FolderContents::rebuildListing()
{
    const FolderListing::Filter next = filter();
    if (!next.loaded || m_built == next)
        return;
    m_built = next;
    QPointer<FolderContents> self(this);
    m_listingTask.start([items = m_directory->items, next, previous = m_listing.cache](std::stop_token stop) {
        return FolderListing::rebuild(items, next, previous, stop);
    },
        [self](TaskOutcome<FolderListing> outcome) {
            if (!self || !self->m_session)
                return;
            if (outcome.error) {
                self->m_built.reset();
                self->m_session->setErrorMessage(outcome.error);
                return;
            }
            self->m_listing = std::move(*outcome.value);
            self->m_model->setRows(self->m_listing.rows);
            if (auto *view = static_cast<EntriesView *>(self->m_entries.data())) {
                view->state().hasFolders = self->m_listing.hasFolders;
                view->state().expanded = self->m_expanded;
                view->viewport()->update();
            }
            Q_EMIT self->listingChanged();
        });
}

void FolderContents::toggleSort(FileColumn column)
{
    if (m_host.sort() == column)
        m_host.setSort(column, !m_host.descending());
    else
        m_host.setSort(column, false);
    rebuildEntries();
    rebuildListing();
}

void FolderContents::toggleExpanded(const QUrl &folder)
{
    if (!m_expanded.remove(folder))
        m_expanded.insert(folder);
    rebuildListing();
}

void FolderContents::activate(const FolderScanner::Item &item, bool doubleClick)
{
    if (item.category == FileCategory::folder) {
        m_host.setPath(drillPath(m_host.path(), m_url, item.url));
        return;
    }
    if (item.isLink)
        return;
    if (doubleClick && item.category != FileCategory::unknown) {
        if (const auto &open = FileSystemCommands::shared().openInPreviewWindow)
            open(item.url, nullptr, AnalyticsPreviewSource::folder);
        return;
    }
    select(item);
}

void FolderContents::select(const std::optional<FolderScanner::Item> &item)
{
    const bool same = item && m_selection && item->url == m_selection->url;
    m_selection = item;
    if (auto *view = static_cast<EntriesView *>(m_entries.data())) {
        view->state().selected = item ? std::optional<QUrl>(item->url) : std::nullopt;
        view->viewport()->update();
    }
    if (!same)
        updateDetail();
}

void FolderContents::updateDetail()
{
    if (!m_split)
        return;
    if (!m_selection) {
        m_split->setDetail(nullptr);
        return;
    }
    const FolderScanner::Item item = *m_selection;
    std::function<void()> open;
    if (item.category != FileCategory::unknown)
        open = [url = item.url] {
            if (const auto &openWindow = FileSystemCommands::shared().openInPreviewWindow)
                openWindow(url, nullptr, AnalyticsPreviewSource::folder);
        };
    QPointer<FolderContents> self(this);
    m_split->setDetail(new InspectorPane(item.name, open, [self] {
        if (self)
            self->select(std::nullopt);
    },
        new InlineFilePreview(item.url)));
}

void FolderContents::updateReadme()
{
    if (!m_readme || !m_directory || !m_directory->readme || !m_session)
        return;
    const bool show = m_session->folderShowReadme();
    if (auto *toggle = m_readme->findChild<QAbstractButton *>(QStringLiteral("readmeToggle"))) {
        auto *replacement = new TextButton(toggle->text(), chromeFont(12, QFont::Medium), SwissPalette::ink(), show ? "chevron.down"_sym : "chevron.right"_sym);
        replacement->setObjectName(QStringLiteral("readmeToggle"));
        connect(replacement, &QAbstractButton::clicked, this, [this] {
            if (m_session)
                m_session->setFolderShowReadme(!m_session->folderShowReadme());
        });
        toggle->parentWidget()->layout()->replaceWidget(toggle, replacement);
        toggle->hide();
        toggle->deleteLater();
    }
    if (show && !m_readmePreview) {
        m_readmePreview = new InlineFilePreview(*m_directory->readme);
        m_readme->layout()->addWidget(m_readmePreview);
    } else if (!show && m_readmePreview) {
        m_readmePreview->hide();
        m_readmePreview->deleteLater();
        m_readmePreview = nullptr;
    }
    if (m_readmePreview)
        m_readmePreview->setFixedHeight(readmeHeight(m_browser ? m_browser->height() : height()));
}

void FolderContents::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_readmePreview)
        m_readmePreview->setFixedHeight(readmeHeight(m_browser ? m_browser->height() : height()));
}

void FolderContents::openInTerminal(const FolderScanner::Item &item)
{
    const auto &terminal = FileSystemCommands::shared().openInTerminal;
    if ((!terminal || !terminal(item.url)) && m_session)
        m_session->setErrorMessage(qtTrId("folder.no_terminal"));
}

void FolderContents::fillItemMenu(QMenu &menu, const FolderScanner::Item &item)
{
    QPointer<FolderContents> self(this);
    if (item.category == FileCategory::folder) {
        menu.addAction(qtTrId("folder.drill"), this, [self, item] {
            if (self)
                self->m_host.setPath(drillPath(self->m_host.path(), self->m_url, item.url));
        });
        menu.addAction(qtTrId("folder.terminal"), this, [self, item] {
            if (self)
                self->openInTerminal(item);
        });
    } else if (item.category != FileCategory::unknown) {
        menu.addAction(qtTrId("file.preview"), this, [self, item] {
            if (self)
                self->select(item);
        });
        menu.addAction(qtTrId("quickglim.open_window"), this, [url = item.url] {
            if (const auto &open = FileSystemCommands::shared().openInPreviewWindow)
                open(url, nullptr, AnalyticsPreviewSource::folder);
        });
    }
    // An item of a folder whose name is not UTF-8 is its own file, not the link the folder is read through.
    menu.addAction(qtTrId("action.reveal_in_finder"), this, [url = TextPathLink::fileFor(item.url)] {
        if (const auto &reveal = FileSystemCommands::shared().reveal)
            reveal(url);
    });
    // A path that is not UTF-8 is copied with its other bytes escaped, as it is shown.
    menu.addAction(qtTrId("file.copy_path"), this, [self, path = displayName(nativePath(TextPathLink::fileFor(item.url)))] {
        if (self && self->m_session)
            copyTextToPasteboard(path, *self->m_session);
    });
}

} // namespace tolvane
