/*
 * Pins the values of the shared colours and the way they choose between light and dark. A colour
 * accessor returns an adaptive colour, which is resolved against a palette or a widget and gives a
 * plain QColor with its opacity. One table lists the expected values for both appearances, and the
 * tests after it cover the threshold for darkness, the splitting of a hex value, inheritance
 * through widgets and the scaling of opacity. A deliberate change to a shared colour has to be
 * made in the table too.
 */
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/palette.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Sets only the window colour, since that is the role under test when darkness is decided.
QPalette paletteWithWindow(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    return palette;
}

// One expected colour. Opacity has fields of its own because the hex values hold only red, green
// and blue, and because light and dark may differ in it.
struct ColourRow
{
    const char *name;
    // A pointer to the accessor, not a colour, so that the test can call it more than once and
    // compare the addresses it returns.
    const AdaptiveColor &(*colour)();
    quint32 light;
    quint32 dark;
    qreal lightAlpha;
    qreal darkAlpha;
};

const ColourRow rows[] = {
    { "canvas", &SwissPalette::canvas, 0xFFFFFF, 0x111113, 1, 1 },
    { "surface", &SwissPalette::surface, 0xF4F4F5, 0x18181B, 1, 1 },
    { "raisedSurface", &SwissPalette::raisedSurface, 0xFFFFFF, 0x222226, 1, 1 },
    { "ink", &SwissPalette::ink, 0x09090B, 0xFAFAFA, 1, 1 },
    { "secondaryInk", &SwissPalette::secondaryInk, 0x18181B, 0xE4E4E7, 1, 1 },
    { "mutedInk", &SwissPalette::mutedInk, 0x71717A, 0xA1A1AA, 1, 1 },
    { "accentFill", &SwissPalette::accentFill, 0x18181B, 0xF4F4F5, 1, 1 },
    { "onAccent", &SwissPalette::onAccent, 0xFFFFFF, 0x09090B, 1, 1 },
    { "hairline", &SwissPalette::hairline, 0x09090B, 0xFFFFFF, 0.08, 0.09 },
    { "strongHairline", &SwissPalette::strongHairline, 0x09090B, 0xFFFFFF, 0.15, 0.16 },
    { "cadroInk", &CadroPalette::ink, 0x141518, 0xF5F6F8, 1, 1 },
    { "cadroMutedInk", &CadroPalette::mutedInk, 0x6B6E76, 0x8B91A1, 1, 1 },
    { "backdropCenter", &CadroPalette::backdropCenter, 0xFFFFFF, 0x161A23, 1, 1 },
    { "backdropEdge", &CadroPalette::backdropEdge, 0xF3F3F1, 0x0A0B0E, 1, 1 },
    { "paneFill", &CadroPalette::paneFill, 0xFFFFFF, 0x181A20, 0.74, 0.78 },
    { "subtleFill", &CadroPalette::subtleFill, 0x000000, 0xFFFFFF, 0.045, 0.07 },
    { "cardFill", &CadroPalette::cardFill, 0xFFFFFF, 0x1D2027, 1, 1 },
    { "success", &CadroPalette::success, 0x067856, 0x5ADCB0, 1, 1 },
    { "warning", &CadroPalette::warning, 0xA15B08, 0xF9BB62, 1, 1 },
};

} // namespace

TEST(PaletteTest, EveryColourResolvesItsLightAndDarkValues)
{
    const QPalette light = platform::Appearance::lightPalette();
    const QPalette dark = platform::Appearance::darkPalette();
    for (const ColourRow &row : rows) {
        SCOPED_TRACE(row.name);
        const QColor l = row.colour().resolve(light);
        const QColor d = row.colour().resolve(dark);
        // QColor::rgb sets the alpha byte to 0xFF, so it is masked off before the comparison with
        // a six-digit value.
        EXPECT_EQ(l.rgb() & 0xFFFFFF, row.light);
        EXPECT_EQ(d.rgb() & 0xFFFFFF, row.dark);
        // The tolerance leaves room for opacity rounded to eight bits: 0.08 × 255 = 20.4 becomes
        // 20, and 20 / 255 is about 0.0784, which is 0.0016 off.
        EXPECT_NEAR(l.alphaF(), row.lightAlpha, 0.002);
        EXPECT_NEAR(d.alphaF(), row.darkAlpha, 0.002);
        // Shared constants: the same object on every call.
        EXPECT_EQ(&row.colour(), &row.colour());
    }
}

