// Grouping of recognised lines into translation blocks, with background and
// text colours sampled from the picture.
#include "core/imaging/overlaytranslationengine.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/imaging/imagebitmap_p.h"
#include "core/imaging/textrecognition_p.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace tolvane::OverlayTranslationEngine {

namespace {

// The limit for the longer side of the picture that recognizeBlocks() reads and samples.
constexpr double recognitionPixels = 2400;
constexpr int samplingRings = 3;
constexpr int horizontalSamples = 96;
constexpr int verticalSamples = 64;
constexpr int smallestAlpha = 128;

// Limits for accepts(). Gap, overlap, width and alignment limits are multiples of a line height,
// so they hold at any text size; the two ratios compare heights and widths, and the background
// limit is a sum over three channels of 0 to 1.
constexpr double largestOverlap = 0.18;
constexpr double largestGap = 0.65;
constexpr double smallestHeightRatio = 0.76;
constexpr double shortLineWidth = 4.5;
constexpr double headingWidthRatio = 0.67;
constexpr double largestHeadingGap = 0.28;
constexpr double leftEdgeTolerance = 0.65;
constexpr double centreTolerance = 0.45;
constexpr double largestBackgroundDifference = 0.24;
constexpr double blackTextLuminance = 0.179;

// A recognised line with its rectangle in buffer pixels, origin top-left, already clipped to the
// picture.
struct Line
{
    QString text;
    QRectF rect;
    OverlayRGBColor background;
};

// A paragraph as it grows. rect is the union of its lines, while last is the line most recently
// added: accepts() takes gap, size and colour from last but alignment from rect.
struct Paragraph
{
    QString text;
    QRectF rect;
    Line last;
    QList<QRectF> lineRects;
};

struct Sample
{
    int r, g, b;
};

// The picture as sRGB RGBA bytes, premultiplied, rows from the top.
QImage makePixelBuffer(const QImage &picture)
{
    // Throws where toBitmapFormat() would return null, so the sampling code can rely on having
    // pixels.
    QImage buffer = imaging::toBitmapFormat(picture);
    if (buffer.isNull() || buffer.sizeInBytes() == 0)
        throw FileError(FileErrorCode::fileReadCorruptFile);
    return buffer;
}

// Takes its values by copy because it sorts them. They must not be empty; for an even count the
// upper middle value wins, so 10, 20, 30, 40 gives 30 / 255.
double medianChannel(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2] / 255.0;
}

// Estimates the colour behind a text from three one-pixel rings just outside its rectangle, where
// glyphs are less likely than inside. Samples are grouped into coarse colour buckets, the fullest
// bucket wins, and its channel medians are the result. Stray colours thus lose the vote instead of
// tinting an average.
OverlayRGBColor sampleBackground(const QRectF &rect, const QImage &buffer)
{
    const int width = buffer.width();
    const int height = buffer.height();
    std::unordered_map<int, std::vector<Sample>> buckets;
    const auto sample = [&](int x, int y) {
        const uchar *p = buffer.constScanLine(y) + qsizetype(x) * 4;
        const int alpha = p[3];
        if (alpha < smallestAlpha)
            return;
        // Undoes the premultiplication: a stored 64 at alpha 128 becomes 127. Alpha is at least
        // 128 here, so there is no division by zero.
        const auto unpremultiplied = [alpha](int c) { return std::min(c * 255 / alpha, 255); };
        const Sample s { unpremultiplied(p[0]), unpremultiplied(p[1]), unpremultiplied(p[2]) };
        // Sixteen levels per channel make the key: (200, 100, 50) gives 12 * 256 + 6 * 16 + 3 =
        // 3171.
        buckets[(s.r / 16) * 256 + (s.g / 16) * 16 + (s.b / 16)].push_back(s);
    };
    for (int d = 1; d <= samplingRings; ++d) {
        // Rings are held inside the picture, so for text touching a border they fall on the edge
        // pixels themselves.
        const int x0 = std::max(int(rect.left()) - d, 0);
        const int y0 = std::max(int(rect.top()) - d, 0);
        const int x1 = std::min(int(rect.right()) + d, width - 1);
        const int y1 = std::min(int(rect.bottom()) + d, height - 1);
        // Long edges are thinned: a span of 400 gives step 4, or 101 positions. Short spans need
        // the explicit 1, since the division would give 0 and the loop would never end.
        const int xStep = x1 - x0 < horizontalSamples ? 1 : (x1 - x0) / horizontalSamples;
        for (int x = x0; x <= x1; x += xStep) {
            sample(x, y0);
            sample(x, y1);
        }
        const int yStep = y1 - y0 < verticalSamples ? 1 : (y1 - y0) / verticalSamples;
        for (int y = y0; y <= y1; y += yStep) {
            sample(x0, y);
            sample(x1, y);
        }
    }
    const std::vector<Sample> *largest = nullptr;
    for (const auto &[key, samples] : buckets) {
        if (!largest || samples.size() > largest->size())
            largest = &samples;
    }
    // Surroundings that are too transparent everywhere count as white, which later gives black
    // text.
    if (!largest)
        return { 1, 1, 1 };
    std::vector<int> r, g, b;
    for (const Sample &s : *largest) {
        r.push_back(s.r);
        g.push_back(s.g);
        b.push_back(s.b);
    }
    return { medianChannel(r), medianChannel(g), medianChannel(b) };
}

