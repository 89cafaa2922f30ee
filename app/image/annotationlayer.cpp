/*
 * Paints the marks over the image and passes pointer events to ImageAnnotationEditor. Marks at
 * rest are rasterised into a cached image in horizontal bands on worker threads: prepare() may
 * start the build early, and paintCommitted() waits for it and draws the result. The mark being
 * dragged, the one being drawn and the selection and hover outlines go straight onto the painter
 * above it. paint() also records what it drew, and changedRegion() compares that record with the
 * model to find the part to repaint. Only the bands run on other threads; they read a CacheBuild
 * and write their own rows.
 */
#include "app/image/annotationlayer.h"

#include "app/image/annotationeditor.h"
#include "app/image/annotationgeometry.h"
#include "app/image/imagemosaictool.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace tolvane {

namespace ag = annotationgeometry;

namespace {

QColor itemColor(const ImageAnnotationItem &item)
{
    return QColor::fromRgbF(float(item.red()), float(item.green()), float(item.blue()),
        item.kind() == ImageAnnotationKind::highlight ? 0.36f : float(item.alpha()));
}

QPen roundPen(const QColor &colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

QPen dashedPen(const QColor &colour, qreal width, qreal dash, qreal gap)
{
    // Flat caps keep each dash at its given length. With a width of 1.25, a dash of 4 and a gap of
    // 3 become 3.2 and 2.4 pen widths.
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dashes in pen widths.
    pen.setDashPattern({ dash / width, gap / width });
    return pen;
}

// A text mark disappears from the canvas while the inline field edits it, or its old text would
// show beneath the field. An editing ID without a pending anchor hides nothing.
bool shouldHide(const ImagePreviewModel &model, const ImageAnnotationItem &item)
{
    return model.pendingTextAnchor() && model.editingTextAnnotationID() == item.id();
}

std::optional<QUuid> hiddenID(const ImagePreviewModel &model)
{
    return model.pendingTextAnchor() ? model.editingTextAnnotationID() : std::nullopt;
}

// Has to compare every property drawAnnotation() uses: one left out would let a change pass
// changedRegion() without a repaint.
bool sameLook(const ImageAnnotationItem &a, const ImageAnnotationItem &b)
{
    return a.id() == b.id() && a.kind() == b.kind() && a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue() && a.alpha() == b.alpha()
        && a.lineWidth() == b.lineWidth() && a.points() == b.points() && a.text() == b.text() && a.mosaicStyle() == b.mosaicStyle();
}

QList<ImageAnnotationItem> visibleMarks(const QList<ImageAnnotationItem> &marks, const std::optional<QUuid> &hidden)
{
    if (!hidden)
        return marks;
    QList<ImageAnnotationItem> shown;
    shown.reserve(marks.size());
    for (const ImageAnnotationItem &item : marks) {
        if (item.id() != *hidden)
            shown.append(item);
    }
    return shown;
}

// What changed between two lists of marks, in canvas points; nothing when
// the order of the marks they share changed (overlaps may have swapped).
std::optional<QRectF> changedMarks(const QList<ImageAnnotationItem> &before, const QList<ImageAnnotationItem> &after, const QSizeF &size, const QSize &pixels)
{
    QRectF region;
    if (before.size() == after.size()) {
        bool sameOrder = true;
        for (qsizetype i = 0; i < before.size() && sameOrder; ++i)
            sameOrder = before[i].id() == after[i].id();
        if (sameOrder) {
            for (qsizetype i = 0; i < before.size(); ++i) {
                if (!sameLook(before[i], after[i]))
                    region = region.united(annotationgeometry::paintedBounds(before[i], size, pixels)).united(annotationgeometry::paintedBounds(after[i], size, pixels));
            }
            return region;
        }
    }
    QHash<QUuid, qsizetype> beforeIndex;
    for (qsizetype i = 0; i < before.size(); ++i)
        beforeIndex.insert(before[i].id(), i);
    QHash<QUuid, qsizetype> afterIndex;
    for (qsizetype i = 0; i < after.size(); ++i)
        afterIndex.insert(after[i].id(), i);
    qsizetype lastBefore = -1;
    for (const ImageAnnotationItem &item : after) {
        const auto found = beforeIndex.constFind(item.id());
        if (found == beforeIndex.cend()) {
            region = region.united(annotationgeometry::paintedBounds(item, size, pixels));
            continue;
        }
        // Shared marks must appear with rising old positions. From A, B, C to A, C the positions
        // are 0 and 2, and only B's area is repainted; from A, C to C, A they are 1 and 0, and no
        // region is given.
        if (*found < lastBefore)
            return std::nullopt;
        lastBefore = *found;
        const ImageAnnotationItem &old = before[*found];
        if (!sameLook(old, item))
            region = region.united(annotationgeometry::paintedBounds(old, size, pixels)).united(annotationgeometry::paintedBounds(item, size, pixels));
    }
    for (const ImageAnnotationItem &item : before) {
        if (!afterIndex.contains(item.id()))
            region = region.united(annotationgeometry::paintedBounds(item, size, pixels));
    }
    return region;
}

// What changed of the mark being drawn; a growing stroke only at its end.
QRectF changedActive(const std::optional<ImageAnnotationItem> &before, const std::optional<ImageAnnotationItem> &after, const QSizeF &size, const QSize &pixels)
{
    if (!before && !after)
        return {};
    if (before && after && before->id() == after->id() && sameLook(*before, *after))
        return {};
    const bool stroke = after && (after->kind() == ImageAnnotationKind::pen || after->kind() == ImageAnnotationKind::highlight);
    // Holds only when points were appended: the old last point must still be in its place. Going
    // from 5 points to 7 starts at index 3, because the old segment from 3 to 4 loses its end cap
    // to a joint.
    if (stroke && before && before->id() == after->id() && before->points().size() >= 2 && after->points().size() > before->points().size()
        && after->points()[before->points().size() - 1] == before->points().back()) {
        // The stroke is redrawn whole, clipped: only the joint and the new segments can differ.
        QRectF tail;
        for (qsizetype i = before->points().size() - 2; i < after->points().size(); ++i) {
            const QPointF p = annotationgeometry::toCanvas(after->points()[i], size);
            // QRectF::united() ignores a rectangle of zero width and height, so each point gets a
            // tiny size to count.
            tail = tail.united(QRectF(p, QSizeF(0.001, 0.001)));
        }
        const qreal pad = after->lineWidth() / 2 + 2;
        return tail.adjusted(-pad, -pad, pad, pad);
    }
    QRectF region;
    if (before)
        region = region.united(annotationgeometry::paintedBounds(*before, size, pixels));
    if (after)
        region = region.united(annotationgeometry::paintedBounds(*after, size, pixels));
    return region;
}

// Threads that rasterise the mark layer in bands, apart from the decoding pool.
QThreadPool *bandPool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        // Leaves a core to the calling thread: 8 cores give 7 threads, 4 give 3, and a single core
        // still gives 1.
        pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 7));
    }
    return pool;
}

