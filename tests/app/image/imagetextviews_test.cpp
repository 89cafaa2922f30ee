/*
 * Opens a picture drawn in memory in a real preview view and checks the three kinds of text laid
 * over or beside it: the translation overlay with its bar, the recognition drawer and the live
 * text lines. Commands enter through the session, and their effects are read back from both the
 * session's state and the widgets. The translation and drawer tests put a stub recogniser into the
 * model before they issue the command, while the live text test depends on installed recognition
 * data. Recognition, translation and some layout finish later, so results are polled with a
 * timeout before they are read.
 */
#include "app/image/imagetextviews.h"

#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "app/image/imagetextactions.h"
#include "app/overlays/imageocrtranslationdrawer.h"
#include "app/overlays/livetextanalysis.h"
#include "app/overlays/livetextimageoverlay.h"
#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/overlaytranslationbar.h"
#include "app/overlays/translatedtextoverlayview.h"
#include "app/overlays/translationlanguagepair.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "platform/translation/translationsession.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// An English screenshot: dark text in large type on a light page.
QImage screenshot()
{
    QImage image(900, 420, QImage::Format_RGB32);
    image.fill(QColor(248, 248, 250));
    QPainter painter(&image);
    painter.setPen(QColor(20, 20, 24));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    // The live text test relies on this position: baseline 90 of 420 is in the top third (above
    // 140), while the second line at 250 is well below it.
    painter.drawText(QPointF(40, 90), QStringLiteral("Open the settings"));
    painter.drawText(QPointF(40, 250), QStringLiteral("The file could not be saved"));
    return image;
}

class ImageTextViewsTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite; the application object must already exist,
    // because qApp is dereferenced.
    static void SetUpTestSuite() { installTranslations(*qApp); }

    // The view holds on to the session, so it goes first. Waiting for the pool then makes sure
    // that no job is still running when the session is reset and the members are destroyed.
    ~ImageTextViewsTest() override
    {
        view.reset();
        platform::workerPool()->waitForDone();
        session.resetState();
    }

    // Writes the picture, opens it in the session and builds the view on the URL the session
    // reports. It returns once the picture is decoded or the wait has timed out.
    ImagePreviewView &show()
    {
        const QUrl url = test::writeFile(m_dir + QStringLiteral("/shot.png"), test::pngBytes(screenshot()));
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        view = std::make_unique<ImagePreviewView>(session.fileURL(), session, false);
        view->resize(1000, 560);
        view->show();
        // An ASSERT cannot be used here, since it needs a function returning void; a timeout is
        // therefore recorded as a failure and the test carries on.
        EXPECT_TRUE(test::waitUntil([this] { return view->model().baseCGImage() != nullptr; }));
        return *view;
    }
    // Valid only after show(): both the view and its text views are dereferenced unchecked.
    ImageTextViews &views() { return *view->textViews(); }

    // Asks about the direction English to Spanish only, which is the pair the overlay test
    // switches to.
    static bool spanishInstalled()
    {
        return platform::TranslationSession::system()->status(QStringLiteral("en"), QStringLiteral("es")) == platform::LanguageAvailabilityStatus::installed;
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    // Built from the analytics service, so it must stay declared after analytics; members are
    // destroyed in reverse order, which ends the session first.
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewView> view;
};