double relativeLuminance(const OverlayRGBColor &color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// Decides whether line continues paragraph p. Every test must pass, and lines have to arrive from
// top to bottom, since the gap is measured down from the paragraph's last line.
bool accepts(const Paragraph &p, const Line &line)
{
    const Line &a = p.last;
    const double hMax = std::max(a.rect.height(), line.rect.height());
    const double hMin = std::min(a.rect.height(), line.rect.height());
    const double wMax = std::max(a.rect.width(), line.rect.width());
    const double gap = line.rect.top() - a.rect.bottom();
    if (gap < -largestOverlap * hMax || gap >= largestGap * hMin)
        return false;
    // Heights of 20 and 15 are too unlike (15 < 15.2). At least one of the two lines must also be
    // 4.5 heights wide, which keeps short labels apart.
    if (hMin < smallestHeightRatio * hMax || wMax < shortLineWidth * hMax)
        return false;
    if (p.lineRects.size() == 1 && a.rect.width() < headingWidthRatio * line.rect.width() && gap > largestHeadingGap * hMax)
        return false;
    const bool leftAligned = std::abs(p.rect.left() - line.rect.left()) < leftEdgeTolerance * hMax;
    const bool centred = std::abs(p.rect.center().x() - line.rect.center().x()) < centreTolerance * hMax;
    if (!leftAligned && !centred)
        return false;
    const double difference
        = std::abs(a.background.r - line.background.r) + std::abs(a.background.g - line.background.g) + std::abs(a.background.b - line.background.b);
    return difference < largestBackgroundDifference;
}

bool isFinite(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

QRectF scaledDown(const QRectF &r, double width, double height)
{
    return QRectF(r.x() / width, r.y() / height, r.width() / width, r.height() / height);
}

} // namespace

// Turns lines into paragraph blocks in four steps: scale and clip to pixels, sort by top edge,
// join lines that accepts() allows, then convert back to 0 to 1. Input rectangles are normalised
// with the origin at the top-left. Lines that are not finite or lie outside the picture are
// dropped; a stop request throws.
QList<OverlayTranslationBlock> buildBlocks(const QList<InputLine> &input, const QImage &picture, std::stop_token stop)
{
    throwIfCancelled(stop);
    const QImage buffer = makePixelBuffer(picture);
    const double width = buffer.width();
    const double height = buffer.height();
    const QRectF bounds(0, 0, width, height);

    std::vector<Line> lines;
    for (const InputLine &entry : input) {
        if (!isFinite(entry.normalizedRect))
            continue;
        const QRectF scaled(
            entry.normalizedRect.x() * width, entry.normalizedRect.y() * height, entry.normalizedRect.width() * width, entry.normalizedRect.height() * height);
        const QRectF rect = scaled.normalized().intersected(bounds);
        if (rect.isEmpty())
            continue;
        lines.push_back({ entry.text, rect, sampleBackground(rect, buffer) });
    }
    // Stable, so lines with equal tops keep their input order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.rect.top() < b.rect.top(); });

    std::vector<Paragraph> paragraphs;
    for (const Line &line : lines) {
        throwIfCancelled(stop);
        // Searches from the newest paragraph back but doesn't stop at it, so lines of two columns
        // that alternate in the sorted order can each find their own paragraph.
        auto taker = std::find_if(paragraphs.rbegin(), paragraphs.rend(), [&](const Paragraph &p) { return accepts(p, line); });
        if (taker == paragraphs.rend()) {
            paragraphs.push_back({ line.text, line.rect, line, { line.rect } });
            continue;
        }
        taker->text += QLatin1Char(' ') + line.text;
        taker->rect = taker->rect.united(line.rect);
        taker->last = line;
        taker->lineRects.append(line.rect);
    }

    QList<OverlayTranslationBlock> blocks;
    for (const Paragraph &p : paragraphs) {
        // A single line already has its sample; a joined paragraph is sampled anew around its
        // whole rectangle.
        const OverlayRGBColor background = p.lineRects.size() == 1 ? p.last.background : sampleBackground(p.rect, buffer);
        // A mid grey of 0.5 has a luminance of about 0.21 and gets black text; 0.4 has about 0.13
        // and gets white.
        const OverlayRGBColor text = relativeLuminance(background) > blackTextLuminance ? OverlayRGBColor { 0, 0, 0 } : OverlayRGBColor { 1, 1, 1 };
        OverlayTranslationBlock block(QUuid::createUuid(), scaledDown(p.rect, width, height), p.text, QString(), background, text, int(p.lineRects.size()));
        QList<QRectF> sourceLines;
        for (const QRectF &r : p.lineRects)
            sourceLines.append(scaledDown(r, width, height));
        block.setSourceLines(std::move(sourceLines));
        blocks.append(std::move(block));
    }
    return blocks;
}

QList<OverlayTranslationBlock> recognizeBlocks(const QImage &image, std::stop_token stop)
{
    const QImage picture = ImageProcessingEngine::normalizedForVision(image, recognitionPixels);
    QList<InputLine> lines;
    for (const ImageProcessingEngine::RecognizedLine &line : ImageProcessingEngine::recognizeTextLines(picture, stop)) {
        const QRectF &box = line.normalizedRect;
        // The box has its origin at the bottom-left, so QRectF's bottom(), y plus height, is its
        // upper edge. A box at y 0.7 with height 0.1 gets top 0.2.
        lines.append({ line.text, QRectF(box.left(), 1.0 - box.bottom(), box.width(), box.height()) });
    }
    // Passes the same reduced picture that was read; since the boxes are normalised, they fit it
    // at any size.
    return buildBlocks(lines, picture, stop);
}

} // namespace tolvane::OverlayTranslationEngine