struct CachedMark
{
    // Points into the list given to cachedMarks(), which has to outlive the mark and stay
    // unmodified.
    const ImageAnnotationItem *item;
    QRectF bounds;
    bool ready;
    // A pen or highlight stroke in canvas points; empty for other kinds.
    QPolygonF line;
};

// Collects what the bands need while still on the calling thread, so that they need not ask the
// model. The skipped mark is the one being dragged, which paint() draws itself above the cache.
std::vector<CachedMark> cachedMarks(const QList<ImageAnnotationItem> &items, const QSizeF &size, const QSize &pixels, const std::optional<QUuid> &skipped,
    const ImagePreviewModel &model)
{
    std::vector<CachedMark> marks;
    marks.reserve(size_t(items.size()));
    for (const ImageAnnotationItem &item : items) {
        if (shouldHide(model, item) || item.id() == skipped)
            continue;
        const bool ready = item.mosaicStyle() == ImageMosaicStyle::blur ? bool(model.blurredPreviewCGImage()) : bool(model.pixelatedPreviewCGImage());
        CachedMark mark { &item, ag::paintedBounds(item, size, pixels), ready, {} };
        if ((item.kind() == ImageAnnotationKind::pen || item.kind() == ImageAnnotationKind::highlight) && item.points().size() >= 2) {
            mark.line.reserve(item.points().size());
            for (const QPointF &p : item.points())
                mark.line.append(ag::toCanvas(p, size));
        }
        marks.push_back(std::move(mark));
    }
    return marks;
}