TEST_F(ImageTextViewsTest, TranslationShowsTheBarAndTheOverlayOverThePicture)
{
    show();
    // Blocks of our own, so that only the views are under test here.
    view->model().textActions().setBlockRecognizer([](const QImage &, std::stop_token) {
        // The rectangle is in fractions of the picture: on 900 by 420 it begins at (36, 42) and
        // measures 450 by 50.4, which surrounds the first drawn line. Pure red is the cover colour
        // that the pixel check further down looks for.
        return QList<OverlayTranslationBlock> { OverlayTranslationBlock(
            QUuid::createUuid(), QRectF(0.04, 0.1, 0.5, 0.12), QStringLiteral("Open the settings"), QString(), { 1, 0, 0 }, { 1, 1, 1 }, 1) };
    });
    EXPECT_FALSE(views().bar());
    // onTranslateImage() hands back a callable, and the second pair of parentheses runs it.
    session.onTranslateImage()();
    ASSERT_TRUE(views().bar());
    EXPECT_TRUE(views().bar()->isVisible());
    ASSERT_TRUE(session.imageOverlay());
    // The bar takes its place only when the layout has run, hence the wait. The canvas origin is
    // mapped into the view so that both heights are in the same coordinates.
    EXPECT_TRUE(test::waitUntil([&] { return views().bar()->geometry().bottom() < view->canvas()->mapTo(view.get(), QPoint(0, 0)).y(); }));

    // Unsupported default pair: the bar shows the failure with its retry.
    ASSERT_TRUE(test::waitUntil([&] { return session.imageOverlay()->error().has_value(); }, 8000));
    EXPECT_EQ(views().bar()->status().kind, TranslationStatus::Kind::failure);
    EXPECT_EQ(session.statusMessage(), *session.imageOverlay()->error());

    // Everything above works without language data; from here on a real translation has to arrive.
    if (!spanishInstalled())
        GTEST_SKIP() << "Apertium's English to Spanish is not installed";
    // The language is found by the action's data, not by its label, so the test does not depend on
    // the interface language.
    for (QAction *action : views().bar()->languagePair()->targetChip()->menu()->actions())
        if (action->data().toString() == QStringLiteral("es"))
            action->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return session.imageOverlay()->output().has_value(); }, 15000));
    TranslatedTextOverlayView *overlay = views().overlay();
    ASSERT_TRUE(overlay->isVisible());
    // The overlay covers the shown picture and not the whole canvas, so the covers of its cards
    // are measured from the picture's corner.
    EXPECT_EQ(overlay->geometry(), view->canvas()->imageRect().toRect());
    const QList<TranslatedOverlayCard> cards = overlay->cards();
    ASSERT_EQ(cards.size(), 1);
    // The translator's wording is not fixed here; it only has to differ from the source.
    EXPECT_NE(cards[0].text, QStringLiteral("Open the settings"));
    // The red cover lies over the picture.
    const QRectF cover = cards[0].covers[0];
    // A point 4 px inside the cover's right edge at mid height. The overlay's corner is added
    // because the cover is relative to the overlay, while the grab below is in canvas coordinates.
    const QPoint inside = (overlay->geometry().topLeft() + QPointF(cover.right() - 4, cover.center().y())).toPoint();
    EXPECT_EQ(QColor(view->canvas()->grab().toImage().pixel(inside)).rgb(), QColor(Qt::red).rgb());

    views().bar()->closeButton()->click();
    EXPECT_FALSE(session.imageOverlay());
    // The session drops its overlay object, but the widget lives on and is merely hidden, so it
    // can still be asked.
    EXPECT_FALSE(views().overlay()->isVisible());
}

TEST_F(ImageTextViewsTest, RecognitionOpensTheDrawerBesideThePicture)
{
    show();
    view->model().textActions().setTextRecognizer([](const QImage &, std::stop_token) { return QStringLiteral("Open the settings\nThe file"); });
    session.onRunOCR()();
    ASSERT_TRUE(test::waitUntil([&] { return views().drawer() != nullptr; }));
    ImageOCRTranslationDrawer *drawer = views().drawer();
    EXPECT_TRUE(drawer->isVisible());
    EXPECT_EQ(drawer->width(), ImageOCRTranslationDrawer::drawerWidth);
    // QRect::right() is x + width - 1: a canvas 600 wide at x 0 gives 599, and a drawer flush
    // against it starts at 600.
    EXPECT_GE(drawer->x(), view->canvas()->geometry().right());
    EXPECT_EQ(drawer->sourceText(), QStringLiteral("Open the settings\nThe file"));

    drawer->translationTab()->click();
    EXPECT_TRUE(session.imageDrawerShowingTranslation());
    drawer->closeButton()->click();
    EXPECT_FALSE(session.imageDrawer());
    // Unlike the overlay widget, which stays and hides, the drawer is gone from the views after
    // closing.
    EXPECT_FALSE(views().drawer());
}

