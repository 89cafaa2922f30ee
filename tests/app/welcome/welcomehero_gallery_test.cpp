// Draws every miniature of the welcome deck in each capability, phase, density
// and appearance, the stage at several sizes and densities, and one cycle of the
// stage, to PNG files under the build tree's gallery folder for people to look
// at. The checks only make sure each picture was drawn and written.

#include "app/welcome/welcomeherostage.h"
#include "shared-views/chrome/palette.h"
#include "tests/app/welcome/manualscheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tolvane;
using tolvane::test::ManualScheduler;

namespace {

QString galleryPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(GALLERY_DIR "/welcomehero"));
    return QStringLiteral(GALLERY_DIR "/welcomehero/%1.png").arg(name);
}

QColor backdrop(bool dark)
{
    return CadroPalette::backdropCenter().resolve(dark);
}

// The English titles, loaded once for the whole program.
bool loadTitles()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/welcome.qm")) && QCoreApplication::installTranslator(&translator);
    return loaded;
}

void save(const QImage &image, const QString &name)
{
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(galleryPath(name))) << qPrintable(name);
}

// One sheet per capability and appearance. Rows: the three densities; columns:
// the four phases of the front card, then the card behind.
TEST(WelcomeHeroGallery, EveryCardInEveryPhaseDensityAndAppearance)
{
    static const char *const names[] = { "pdf", "image", "markdown", "table", "code", "media" };
    for (bool dark : { false, true }) {
        HeroShadowCache shadows;
        for (HeroCapability capability : heroCapabilities) {
            const qreal dpr = 2;
            const QSizeF cell(150, 190);
            QImage sheet(QSize(int(5 * cell.width() * dpr), int(3 * cell.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
            sheet.setDevicePixelRatio(dpr);
            sheet.fill(backdrop(dark));
            QPainter painter(&sheet);
            int row = 0;
            for (HeroCardDensity density : { HeroCardDensity::full, HeroCardDensity::compact, HeroCardDensity::minimal }) {
                for (int column = 0; column < 5; ++column) {
                    const bool front = column < 4;
                    const HeroPhaseLevels levels = HeroPhaseLevels::of(front ? HeroPhase(column) : HeroPhase::finish);
                    const HeroCardLook look { capability, front ? 1.0 : 0.0, levels, levels.lift, density, dark };
                    painter.save();
                    painter.translate(column * cell.width() + 14, row * cell.height() + 15);
                    WelcomeHeroCard::paint(painter, look, 1 / dpr, shadows);
                    painter.restore();
                }
                ++row;
            }
            painter.end();
            save(sheet,
                QStringLiteral("cards-%1-%2").arg(QLatin1String(names[heroRawValue(capability)]), dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
}

class StageGallery : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(loadTitles()); }

    QImage grab(QSizeF size, bool dark, qreal dpr)
    {
        QImage image(QSize(int(size.width() * dpr), int(size.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(backdrop(dark));
        QPainter painter(&image);
        stage.paintStage(painter, size, dark, dpr);
        return image;
    }

    ManualScheduler clock;
    WelcomeHeroStage stage { nullptr, nullptr, &clock };
};

TEST_F(StageGallery, TheStageAtFourSizesAndTwoDensities)
{
    const QSizeF sizes[] = { { 510, 287 }, { 460, 272 }, { 380, 220 }, { 240, 150 } };
    for (bool dark : { false, true }) {
        for (const QSizeF &size : sizes) {
            for (qreal dpr : { 1.0, 2.0 }) {
                save(grab(size, dark, dpr),
                    QStringLiteral("stage-%1x%2-@%3x-%4")
                        .arg(int(size.width()))
                        .arg(int(size.height()))
                        .arg(int(dpr))
                        .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
        }
    }
}

TEST_F(StageGallery, TheStageLeaningAndSwollen)
{
    stage.model().setTilt({ 2.5, 2.5 });
    for (bool dark : { false, true })
        save(grab({ 510, 287 }, dark, 2), QStringLiteral("stage-lean-%1").arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
    stage.model().setTilt({});
    stage.model().setDropTargeted(true);
    save(grab({ 510, 287 }, false, 2), QStringLiteral("stage-drop-light"));
}

TEST_F(StageGallery, OneCycleOfTheStage)
{
    stage.model().setWindowActive(true);
    // Frames every 200 ms from the start to just past the first advance.
    for (int frame = 0; frame <= 22; ++frame) {
        save(grab({ 460, 272 }, false, 1), QStringLiteral("cycle-%1").arg(frame, 2, 10, QLatin1Char('0')));
        clock.advance(200);
    }
    EXPECT_EQ(stage.model().active(), HeroCapability::image);
}

} // namespace
