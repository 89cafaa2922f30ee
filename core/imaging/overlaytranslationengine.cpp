/*
 * Paints translated blocks over a picture, either through a caller's painter or into a new bitmap
 * made from an image. drawBlocks asks each block for its layout, and drawBlock then paints the
 * covers, shrinks the text until it fits the card and draws it centred on top. Layout, fitting and
 * drawing share measuringFont, so a width computed in one step holds in the next.
 */
#include "core/imaging/overlaytranslationengine.h"

#include "core/imaging/imagebitmap_p.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <limits>

namespace tolvane::OverlayTranslationEngine {

namespace {

constexpr double coverEdgeOpacity = 0.95;
constexpr double fontStep = 0.94;
constexpr double smallestFontShare = 0.45;
// OverlayTranslationBlock::layout divides its measured width by a literal 100, so the two values
// must change together.
constexpr double measuringPixelSize = 100;

QColor colorOf(const OverlayRGBColor &c, double alpha = 1.0)
{
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(alpha));
}

// Text is set in the 100-pixel measuring font under a scale, so that
// fractional sizes measure and draw exactly in proportion.
QSizeF measureWrapped(const QString &text, double fontSize, double width)
{
    // At size 25 the scale is 0.25: a width of 200 is measured as 800, and a measured height of
    // 120 comes back as 30. The rectangle's huge height leaves the width as the only limit on
    // wrapping.
    const double scale = fontSize / measuringPixelSize;
    const QFontMetricsF metrics(measuringFont());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width / scale, std::numeric_limits<double>::max() / 4), Qt::TextWordWrap, text);
    return bounds.size() * scale;
}

void drawWrapped(QPainter &painter, const QString &text, double fontSize, const QRectF &rect)
{
    const double scale = fontSize / measuringPixelSize;
    painter.save();
    painter.setFont(measuringFont());
    // Translating before scaling keeps the corner in the caller's units; the other order would
    // scale the offset too.
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    painter.drawText(QRectF(0, 0, rect.width() / scale, rect.height() / scale), Qt::TextWordWrap, text);
    painter.restore();
}

QRectF clipBounds(const QPainter &painter)
{
    if (painter.hasClipping())
        return painter.clipBoundingRect();
    const QPaintDevice *device = painter.device();
    const QRectF deviceRect(0, 0, device ? device->width() : 0, device ? device->height() : 0);
    // Without a clip the whole device is visible, mapped back into the painter's logical units so
    // that it compares with the cards.
    return painter.worldTransform().inverted().mapRect(deviceRect);
}

void paintCovers(QPainter &painter, const OverlayTranslationBlock &block, const OverlayTranslationBlock::Layout &layout)
{
    for (const QRectF &cover : layout.covers) {
        QPainterPath rounded;
        rounded.addRoundedRect(cover, layout.inset, layout.inset);
        painter.fillPath(rounded, colorOf(block.backgroundColor(), coverEdgeOpacity));
        // The opaque fill starts half an inset inside the cover, which leaves a rounded rim at 95%
        // opacity; an inset of 3 gives a rim of 1.5.
        const double half = layout.inset / 2;
        painter.fillRect(cover.adjusted(half, half, -half, -half), colorOf(block.backgroundColor()));
    }
}

// The largest size from the layout's down to 0.45 of it, in steps of 0.94, at
// which the text fits the area; the last one tried when none does.
std::pair<double, QSizeF> fittedSize(const QString &text, double startSize, const QRectF &area)
{
    double size = startSize;
    QSizeF measured = measureWrapped(text, size, area.width());
    // The width is tested as well because wrapping breaks only between words, so one long word can
    // stick out.
    while (measured.height() > area.height() || measured.width() > area.width()) {
        const double next = size * fontStep;
        // The check comes before the step, so the size stays above the floor: at most 12 steps are
        // taken, ending near 0.476 of the start, or 14.3 from 30.
        if (next < smallestFontShare * startSize)
            break;
        size = next;
        measured = measureWrapped(text, size, area.width());
    }
    return { size, measured };
}

void drawBlock(QPainter &painter, const OverlayTranslationBlock &block, const OverlayTranslationBlock::Layout &layout)
{
    paintCovers(painter, block, layout);
    const QRectF area = layout.card.adjusted(layout.inset, 0, -layout.inset, 0);
    const auto [size, measured] = fittedSize(block.translatedText(), layout.fontSize, area);
    // Text still too tall after fitting extends equally above and below the card, and the clip set
    // next cuts it there.
    const QRectF drawRect(area.x(), area.center().y() - measured.height() / 2, area.width(), measured.height());
    painter.save();
    // Intersecting keeps the caller's own clip in force.
    painter.setClipRect(layout.card, Qt::IntersectClip);
    painter.setPen(colorOf(block.textColor()));
    drawWrapped(painter, block.translatedText(), size, drawRect);
    painter.restore();
}

} // namespace

QFont measuringFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setWeight(QFont::Medium);
    font.setPixelSize(int(measuringPixelSize));
    return font;
}

void drawBlocks(const QList<OverlayTranslationBlock> &blocks, QPainter &painter, const QSizeF &size)
{
    // Written as a negation so that NaN sizes are turned away too.
    if (!(size.width() > 0 && size.height() > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF bounds = clipBounds(painter);
    for (const OverlayTranslationBlock &block : blocks) {
        if (block.translatedText().isEmpty())
            continue;
        const OverlayTranslationBlock::Layout layout = block.layout(size);
        // A skipped block gets no covers either, so its source text stays visible. The last two
        // tests guarantee drawBlock a text area with width and a non-zero scale to divide by.
        if (!layout.card.intersects(bounds) || layout.card.width() <= 2 * layout.inset || !(layout.fontSize > 0))
            continue;
        drawBlock(painter, block, layout);
    }
    painter.restore();
}

QImage renderOverlay(const QImage &image, const QList<OverlayTranslationBlock> &blocks)
{
    QImage bitmap = imaging::makeBitmapContext(image.width(), image.height());
    if (bitmap.isNull())
        return {};
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, imaging::toBitmapFormat(image));
    drawBlocks(blocks, painter, QSizeF(bitmap.size()));
    // Painting has to finish before the bitmap is handed out.
    painter.end();
    return bitmap;
}

} // namespace tolvane::OverlayTranslationEngine
