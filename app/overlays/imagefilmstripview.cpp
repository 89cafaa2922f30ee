/*
 * Paints a strip of thumbnails and loads them on demand. Painting drives the loading: the delegate
 * asks the model for a row's thumbnail, the model decodes it on the worker pool, and the result
 * returns through the GUI thread's event loop as a dataChanged that repaints the cell. The model's
 * cache and its set of running decodes are touched on the GUI thread only, so they need no lock. A
 * click on an image other than the current one goes to the callback given to the view.
 */
#include "app/overlays/imagefilmstripview.h"

#include "app/session/appreferences.h"
#include "core/files/fileidentity.h"
#include "core/imaging/imageprocessingengine.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThreadPool>

namespace tolvane {

namespace {

constexpr int cellWidth = 62;
constexpr int cellHeight = 48;
constexpr int cellSpacing = 8;
constexpr int horizontalInset = 14;
constexpr int verticalInset = 8;
constexpr qreal cornerRadius = 6;

class FilmstripDelegate : public QStyledItemDelegate
{
public:
    explicit FilmstripDelegate(ImageFilmstripModel &model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {
    }

    // The item includes the spacing: 62 + 8 = 70 wide. paint() centres the 62 wide cell in it, 4
    // in from the left, so the two must change together.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return { cellWidth + cellSpacing, cellHeight }; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only painted cells load their thumbnail.
        m_model.requestThumbnail(index.row());
        const QWidget *widget = option.widget;
        const bool current = index.data(ImageFilmstripModel::isCurrentRole).toBool();
        const QRectF cell(option.rect.x() + cellSpacing / 2.0, option.rect.y(), cellWidth, cellHeight);
        QPainterPath shape;
        shape.addRoundedRect(cell, cornerRadius, cornerRadius);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(current ? 1.0 : 0.72);
        painter->setClipPath(shape);
        painter->fillRect(cell, SwissPalette::surface().resolve(widget));
        const QImage thumbnail = index.data(ImageFilmstripModel::thumbnailRole).value<QImage>();
        if (!thumbnail.isNull()) {
            // Scaled to fill, the overflow cut off.
            const QSizeF size = QSizeF(thumbnail.size()).scaled(cell.size(), Qt::KeepAspectRatioByExpanding);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            // A 140 x 70 thumbnail becomes 96 x 48 and is centred on the cell, so 17 on each side
            // fall outside the clip path.
            painter->drawImage(QRectF(cell.center().x() - size.width() / 2, cell.center().y() - size.height() / 2, size.width(), size.height()), thumbnail);
        } else {
            QColor muted = SwissPalette::mutedInk().resolve(widget);
            muted.setAlphaF(muted.alphaF() * 0.6f);
            Symbols::paint(*painter, cell, "photo"_sym, 14, muted);
        }
        // The border is stroked without the clip and set in by half its width, 1 for the current
        // image and 0.5 for the others, so its outer edge meets the cell's edge.
        painter->setClipping(false);
        const qreal stroke = current ? 2 : 1;
        painter->setPen(QPen(current ? SwissPalette::accentFill().resolve(widget) : SwissPalette::hairline().resolve(widget), stroke));
        painter->setBrush(Qt::NoBrush);
        const qreal inset = stroke / 2;
        painter->drawRoundedRect(cell.adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
        painter->restore();
    }

private:
    ImageFilmstripModel &m_model;
};

} // namespace

// --- ImageFilmstripModel

ImageFilmstripModel::ImageFilmstripModel(QList<QUrl> urls, QUrl currentURL, QObject *parent)
    : QAbstractListModel(parent)
    , m_urls(std::move(urls))
    , m_currentURL(std::move(currentURL))
{
}

int ImageFilmstripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_urls.size());
}

bool ImageFilmstripModel::isCurrent(const QUrl &url) const
{
    return isSameFile(url, m_currentURL);
}

int ImageFilmstripModel::currentRow() const
{
    for (qsizetype i = 0; i < m_urls.size(); ++i) {
        if (isCurrent(m_urls[i]))
            return int(i);
    }
    return -1;
}