// How far the ink of a segment reaches past its points.
qreal strokeReach(const ImageAnnotationItem &item)
{
    return item.lineWidth() / 2 + 2;
}

bool segmentReaches(const QPointF &a, const QPointF &b, qreal top, qreal bottom)
{
    return std::max(a.y(), b.y()) >= top && std::min(a.y(), b.y()) <= bottom;
}

// Draws the part of a mark that can show in the rows of area. A stroke
// passing through keeps only the runs of segments that reach the rows,
// stroked as one path so that where they overlap they still blend once.
void drawMarkWithin(QPainter &painter, const CachedMark &mark, const QRectF &area, const QSizeF &size, const QSize &pixels, bool editing)
{
    const QPolygonF &line = mark.line;
    if (line.isEmpty() || (mark.bounds.top() >= area.top() && mark.bounds.bottom() <= area.bottom())) {
        drawAnnotation(painter, *mark.item, size, pixels, editing, mark.ready);
        return;
    }
    const qreal reach = strokeReach(*mark.item);
    const qreal top = area.top() - reach;
    const qreal bottom = area.bottom() + reach;
    QPainterPath path;
    qsizetype kept = 0;
    bool open = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        // A skipped segment ends the current run, so the next kept one starts with moveTo(). If of
        // the segments 0 to 3 only number 1 is out of reach, the path holds one run for 0 and one
        // for 2 and 3.
        if (!segmentReaches(line[i], line[i + 1], top, bottom)) {
            open = false;
            continue;
        }
        if (!open)
            path.moveTo(line[i]);
        open = true;
        path.lineTo(line[i + 1]);
        ++kept;
    }
    // With every segment kept, the ordinary drawing gives the same stroke. With none kept, only
    // the mark's bounds met the band and there is nothing to draw.
    if (kept == line.size() - 1)
        drawAnnotation(painter, *mark.item, size, pixels, editing, mark.ready);
    else if (kept > 0)
        painter.strokePath(path, roundPen(itemColor(*mark.item), mark.item->lineWidth()));
}

// Device rows per step of the cost estimate below.
constexpr int costRows = 8;

// Splits height device rows into about bandCount bands of similar drawing
// cost, from a rough estimate per row: clearing the row, each stroke
// segment by its width, and a fixed amount for other marks.
std::vector<std::pair<int, int>> costBands(const std::vector<CachedMark> &marks, int width, int height, qreal ratio, int bandCount)
{
    const int steps = std::max(1, (height + costRows - 1) / costRows);
    // A step of 8 rows, 2000 pixels wide, starts at 8. These weights only balance the bands, so
    // changing them alters the timing and not the picture.
    std::vector<double> cost(size_t(steps), 0.0005 * width * costRows);
    const auto spread = [&](qreal top, qreal bottom, double amount) {
        // Canvas points become device rows, then steps, and the amount is shared evenly among
        // them. At a ratio of 2, a mark from 10 to 30 covers rows 20 to 60, which are steps 2 to
        // 7, so 150 adds 25 to each of the six.
        const int first = std::clamp(int(top * ratio) / costRows, 0, steps - 1);
        const int last = std::clamp(int(bottom * ratio) / costRows, 0, steps - 1);
        for (int i = first; i <= last; ++i)
            cost[size_t(i)] += amount / (last - first + 1);
    };
    for (const CachedMark &mark : marks) {
        if (mark.line.isEmpty()) {
            spread(mark.bounds.top(), mark.bounds.bottom(), mark.item->kind() == ImageAnnotationKind::arrow ? 150 : 25);
            continue;
        }
        const qreal reach = strokeReach(*mark.item);
        const double segment = 2 + 1.2 * mark.item->lineWidth();
        for (qsizetype i = 0; i + 1 < mark.line.size(); ++i) {
            const QPointF &a = mark.line[i];
            const QPointF &b = mark.line[i + 1];
            spread(std::min(a.y(), b.y()) - reach, std::max(a.y(), b.y()) + reach, segment);
        }
    }
    double total = 0;
    for (double c : cost)
        total += c;
    std::vector<std::pair<int, int>> bands;
    double sum = 0;
    int top = 0;
    for (int i = 0; i < steps; ++i) {
        sum += cost[size_t(i)];
        const int bottom = std::min(height, (i + 1) * costRows);
        // A band closes when the running sum reaches its share: with a total of 100 and 4 bands,
        // at 25, 50 and 75. The last step closes one in any case, so the bands follow each other
        // without gaps or overlaps and cover all rows, which drawBand() needs because it clears as
        // well as draws.
        if ((sum >= total * double(bands.size() + 1) / bandCount || i == steps - 1) && bottom > top) {
            bands.emplace_back(top, bottom - top);
            top = bottom;
        }
    }
    return bands;
}

