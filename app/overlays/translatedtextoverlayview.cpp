/*
 * Turns translated blocks into cards and paints them over a picture. Each block's layout is
 * computed for the canvas, filtered for unusable geometry, and its text shrunk until it fits;
 * painting then lays covers, clips to the card and draws the wrapped lines. Fitting and painting
 * share one wrapping routine and one measuring font, so the line breaks that were measured are the
 * ones drawn. The widget only stores inputs and schedules repaints, and derives its cards afresh
 * on each paint.
 */
#include "app/overlays/translatedtextoverlayview.h"

#include "core/imaging/overlaytranslationengine.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double coverEdgeOpacity = 0.95;
constexpr double fontStep = 0.94;
// With the 0.94 step this allows at most twelve reductions: from 20, the twelfth gives about 9.52,
// and the next, about 8.95, falls below the floor of 9.
constexpr double smallestFontShare = 0.45;
constexpr double measuringPixelSize = 100;

QColor colorOf(const OverlayRGBColor &c)
{
    return QColor::fromRgbF(float(std::clamp(c.r, 0.0, 1.0)), float(std::clamp(c.g, 0.0, 1.0)), float(std::clamp(c.b, 0.0, 1.0)));
}

bool finiteRect(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// Lays text out in the 100-pixel measuring font for a width in canvas units
// at fontSize; the layout's units are those of the measuring font.
struct WrappedText
{
    int lines = 0;
    double height = 0; // canvas units
    double widest = 0; // canvas units
};

// Text is wrapped at the fixed measuring size and the width is scaled instead of the font. At font
// size 20 the scale is 0.2, so a canvas width of 150 becomes 750 layout units, and line heights
// are multiplied by 0.2 on the way back. A line count above maxLines tells the caller that the
// text did not fit.
WrappedText wrap(QTextLayout &layout, double fontSize, double width, int maxLines)
{
    const double scale = fontSize / measuringPixelSize;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    WrappedText result;
    double y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        if (result.lines == maxLines) {
            // Past the allowed lines: counted, not placed.
            line.setLineWidth(width / scale);
            ++result.lines;
            continue;
        }
        line.setLineWidth(width / scale);
        line.setPosition(QPointF(0, y));
        y += line.height();
        // Trailing spaces don't count in the natural width; a line can still exceed the width when
        // a single character is wider than it.
        result.widest = std::max(result.widest, line.naturalTextWidth() * scale);
        ++result.lines;
    }
    layout.endLayout();
    result.height = y * scale;
    return result;
}

// The layout is rebuilt here rather than carried in the card, from the same text, size, width and
// line limit the fitting used.
void paintCard(QPainter &painter, const TranslatedOverlayCard &card)
{
    for (const QRectF &cover : card.covers) {
        QPainterPath rounded;
        rounded.addRoundedRect(cover, card.inset, card.inset);
        QColor edge = card.fill;
        edge.setAlphaF(float(coverEdgeOpacity));
        painter.fillPath(rounded, edge);
        // The solid core starts half an inset inside the cover, leaving a slightly translucent
        // rounded rim. With an inset of 4 the core's corner lies 2 units in, still within the
        // rounded corner of radius 4.
        const double half = card.inset / 2;
        painter.fillRect(cover.adjusted(half, half, -half, -half), card.fill);
    }

    // This must stay equal to the width given to fittedFontSize, or the lines would break
    // differently from those measured.
    const double width = card.card.width() - 2 * card.inset;
    QTextLayout layout(card.text, OverlayTranslationEngine::measuringFont());
    const WrappedText wrapped = wrap(layout, card.fontSize, width, card.maxLines);
    const double scale = card.fontSize / measuringPixelSize;
    painter.save();
    // Text may still overflow at the smallest size tried, so it is cut at the card's edge. The
    // clip is set before the translation and scaling because it is in canvas units.
    painter.setClipRect(card.card, Qt::IntersectClip);
    painter.translate(card.card.left() + card.inset, card.card.center().y() - wrapped.height / 2);
    painter.scale(scale, scale);
    painter.setPen(card.ink);
    // The layout may hold more lines than allowed; the surplus is not drawn.
    for (int i = 0; i < std::min(layout.lineCount(), card.maxLines); ++i)
        layout.lineAt(i).draw(&painter, QPointF(0, 0));
    painter.restore();
}

} // namespace

