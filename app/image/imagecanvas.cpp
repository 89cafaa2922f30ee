/*
 * Paints the image view and routes its input. A model change is compared with the frame state kept
 * by the last paint, and leads either to a full repaint or to one of just the area the layers
 * report. A paint fills the backdrop and then shows the load error, the movie, the image or the
 * spinner, in that order of preference. Layers are painted over the image in the order they were
 * added and offered input in reverse, before the canvas uses it for panning. During a pinch a
 * flattened frame is drawn scaled instead.
 */
#include "app/image/imagecanvas.h"

#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr qreal arrowInset = 16;
constexpr qreal animationPadding = 16;
constexpr qreal panThreshold = 2;
// The zoom bounds hold for the wheel and the pinch alike.
constexpr double minimumZoom = 0.25;
constexpr double maximumZoom = 5;

QRectF centred(const QSizeF &size, const QRectF &within)
{
    return { within.center().x() - size.width() / 2, within.center().y() - size.height() / 2, size.width(), size.height() };
}

// The two points are fractions of the target and may come in either order. For example (0.75, 0.5)
// and (0.25, 0.25) on a 400 by 200 target at the origin give x 100, y 50, width 200 and height 50.
QRectF normalizedToRect(const QPointF &a, const QPointF &b, const QRectF &target)
{
    const QRectF unit = QRectF(a, b).normalized();
    return { target.x() + unit.x() * target.width(), target.y() + unit.y() * target.height(), unit.width() * target.width(),
        unit.height() * target.height() };
}

} // namespace

void paintCheckerboard(QPainter &painter, const QSizeF &size)
{
    paintCheckerboard(painter, size, QRectF(QPointF(0, 0), size));
}

void paintCheckerboard(QPainter &painter, const QSizeF &size, const QRectF &exposed)
{
    const int columns = int(std::ceil(size.width() / checkerboardCell));
    const int rows = int(std::ceil(size.height() / checkerboardCell));
    const QColor light = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
    const QColor dark = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    // Only the cells that touch the exposed area are drawn. Rows and columns are counted from the
    // canvas origin, not from the exposed area, so the colours of a partial repaint line up with
    // the squares already on screen.
    const int firstRow = std::max(0, int(std::floor(exposed.top() / checkerboardCell)));
    const int lastRow = std::min(rows, int(std::ceil(exposed.bottom() / checkerboardCell)));
    const int firstColumn = std::max(0, int(std::floor(exposed.left() / checkerboardCell)));
    const int lastColumn = std::min(columns, int(std::ceil(exposed.right() / checkerboardCell)));
    for (int r = firstRow; r < lastRow; ++r) {
        for (int c = firstColumn; c < lastColumn; ++c)
            painter.fillRect(QRectF(c * checkerboardCell, r * checkerboardCell, checkerboardCell, checkerboardCell), (r + c) % 2 == 0 ? light : dark);
    }
}

QColor backdropColor(ImageBackdropMode mode, const QPalette &palette)
{
    switch (mode) {
    case ImageBackdropMode::adaptive:
        return SwissPalette::canvas().resolve(palette);
    case ImageBackdropMode::checkerboard:
        // The invalid colour is a signal: paintEvent tests isValid() and draws the checkerboard
        // instead of a plain fill.
        return {};
    case ImageBackdropMode::light:
        return Qt::white;
    case ImageBackdropMode::dark:
        return QColor::fromRgbF(0.08f, 0.08f, 0.09f);
    }
    return {};
}

// --- SiblingArrowButton

SiblingArrowButton::SiblingArrowButton(bool next, QWidget *parent)
    : QAbstractButton(parent)
    , m_next(next)
    , m_fade(new HoverFade(160, this))
{
    setFixedSize(36, 36);
    // Tab reaches it, as the Left and Right keys reach its sibling; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // Set explicitly, because a child widget otherwise takes over the canvas's open or closed
    // hand.
    setCursor(Qt::ArrowCursor);
    const QString help = qtTrId(next ? "nav.next" : "nav.previous");
    setToolTip(help);
    setAccessibleName(help);
}

