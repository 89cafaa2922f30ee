#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tolvane::test {

// Relative luminance of an sRGB colour.
inline double luminance(QColor colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The text in a picture of it against its background: the most common colour
// of its edge is the background, the colour farthest from it in luminance the text.
struct TextOnBackground
{
    double contrast = 1;
    // Whether the text is the lighter of the two, as on a dark appearance.
    bool lighter = false;
};

inline TextOnBackground readText(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QHash<QRgb, int> edge;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
            if (y == 0 || x == 0 || y == image.height() - 1 || x == image.width() - 1)
                ++edge[image.pixel(x, y)];
        }
    }
    TextOnBackground read;
    if (counts.isEmpty())
        return read;
    QRgb background = edge.begin().key();
    for (auto it = edge.cbegin(); it != edge.cend(); ++it) {
        if (it.value() > edge.value(background))
            background = it.key();
    }
    const double back = luminance(QColor(background));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double text = luminance(QColor(it.key()));
        const double contrast = (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
        if (contrast > read.contrast)
            read = { contrast, text > back };
    }
    return read;
}

// Whether all of the widget is on screen, not scrolled or clipped away.
inline bool isFullyShown(const QWidget *widget)
{
    return widget->isVisible() && !widget->size().isEmpty() && widget->visibleRegion().boundingRect() == widget->rect();
}

// The widget as its window shows it, background included.
inline QImage onScreen(const QWidget *widget)
{
    QWidget *window = widget->window();
    return window->grab(QRect(widget->mapTo(window, QPoint()), widget->size())).toImage();
}

} // namespace tolvane::test