TEST_F(ImageTextViewsTest, LiveTextLinesCanBeSelectedAndCopied)
{
    if (!LiveTextAnalysis::isSupported())
        GTEST_SKIP() << "no English recognition data";
    show();
    LiveTextImageView *live = views().liveText();
    // No command is given: the analysis starts on its own once the picture is shown.
    ASSERT_TRUE(test::waitUntil([&] { return live->isReady(); }, 20000));
    ASSERT_FALSE(live->lines().isEmpty());
    PreviewTextLine *line = live->lines()[0];
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(QStringLiteral("settings"))) << qPrintable(line->text());
    // Over the words in the picture: the first line's top third of the image.
    const QRectF image = view->canvas()->imageRect();
    // image.top() is added because the picture need not begin at the canvas's top edge.
    EXPECT_LT(line->geometry().center().y(), image.top() + image.height() / 3);

    const int y = line->height() / 2;
    QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(2, y));
    // A double click at the left edge selects the whole line, not just the word under the pointer.
    EXPECT_EQ(line->selectedText(), line->text());
    line->copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), line->text());

    // The recognise command takes the cached transcript at once.
    session.onRunOCR()();
    // There is no wait here: the drawer must exist as soon as the command returns, and no
    // recognition task may be left behind.
    ASSERT_TRUE(session.imageDrawer());
    EXPECT_TRUE(session.imageDrawer()->text.contains(QStringLiteral("settings")));
    EXPECT_FALSE(session.imageOCRTask());

    // While the translation shows, Live Text steps aside.
    session.closeImageDrawer();
    session.onTranslateImage()();
    EXPECT_TRUE(live->lines().isEmpty());
}

// Produces pictures to look at, three for each appearance, and asserts nothing about them.
TEST_F(ImageTextViewsTest, GrabsInLightAndDark)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the text views";
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        show();
        session.onTranslateImage()();
        // The results of these waits are ignored, so a language that is not installed yields a
        // picture of that state instead of a failed test.
        test::waitUntil([&] { return session.imageOverlay() && !session.imageOverlayRecognition(); }, 20000);
        if (session.imageOverlay())
            session.imageOverlay()->setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
        test::waitUntil([&] { return session.imageOverlay() && session.imageOverlay()->output(); }, 20000);
        // Gives pending layout and painting a moment, so that the grab shows the settled state.
        QTest::qWait(100);
        view->grab().save(target + QStringLiteral("/viewer-overlay-%1.png").arg(QLatin1String(name)));
        // The overlay has to go before the later live text picture, because the lines are empty
        // while a translation shows.
        session.clearImageOverlay();
        session.onRunOCR()();
        test::waitUntil([&] { return views().drawer() != nullptr; }, 20000);
        if (views().drawer()) {
            session.setImageDrawerShowingTranslation(true);
            // Lets the translator begin, or finish, its first run before the languages are changed
            // under it.
            test::waitUntil([&] { return session.imageDrawer()->translator->isTranslating() || session.imageDrawer()->translator->output(); });
            session.imageDrawer()->translator->setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
            session.setImageDrawerBilingual(true);
            test::waitUntil([&] { return session.imageDrawer()->translator->output().has_value(); }, 20000);
        }
        QTest::qWait(100);
        view->grab().save(target + QStringLiteral("/viewer-drawer-%1.png").arg(QLatin1String(name)));
        session.closeImageDrawer();
        test::waitUntil([&] { return views().liveText()->isReady(); }, 20000);
        if (!views().liveText()->lines().isEmpty()) {
            PreviewTextLine *line = views().liveText()->lines()[0];
            line->setFocus();
            // Selects the first half of the line; 17 characters give 8.
            line->setSelection(0, int(line->text().size()) / 2);
        }
        QTest::qWait(100);
        view->grab().save(target + QStringLiteral("/viewer-livetext-%1.png").arg(QLatin1String(name)));
        // The same order as in the destructor, view before session, so that the next appearance
        // starts from nothing.
        view.reset();
        session.resetState();
    }
}

} // namespace
} // namespace tolvane