namespace translatedoverlay {

int maxLines(int estimatedLineCount)
{
    // A source of one line may take two, a source of three may take four; an estimate of zero
    // still gives two.
    return std::max(2, estimatedLineCount + 1);
}

double fittedFontSize(const QString &text, double startSize, double width, double height, int maxLines)
{
    // The negated comparisons also catch NaN, which would pass a plain "less than or equal to
    // zero" test.
    if (!(startSize > 0) || !(width > 0) || !(height > 0) || !std::isfinite(startSize))
        return startSize;
    double size = startSize;
    for (;;) {
        QTextLayout layout(text, OverlayTranslationEngine::measuringFont());
        const WrappedText wrapped = wrap(layout, size, width, maxLines);
        if (wrapped.lines <= maxLines && wrapped.height <= height && wrapped.widest <= width)
            return size;
        // The floor is checked before shrinking, so the size returned is one that was really
        // tried, even if it does not fit.
        const double next = size * fontStep;
        if (next < smallestFontShare * startSize)
            return size;
        size = next;
    }
}

QList<TranslatedOverlayCard> cards(const QList<OverlayTranslationBlock> &blocks, const QSizeF &canvasSize, bool showOriginal, bool isTranslating)
{
    QList<TranslatedOverlayCard> result;
    const bool hasArea = canvasSize.width() > 0 && canvasSize.height() > 0 && std::isfinite(canvasSize.width()) && std::isfinite(canvasSize.height());
    if (showOriginal || isTranslating || !hasArea)
        return result;
    const QRectF canvas(QPointF(0, 0), canvasSize);
    for (const OverlayTranslationBlock &block : blocks) {
        if (block.translatedText().isEmpty())
            continue;
        const OverlayTranslationBlock::Layout layout = block.layout(canvasSize);
        // Non-finite geometry is dropped here, before it can reach the font fitting or the
        // painter.
        if (!finiteRect(layout.card) || !std::isfinite(layout.inset) || !(layout.fontSize > 0) || !std::isfinite(layout.fontSize))
            continue;
        // A card no wider than its two insets would leave no width to wrap text in.
        if (!layout.card.intersects(canvas) || layout.card.width() <= 2 * layout.inset)
            continue;
        TranslatedOverlayCard card;
        card.covers = layout.covers;
        card.inset = layout.inset;
        card.card = layout.card;
        card.fill = colorOf(block.backgroundColor());
        card.ink = colorOf(block.textColor());
        card.text = block.translatedText();
        card.maxLines = maxLines(block.estimatedLineCount());
        card.fontSize = fittedFontSize(card.text, layout.fontSize, layout.card.width() - 2 * layout.inset, layout.card.height(), card.maxLines);
        result.append(std::move(card));
    }
    return result;
}

void paint(QPainter &painter, const QList<TranslatedOverlayCard> &cards)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const TranslatedOverlayCard &card : cards)
        paintCard(painter, card);
    painter.restore();
}

} // namespace translatedoverlay

TranslatedTextOverlayView::TranslatedTextOverlayView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
}

void TranslatedTextOverlayView::setBlocks(const QList<OverlayTranslationBlock> &blocks)
{
    if (blocks == m_blocks)
        return;
    m_blocks = blocks;
    update();
}

void TranslatedTextOverlayView::setCanvasSize(const QSizeF &size)
{
    if (size == m_canvasSize)
        return;
    m_canvasSize = size;
    // NaN fails these comparisons too, so any unusable size collapses the widget to nothing. The
    // widget is rounded to whole pixels, while the cards are laid out on the unrounded size.
    const bool valid = size.width() > 0 && size.height() > 0 && size.width() < QWIDGETSIZE_MAX && size.height() < QWIDGETSIZE_MAX;
    setFixedSize(valid ? size.toSize() : QSize(0, 0));
    update();
}

void TranslatedTextOverlayView::setShowOriginal(bool showOriginal)
{
    if (showOriginal == m_showOriginal)
        return;
    m_showOriginal = showOriginal;
    update();
}

void TranslatedTextOverlayView::setTranslating(bool isTranslating)
{
    if (isTranslating == m_isTranslating)
        return;
    m_isTranslating = isTranslating;
    update();
}

QList<TranslatedOverlayCard> TranslatedTextOverlayView::cards() const
{
    return translatedoverlay::cards(m_blocks, m_canvasSize, m_showOriginal, m_isTranslating);
}

void TranslatedTextOverlayView::paintEvent(QPaintEvent *)
{
    const QList<TranslatedOverlayCard> drawn = cards();
    if (drawn.isEmpty())
        return;
    QPainter painter(this);
    translatedoverlay::paint(painter, drawn);
}

} // namespace tolvane