// The bits of the cached layer; each band writes its own rows.
struct BandTarget
{
    uchar *bits;
    int width;
    qsizetype stride;
    qreal ratio;
};

// Clears one band of the target and draws into it what of the marks reaches it.
void drawBand(const BandTarget &target, const std::pair<int, int> &band, const std::vector<CachedMark> &marks, const QSizeF &size, const QSize &pixels, bool editing)
{
    // A view onto the band's rows in the shared buffer, which copies nothing and does not own the
    // memory. Bands never share a row, so they can be written at the same time without a lock.
    QImage view(target.bits + band.first * target.stride, target.width, band.second, target.stride, QImage::Format_ARGB32_Premultiplied);
    view.setDevicePixelRatio(target.ratio);
    view.fill(Qt::transparent);
    // The band in canvas points: at a ratio of 2, rows 128 to 191 become top 64 and height 32. The
    // painter is then shifted up by that top, because row 0 of the view is the first row of the
    // band.
    const QRectF area(0, band.first / target.ratio, size.width(), band.second / target.ratio);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(0, -area.top());
    for (const CachedMark &mark : marks) {
        if (mark.bounds.intersects(area))
            drawMarkWithin(painter, mark, area, size, pixels, editing);
    }
}

} // namespace

// A rebuild of the cached layer, drawn in bands of similar cost side by side.
struct AnnotationCanvasLayer::CacheBuild
{
    size_t key = 0;
    // The marks drawn point into items.
    QList<ImageAnnotationItem> items;
    // The copy of the list above keeps these pointers valid: when the model edits its own list,
    // Qt's implicit sharing detaches the model's side and leaves this one as it was.
    std::vector<CachedMark> marks;
    // QtConcurrent::map() walks this vector in place, so it must not change or go away before done
    // has finished.
    std::vector<std::pair<int, int>> bands;
    QFuture<void> done;
};

