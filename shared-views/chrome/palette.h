#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;
class QWidget;

namespace tolvane {

// Whether a palette draws dark: its window colour has a lightness below 128.
bool isDarkPalette(const QPalette &palette);

// The sRGB colour of value (0xRRGGBB) at opacity alpha.
QColor srgbColor(quint32 value, qreal alpha = 1.0);

// The colour for the palette being drawn: the dark value (and opacity) when the
// palette is dark, else the light value.
QColor dynamicColor(const QPalette &palette, quint32 dark, quint32 light);
QColor dynamicColor(const QPalette &palette, quint32 dark, quint32 light, qreal darkAlpha, qreal lightAlpha);

// A colour with a light and a dark sRGB value and optional opacities, resolved
// each time it is painted against the palette of the widget that paints it, so a
// subtree given a dark palette draws dark.
struct AdaptiveColor
{
    quint32 light = 0;
    quint32 dark = 0;
    qreal lightAlpha = 1.0;
    qreal darkAlpha = 1.0;

    QColor resolve(bool darkAppearance) const;
    QColor resolve(const QPalette &palette) const;
    // Against the widget's own palette.
    QColor resolve(const QWidget *widget) const;

    // The same colour with both opacities multiplied by opacity.
    AdaptiveColor withOpacity(qreal opacity) const;

    bool operator==(const AdaptiveColor &) const = default;
};

// The neutral palette of the preview chrome. Each colour is created once, on first use.
struct SwissPalette
{
    static const AdaptiveColor &canvas();
    static const AdaptiveColor &surface();
    static const AdaptiveColor &raisedSurface();
    static const AdaptiveColor &ink();
    static const AdaptiveColor &secondaryInk();
    static const AdaptiveColor &mutedInk();
    static const AdaptiveColor &accentFill();
    static const AdaptiveColor &onAccent();
    static const AdaptiveColor &hairline();
    static const AdaptiveColor &strongHairline();
};

// The palette of the application's own kit (cards, pills, tiles, the update badge).
struct CadroPalette
{
    static const AdaptiveColor &ink();
    static const AdaptiveColor &mutedInk();
    static const AdaptiveColor &backdropCenter();
    static const AdaptiveColor &backdropEdge();
    static const AdaptiveColor &paneFill();
    static const AdaptiveColor &subtleFill();
    static const AdaptiveColor &cardFill();
    static const AdaptiveColor &success();
    static const AdaptiveColor &warning();
};

} // namespace tolvane
