#include "shared-views/chrome/palette.h"

#include <QPalette>
#include <QWidget>

namespace tolvane {

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QColor srgbColor(quint32 value, qreal alpha)
{
    QColor color(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
    color.setAlphaF(float(alpha));
    return color;
}

QColor dynamicColor(const QPalette &palette, quint32 dark, quint32 light)
{
    return dynamicColor(palette, dark, light, 1.0, 1.0);
}

QColor dynamicColor(const QPalette &palette, quint32 dark, quint32 light, qreal darkAlpha, qreal lightAlpha)
{
    return isDarkPalette(palette) ? srgbColor(dark, darkAlpha) : srgbColor(light, lightAlpha);
}

QColor AdaptiveColor::resolve(bool darkAppearance) const
{
    return darkAppearance ? srgbColor(dark, darkAlpha) : srgbColor(light, lightAlpha);
}

QColor AdaptiveColor::resolve(const QPalette &palette) const
{
    return dynamicColor(palette, dark, light, darkAlpha, lightAlpha);
}

QColor AdaptiveColor::resolve(const QWidget *widget) const
{
    return resolve(widget->palette());
}

AdaptiveColor AdaptiveColor::withOpacity(qreal opacity) const
{
    return { light, dark, lightAlpha * opacity, darkAlpha * opacity };
}

#define TOLVANE_COLOR(owner, name, ...)                                                                                                                        \
    const AdaptiveColor &owner::name()                                                                                                                         \
    {                                                                                                                                                          \
        static const AdaptiveColor color { __VA_ARGS__ };                                                                                                      \
        return color;                                                                                                                                          \
    }

// light, dark[, light opacity, dark opacity]
TOLVANE_COLOR(SwissPalette, canvas, 0xFFFFFF, 0x111113)
TOLVANE_COLOR(SwissPalette, surface, 0xF4F4F5, 0x18181B)
TOLVANE_COLOR(SwissPalette, raisedSurface, 0xFFFFFF, 0x222226)
TOLVANE_COLOR(SwissPalette, ink, 0x09090B, 0xFAFAFA)
TOLVANE_COLOR(SwissPalette, secondaryInk, 0x18181B, 0xE4E4E7)
TOLVANE_COLOR(SwissPalette, mutedInk, 0x71717A, 0xA1A1AA)
TOLVANE_COLOR(SwissPalette, accentFill, 0x18181B, 0xF4F4F5)
TOLVANE_COLOR(SwissPalette, onAccent, 0xFFFFFF, 0x09090B)
TOLVANE_COLOR(SwissPalette, hairline, 0x09090B, 0xFFFFFF, 0.08, 0.09)
TOLVANE_COLOR(SwissPalette, strongHairline, 0x09090B, 0xFFFFFF, 0.15, 0.16)

TOLVANE_COLOR(CadroPalette, ink, 0x141518, 0xF5F6F8)
TOLVANE_COLOR(CadroPalette, mutedInk, 0x6B6E76, 0x8B91A1)
TOLVANE_COLOR(CadroPalette, backdropCenter, 0xFFFFFF, 0x161A23)
TOLVANE_COLOR(CadroPalette, backdropEdge, 0xF3F3F1, 0x0A0B0E)
TOLVANE_COLOR(CadroPalette, paneFill, 0xFFFFFF, 0x181A20, 0.74, 0.78)
TOLVANE_COLOR(CadroPalette, subtleFill, 0x000000, 0xFFFFFF, 0.045, 0.07)
TOLVANE_COLOR(CadroPalette, cardFill, 0xFFFFFF, 0x1D2027)
TOLVANE_COLOR(CadroPalette, success, 0x067856, 0x5ADCB0)
TOLVANE_COLOR(CadroPalette, warning, 0xA15B08, 0xF9BB62)

#undef TOLVANE_COLOR

} // namespace tolvane
