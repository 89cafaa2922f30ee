/*
 * Covers the reading themes: the words they are stored as, their page and surface colours, and
 * their use in a painted widget. A theme becomes a word and is read back from it, and a word that
 * does not match gives no theme instead of a default. The colours are adaptive, so the theme picks
 * the pair and the palette picks the light or dark half of it.
 */
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/readingcanvastheme.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tolvane;

// Matching is exact: another case, a space before or after, or an empty text gives nullopt, so the
// caller decides what to fall back on.
TEST(ReadingCanvasThemeTest, RawValuesAcceptExactlyTheThreeWords)
{
    const struct
    {
        const char *raw;
        std::optional<ReadingCanvasTheme> theme;
    } rows[] = {
        { "swiss", ReadingCanvasTheme::swiss },
        { "sepia", ReadingCanvasTheme::sepia },
        { "green", ReadingCanvasTheme::green },
        { "Sepia", std::nullopt },
        { "GREEN", std::nullopt },
        { " swiss", std::nullopt },
        { "sepia ", std::nullopt },
        { "", std::nullopt },
        { "dark", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(readingCanvasThemeFromRaw(QString::fromLatin1(row.raw)), row.theme);
    }
    // The order is part of the check, not just the contents.
    EXPECT_EQ(allReadingCanvasThemes, (std::array { ReadingCanvasTheme::swiss, ReadingCanvasTheme::sepia, ReadingCanvasTheme::green }));
    // Goes from theme to word and back, so a theme whose two directions disagree is caught.
    for (ReadingCanvasTheme theme : allReadingCanvasThemes)
        EXPECT_EQ(readingCanvasThemeFromRaw(toRaw(theme)), theme);
}

TEST(ReadingCanvasThemeTest, PageAndSurfaceColoursInLightAndDark)
{
    const QPalette light = platform::Appearance::lightPalette();
    const QPalette dark = platform::Appearance::darkPalette();
    const struct
    {
        ReadingCanvasTheme theme;
        quint32 pageLight, pageDark, surfaceLight, surfaceDark;
    } rows[] = {
        { ReadingCanvasTheme::swiss, 0xFFFFFF, 0x111113, 0xF4F4F5, 0x18181B },
        { ReadingCanvasTheme::sepia, 0xF7F0E2, 0x1E1A16, 0xEDE5D4, 0x27221D },
        { ReadingCanvasTheme::green, 0xE3EDCD, 0x151D17, 0xD6E4BE, 0x1C261F },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(qPrintable(toRaw(row.theme)));
        // Compares with rgba, so the opacity is checked as well: these backgrounds must be fully
        // opaque.
        EXPECT_EQ(pageBackground(row.theme).resolve(light).rgba(), srgbColor(row.pageLight).rgba());
        EXPECT_EQ(pageBackground(row.theme).resolve(dark).rgba(), srgbColor(row.pageDark).rgba());
        EXPECT_EQ(surfaceBackground(row.theme).resolve(light).rgba(), srgbColor(row.surfaceLight).rgba());
        EXPECT_EQ(surfaceBackground(row.theme).resolve(dark).rgba(), srgbColor(row.surfaceDark).rgba());
    }
    // The swiss theme hands out the palette's own colours.
    EXPECT_EQ(&pageBackground(ReadingCanvasTheme::swiss), &SwissPalette::canvas());
    EXPECT_EQ(&surfaceBackground(ReadingCanvasTheme::swiss), &SwissPalette::surface());
}

TEST(ReadingCanvasThemeTest, ASepiaPagePaintedInADarkSubtreeIsDark)
{
    // Resolves the colour while painting, with itself as the widget, so the palette in force at
    // that moment counts.
    struct Page : QWidget
    {
        void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), pageBackground(ReadingCanvasTheme::sepia).resolve(this)); }
    };
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QWidget window;
        window.setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        // Declared after the window so that it is destroyed first; otherwise the window would
        // delete a child that lives on the stack.
        Page page;
        // No palette is set on the page itself. It gets the window's through this parent link,
        // which is what the test is about.
        page.setParent(&window);
        page.resize(8, 8);
        const QImage image = page.grab().toImage();
        EXPECT_EQ(image.pixel(4, 4) & 0xFFFFFF, dark ? 0x1E1A16u : 0xF7F0E2u);
    }
}