QVariant ImageFilmstripModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_urls.size())
        return {};
    const QUrl &url = m_urls[index.row()];
    switch (role) {
    case urlRole:
        return url;
    case thumbnailRole:
        // A missing thumbnail comes out as a null image, which makes the delegate paint the
        // placeholder. Reading the role starts no decode.
        return m_thumbnails.value(url);
    case isCurrentRole:
        return isCurrent(url);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return QFileInfo(url.toLocalFile()).fileName();
    default:
        return {};
    }
}

// Runs at each paint of a cell, so it must return at once when there is nothing to load.
void ImageFilmstripModel::requestThumbnail(int row)
{
    if (row < 0 || row >= m_urls.size())
        return;
    const QUrl url = m_urls[row];
    if (m_thumbnails.contains(url) || m_loading.contains(url))
        return;
    // Marked before the task starts, so a repaint during the decode does not queue a second one.
    m_loading.insert(url);
    // The strip can be gone before the decode ends. The worker only carries the pointer along; it
    // is tested in the posted call, on the GUI thread. qApp is the context because it does not go
    // away with the strip.
    const QPointer<ImageFilmstripModel> self(this);
    platform::workerPool()->start([self, url] {
        QImage image = ImageProcessingEngine::thumbnail(url, thumbnailPixelSize);
        QMetaObject::invokeMethod(qApp, [self, url, image = std::move(image)] {
            if (self)
                self->storeThumbnail(url, image);
        });
    });
}

void ImageFilmstripModel::storeThumbnail(const QUrl &url, const QImage &image)
{
    // The mark goes before the null test; if it stayed, a failed URL could never be requested
    // again.
    m_loading.remove(url);
    // A file without a thumbnail keeps its placeholder; it is tried again when next painted.
    if (image.isNull())
        return;
    m_thumbnails.insert(url, image);
    // No break at the first match: a URL listed twice has one cache entry but two cells to
    // repaint.
    for (qsizetype i = 0; i < m_urls.size(); ++i) {
        if (m_urls[i] == url)
            Q_EMIT dataChanged(index(int(i)), index(int(i)), { thumbnailRole });
    }
}

// --- ImageFilmstripView

ImageFilmstripView::ImageFilmstripView(QList<QUrl> urls, QUrl currentURL, std::function<void(const QUrl &)> onSelect, QWidget *parent)
    : QListView(parent)
    , m_model(new ImageFilmstripModel(std::move(urls), std::move(currentURL), this))
    , m_onSelect(std::move(onSelect))
{
    setModel(m_model);
    setItemDelegate(new FilmstripDelegate(*m_model, this));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    // The view may measure one item for all, because the delegate's sizeHint() ignores the index.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Each item brings 4 of blank space on its left, so a margin of 14 - 4 = 10 puts the first
    // cell 14 from the edge. Vertically 66 - 2 * 8 leaves 50 for a cell of 48.
    setViewportMargins(horizontalInset - cellSpacing / 2, verticalInset, horizontalInset - cellSpacing / 2, verticalInset);
    setFixedHeight(stripHeight);
    setMouseTracking(true);
    setAutoFillBackground(true);
    applyBackground();
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        const QUrl url = index.data(ImageFilmstripModel::urlRole).toUrl();
        if (!m_model->isCurrent(url) && m_onSelect)
            m_onSelect(url);
    });
}

QSize ImageFilmstripView::sizeHint() const
{
    return { QListView::sizeHint().width(), stripHeight };
}

void ImageFilmstripView::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before the base class opens its own on the viewport; a
        // widget takes one active painter at a time.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), SwissPalette::canvas().resolve(this));
    }
    QListView::paintEvent(event);
}

void ImageFilmstripView::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyBackground();
}

// The insets around the viewport show the widget's own background.
void ImageFilmstripView::applyBackground()
{
    const QColor page = SwissPalette::canvas().resolve(this);
    // setPalette() causes another PaletteChange, which leads back here through changeEvent(); the
    // equal colour ends that round.
    if (palette().color(QPalette::Window) == page)
        return;
    QPalette adjusted = palette();
    adjusted.setColor(QPalette::Window, page);
    setPalette(adjusted);
}

void ImageFilmstripView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    // Only the first show centres the current image; later ones keep the scroll position.
    if (m_centred)
        return;
    m_centred = true;
    const int row = m_model->currentRow();
    if (row >= 0)
        scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
}

} // namespace tolvane
