/*
 * Checks the geometry of the preview panel: a default size is picked for the kind of content, a
 * remembered user size may replace it, and the result is placed on the visible screen area. The
 * remembered size makes a round trip through a settings file, from storedUserSize() through
 * QSettings to userSizeFromStored() and on into panelFrame(). Expected frames are exact numbers,
 * so a changed bound or ratio shows up here.
 */
#include "app/quickpanel/panelframe.h"

#include "tests/support/testsupport.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <limits>

namespace tolvane {
namespace {

class PanelFrameTest : public ::testing::Test
{
protected:
    QSettings settings { test::makeTempDir() + QStringLiteral("/settings.ini"), QSettings::IniFormat };
    const std::optional<QSizeF> noSize;
};

TEST_F(PanelFrameTest, StandaloneDefaultsFollowTheScreenWithinTheirBounds)
{
    // Each side is a share of the screen held between bounds, 760 to 880 wide and 540 to 640 high,
    // then cut to the screen and centred. For 1440 by 870 at (1920, 30), 64 % of the width is
    // 921.6, held to 880, and 70 % of the height is 609, which leaves margins of 280 and 130.5.
    const struct
    {
        const char *name;
        QRectF visible;
        QRectF frame;
    } rows[] = {
        { "large screen: upper bounds", { 0, 0, 2560, 1400 }, { 840, 380, 880, 640 } },
        { "mid screen: 64 % and 70 %", { 0, 0, 1300, 850 }, { 234, 127.5, 832, 595 } },
        { "small screen: lower bounds", { 0, 0, 1024, 700 }, { 132, 80, 760, 540 } },
        { "tiny screen: limited to it", { 0, 25, 700, 500 }, { 0, 25, 700, 500 } },
        { "offset screen", { 1920, 30, 1440, 870 }, { 1920 + 280, 30 + 130.5, 880, 609 } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(panelFrame(PreviewSizeKind::standalone, std::nullopt, row.visible, std::nullopt, noSize, true), row.frame);
    }
}

TEST_F(PanelFrameTest, TheRememberedSizeCountsOnlyWhenItIsTwoPositiveFiniteNumbers)
{
    const QRectF visible(0, 0, 1440, 900);
    const QSizeF fallback = defaultPanelSize(PreviewSizeKind::standalone, std::nullopt, visible);
    const double inf = std::numeric_limits<double>::infinity();
    // The fallback on this screen is 880 by 630. A usable size is raised to 520 by 380 or cut to
    // the screen, while an unusable one is dropped whole: { 1000, -1 } does not keep its width.
    const struct
    {
        const char *name;
        QVariant stored;
        QSizeF size;
    } rows[] = {
        { "stored", storedUserSize(QSizeF(1000, 700)), { 1000, 700 } },
        { "stored with fractions", storedUserSize(QSizeF(1000.5, 700.25)), { 1000.5, 700.25 } },
        { "raised to the minimum", QVariantList { 300, 200 }, { 520, 380 } },
        { "larger than the screen", QVariantList { 3000, 2000 }, { 1440, 900 } },
        { "one number", QVariantList { 1000 }, fallback },
        { "three numbers", QVariantList { 1000, 700, 1 }, fallback },
        { "zero", QVariantList { 0, 700 }, fallback },
        { "negative", QVariantList { 1000, -1 }, fallback },
        { "infinite", QVariantList { inf, 700 }, fallback },
        { "text", QVariantList { QStringLiteral("wide"), 700 }, fallback },
        { "missing", QVariant(), fallback },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        settings.setValue(sizeDefaultsKey(PreviewSizeKind::standalone), row.stored);
        settings.sync();
        // Read back through a fresh object, as the next start would: the file keeps numbers as text.
        const QSettings reread(settings.fileName(), QSettings::IniFormat);
        const std::optional<QSizeF> remembered = userSizeFromStored(reread.value(sizeDefaultsKey(PreviewSizeKind::standalone)));
        const QRectF frame = panelFrame(PreviewSizeKind::standalone, std::nullopt, visible, std::nullopt, remembered, true);
        EXPECT_EQ(frame.size(), row.size);
        EXPECT_EQ(frame.center(), visible.center());
    }
}

TEST_F(PanelFrameTest, OnlyTheStandaloneKindTakesTheRememberedSize)
{
    EXPECT_EQ(sizeDefaultsKey(PreviewSizeKind::standalone), QStringLiteral("preview.userSize.standalone"));
    EXPECT_EQ(storedUserSize(QSizeF(900, 600)).toList(), (QVariantList { 900.0, 600.0 }));
    const QRectF visible(0, 0, 1440, 900);
    // A size that no default yields, so a kind that took it by mistake would be noticed.
    const std::optional<QSizeF> remembered = QSizeF(999, 699);
    EXPECT_EQ(panelFrame(PreviewSizeKind::document, std::nullopt, visible, std::nullopt, remembered, true).size(), QSizeF(780, 540));
    EXPECT_EQ(panelFrame(PreviewSizeKind::compact, std::nullopt, visible, std::nullopt, remembered, true).size(), QSizeF(640, 440));
    EXPECT_EQ(panelFrame(PreviewSizeKind::standalone, std::nullopt, visible, std::nullopt, remembered, true).size(), QSizeF(999, 699));
}

TEST_F(PanelFrameTest, APanelCentredOnAPointStaysOnTheScreen)
{
    const QRectF visible(0, 0, 1440, 900);
    // The frame is centred on the point, then pushed back inside. Around (10, 10) its corner would
    // be (-310, -210) and moves to (0, 0); around (1400, 880) it would be (1080, 660) and moves to
    // (800, 460).
    EXPECT_EQ(panelFrame(PreviewSizeKind::compact, std::nullopt, visible, QPointF(10, 10), noSize, false), QRectF(0, 0, 640, 440));
    EXPECT_EQ(panelFrame(PreviewSizeKind::compact, std::nullopt, visible, QPointF(1400, 880), noSize, false), QRectF(800, 460, 640, 440));
    EXPECT_EQ(panelFrame(PreviewSizeKind::compact, std::nullopt, visible, QPointF(700, 400), noSize, false), QRectF(380, 180, 640, 440));
}

TEST_F(PanelFrameTest, MediaFitsThePictureWithoutEnlargingIt)
{
    const QRectF visible(0, 0, 1440, 900);
    // The picture gets at most 840 by 579, and 41 is added to its height. 1920 by 1080 shrinks by
    // 0.4375 to 840 by 472.5; 200 by 100 is not enlarged, so the panel's minimum of 460 by 360
    // applies; a zero width counts as no known size.
    EXPECT_EQ(defaultPanelSize(PreviewSizeKind::media, QSizeF(1920, 1080), visible), QSizeF(840, 1080 * 840.0 / 1920 + 41));
    EXPECT_EQ(defaultPanelSize(PreviewSizeKind::media, QSizeF(200, 100), visible), QSizeF(460, 360));
    EXPECT_EQ(defaultPanelSize(PreviewSizeKind::media, QSizeF(0, 100), visible), QSizeF(720, 480 + 41));
}

} // namespace
} // namespace tolvane
