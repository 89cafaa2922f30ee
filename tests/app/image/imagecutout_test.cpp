/*
 * Runs the image cut-out from the toggle to its effects. A picture is written to a temporary
 * folder and opened in a document session, a preview model is built on that session, and the
 * toggle starts a run whose result is then checked on the session, the model, the shared cache and
 * the analytics events. Most tests put a fake maker in place of the real segmentation, so that the
 * outcome is chosen by the test. The order matters: show() has to come before a toggle, and
 * settle() before the result is read, since a run finishes later than the call that starts it. The
 * cache is shared by the whole process, so the fixture removes its entry when a test ends.
 */
#include "app/image/imagecutoutsessioncache.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "platform/appearance/appearance.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/image/imageusagetestsupport.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tolvane {
namespace {

using Outcome = ImagePreviewModel::CutoutOutcome;

// An orange disc on a blue-grey ground.
QImage discImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(75, 95, 125));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 150, 40));
    // The radius is 0.3 of the shorter side, so the corners stay plain ground. For 120 × 90 it is
    // 27 around (60, 45), for 240 × 180 it is 54 around (120, 90).
    const double r = std::min(width, height) * 0.3;
    painter.drawEllipse(QPointF(width / 2.0, height / 2.0), r, r);
    return image;
}

// Members are built in declaration order, and the session needs the analytics service, so
// analytics has to stay above session. The model is built on the session and stays below it.
class ImageCutoutTest : public ::testing::Test
{
protected:
    ImageCutoutTest() { QDir().mkpath(m_dir); }
    ~ImageCutoutTest() override
    {
        // The model goes first because it was built on the session that is reset next. The cache
        // entry must be removed by hand, as the shared cache outlives the fixture and could leak
        // into another test.
        model.reset();
        session.resetState();
        ImageCutoutSessionCache::shared().remove(url);
    }

    // Opens a fresh disc picture with a fake cut-out maker giving outcome.
    void show(Outcome::Kind kind = Outcome::Kind::cutout, const QString &name = QStringLiteral("disc.png"))
    {
        url = test::writeFile(m_dir + QLatin1Char('/') + name, test::pngBytes(discImage(120, 90)));
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // Reads the URL back from the session, so that the model and the later cache lookups use
        // the session's own form of it.
        url = session.fileURL();
        // On a second show() in one test the new model is complete before the assignment destroys
        // the old one.
        model = std::make_unique<ImagePreviewModel>(url, session, false);
        // The maker is kept by the model after show() has returned, so kind is captured by value.
        // The outcomes noSubject and renderingFailed carry neither an image nor an error text.
        model->setCutoutMaker([this, kind](const ImageBitmap &source, std::stop_token) {
            ++runs;
            Outcome outcome;
            outcome.kind = kind;
            if (kind == Outcome::Kind::cutout)
                outcome.image = makeImageBitmap(source->convertToFormat(QImage::Format_RGBA8888_Premultiplied));
            if (kind == Outcome::Kind::failed)
                outcome.error = QStringLiteral("segmentation broke");
            return outcome;
        });
        model->viewerAppeared();
        // The picture loads after viewerAppeared() returns. A toggle before the end of the load
        // would have no base picture to work on.
        EXPECT_TRUE(test::waitUntil([this] { return !model->isLoading(); }));
        // Throws away the events of opening, so that a test sees just those it causes itself.
        analytics.takeEvents();
    }

    // Lets a posted run finish.
    void settle()
    {
        // The flag falls also when a result is dropped because the base changed, so this wait ends
        // in that case too. The events processed afterwards deliver what the end of the run has
        // posted.
        EXPECT_TRUE(test::waitUntil([this] { return !session.imageIsRunningCutout(); }));
        QCoreApplication::processEvents();
    }

    QString m_dir = test::makeTempDir() + QStringLiteral("/cutout");
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
    QUrl url;
    // Atomic, so that the count holds if the maker runs on another thread. It is not reset by
    // show() and adds up over a whole test.
    std::atomic<int> runs = 0;
};

