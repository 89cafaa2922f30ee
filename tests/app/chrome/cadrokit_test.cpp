#include "app/chrome/cadrokit.h"
#include "app/chrome/reducemotion.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/symbols.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

void enter(QWidget &widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&widget, &event);
}

QPalette paletteFor(bool dark)
{
    return dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette();
}

} // namespace

TEST(CadroKitTest, PillOpacityAndShadowByState)
{
    CadroPillButton pill(QStringLiteral("Continue"), CadroPillButton::Appearance::primary);
    EXPECT_DOUBLE_EQ(pill.currentOpacity(), 1.0);
    pill.setDown(true);
    EXPECT_DOUBLE_EQ(pill.currentOpacity(), 0.68);
    pill.setEnabled(false);
    EXPECT_DOUBLE_EQ(pill.currentOpacity(), 0.46);
    pill.setDown(false);
    EXPECT_DOUBLE_EQ(pill.currentOpacity(), 0.46);
    // Hovered while disabled: no visible shadow.
    enter(pill);
    EXPECT_DOUBLE_EQ(pill.shadowOpacity(), 0.0);
    pill.setEnabled(true);
    EXPECT_DOUBLE_EQ(pill.shadowOpacity(), 0.13);
    CadroPillButton secondary(QStringLiteral("Later"), CadroPillButton::Appearance::secondary);
    enter(secondary);
    EXPECT_DOUBLE_EQ(secondary.shadowOpacity(), 0.0);
    EXPECT_EQ(pill.sizeHint().height(), 30);
    EXPECT_EQ(secondary.sizeHint().height(), 26);
}

TEST(CadroKitTest, GlassPillLooksLikeSecondary)
{
    for (const bool hovered : { false, true }) {
        SCOPED_TRACE(hovered ? "hovered" : "idle");
        CadroPillButton glass(QStringLiteral("Skip"), CadroPillButton::Appearance::glass);
        CadroPillButton secondary(QStringLiteral("Skip"), CadroPillButton::Appearance::secondary);
        glass.resize(glass.sizeHint());
        secondary.resize(secondary.sizeHint());
        if (hovered) {
            enter(glass);
            enter(secondary);
            QTest::qWait(250);
        }
        const QImage a = glass.grab().toImage();
        EXPECT_EQ(a, secondary.grab().toImage());
        if (hovered) {
            CadroPillButton idle(QStringLiteral("Skip"), CadroPillButton::Appearance::secondary);
            idle.resize(idle.sizeHint());
            EXPECT_NE(a, idle.grab().toImage());
        }
    }
}

TEST(CadroKitTest, TileGeometryAndIdleFill)
{
    EXPECT_DOUBLE_EQ(CadroIconTile::symbolSize(40), 19.6);
    EXPECT_DOUBLE_EQ(CadroIconTile::cornerRadius(40), 11.2);
    EXPECT_DOUBLE_EQ(CadroIconTile::idleFillOpacity(CadroPalette::ink()), 0.06);
    EXPECT_DOUBLE_EQ(CadroIconTile::idleFillOpacity(CadroPalette::success()), 0.11);
    // A selected tile is filled with the kit's ink.
    CadroIconTile tile("folder"_sym, 40, CadroPalette::success(), true);
    const QImage image = tile.grab().toImage();
    EXPECT_EQ(image.pixel(20, 3) & 0xFFFFFF, 0x141518u);
}

TEST(CadroKitTest, StatusPillWithoutCheckHasNoGap)
{
    CadroStatusPill plain(QStringLiteral("On"), CadroPalette::success(), false);
    CadroStatusPill checked(QStringLiteral("On"), CadroPalette::success(), true);
    EXPECT_EQ(plain.sizeHint().height(), 21);
    EXPECT_EQ(checked.sizeHint().width() - plain.sizeHint().width(), 13);
}

TEST(CadroKitTest, DividerIsOneHairlineOfTheRightOpacity)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QWidget host;
        host.setPalette(paletteFor(dark));
        CadroDivider divider(&host);
        divider.resize(40, 1);
        QImage image(40, 1, QImage::Format_ARGB32);
        image.fill(dark ? Qt::black : Qt::white);
        divider.render(&image, {}, {}, QWidget::RenderFlags());
        // Light: 0x09090B at 0.08 over white; dark: white at 0.09 over black.
        EXPECT_NEAR(qRed(image.pixel(10, 0)), dark ? 23 : 235, 1);
    }
}

TEST(CadroKitTest, AccentButtonOpacityAndReduceMotion)
{
    ReduceMotion reduceMotion(QDBusConnection(QStringLiteral("tolvane-no-bus")));
    AccentActionButton button(QStringLiteral("Install"), 30, 14, 12, nullptr, &reduceMotion);
    EXPECT_EQ(button.sizeHint().height(), 30);
    button.resize(button.sizeHint());
    QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
    QTest::qWait(200);
    EXPECT_NEAR(button.currentOpacity(), 0.84, 1e-6);
    button.setEnabled(false);
    EXPECT_DOUBLE_EQ(button.currentOpacity(), 0.5);

    // With animations, hover fades in; with reduce motion it changes at once.
    AccentActionButton animated(QStringLiteral("Install"), 30, 14, 12, nullptr, &reduceMotion);
    enter(animated);
    EXPECT_LT(animated.hoverProgress(), 1.0);
    reduceMotion.setAnimationsEnabled(false);
    EXPECT_TRUE(reduceMotion.isOn());
    AccentActionButton still(QStringLiteral("Install"), 30, 14, 12, nullptr, &reduceMotion);
    enter(still);
    EXPECT_DOUBLE_EQ(still.hoverProgress(), 1.0);
}

TEST(CadroKitTest, AccentGradientByAppearanceAndHover)
{
    const struct
    {
        bool dark;
        bool hovered;
        quint32 top;
        quint32 bottom;
    } rows[] = {
        { false, false, 0x147CFF, 0x0661DA },
        { false, true, 0x2088FF, 0x0A6BEE },
        { true, false, 0x2687FA, 0x0C68DE },
        { true, true, 0x3596FF, 0x1273EB },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.dark << row.hovered);
        const auto [top, bottom] = AccentActionButton::gradient(row.dark, row.hovered);
        EXPECT_EQ(top.rgb() & 0xFFFFFF, row.top);
        EXPECT_EQ(bottom.rgb() & 0xFFFFFF, row.bottom);
    }
}

TEST(CadroKitTest, WindowActivityFollowsTheWindow)
{
    auto *widget = new QWidget;
    widget->resize(100, 100);
    widget->show();
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
    std::vector<bool> written;
    CadroWindowActivity activity(widget->windowHandle(), [&written](bool active) { written.push_back(active); });
    ASSERT_FALSE(written.empty());
    EXPECT_TRUE(written.back());
    widget->hide();
    QTest::qWait(50);
    activity.refresh();
    EXPECT_FALSE(written.back());
    // A closed and released window is not in front.
    delete widget;
    activity.refresh();
    EXPECT_FALSE(written.back());
    EXPECT_FALSE(CadroWindowActivity::isInFront(nullptr));
}
