// Pictures of each onboarding page, light and dark, for a person to look at.
#include "app/onboarding/onboardingview.h"
#include "app/onboarding/salestable.h"
#include "app/onboarding/spaceshowcasewidget.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "core/base/localization.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/welcome/herophasename.h"
#include "tests/app/welcome/manualscheduler.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

QPalette paletteFor(bool dark)
{
    QPalette palette = QApplication::palette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x16, 0x1A, 0x23));
        palette.setColor(QPalette::WindowText, QColor(0xF5, 0xF6, 0xF8));
        palette.setColor(QPalette::Base, QColor(0x1D, 0x20, 0x27));
        palette.setColor(QPalette::Text, QColor(0xF5, 0xF6, 0xF8));
        palette.setColor(QPalette::Button, QColor(0x22, 0x25, 0x2D));
        palette.setColor(QPalette::ButtonText, QColor(0xF5, 0xF6, 0xF8));
    } else {
        palette.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF1));
        palette.setColor(QPalette::WindowText, QColor(0x14, 0x15, 0x18));
        palette.setColor(QPalette::Text, QColor(0x14, 0x15, 0x18));
    }
    return palette;
}

TEST(OnboardingGallery, EveryPageInLightAndDark)
{
    QDir().mkpath(QStringLiteral(GALLERY_DIR "/onboarding"));
    installTranslations(*QCoreApplication::instance(), QString());
    static test::FakeInterceptorPlatform desktop;
    FinderSpaceInterceptor::useSharedPlatform(&desktop);
    FinderSpaceInterceptor &interceptor = FinderSpaceInterceptor::shared();
    for (bool dark : { false, true }) {
        interceptor.setSpacePreviewEnabled(false, AnalyticsOrigin::onboarding);
        desktop.setTrusted(false);
        interceptor.refreshPermissionAndTapState();
        QWidget window;
        window.setPalette(paletteFor(dark));
        window.resize(780, 540);
        bool finished = false;
        auto *view = new OnboardingView(AnalyticsOrigin::onboarding, { {}, [&finished] { finished = true; } }, &window);
        view->resize(780, 540);
        window.show();
        QCoreApplication::processEvents();
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const auto save = [&](const QString &name) {
            QCoreApplication::processEvents();
            view->settleMotion();
            const QImage image = window.grab().toImage();
            EXPECT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(QStringLiteral(GALLERY_DIR "/onboarding/%1-%2.png").arg(name, suffix)));
        };
        save(QStringLiteral("welcome"));
        view->flow().go(OnboardingStep::space);
        save(QStringLiteral("space"));
        // Each demo file at its final frame.
        SpaceShowcaseModel &model = view->showcase()->model();
        model.setReduceMotion(true);
        for (DemoFile f : allDemoFiles) {
            model.select(f);
            if (!model.opened())
                model.toggle();
            save(QStringLiteral("space-%1").arg(demoFileName(f).section(QLatin1Char('.'), 0, 0)));
        }
        // The permission card in its three states.
        save(QStringLiteral("card-permission-missing"));
        desktop.setTrusted(true);
        interceptor.refreshPermissionAndTapState();
        save(QStringLiteral("card-checking"));
        while (desktop.answerAccessCheck(true)) {
        }
        save(QStringLiteral("card-preview-off"));
        interceptor.setSpacePreviewEnabled(true, AnalyticsOrigin::onboarding);
        save(QStringLiteral("card-ready"));
        view->flow().go(OnboardingStep::defaults);
        QTest::qWait(300); // the protected list arrives from its worker
        save(QStringLiteral("defaults"));
        EXPECT_FALSE(finished);
    }
}

TEST(OnboardingGallery, EveryDemoFileAtEveryPhaseInLightAndDark)
{
    QDir().mkpath(QStringLiteral(GALLERY_DIR "/onboarding"));
    installTranslations(*QCoreApplication::instance(), QString());
    for (bool dark : { false, true }) {
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (DemoFile f : allDemoFiles) {
            test::ManualScheduler clock;
            QWidget window;
            window.setPalette(paletteFor(dark));
            window.setAutoFillBackground(true);
            window.resize(700, 248);
            auto *showcase = new SpaceShowcaseWidget(clock, &window);
            showcase->setLocale(QLocale(QStringLiteral("en_US")));
            showcase->setGeometry(5, 5, 690, 238);
            window.show();
            SpaceShowcaseModel &model = showcase->model();
            model.setActive(true);
            if (f != DemoFile::report)
                model.select(f);
            const QString file = demoFileName(f).section(QLatin1Char('.'), 0, 0);
            const auto save = [&](const QString &name) {
                QCoreApplication::processEvents();
                const QImage image = window.grab().toImage();
                EXPECT_FALSE(image.isNull());
                EXPECT_TRUE(image.save(QStringLiteral(GALLERY_DIR "/onboarding/demo-%1-%2-%3.png").arg(file, name, suffix)));
            };
            for (HeroPhase phase : { HeroPhase::preview, HeroPhase::lift, HeroPhase::edit, HeroPhase::finish }) {
                for (int step = 0; step < 400 && !(model.opened() && model.phase() == phase); ++step)
                    clock.advance(10);
                ASSERT_EQ(model.phase(), phase) << file.toStdString();
                ASSERT_EQ(model.file(), f);
                // The report's headline retypes during the edit: show it half done, then whole.
                if (phase == HeroPhase::edit)
                    clock.advance(f == DemoFile::report ? 400 : 0);
                save(QString::fromLatin1(test::heroPhaseName(phase)));
            }
            if (f == DemoFile::sales) {
                // The revenue column held mid-drag, past half a column.
                const QRectF column = showcase->salesRevenueColumn();
                const qreal width = SalesTable::Geometry(showcase->previewArea()).columnWidth;
                const QPointF at = column.center();
                const auto mouse = [&](QEvent::Type type, QPointF pos, Qt::MouseButtons buttons) {
                    QMouseEvent event(
                        type, pos, showcase->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
                    QCoreApplication::sendEvent(showcase, &event);
                };
                mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
                mouse(QEvent::MouseMove, at - QPointF(width * 0.6, 2), Qt::LeftButton);
                save(QStringLiteral("dragging"));
                mouse(QEvent::MouseButtonRelease, at - QPointF(width * 0.6, 2), Qt::NoButton);
                clock.advance(1000);
                save(QStringLiteral("put-back"));
            }
        }
    }
}

} // namespace
} // namespace tolvane