// Runs on the band threads as well as in paint(), so it works from its arguments alone.
// previewsReady matters only to mosaics.
void drawAnnotation(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, const QSize &pixels, bool editing, bool previewsReady)
{
    const QList<QPointF> &points = item.points();
    switch (item.kind()) {
    case ImageAnnotationKind::arrow:
        if (points.size() < 2)
            return;
        painter.strokePath(ag::arrowPath(item, size), roundPen(itemColor(item), item.lineWidth()));
        return;
    case ImageAnnotationKind::rectangle:
        if (points.size() < 2)
            return;
        painter.setPen(QPen(itemColor(item), item.lineWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ag::annotationRect(item, size));
        return;
    case ImageAnnotationKind::pen:
    case ImageAnnotationKind::highlight: {
        if (points.size() < 2)
            return;
        QPolygonF line;
        line.reserve(points.size());
        for (const QPointF &p : points)
            line.append(ag::toCanvas(p, size));
        painter.setPen(roundPen(itemColor(item), item.lineWidth()));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        return;
    }
    case ImageAnnotationKind::mosaic: {
        if (points.size() < 2)
            return;
        const QRectF rect = ag::annotationRect(item, size);
        // The mosaic itself is not painted here; this adds a grey cover while its preview is not
        // ready and, when editing, a dashed frame.
        if (!previewsReady)
            painter.fillRect(rect, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.65f));
        if (editing) {
            const qreal radius = item.mosaicStyle() == ImageMosaicStyle::blur ? std::min(rect.height() * 0.2, 6.0) : 0;
            painter.setPen(dashedPen(QColor::fromRgbF(1, 1, 1, 0.55f), 1, 3, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(rect, radius, radius);
        }
        return;
    }
    case ImageAnnotationKind::text: {
        if (points.isEmpty() || !item.text() || item.text()->isEmpty())
            return;
        // The image's own layout, scaled to the canvas: as the saved picture has it.
        ag::drawText(painter, item, itemColor(item), size, pixels);
        return;
    }
    }
}

void drawSelectionFrame(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, const QSize &pixels)
{
    // The frame lies 4 points outside the bounds; paintedBounds() allows for it and for the
    // handles, so larger ones need a larger margin there.
    const QRectF frame = ag::annotationBounds(item, size, pixels).adjusted(-4, -4, 4, 4);
    painter.setPen(dashedPen(ag::selectionAccent(), 1.25, 4, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 3, 3);
    const ImageAnnotationKind kind = item.kind();
    if ((kind == ImageAnnotationKind::arrow || kind == ImageAnnotationKind::rectangle || kind == ImageAnnotationKind::mosaic) && item.points().size() >= 2) {
        painter.setPen(QPen(ag::selectionAccent(), 1.8));
        painter.setBrush(Qt::white);
        for (const QPointF &end : { item.points().front(), item.points().back() })
            painter.drawEllipse(ag::toCanvas(end, size), 5.0, 5.0);
    }
}

void drawHoverOutline(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, const QSize &pixels)
{
    QColor accent = ag::selectionAccent();
    accent.setAlphaF(0.45f);
    painter.setPen(dashedPen(accent, 1, 3, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ag::annotationBounds(item, size, pixels).adjusted(-3, -3, 3, 3), 3, 3);
}

AnnotationCanvasLayer::AnnotationCanvasLayer(ImagePreviewModel &model, ImageAnnotationEditor &editor)
    : m_model(model)
    , m_editor(editor)
{ }

AnnotationCanvasLayer::~AnnotationCanvasLayer()
{
    // The bands write into this object's buffer, so they have to end before it is freed.
    finishCacheBuild();
}

// The mark being moved or resized, which stays out of the cache. Other drag sessions give nothing.
std::optional<QUuid> AnnotationCanvasLayer::liveID() const
{
    const std::optional<CanvasDragSession> &drag = m_model.dragSession();
    if (!drag)
        return std::nullopt;
    if (const auto *moving = std::get_if<CanvasDragSession::MovingAnnotation>(&drag->value))
        return moving->id;
    if (const auto *start = std::get_if<CanvasDragSession::ResizingStart>(&drag->value))
        return start->id;
    if (const auto *end = std::get_if<CanvasDragSession::ResizingEnd>(&drag->value))
        return end->id;
    return std::nullopt;
}

// A change in any of these bits alters how mosaics look, so it invalidates the cache and makes
// changedRegion() give up on a partial repaint.
int AnnotationCanvasLayer::paintFlags() const
{
    return (m_model.session().isEditing() ? 1 : 0) | (m_model.pixelatedPreviewCGImage() ? 2 : 0) | (m_model.blurredPreviewCGImage() ? 4 : 0);
}

// Hashes everything the cached picture depends on. The dragged mark counts by its ID but not by
// its content, so a drag changes the key when it starts and ends, yet not while the mark moves.
size_t AnnotationCanvasLayer::committedKey(const QSizeF &size, qreal ratio) const
{
    const std::optional<QUuid> live = liveID();
    const QSize pixels = m_model.displayedPixelSize();
    size_t seed = qHashMulti(0, size.width(), size.height(), pixels.width(), pixels.height(), ratio, paintFlags(), live.value_or(QUuid()));
    for (const ImageAnnotationItem &item : m_model.annotations()) {
        if (shouldHide(m_model, item) || item.id() == live)
            continue;
        seed = qHashMulti(seed, item.id(), int(item.kind()), item.red(), item.green(), item.blue(), item.alpha(), item.lineWidth(), item.text().value_or(QString()),
            int(item.mosaicStyle()));
        for (const QPointF &p : item.points())
            seed = qHashMulti(seed, p.x(), p.y());
    }
    return seed;
}

void AnnotationCanvasLayer::startCacheBuild(const QSizeF &size, qreal ratio)
{
    finishCacheBuild();
    // Asked again in the same paint, at the same size: the marks are as prepare() saw them.
    const bool known = m_preparedKey && m_preparedSize == size && m_preparedRatio == ratio;
    const size_t key = known ? *m_preparedKey : committedKey(size, ratio);
    m_preparedKey = key;
    m_preparedSize = size;
    m_preparedRatio = ratio;
    if (!m_cache.isNull() && key == m_cacheKey)
        return;
    const QSize device = (size * ratio).toSize().expandedTo(QSize(1, 1));
    if (m_cache.size() != device) {
        const qsizetype stride = qsizetype(device.width()) * 4;
        const qsizetype bytes = stride * device.height();
        // The image only borrows the buffer, so it goes before the memory it points to.
        m_cache = QImage();
        // The buffer is reused while it is large enough and not more than four times too large:
        // one of 8 MB serves images from 2 to 8 MB, and anything outside that range replaces it.
        if (bytes > m_cacheCapacity || bytes < m_cacheCapacity / 4) {
            m_cacheBuffer.reset();
            m_cacheBuffer.reset(new uchar[size_t(bytes)]);
            m_cacheCapacity = bytes;
        }
        m_cache = QImage(m_cacheBuffer.get(), device.width(), device.height(), stride, QImage::Format_ARGB32_Premultiplied);
    }
    m_cache.setDevicePixelRatio(ratio);
    // Until the build is done, the cache matches nothing.
    m_cacheKey = 0;
    auto build = std::make_unique<CacheBuild>();
    build->key = key;
    build->items = m_model.annotations();
    const QSize pixels = m_model.displayedPixelSize();
    build->marks = cachedMarks(build->items, size, pixels, liveID(), m_model);
    // More bands than threads, so that a thread held up elsewhere leaves its share to the others.
    const int threads = bandPool()->maxThreadCount() + 1;
    // One band for about every 64 rows, up to two per thread. With 8 threads, 1200 rows ask for 18
    // and get 16, while 200 rows get 3.
    build->bands = costBands(build->marks, device.width(), device.height(), ratio, std::clamp(device.height() / 64, 1, 2 * threads));
    const bool editing = m_model.session().isEditing();
    // bits() is called once here, before any band runs, because it may detach the image; the bands
    // get the plain pointer.
    const BandTarget target { m_cache.bits(), m_cache.width(), m_cache.bytesPerLine(), ratio };
    // Moving the unique_ptr into m_build leaves the object where it is, so this pointer stays good
    // for the bands.
    const CacheBuild *running = build.get();
    build->done = QtConcurrent::map(bandPool(), build->bands, [target, running, size, pixels, editing](const std::pair<int, int> &band) {
        drawBand(target, band, running->marks, size, pixels, editing);
    });
    m_build = std::move(build);
}

void AnnotationCanvasLayer::finishCacheBuild()
{
    if (!m_build)
        return;
    // Blocks until the last band is done; only then does the new key make the cache count as
    // current.
    m_build->done.waitForFinished();
    m_cacheKey = m_build->key;
    ++m_cacheBuilds;
    m_build.reset();
}

// Lets the bands work while the caller paints other things. paint() has to follow before the marks
// change, because startCacheBuild() reuses the key computed here for the same size and ratio.
void AnnotationCanvasLayer::prepare(const QRectF &imageRect, qreal devicePixelRatio)
{
    if (imageRect.isEmpty() || m_model.annotations().isEmpty() || m_model.pinchStartZoom())
        return;
    startCacheBuild(imageRect.size(), devicePixelRatio);
}

void AnnotationCanvasLayer::paintCommitted(QPainter &painter, const QRectF &imageRect)
{
    const QSizeF size = imageRect.size();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    finishCacheBuild();
    // A pinch scales what is cached; the sharp layer comes when it ends.
    if (m_model.pinchStartZoom() && !m_cache.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(imageRect, m_cache, QRectF(m_cache.rect()));
        painter.restore();
        return;
    }
    // After prepare() with the same size and ratio this finds the key already current and returns
    // at once; without it the key is computed here and a stale cache rebuilt.
    startCacheBuild(size, ratio);
    finishCacheBuild();
    m_preparedKey.reset();
    painter.drawImage(imageRect.topLeft(), m_cache);
}

// Covers the selection, hover and mosaic outlines, taken at paint time and again in
// changedRegion(), so both the old and the new ones are repainted. It may include an outline
// paint() leaves out, which only enlarges the region.
QRectF AnnotationCanvasLayer::transientBounds(const QSizeF &size) const
{
    const ImagePreviewModel &model = m_model;
    const QSize pixels = model.displayedPixelSize();
    if (!model.session().isEditing())
        return {};
    QRectF bounds;
    if (const std::optional<ImageAnnotationItem> selected = model.selectedAnnotation())
        bounds = bounds.united(annotationgeometry::paintedBounds(*selected, size, pixels));
    if (const std::optional<QUuid> &hovered = model.hoveredAnnotationID()) {
        for (const ImageAnnotationItem &item : model.annotations()) {
            if (item.id() == *hovered) {
                bounds = bounds.united(annotationgeometry::paintedBounds(item, size, pixels));
                break;
            }
        }
    }
    if (model.selectedTool() == ImageEditTool::mosaic)
        bounds = bounds.united(mosaicHoverBounds(model, size));
    return bounds;
}

void AnnotationCanvasLayer::paint(QPainter &painter, const QRectF &imageRect)
{
    if (imageRect.isEmpty())
        return;
    const ImagePreviewModel &model = m_model;
    const bool editing = model.session().isEditing();
    const QSizeF size = imageRect.size();
    const QSize pixels = model.displayedPixelSize();
    m_painted = true;
    m_paintedRect = imageRect;
    m_paintedFlags = paintFlags();
    // A shallow copy: it shares its data with the model's list until one of them is modified,
    // which changedRegion() uses as a quick test.
    m_paintedMarks = model.annotations();
    m_paintedActive = model.activeAnnotation();
    m_paintedTransient = transientBounds(size);
    m_paintedLive = liveID();
    m_paintedHidden = hiddenID(model);

    painter.save();
    if (!model.annotations().isEmpty())
        paintCommitted(painter, imageRect);
    else
        finishCacheBuild();
    m_preparedKey.reset();
    painter.translate(imageRect.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The cache lacks this mark, so it is drawn over all the others at rest during the drag,
    // whatever its place in the list.
    if (m_paintedLive) {
        for (const ImageAnnotationItem &item : model.annotations()) {
            if (item.id() == *m_paintedLive && !shouldHide(model, item)) {
                const bool ready = item.mosaicStyle() == ImageMosaicStyle::blur ? bool(model.blurredPreviewCGImage()) : bool(model.pixelatedPreviewCGImage());
                drawAnnotation(painter, item, size, pixels, editing, ready);
                break;
            }
        }
    }
    // Counted as ready, so a mosaic still being drawn out gets no grey cover.
    if (const std::optional<ImageAnnotationItem> &active = model.activeAnnotation())
        drawAnnotation(painter, *active, size, pixels, editing, true);
    if (editing) {
        const std::optional<ImageAnnotationItem> selected = model.selectedAnnotation();
        if (selected && selected->id() != model.editingTextAnnotationID())
            drawSelectionFrame(painter, *selected, size, pixels);
        const std::optional<ImageEditTool> tool = model.selectedTool();
        const std::optional<QUuid> &hovered = model.hoveredAnnotationID();
        if (tool != ImageEditTool::mosaic && tool != ImageEditTool::crop && !model.dragSession() && hovered && hovered != model.selectedAnnotationID()
            && hovered != model.editingTextAnnotationID()) {
            for (const ImageAnnotationItem &item : model.annotations()) {
                if (item.id() == *hovered) {
                    drawHoverOutline(painter, item, size, pixels);
                    break;
                }
            }
        }
        if (tool == ImageEditTool::mosaic && !model.dragSession())
            drawMosaicHover(painter, model, size);
    }
    painter.restore();
}

// Gives nothing when everything must be repainted, an empty rectangle when nothing must, and
// otherwise the region in the coordinates of imageRect.
std::optional<QRectF> AnnotationCanvasLayer::changedRegion(const QRectF &imageRect)
{
    if (!m_painted || imageRect != m_paintedRect || paintFlags() != m_paintedFlags)
        return std::nullopt;
    const ImagePreviewModel &model = m_model;
    const QSizeF size = imageRect.size();
    const QSize pixels = model.displayedPixelSize();
    const std::optional<QUuid> hidden = hiddenID(model);
    QRectF region = m_paintedTransient.united(transientBounds(size));
    region = region.united(changedActive(m_paintedActive, model.activeAnnotation(), size, pixels));
    const std::optional<QUuid> live = liveID();
    // A mark that becomes live or hidden, or stops being so, moves between the cache and the
    // painter and may change what it overlaps, even if its own look is the same.
    for (const std::optional<QUuid> &id : { m_paintedLive, live, m_paintedHidden, hidden }) {
        if (!id || (m_paintedLive == live && m_paintedHidden == hidden))
            continue;
        for (const ImageAnnotationItem &item : model.annotations()) {
            if (item.id() == *id)
                region = region.united(annotationgeometry::paintedBounds(item, size, pixels));
        }
    }
    // Lists that still share their data cannot differ, which avoids comparing marks on each call.
    if (!m_paintedMarks.isSharedWith(model.annotations()) || m_paintedHidden != hidden) {
        const std::optional<QRectF> marks = changedMarks(visibleMarks(m_paintedMarks, m_paintedHidden), visibleMarks(model.annotations(), hidden), size, pixels);
        if (!marks)
            return std::nullopt;
        region = region.united(*marks);
    }
    if (region.isEmpty())
        return QRectF();
    return region.translated(imageRect.topLeft()).adjusted(-2, -2, 2, 2);
}

bool AnnotationCanvasLayer::handleEvent(QEvent *event, const QRectF &imageRect)
{
    if (m_model.selectedTool() == ImageEditTool::crop || imageRect.isEmpty())
        return false;
    const QSizeF size = imageRect.size();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !imageRect.contains(mouse->position()))
            return false;
        const QPointF local = mouse->position() - imageRect.topLeft();
        // Marks the drag as this layer's; moves and releases without it are not treated as a drag.
        // The position is relative to the image: with imageRect at (50, 20), a press at (80, 60)
        // is stored as (30, 40).
        m_press = local;
        m_editor.handleCanvasDragChanged({ local, local }, size);
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF local = mouse->position() - imageRect.topLeft();
        // A drag goes on outside the image, so local may be negative or larger than size when the
        // editor gets it.
        if (m_press && (mouse->buttons() & Qt::LeftButton)) {
            m_editor.handleCanvasDragChanged({ *m_press, local }, size);
            return true;
        }
        m_editor.handleCanvasHover(imageRect.contains(mouse->position()) ? std::optional<QPointF>(local) : std::nullopt, size);
        return false;
    }
    case QEvent::Leave:
        m_editor.handleCanvasHover(std::nullopt, size);
        return false;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_press || mouse->button() != Qt::LeftButton)
            return false;
        const QPointF local = mouse->position() - imageRect.topLeft();
        const QPointF press = *m_press;
        // Cleared before the editor is called, so that an event handled during that call finds no
        // drag in progress.
        m_press.reset();
        m_editor.handleCanvasDragEnded({ press, local }, size);
        return true;
    }
    default:
        return false;
    }
}

} // namespace tolvane