TEST_F(ImageCutoutTest, ARunShowsTheCutoutCachesItAndReportsStartedThenSuccess)
{
    show();
    // onToggleCutout() returns the action, and the second pair of parentheses calls it.
    session.onToggleCutout()();
    EXPECT_TRUE(session.imageIsRunningCutout());
    EXPECT_EQ(session.statusMessage(), localizedString("image.cutout.scanning"));
    // The first run is still in progress here, so this toggle has to be ignored. Were it queued or
    // run in parallel, runs would reach 2.
    session.onToggleCutout()();
    settle();
    EXPECT_EQ(runs, 1) << "a toggle during the run starts nothing";
    EXPECT_TRUE(session.imageShowingCutout());
    ASSERT_TRUE(model->cutoutCGImage());
    // Compares the bitmap handles and not the pixels: the model shows the very bitmap it keeps as
    // the cut-out.
    EXPECT_EQ(model->displayedImage(), model->cutoutCGImage());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::cutout);
    EXPECT_EQ(session.imageBackdropMode(), ImageBackdropMode::checkerboard);
    EXPECT_EQ(session.statusMessage(), localizedString("image.cutout.done"));
    const std::optional<ImageCutoutSessionCache::Entry> entry = ImageCutoutSessionCache::shared().entry(url);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isActive);
    EXPECT_EQ(entry->cutoutCGImage, model->cutoutCGImage());
    const QStringList events = analytics.takeEvents();
    // The list is compared whole, so a missing, doubled or reordered event fails as well.
    EXPECT_EQ(test::briefEvents(events),
        QStringList({ QStringLiteral("feature_used result=started feature=cutout"), QStringLiteral("feature_used result=success feature=cutout") }));
    // The context every event carries; an image never sends a text mode.
    ASSERT_FALSE(events.isEmpty());
    EXPECT_TRUE(events[0].contains(QStringLiteral("file_kind=image")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("surface=window")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("preview_source=os_open")));
    EXPECT_FALSE(events[0].contains(QStringLiteral("text_mode")));
}

TEST_F(ImageCutoutTest, HidingAndShowingRunsNothingAndOnlyShowingReports)
{
    show();
    session.onToggleCutout()();
    settle();
    // Drops the started and success pair of the first run, so that the check after hiding can
    // demand an empty list.
    analytics.takeEvents();

    session.onToggleCutout()();
    EXPECT_FALSE(session.imageShowingCutout());
    EXPECT_TRUE(model->cutoutCGImage()) << "the cut-out stays for showing again";
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_EQ(session.analyticsLastFeature(), std::nullopt);
    // Hiding keeps the cache entry and only clears its active flag. Undo, in contrast, removes the
    // entry.
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url)->isActive);
    EXPECT_EQ(session.imageBackdropMode(), ImageBackdropMode::checkerboard) << "hiding leaves the checkerboard";
    EXPECT_TRUE(analytics.takeEvents().isEmpty());

    // Showing again takes the kept cut-out, so runs stays at 1, yet it reports the same pair of
    // events as a real run.
    session.onToggleCutout()();
    EXPECT_TRUE(session.imageShowingCutout());
    EXPECT_TRUE(ImageCutoutSessionCache::shared().entry(url)->isActive);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({ QStringLiteral("feature_used result=started feature=cutout"), QStringLiteral("feature_used result=success feature=cutout") }));
    // One snapshot for the run, one for hiding and one for showing make three.
    EXPECT_EQ(model->undoStack().size(), 3) << "each change records one snapshot";
}

TEST_F(ImageCutoutTest, InEditModeTheEditCommitComesBetweenStartedAndSuccess)
{
    show();
    session.setEditing(true);
    ASSERT_TRUE(session.isEditing());
    // Entering edit mode may report events of its own, and they are not part of the order checked
    // below.
    analytics.takeEvents();
    session.onToggleCutout()();
    settle();
    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({ QStringLiteral("feature_used result=started feature=cutout"), QStringLiteral("feature_used result=success feature=edit"),
            QStringLiteral("feature_used result=success feature=cutout") }));
    // The edit success comes before the cut-out success, so the cut-out is the last feature
    // recorded.
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::cutout);
}

