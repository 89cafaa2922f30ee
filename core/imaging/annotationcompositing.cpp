#include "core/imaging/imageprocessingengine.h"

#include "core/imaging/imagebitmap_p.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane::ImageProcessingEngine {

namespace {

constexpr double referenceWidth = 800;
constexpr double smallestMosaicShare = 0.002;
constexpr double highlightAlpha = 0.36;
constexpr double blurVeil = 0.14;
constexpr double shadowAlpha = 0.35;
constexpr double shadowBlur = 3; // reference units
constexpr double shadowOffset = 1; // pixels, downward
constexpr double textPixelSize = 100;

struct Canvas
{
    QImage source; // the base in the engines' format; mosaics filter it, never the composite
    double width;
    double height;
    double unit; // one reference unit in pixels
    double longest; // for the mosaic strengths
};

int mosaicStrength(double lineWidth)
{
    double w = lineWidth;
    if (!(w >= 8))
        w = 8;
    if (w > 48)
        w = 48;
    return int(imaging::roundedHalfAway(w));
}

QImage filteredBase(const Canvas &canvas, ImageMosaicStyle style, int strength, QHash<QString, QImage> &cache, const std::stop_token &stop)
{
    const QString key = toRaw(style) + QLatin1Char('-') + QString::number(strength);
    if (const auto hit = cache.constFind(key); hit != cache.constEnd())
        return hit.value();
    const QImage filtered = style == ImageMosaicStyle::blur ? makeBlurredImage(canvas.source, std::max(strength * 0.0625 * canvas.longest / 100, 8.0), stop)
                                                            : makePixelatedImage(canvas.source, std::max(canvas.longest / (68 - strength), 10.0), stop);
    if (!filtered.isNull())
        cache.insert(key, filtered);
    return filtered;
}

void drawMosaic(QPainter &painter, const Canvas &canvas, const ImageAnnotationItem &item, QHash<QString, QImage> &cache, const std::stop_token &stop)
{
    const QList<QPointF> &points = item.points();
    if (points.size() < 2)
        return;
    const QRectF normalized = QRectF(points.first(), points.last()).normalized();
    if (!(normalized.width() > smallestMosaicShare && normalized.height() > smallestMosaicShare))
        return;
    const QImage filtered = filteredBase(canvas, item.mosaicStyle(), mosaicStrength(item.lineWidth()), cache, stop);
    if (filtered.isNull())
        return;
    const QRectF region(normalized.x() * canvas.width, normalized.y() * canvas.height, normalized.width() * canvas.width, normalized.height() * canvas.height);
    painter.save();
    if (item.mosaicStyle() == ImageMosaicStyle::blur) {
        // A radius over half the width is limited to it, so thin regions stay masked.
        const double radius = std::min({ region.height() * 0.2, 6.0, region.width() / 2 });
        QPainterPath clip;
        clip.addRoundedRect(region, radius, radius);
        painter.setClipPath(clip);
        painter.drawImage(0, 0, filtered);
        painter.fillRect(region, QColor::fromRgbF(1, 1, 1, float(blurVeil)));
    } else {
        painter.setClipRect(region);
        painter.drawImage(0, 0, filtered);
    }
    painter.restore();
}

QPointF pixelPoint(const Canvas &canvas, const QPointF &p)
{
    return QPointF(p.x() * canvas.width, p.y() * canvas.height);
}

QPen strokePen(const Canvas &canvas, const ImageAnnotationItem &item, double alpha, Qt::PenCapStyle cap)
{
    QColor color = item.cgColor();
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    QPen pen(color, item.lineWidth() * canvas.unit, Qt::SolidLine, cap, Qt::RoundJoin);
    return pen;
}

void drawArrow(QPainter &painter, const Canvas &canvas, const ImageAnnotationItem &item)
{
    const QPointF tail = pixelPoint(canvas, item.points().first());
    const QPointF head = pixelPoint(canvas, item.points().last());
    const double barb = std::max(item.lineWidth() * 4.5, 14.0) * canvas.unit;
    const double angle = std::atan2(head.y() - tail.y(), head.x() - tail.x());
    QPainterPath path(tail);
    path.lineTo(head);
    for (const double side : { -std::numbers::pi / 6, std::numbers::pi / 6 }) {
        path.moveTo(head);
        path.lineTo(head - barb * QPointF(std::cos(angle + side), std::sin(angle + side)));
    }
    painter.strokePath(path, strokePen(canvas, item, item.alpha(), Qt::RoundCap));
}

void drawPolyline(QPainter &painter, const Canvas &canvas, const ImageAnnotationItem &item, double alpha)
{
    QPainterPath path(pixelPoint(canvas, item.points().first()));
    for (qsizetype i = 1; i < item.points().size(); ++i)
        path.lineTo(pixelPoint(canvas, item.points()[i]));
    painter.strokePath(path, strokePen(canvas, item, alpha, Qt::RoundCap));
}

void drawRectangle(QPainter &painter, const Canvas &canvas, const ImageAnnotationItem &item)
{
    const QRectF rect = QRectF(pixelPoint(canvas, item.points().first()), pixelPoint(canvas, item.points().last())).normalized();
    QPainterPath path;
    path.addRect(rect);
    painter.strokePath(path, strokePen(canvas, item, item.alpha(), Qt::FlatCap));
}

void drawText(QPainter &painter, const Canvas &canvas, const ImageAnnotationItem &item, const std::stop_token &stop)
{
    const QString &text = *item.text();
    const TextMarkLayout layout = textMarkLayout(item, canvas.source.size());

    // The shadow: the text in translucent black on a layer of its own, blurred,
    // one pixel lower, under the text.
    const double blur = shadowBlur * canvas.unit;
    const double margin = std::ceil(blur * 2);
    const QRectF layerRect = layout.bounds.adjusted(-margin, -margin, margin, margin);
    const QRect layerPixels = layerRect.toAlignedRect().intersected(QRect(0, 0, int(canvas.width), int(canvas.height)));
    QImage layer = imaging::makeBitmapContext(layerPixels.width(), layerPixels.height());
    if (!layer.isNull()) {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.setRenderHint(QPainter::TextAntialiasing);
        layerPainter.translate(-QPointF(layerPixels.topLeft()));
        QColor shade(Qt::black);
        shade.setAlphaF(float(shadowAlpha * std::clamp(item.alpha(), 0.0, 1.0)));
        drawTextMark(layerPainter, layout, text, shade);
        layerPainter.end();
        // A shadow's blur radius spans about two standard deviations.
        const QImage blurred = makeBlurredImage(layer, blur / 2, stop);
        if (!blurred.isNull())
            painter.drawImage(QPointF(layerPixels.topLeft()) + QPointF(0, shadowOffset), blurred);
    }
    drawTextMark(painter, layout, text, item.cgColor());
}

void drawItem(QPainter &painter, const Canvas &canvas, const ImageAnnotationItem &item, const std::stop_token &stop)
{
    const qsizetype count = item.points().size();
    switch (item.kind()) {
    case ImageAnnotationKind::arrow:
        if (count >= 2)
            drawArrow(painter, canvas, item);
        break;
    case ImageAnnotationKind::rectangle:
        if (count >= 2)
            drawRectangle(painter, canvas, item);
        break;
    case ImageAnnotationKind::pen:
        if (count >= 2)
            drawPolyline(painter, canvas, item, item.alpha());
        break;
    case ImageAnnotationKind::highlight:
        if (count >= 2)
            drawPolyline(painter, canvas, item, highlightAlpha);
        break;
    case ImageAnnotationKind::mosaic:
        break;
    case ImageAnnotationKind::text:
        if (count >= 1 && item.text() && !item.text()->isEmpty() && std::isfinite(item.lineWidth()))
            drawText(painter, canvas, item, stop);
        break;
    }
}

} // namespace

