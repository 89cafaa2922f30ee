#pragma once

// Checks of a window's grab for the desktop sweeps: text that reads too
// faintly on its background, and filled squares with nothing in them where a
// button's symbol should be.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane::test {

// The WCAG relative luminance of an sRGB colour.
inline double relativeLuminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The WCAG contrast ratio of two colours, 1 to 21.
inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tile of the grab that holds text: its place and the contrast of its
// strongest ink on its commonest colour.
struct TextTile
{
    QRect rect;
    double contrast = 21;
};

// The tiles below top that look like text (many short ink runs along their
// rows, on a plain background), each with the contrast of its ink. Pictures
// and gradients have no single background and are left out.
inline std::vector<TextTile> textTiles(const QImage &grab, int top)
{
    constexpr int tileWidth = 48;
    constexpr int tileHeight = 24;
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    // Each pixel's luminance, computed once per colour.
    std::vector<float> luminance(std::size_t(image.width()) * image.height());
    {
        QHash<QRgb, float> known;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb rgb = line[x] & 0xffffff;
                auto it = known.constFind(rgb);
                if (it == known.cend())
                    it = known.insert(rgb, float(relativeLuminance(rgb)));
                luminance[std::size_t(y) * image.width() + x] = *it;
            }
        }
    }
    const auto lum = [&](int x, int y) { return luminance[std::size_t(y) * image.width() + x]; };
    std::vector<TextTile> tiles;
    for (int y0 = top; y0 + tileHeight <= image.height(); y0 += tileHeight) {
        for (int x0 = 0; x0 + tileWidth <= image.width(); x0 += tileWidth) {
            QHash<QRgb, int> counts;
            for (int y = y0; y < y0 + tileHeight; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = x0; x < x0 + tileWidth; ++x)
                    ++counts[line[x] & 0xffffff];
            }
            QRgb background = 0;
            int most = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > most) {
                    most = it.value();
                    background = it.key();
                }
            }
            // Text leaves at least half of its tile to the background.
            if (most * 2 < tileWidth * tileHeight)
                continue;
            const double backgroundLuminance = relativeLuminance(background);
            std::vector<double> ink;
            int runs = 0;
            int inkRows = 0;
            for (int y = y0; y < y0 + tileHeight; ++y) {
                bool inside = false;
                int rowRuns = 0;
                for (int x = x0; x < x0 + tileWidth; ++x) {
                    const double l = lum(x, y);
                    const double contrast = (std::max(l, backgroundLuminance) + 0.05) / (std::min(l, backgroundLuminance) + 0.05);
                    const bool isInk = contrast >= 1.05;
                    if (isInk)
                        ink.push_back(contrast);
                    if (isInk && !inside)
                        ++rowRuns;
                    inside = isInk;
                }
                runs += rowRuns;
                inkRows += rowRuns >= 3;
            }
            // Glyphs cross a row several times; a rule, a frame or an edge does not.
            if (inkRows < 4 || runs < 24)
                continue;
            // The strongest ink that a few pixels reach: the cores of the strokes.
            std::sort(ink.begin(), ink.end(), std::greater<>());
            const double strongest = ink[std::min<std::size_t>(ink.size() - 1, 3)];
            tiles.push_back({ QRect(x0, y0, tileWidth, tileHeight), strongest });
        }
    }
    return tiles;
}

// The text tiles whose ink reads under minimum on their background.
inline std::vector<TextTile> faintTextTiles(const QImage &grab, int top, double minimum = 3.0)
{
    std::vector<TextTile> faint;
    for (const TextTile &tile : textTiles(grab, top)) {
        if (tile.contrast < minimum)
            faint.push_back(tile);
    }
    return faint;
}

// Squares of one colour, 14 to 40 px a side, that stand out from the strip
// above bottom and hold nothing: a button's fill drawn without its symbol.
inline std::vector<QRect> emptySquares(const QImage &grab, int bottom)
{
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    const int height = std::min(bottom, image.height());
    struct Run
    {
        int x0, x1;
        QRgb colour;
        int top, rows;
    };
    std::vector<Run> open;
    std::vector<QRect> found;
    // The strip's own colour on each row: its commonest.
    std::vector<QRgb> stripColour(height);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QHash<QRgb, int> counts;
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & 0xffffff];
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                stripColour[y] = it.key();
            }
        }
    }
    const auto colourAt = [&](int x, int y) { return image.pixel(x, y) & 0xffffff; };
    const auto close = [&](const Run &run) {
        const int side = run.x1 - run.x0;
        // Rounded corners shorten the rows of one span at the top and bottom.
        if (run.rows < side / 2 || run.x0 == 0 || run.x1 >= image.width())
            return;
        // The square's whole height down its middle, corners included; it
        // must end in another colour above and below, as a fill does.
        const int middle = (run.x0 + run.x1) / 2;
        int up = run.top;
        while (up > 0 && colourAt(middle, up - 1) == run.colour)
            --up;
        int down = run.top + run.rows;
        while (down < height && colourAt(middle, down) == run.colour)
            ++down;
        const int tall = down - up;
        if (up == 0 || down >= height || tall * 4 < side * 3 || tall * 10 > side * 13)
            return;
        // The strip all round it, not a symbol's stroke beside a part of its fill.
        const int row = (up + down) / 2;
        const auto isStrip = [&](int x, int y) { return contrastRatio(colourAt(x, y), stripColour[y]) < 1.1; };
        if (!isStrip(run.x0 - 1, row) || !isStrip(run.x1, row) || !isStrip(middle, up - 1) || !isStrip(middle, down))
            return;
        found.push_back(QRect(run.x0, up, side, tall));
    };
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb strip = stripColour[y];
        std::vector<Run> next;
        for (int x = 0; x < image.width();) {
            const QRgb colour = line[x] & 0xffffff;
            int end = x + 1;
            while (end < image.width() && (line[end] & 0xffffff) == colour)
                ++end;
            const int length = end - x;
            if (colour != strip && length >= 14 && length <= 40 && contrastRatio(colour, strip) >= 1.04) {
                const auto same = std::find_if(open.begin(), open.end(), [&](const Run &r) { return r.x0 == x && r.x1 == end && r.colour == colour; });
                if (same != open.end()) {
                    next.push_back({ x, end, colour, same->top, same->rows + 1 });
                    open.erase(same);
                } else {
                    next.push_back({ x, end, colour, y, 1 });
                }
            }
            x = end;
        }
        for (const Run &run : open)
            close(run);
        open = std::move(next);
    }
    for (const Run &run : open)
        close(run);
    return found;
}

} // namespace tolvane::test