TEST_F(ImageCutoutTest, FailedRunsReportTheirOutcome)
{
    // An empty error means that the session must show no error message at all.
    struct Case
    {
        const char *name;
        Outcome::Kind kind;
        std::optional<QString> status;
        std::optional<QString> error;
    };
    // Only noSubject replaces the status text. The other two leave the scanning text standing, and
    // only failed passes the maker's own error text on to the session.
    const Case cases[] = {
        { "no subject", Outcome::Kind::noSubject, localizedString("image.cutout.none"), std::nullopt },
        { "failure", Outcome::Kind::failed, localizedString("image.cutout.scanning"), QStringLiteral("segmentation broke") },
        { "rendering", Outcome::Kind::renderingFailed, localizedString("image.cutout.scanning"), std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the picture anew and gets a new model, so the cases share just the
        // session and the folder.
        show(c.kind);
        session.onToggleCutout()();
        settle();
        EXPECT_FALSE(session.imageShowingCutout());
        EXPECT_FALSE(model->cutoutCGImage());
        EXPECT_FALSE(session.hasUnsavedChanges());
        EXPECT_EQ(session.statusMessage(), c.status);
        EXPECT_EQ(session.errorMessage(), c.error);
        EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url));
        // The three kinds are not told apart in analytics: each reports the same stage and kind of
        // failure.
        EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
            QStringList({ QStringLiteral("feature_used result=started feature=cutout"),
                QStringLiteral("feature_used result=failed feature=cutout failure_stage=tool failure_kind=other") }));
        // Cleared so that the error of the "failure" case cannot be taken for one of the
        // "rendering" case, which expects none.
        session.setErrorMessage(std::nullopt);
    }
}

TEST_F(ImageCutoutTest, AResultForAnotherBaseOrAnotherLoadIsDropped)
{
    // Rotating during the run: the result belongs to the old base.
    show();
    // The events checked below hold a started cut-out with no success or failure after it: a
    // dropped result reports nothing.
    session.onToggleCutout()();
    model->rotateRight();
    settle();
    EXPECT_FALSE(model->cutoutCGImage());
    EXPECT_FALSE(session.imageShowingCutout());
    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({ QStringLiteral("feature_used result=started feature=cutout"), QStringLiteral("feature_used result=success feature=rotate") }));

    // Another file opened during the run: nothing at all, not even the running flag.
    show(Outcome::Kind::noSubject);
    // The maker gives noSubject here because a wrongly accepted result would then show itself in
    // the status text.
    session.onToggleCutout()();
    const QUrl other = test::writeFile(m_dir + QStringLiteral("/other.png"), test::pngBytes(discImage(50, 40)));
    session.open(other, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    analytics.takeEvents();
    // There is no flag to wait for once the other file is open, so a fixed 100 ms gives the late
    // result time to arrive and do harm if it is not dropped.
    QTest::qWait(100);
    QCoreApplication::processEvents();
    EXPECT_NE(session.statusMessage(), localizedString("image.cutout.none"));
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
}

TEST_F(ImageCutoutTest, ACutoutOfAnEditedBaseIsShownButNotCached)
{
    show();
    model->rotateRight();
    session.onToggleCutout()();
    settle();
    EXPECT_TRUE(session.imageShowingCutout());
    // The cache is looked up by file, while this cut-out belongs to the turned base and no longer
    // fits the picture on disk.
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url));
}

TEST_F(ImageCutoutTest, UndoAndRedoKeepTheCacheInStep)
{
    show();
    session.onToggleCutout()();
    settle();
    // Undoing the run takes the entry out of the cache altogether, and redo has to store it again
    // as active.
    model->undo();
    EXPECT_FALSE(session.imageShowingCutout());
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url));
    model->redo();
    EXPECT_TRUE(session.imageShowingCutout());
    const auto entry = ImageCutoutSessionCache::shared().entry(url);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isActive);
}