double textMarkTypeSize(double lineWidth)
{
    return std::max(5.2 * lineWidth, 16.0);
}

// The text is set in a 100-pixel font under a scale, so that any size is exact
// and the same on every surface.
TextMarkLayout textMarkLayout(const ImageAnnotationItem &item, const QSize &imagePixelSize)
{
    TextMarkLayout layout;
    layout.font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    layout.font.setWeight(QFont::DemiBold);
    layout.font.setPixelSize(int(textPixelSize));
    const double width = std::max(imagePixelSize.width(), 0);
    const double unit = std::max(1.0, width / referenceWidth);
    const double lineWidth = std::isfinite(item.lineWidth()) ? item.lineWidth() : 0;
    layout.scale = textMarkTypeSize(lineWidth) * unit / textPixelSize;
    if (!item.points().isEmpty())
        layout.origin = QPointF(item.points().first().x() * width, item.points().first().y() * std::max(imagePixelSize.height(), 0));
    const QRectF measured = QFontMetricsF(layout.font).boundingRect(QRectF(0, 0, 1e7, 1e7), Qt::AlignLeft | Qt::AlignTop, item.text().value_or(QString()));
    layout.bounds = QRectF(layout.origin + measured.topLeft() * layout.scale, measured.size() * layout.scale);
    return layout;
}

void drawTextMark(QPainter &painter, const TextMarkLayout &layout, const QString &text, const QColor &color)
{
    painter.save();
    painter.translate(layout.origin);
    painter.scale(layout.scale, layout.scale);
    painter.setFont(layout.font);
    painter.setPen(color);
    painter.drawText(QRectF(0, 0, 1e7, 1e7), Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

QImage renderComposite(const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop)
{
    if (annotations.isEmpty())
        return base;
    Canvas canvas;
    canvas.source = imaging::toBitmapFormat(base);
    if (canvas.source.isNull())
        return {};
    canvas.width = canvas.source.width();
    canvas.height = canvas.source.height();
    canvas.unit = std::max(1.0, canvas.width / referenceWidth);
    canvas.longest = std::max(canvas.width, canvas.height);

    QImage composite = canvas.source.copy();
    if (composite.isNull())
        return {};
    QPainter painter(&composite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QHash<QString, QImage> filtered;
    for (const ImageAnnotationItem &item : annotations) {
        if (stop.stop_requested())
            return {};
        if (item.kind() == ImageAnnotationKind::mosaic)
            drawMosaic(painter, canvas, item, filtered, stop);
    }
    for (const ImageAnnotationItem &item : annotations) {
        if (stop.stop_requested())
            return {};
        drawItem(painter, canvas, item, stop);
    }
    painter.end();
    return composite;
}

} // namespace tolvane::ImageProcessingEngine