void SiblingArrowButton::setShown(bool shown, bool animated)
{
    // The pointer's wish is kept apart from the focus, so that the focus handlers can decide again
    // without knowing where the pointer is. A focused button stays shown even when the pointer has
    // left.
    m_pointerShown = shown;
    m_fade->setHovered(shown || hasFocus(), animated);
}

void SiblingArrowButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    setShown(m_pointerShown);
}

void SiblingArrowButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    setShown(m_pointerShown);
}

qreal SiblingArrowButton::opacity() const
{
    return m_fade->progress();
}

bool SiblingArrowButton::hitButton(const QPoint &pos) const
{
    // Only the circle reacts. The button is 36 wide, so the radius is 18, while a corner lies
    // about 25 from the centre and is rejected.
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    return std::hypot(d.x(), d.y()) <= width() / 2.0;
}

void SiblingArrowButton::paintEvent(QPaintEvent *)
{
    const qreal opacity = m_fade->progress();
    if (opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    // Moved in by half the pen's width, so that the outline is not cut off at the widget's edge.
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The regular material: the raised surface, mostly opaque, with its outline.
    QColor fill = SwissPalette::raisedSurface().resolve(this);
    fill.setAlphaF(isDown() ? 0.96f : 0.86f);
    painter.setBrush(fill);
    painter.setPen(QPen(SwissPalette::strongHairline().resolve(this), 1));
    painter.drawEllipse(circle);
    Symbols::paint(painter, circle, m_next ? "chevron.right"_sym : "chevron.left"_sym, 15, SwissPalette::ink().resolve(this), true);
}

// --- ImageCanvas

ImageCanvas::ImageCanvas(ImagePreviewModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_previous(new SiblingArrowButton(false, this))
    , m_next(new SiblingArrowButton(true, this))
    , m_spinnerTimer(new QTimer(this))
{
    // Qt does not clear the widget first, so paintEvent has to cover each exposed pixel itself,
    // with the backdrop or an opaque image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive without a pressed button too, which layers need for hover effects.
    setMouseTracking(true);
    connect(m_previous, &QAbstractButton::clicked, this, [this] { m_model.showSibling(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_model.showSibling(1); });
    // Twelve steps of 83 ms make about one turn a second.
    m_spinnerTimer->setInterval(83);
    connect(m_spinnerTimer, &QTimer::timeout, this, [this] {
        m_spinnerStep = (m_spinnerStep + 1) % 12;
        requestRepaint();
    });
    connect(&m_model, &ImagePreviewModel::changed, this, &ImageCanvas::modelChanged);
    // Run once by hand, to set the arrows, cursor and spinner before the first signal.
    modelChanged();
}

ImageCanvas::~ImageCanvas() = default;

void ImageCanvas::addLayer(ImageCanvasLayer *layer)
{
    // The canvas keeps a bare pointer and does not delete the layer, so a layer must be removed
    // before it is destroyed. The last one added is painted on top and gets input first.
    m_layers.push_back(layer);
    requestRepaint();
}

void ImageCanvas::removeLayer(ImageCanvasLayer *layer)
{
    m_layers.erase(std::remove(m_layers.begin(), m_layers.end(), layer), m_layers.end());
    requestRepaint();
}

ImageCanvas::FrameState ImageCanvas::frameState() const
{
    // Holds what the canvas itself paints, as opposed to what its layers paint. Bitmaps are
    // compared by address or cache key, which is cheap, rather than by their pixels. Anything new
    // that is drawn outside the layers must be added here, or modelChanged will take its change
    // for one of the layers and may repaint too little.
    const ImageBitmap shown = m_model.displayedImage();
    const DocumentSession &session = m_model.session();
    return { shown.get(), m_model.provisionalImage().cacheKey(), imageRect(), int(session.imageBackdropMode()), bool(m_model.loadError()), bool(m_movie),
        m_model.pixelatedPreviewCGImage().get(), m_model.blurredPreviewCGImage().get(), session.isEditing(), bool(m_model.pinchStartZoom()), size() };
}

void ImageCanvas::requestRepaint()
{
    // The pending region gathers what was requested since the last paint; paintEvent empties it.
    m_pendingRepaint = QRegion(rect());
    update();
}

void ImageCanvas::requestRepaint(const QRect &area)
{
    const QRect clipped = area.intersected(rect());
    if (clipped.isEmpty())
        return;
    m_pendingRepaint += clipped;
    update(clipped);
}

void ImageCanvas::modelChanged()
{
    // Comes first, because the frame state compared below includes whether a movie exists.
    syncMovie();
    const bool arrows = m_model.showsSiblingArrows();
    m_previous->setVisible(arrows);
    m_next->setVisible(arrows);
    m_previous->setShown(m_model.isHoveringCanvas());
    m_next->setShown(m_model.isHoveringCanvas());
    // Nothing to show yet and no error. Each spinner tick repaints the whole canvas, so the timer
    // stops as soon as this no longer holds.
    const bool waiting = !m_model.loadError() && !m_model.displayedImage() && m_model.provisionalImage().isNull();
    if (waiting && !m_spinnerTimer->isActive())
        m_spinnerTimer->start();
    else if (!waiting)
        m_spinnerTimer->stop();
    setCursor(m_model.canPan() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    placeArrows();
    // Before the first paint there is no stored frame, so the whole canvas is requested.
    if (!m_paintedFrame || !(*m_paintedFrame == frameState())) {
        requestRepaint();
        return;
    }
    // Only the layers changed: repaint what they report.
    const QRectF target = imageRect();
    QRectF changed;
    for (ImageCanvasLayer *layer : m_layers) {
        const std::optional<QRectF> region = layer->changedRegion(target);
        // A layer without a region asks for the whole canvas, which makes the remaining layers'
        // answers unnecessary. An empty rectangle means no change and adds nothing to the union.
        if (!region) {
            requestRepaint();
            return;
        }
        changed = changed.united(*region);
    }
    // Rounded outwards to whole pixels: a change from 10.4 to 20.2 repaints from 10 to 21, so that
    // partly covered edge pixels are redrawn too.
    if (!changed.isEmpty())
        requestRepaint(changed.toAlignedRect());
}

void ImageCanvas::syncMovie()
{
    const bool plays = m_model.showsAnimation();
    if (!plays) {
        m_movie.reset();
        return;
    }
    // The same file keeps playing. Making the movie anew here would throw it back to its first
    // frame on each model change.
    if (m_movie && m_movie->fileName() == m_model.url().toLocalFile())
        return;
    m_movie = std::make_unique<QMovie>(m_model.url().toLocalFile());
    m_movie->setCacheMode(QMovie::CacheNone);
    // The frame state only knows that a movie exists, not which frame it shows, so a new frame
    // requests its repaint directly.
    connect(m_movie.get(), &QMovie::frameChanged, this, [this] { requestRepaint(); });
    m_movie->start();
}

void ImageCanvas::placeArrows()
{
    const int y = (height() - m_previous->height()) / 2;
    m_previous->move(int(arrowInset), y);
    m_next->move(width() - int(arrowInset) - m_next->width(), y);
}

void ImageCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeArrows();
    requestRepaint();
}

QRectF ImageCanvas::imageRect() const
{
    // The result is empty when there is no size to show, and callers test for that. Otherwise the
    // image is centred in the widget and then moved by the pan offset.
    const QSizeF size = m_model.fittedDisplaySize(QSizeF(this->size()));
    if (size.isEmpty())
        return {};
    const QSizeF pan = m_model.panOffset();
    return centred(size, rect()).translated(pan.width(), pan.height());
}

const QImage &ImageCanvas::scaledPixmap(const QImage &source, const QSizeF &target)
{
    const qreal ratio = devicePixelRatioF();
    // The size is in device pixels: a target of 300 by 200 at a ratio of 2 needs 600 by 400. A
    // source 4000 wide is scaled down to that, while one 500 wide is used as it is.
    QSize device = (target * ratio).toSize().expandedTo(QSize(1, 1));
    // Zoomed past one pixel per pixel, the painter scales the full image itself.
    if (device.width() >= source.width())
        device = source.size();
    // The cache depends on the source and the size but not on the position, so panning reuses the
    // bitmap and only a zoom step, a new ratio or another image scales again.
    if (m_cachedKey != source.cacheKey() || m_cachedSize != device) {
        // Kept as an image: shared with the source at full size, never converted.
        m_cachedPixmap = device == source.size() ? source : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_cachedKey = source.cacheKey();
        m_cachedSize = device;
    }
    return m_cachedPixmap;
}

void ImageCanvas::paintEvent(QPaintEvent *event)
{
    m_pendingRepaint = QRegion();
    // Remembered at each paint, so that the next model change is compared with what is really on
    // screen.
    m_paintedFrame = frameState();
    QPainter painter(this);
    const DocumentSession &session = m_model.session();
    const QColor backdrop = backdropColor(session.imageBackdropMode(), palette());
    // An opaque image hides the backdrop under it.
    QRegion exposed(event->rect());
    const ImageBitmap shown = m_model.displayedImage();
    // The area left out is one pixel smaller on each side, since the image may cover its edge
    // pixels only partly and the backdrop must show through there. An error or a movie is drawn in
    // place of the image, so then the whole backdrop is needed.
    if (shown && !shown->hasAlphaChannel() && !m_model.loadError() && !m_movie)
        exposed -= imageRect().toAlignedRect().adjusted(1, 1, -1, -1);
    for (const QRect &area : exposed) {
        if (backdrop.isValid())
            painter.fillRect(area, backdrop);
        else
            paintCheckerboard(painter, size(), QRectF(area));
    }

    if (const std::optional<QString> &error = m_model.loadError()) {
        paintFailure(painter, *error);
        return;
    }
    // A movie that cannot be read falls through to the still image or the spinner.
    if (m_movie && m_movie->isValid()) {
        const QImage frame = m_movie->currentImage();
        const QRectF area = QRectF(rect()).adjusted(animationPadding, animationPadding, -animationPadding, -animationPadding);
        // A frame of 800 by 600 in an area of 400 by 400 is drawn at 400 by 300, while one of 100
        // by 50 keeps its size.
        if (!frame.isNull() && !area.isEmpty()) {
            // Scaled down to fit, never up.
            const QSizeF size = QSizeF(frame.size()).scaled(area.size(), Qt::KeepAspectRatio).boundedTo(QSizeF(frame.size()));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(centred(size, area), frame);
        }
        return;
    }
    if (m_model.displayedImage() || !m_model.provisionalImage().isNull()) {
        paintImage(painter);
        return;
    }
    const QRectF spinner = centred(QSizeF(16, 16), rect());
    paintSpinner(painter, spinner, SwissPalette::mutedInk().resolve(this), m_spinnerStep);
}

void ImageCanvas::paintImage(QPainter &painter)
{
    const ImageBitmap shown = m_model.displayedImage();
    // The provisional image stands in until there is a displayed one, and is fitted from its own
    // pixel size.
    const QImage &source = shown ? *shown : m_model.provisionalImage();
    const QSizeF size = shown ? m_model.fittedDisplaySize(QSizeF(this->size()))
                              : ImagePreviewModel::fittedDisplaySize(source.size(), QSizeF(this->size()), m_model.session().imageZoomScale());
    if (size.isEmpty())
        return;
    const QSizeF pan = m_model.panOffset();
    const QRectF target = centred(size, rect()).translated(pan.width(), pan.height());
    painter.save();
    painter.setClipRect(rect());
    // Outside a pinch the flattened frame is released, so that its memory is not held and a later
    // pinch cannot draw an old one.
    if (!m_model.pinchStartZoom() || !shown) {
        m_pinchFrame = QImage();
    } else if (!m_pinchFrame.isNull() && m_pinchFrameKey == source.cacheKey()) {
        // A pinch draws the flattened frame scaled, quickly; the sharp one comes when it ends.
        const qreal sx = target.width() / m_pinchImageRect.width();
        const qreal sy = target.height() / m_pinchImageRect.height();
        // The frame was captured on whole pixels and so may start slightly before the image. That
        // offset grows with the zoom: 0.3 points at the capture become 0.6 at twice the size. The
        // frame already contains the mosaics and the layers, so neither is painted again here.
        const QPointF offset = m_pinchFrameRect.topLeft() - m_pinchImageRect.topLeft();
        const QRectF frame(target.topLeft() + QPointF(offset.x() * sx, offset.y() * sy),
            QSizeF(m_pinchFrameRect.width() * sx, m_pinchFrameRect.height() * sy));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(frame, m_pinchFrame, QRectF(m_pinchFrame.rect()));
        painter.restore();
        return;
    }
    // Without a flattened frame, a pinch draws each cached bitmap scaled.
    const bool pinching = m_model.pinchStartZoom() && !m_cachedPixmap.isNull() && m_cachedKey == source.cacheKey();
    // The usual sharp paint. What goes on below is a pinch without a flattened frame, or the
    // provisional image.
    if (!pinching && shown) {
        paintContent(painter, source, target);
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !pinching);
    const QImage &pixmap = pinching ? m_cachedPixmap : scaledPixmap(source, size);
    painter.drawImage(target, pixmap, QRectF(pixmap.rect()));
    // A provisional image is drawn bare; forwardToLayers likewise sends the layers no input until
    // there is a displayed image.
    if (shown) {
        paintMosaicPreviews(painter, target, pinching);
        for (ImageCanvasLayer *layer : m_layers)
            layer->paint(painter, target);
    }
    painter.restore();
}

void ImageCanvas::paintContent(QPainter &painter, const QImage &source, const QRectF &target)
{
    // Used both for the sharp paint and for the pinch frame, so that the two look the same when
    // one replaces the other.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Every layer is prepared before the image is drawn, so that work a layer starts in the
    // background can run during the scaling and drawing below. Joining this loop with the paint
    // loop would lose that overlap.
    for (ImageCanvasLayer *layer : m_layers)
        layer->prepare(target, ratio);
    const QImage &pixmap = scaledPixmap(source, target.size());
    const QTransform device = painter.deviceTransform();
    // True only when the painter does no more than move and the bitmap has exactly the target's
    // rounded size. A painter that scales for a dense screen takes the other branch.
    if (device.type() <= QTransform::TxTranslate && pixmap.size() == target.size().toSize()) {
        // Made for this size: copied unscaled onto whole pixels, as the mark layer is, rather than resampled.
        const QPointF at = device.map(target.topLeft());
        // A corner at device position 10.4 is rounded to 10 and mapped back to the painter's
        // coordinates. Drawn at 10.4, each pixel would be blended with its neighbour and look
        // soft.
        painter.drawImage(device.inverted().map(QPointF(std::round(at.x()), std::round(at.y()))), pixmap);
    } else {
        painter.drawImage(target, pixmap, QRectF(pixmap.rect()));
    }
    paintMosaicPreviews(painter, target, false);
    for (ImageCanvasLayer *layer : m_layers)
        layer->paint(painter, target);
    painter.restore();
}

void ImageCanvas::capturePinchFrame()
{
    // Dropped before the checks, so that an early return leaves no frame and paintImage falls back
    // to the cached bitmap.
    m_pinchFrame = QImage();
    const ImageBitmap shown = m_model.displayedImage();
    const QRectF target = imageRect();
    if (!shown || m_model.loadError() || m_movie || target.isEmpty())
        return;
    // On whole device pixels, so that the frame matches the sharp paint pixel for pixel.
    const qreal ratio = devicePixelRatioF();
    // For example x 10.3 and width 100.5 at a ratio of 2 span device pixels 20.6 to 221.6, which
    // widen to 20 to 222. The covered area is then 101 points wide, starting at 10.
    const QRect device = QRectF(target.topLeft() * ratio, target.size() * ratio).toAlignedRect();
    const QRectF covered(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio);
    QImage frame(device.size(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    // Transparent parts of the image stay transparent in the frame, and paintEvent's backdrop
    // shows through them during the pinch.
    frame.fill(Qt::transparent);
    {
        // The inner block ends the painter before the frame is moved into the member.
        QPainter painter(&frame);
        // Moves the covered area's corner to the frame's origin, so that paintContent can use
        // ordinary canvas positions.
        painter.translate(-covered.topLeft());
        paintContent(painter, *shown, target);
    }
    m_pinchFrame = std::move(frame);
    m_pinchFrameKey = shown->cacheKey();
    m_pinchFrameRect = covered;
    // The rectangle is not empty, as checked above, so paintImage can divide by its width and
    // height.
    m_pinchImageRect = target;
}

void ImageCanvas::paintMosaicPreviews(QPainter &painter, const QRectF &target, bool pinching)
{
    QList<ImageAnnotationItem> marks = m_model.annotations();
    // The mark being drawn is added to the copied list, so that its mosaic follows the pointer
    // before it is committed.
    if (m_model.activeAnnotation())
        marks.append(*m_model.activeAnnotation());
    QPainterPath pixelate;
    QPainterPath blur;
    for (const ImageAnnotationItem &mark : marks) {
        // The first and last points are opposite corners of the mosaic; with a single point there
        // is no area yet.
        if (mark.kind() != ImageAnnotationKind::mosaic || mark.points().size() < 2)
            continue;
        const QRectF region = normalizedToRect(mark.points().front(), mark.points().back(), target);
        if (mark.mosaicStyle() == ImageMosaicStyle::pixelate) {
            pixelate.addRect(region);
        } else {
            // A fifth of the height, at most 6: a region 20 high gets a radius of 4, and from 30
            // upwards it stays 6.
            const qreal radius = std::min(0.2 * region.height(), 6.0);
            blur.addRoundedRect(region, radius, radius);
        }
    }
    // Without a preview nothing is drawn here, and the image stays visible at this stage.
    if (!pixelate.isEmpty() && m_model.pixelatedPreviewCGImage()) {
        painter.save();
        painter.setClipPath(pixelate, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The whole preview is stretched over the image and the clip lets through only the marked
        // regions, so each shows the pixels that belong to its place. Smoothing is off to keep the
        // blocks' edges hard.
        painter.drawImage(target, *m_model.pixelatedPreviewCGImage());
        painter.restore();
    }
    if (!blur.isEmpty() && m_model.blurredPreviewCGImage()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !pinching);
        painter.setClipPath(blur, Qt::IntersectClip);
        painter.drawImage(target, *m_model.blurredPreviewCGImage());
        // The white veil covers the whole target but is held to the blurred regions by the same
        // clip.
        painter.fillRect(target, QColor::fromRgbF(1, 1, 1, 0.14f));
        painter.restore();
    }
}

void ImageCanvas::paintFailure(QPainter &painter, const QString &message)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor muted = SwissPalette::mutedInk().resolve(this);
    const QRectF area = QRectF(rect()).adjusted(24, 24, -24, -24);
    const QFont titleFont = chromeFont(17, QFont::DemiBold);
    const QFont bodyFont = chromeFont(13);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF bodyMetrics(bodyFont);
    const QString title = qtTrId("error.load_failed");
    const qreal width = std::min<qreal>(area.width(), 360);
    // Measured with the width and flags used for drawing below, so that the lines break in the
    // same places and the height fits.
    const QRectF body = bodyMetrics.boundingRect(QRectF(0, 0, width, 1000), Qt::AlignHCenter | Qt::TextWordWrap, message);
    const qreal symbol = 40;
    // The block of symbol, title and message is centred as a whole. With a title 20 high and a
    // message 32 high the total is 110, so it starts 55 above the centre.
    const qreal total = symbol + 12 + titleMetrics.height() + 6 + body.height();
    qreal y = area.center().y() - total / 2;
    Symbols::paint(painter, QRectF(area.center().x() - symbol / 2, y, symbol, symbol), "exclamationmark.triangle"_sym, symbol, muted);
    y += symbol + 12;
    painter.setFont(titleFont);
    painter.setPen(SwissPalette::ink().resolve(this));
    painter.drawText(QRectF(area.center().x() - width / 2, y, width, titleMetrics.height()), Qt::AlignHCenter | Qt::TextSingleLine, title);
    y += titleMetrics.height() + 6;
    painter.setFont(bodyFont);
    painter.setPen(muted);
    painter.drawText(QRectF(area.center().x() - width / 2, y, width, body.height()), Qt::AlignHCenter | Qt::TextWordWrap, message);
    painter.restore();
}

// --- Input

void ImageCanvas::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_model.setHoveringCanvas(true);
}

void ImageCanvas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // The layers hear of the leaving too, and their answer is ignored because the model must learn
    // of it in any case.
    forwardToLayers(event);
    m_model.setHoveringCanvas(false);
}

bool ImageCanvas::forwardToLayers(QEvent *event)
{
    if (!m_model.session().isEditing() || !m_model.displayedImage())
        return false;
    const QRectF target = imageRect();
    // The layer painted last is on top and is asked first; the first to return true keeps the
    // event from the others and from panning.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
        if ((*it)->handleEvent(event, target))
            return true;
    }
    return false;
}

void ImageCanvas::mousePressEvent(QMouseEvent *event)
{
    // The view that takes clicks (the viewer, not a layout row between) owns the focus, and with it
    // the window's Edit commands and the editing keys.
    for (QWidget *view = parentWidget(); view; view = view->isWindow() ? nullptr : view->parentWidget()) {
        // Tests the click bit, which the strong and wheel focus policies contain as well. The
        // search ends at the window.
        if (view->focusPolicy() & Qt::ClickFocus) {
            view->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    if (forwardToLayers(event))
        return;
    if (event->button() == Qt::LeftButton && m_model.canPan()) {
        m_panPress = event->position();
        m_panning = false;
        // The offset at the press is stored, because the moves add their whole distance to it.
        m_model.setDragPanStart(m_model.panOffset());
    }
}

void ImageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (forwardToLayers(event))
        return;
    if (!m_panPress || !m_model.canPan())
        return;
    // Measured from the press, not from the last move, so that no error builds up. With a start
    // offset of (10, 0), a press at (100, 50) and the pointer at (130, 45), the pan becomes (40,
    // -5).
    const QPointF delta = event->position() - *m_panPress;
    if (!m_panning && std::hypot(delta.x(), delta.y()) < panThreshold)
        return;
    m_panning = true;
    setCursor(Qt::ClosedHandCursor);
    m_model.setPanOffset(m_model.dragPanStart() + QSizeF(delta.x(), delta.y()));
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (forwardToLayers(event))
        return;
    if (m_panPress && m_panning)
        m_model.setDragPanStart(m_model.panOffset());
    // Cleared even when the pointer never moved far enough to pan, so that later moves without a
    // press do nothing.
    m_panPress.reset();
    m_panning = false;
    setCursor(m_model.canPan() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void ImageCanvas::wheelEvent(QWheelEvent *event)
{
    // Ctrl+wheel is the mouse's pinch: one notch zooms by 1.1 within the same bounds.
    if (!(event->modifiers() & Qt::ControlModifier) || !m_model.displayedImage()) {
        QWidget::wheelEvent(event);
        return;
    }
    // Accepted before the delta is looked at, so that a zoom gesture without vertical movement
    // does not scroll a parent.
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    DocumentSession &session = m_model.session();
    // One notch is 120 units, so 240 multiplies the zoom by 1.1 twice, that is by 1.21, and 60 is
    // half a notch. From 4.8, a full notch would give 5.28 and is held at 5.
    const double zoom = std::clamp(session.imageZoomScale() * std::pow(wheelZoomStep, delta / 120.0), minimumZoom, maximumZoom);
    // At a bound the clamped value equals the present one, and writing it again is skipped.
    if (std::abs(zoom - session.imageZoomScale()) > 1e-9)
        session.setImageZoomScale(zoom);
}

bool ImageCanvas::event(QEvent *event)
{
    // A touchpad pinch: the zoom scale within 0.25 to 5, written only when it differs.
    if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        DocumentSession &session = m_model.session();
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            // Captured before the pinch is marked as running, so that the frame shows the starting
            // zoom and is there when paintImage first sees the pinch.
            capturePinchFrame();
            m_model.setPinchStartZoom(session.imageZoomScale());
            return true;
        case Qt::ZoomNativeGesture: {
            // The gesture reports a relative change since its last event: 0.1 at a zoom of 2 gives
            // 2.2.
            const double zoom = std::clamp(session.imageZoomScale() * (1 + gesture->value()), minimumZoom, maximumZoom);
            if (std::abs(zoom - session.imageZoomScale()) > 1e-9)
                session.setImageZoomScale(zoom);
            return true;
        }
        case Qt::EndNativeGesture:
            // Clearing the start zoom ends the pinch for paintImage, which then takes the sharp
            // path again.
            m_model.setPinchStartZoom(std::nullopt);
            m_pinchFrame = QImage();
            // Sharp again at the final size.
            requestRepaint();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

} // namespace tolvane