TEST(PaletteTest, DarknessIsTheWindowLightnessBelow128)
{
    // Lightness (max + min) / 2: 127 is dark, 128 is light.
    EXPECT_TRUE(isDarkPalette(paletteWithWindow(QColor(127, 127, 127))));
    EXPECT_FALSE(isDarkPalette(paletteWithWindow(QColor(128, 128, 128))));
    EXPECT_EQ(dynamicColor(paletteWithWindow(Qt::black), 0x111111, 0xEEEEEE).rgb() & 0xFFFFFF, 0x111111u);
    EXPECT_EQ(dynamicColor(paletteWithWindow(Qt::white), 0x111111, 0xEEEEEE).rgb() & 0xFFFFFF, 0xEEEEEEu);
}

// The hex value splits into bytes from the top: 0xA1 is 161, 0x5B is 91 and 0x08 is 8.
TEST(PaletteTest, ComponentSplitOfTheWarningColour)
{
    const QColor warning = srgbColor(0xA15B08);
    EXPECT_EQ(warning.red(), 161);
    EXPECT_EQ(warning.green(), 91);
    EXPECT_EQ(warning.blue(), 8);
    EXPECT_EQ(warning.spec(), QColor::Rgb);
}

TEST(PaletteTest, ASubtreeGivenADarkPaletteDrawsDark)
{
    // A hairline painted by a widget over white: the opacity differs between light and dark.
    QWidget root;
    root.setPalette(platform::Appearance::lightPalette());
    QWidget child(&root);
    child.setPalette(platform::Appearance::darkPalette());
    // Resolving against a widget uses that widget's palette, so parent and child get different
    // colours from the same shared object.
    const QColor onRoot = SwissPalette::hairline().resolve(&root);
    const QColor onChild = SwissPalette::hairline().resolve(&child);
    EXPECT_EQ(onRoot.rgb() & 0xFFFFFF, 0x09090Bu);
    EXPECT_EQ(onChild.rgb() & 0xFFFFFF, 0xFFFFFFu);

    QImage light(4, 4, QImage::Format_ARGB32);
    light.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is finished before its
    // pixel is read.
    QPainter(&light).fillRect(light.rect(), onRoot);
    // 255 − 0.08 × (255 − 9) ≈ 235.
    EXPECT_NEAR(qRed(light.pixel(1, 1)), 235, 1);
    QImage dark(4, 4, QImage::Format_ARGB32);
    // The dark hairline is white, so it needs a black ground to be measurable.
    dark.fill(Qt::black);
    QPainter(&dark).fillRect(dark.rect(), onChild);
    // 0.09 × 255 ≈ 23.
    EXPECT_NEAR(qRed(dark.pixel(1, 1)), 23, 1);
}

TEST(PaletteTest, WithOpacityMultipliesBothOpacities)
{
    // The shared hairline is not changed; a new colour comes back. Its opacities are 0.08 × 0.5 =
    // 0.04 and 0.09 × 0.5 = 0.045, while the colour values stay as they were.
    const AdaptiveColor faded = SwissPalette::hairline().withOpacity(0.5);
    EXPECT_NEAR(faded.lightAlpha, 0.04, 1e-9);
    EXPECT_NEAR(faded.darkAlpha, 0.045, 1e-9);
    EXPECT_EQ(faded.light, SwissPalette::hairline().light);
}