TEST_F(ImageCutoutTest, ThePromotionFlagHoldsOnlyWhileTheCachedCutoutIsTheSoleChange)
{
    show();
    EXPECT_FALSE(session.imageCutoutIsSoleCachedChange());
    session.onToggleCutout()();
    settle();
    EXPECT_TRUE(session.imageCutoutIsSoleCachedChange());

    // A mark on top: leaving would lose it.
    model->pushUndoSnapshot();
    model->setAnnotations({ ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::rectangle, 1, 0, 0, 1, 3.8, { { 0.1, 0.1 }, { 0.5, 0.5 } },
        std::nullopt, ImageMosaicStyle::pixelate) });
    EXPECT_FALSE(session.imageCutoutIsSoleCachedChange());
    model->undo();
    EXPECT_TRUE(session.imageCutoutIsSoleCachedChange());

    // Hidden, or on a cropped or turned base, it is not cached as active.
    session.onToggleCutout()();
    EXPECT_FALSE(session.imageCutoutIsSoleCachedChange());
    session.onToggleCutout()();
    EXPECT_TRUE(session.imageCutoutIsSoleCachedChange());
    model->rotateRight();
    // This toggle ends with the cut-out shown, so the rotation had taken the earlier one off. The
    // new one is made from the turned base and is therefore not cached.
    session.onToggleCutout()();
    settle();
    EXPECT_TRUE(session.imageShowingCutout());
    EXPECT_FALSE(session.imageCutoutIsSoleCachedChange());
}

TEST_F(ImageCutoutTest, TheRealMaskLeavesTheCornersTransparent)
{
    const ImageBitmap source = makeImageBitmap(discImage(240, 180));
    // Calls the real segmentation directly, without session or model. The empty second argument is
    // a stop token that can never be triggered.
    const Outcome outcome = ImagePreviewModel::generateCutoutImage(source, {});
    ASSERT_EQ(outcome.kind, Outcome::Kind::cutout);
    ASSERT_TRUE(outcome.image);
    EXPECT_EQ(outcome.image->size(), source->size());
    // Both points, 2 pixels in from opposite corners, lie far outside the disc of radius 54 and
    // must be fully transparent.
    EXPECT_EQ(qAlpha(outcome.image->pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(outcome.image->pixel(237, 177)), 0);
    const QRgb centre = outcome.image->pixel(120, 90);
    EXPECT_EQ(qAlpha(centre), 255);
    // The disc has red 240 and the ground red 75, so a value above 200 shows that the centre kept
    // the disc's colour.
    EXPECT_GT(qRed(centre), 200);

    // A plain picture without anything to cut out.
    const Outcome tiny = ImagePreviewModel::generateCutoutImage(makeImageBitmap(discImage(5, 5)), {});
    EXPECT_EQ(tiny.kind, Outcome::Kind::noSubject);
}

TEST_F(ImageCutoutTest, AStopDuringTheRealRunThrowsCancellationAndLeavesTheSourceAlone)
{
    // The picture is this large so that the run lasts longer than the 200 ms before the stop.
    const QImage original = discImage(6000, 4000);
    const ImageBitmap source = makeImageBitmap(original);
    std::stop_source stop;
    // Declared after the stop source it refers to, so it is joined before that source is
    // destroyed.
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.request_stop();
    });
    EXPECT_THROW(ImagePreviewModel::generateCutoutImage(source, stop.get_token()), CancellationError);
    // Tells two failures apart: a run that ignored the stop, and one that was over before the stop
    // was requested.
    EXPECT_TRUE(stop.stop_requested()) << "the run ended before the stop";
    EXPECT_EQ(*source, original);
}

TEST_F(ImageCutoutTest, GrabsForLooking)
{
    // Makes pictures for a person to look at, and is skipped unless a target folder is given.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the cut-out";
    installTranslations(*qApp);
    // Stored in the fixture's url so that the destructor also removes this picture's cache entry.
    url = test::writeFile(m_dir + QStringLiteral("/big-disc.png"), test::pngBytes(discImage(640, 420)));
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        // Both passes use the same file, so the cut-out cached by the light pass is removed before
        // the dark one starts.
        ImageCutoutSessionCache::shared().remove(url);
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ImagePreviewView view(session.fileURL(), session, false);
        view.resize(720, 520);
        view.show();
        ASSERT_TRUE(test::waitUntil([&] { return view.model().baseCGImage() != nullptr; }));
        session.onToggleCutout()();
        // No fake maker is set on this model, so the wait allows up to 20 seconds for the real
        // segmentation.
        ASSERT_TRUE(test::waitUntil([&] { return session.imageShowingCutout(); }, 20000));
        QTest::qWait(200);
        // Gives cutout-light.png and cutout-dark.png in the target folder.
        view.grab().save(target + QStringLiteral("/cutout-%1.png").arg(QLatin1String(name)));
        session.resetState();
    }
    // The appearance is shared by the whole process, so it goes back to following the system.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
