/*
 * Drives an image viewer model together with a real document session, using small files written to
 * a temporary folder, and checks what each publishes to the other. Most tests follow one path: the
 * session opens a file, a model is built on the session's URL, viewerAppeared starts the decode,
 * and the test spins the event loop until loading ends. Edits go through the model as a snapshot
 * followed by a change, while the unsaved flag, zoom, backdrop and pixel size live in the session.
 * Cut-outs sit in a cache shared by the whole process and keyed by file URL, so they outlast a
 * single model. Work on other threads is awaited before its result is read.
 */
#include "app/image/imagepreviewmodel.h"

#include "app/image/imagecutoutsessioncache.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "platform/workerpool.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace tolvane {
namespace {

// Builds a red annotation with a fresh id on each call, so two marks never share a selection
// target. Points are fractions of the image: the default rectangle on a 40 x 30 picture runs from
// (4, 3) to (20, 15).
ImageAnnotationItem mark(ImageAnnotationKind kind = ImageAnnotationKind::rectangle, QList<QPointF> points = { { 0.1, 0.1 }, { 0.5, 0.5 } })
{
    return ImageAnnotationItem(QUuid::createUuid(), kind, 1, 0, 0, 1, 3.8, std::move(points), std::nullopt, ImageMosaicStyle::pixelate);
}

// Owns the session and the model under test. The members are declared in dependency order: the
// session is built from the analytics service, and the model is built on the session.
class ImagePreviewModelTest : public ::testing::Test
{
protected:
    ~ImagePreviewModelTest() override
    {
        // The model goes first, so that resetting the session does not drive a viewer that is
        // about to be destroyed.
        model.reset();
        session.resetState();
    }

    QUrl file(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }
    // The default 40 x 30 size is deliberately not square, so a quarter turn shows up in the width
    // and height alone.
    QUrl png(const QString &name, int width = 40, int height = 30) { return file(name, test::pngBytes(test::quadrantImage(width, height))); }

    // Opens url in the session and loads it into a fresh model.
    ImagePreviewModel &show(const QUrl &url)
    {
        // The open has to come before the model is built, because the model takes its URL from the
        // session.
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // The new model is constructed before the assignment destroys the previous one, so for a
        // moment both are attached to the session. A test that needs the old one must move it out
        // beforehand.
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        model->viewerAppeared();
        waitForLoad();
        return *model;
    }
    // Passes at once when no load is running, so it has to be called after the load was started. A
    // timeout is recorded as a failure but does not stop the test.
    void waitForLoad() { EXPECT_TRUE(test::waitUntil([this] { return !model->isLoading(); })); }

    // One annotation edit the way the tools make it: snapshot, then change.
    void addMark()
    {
        // The snapshot must hold the state before the edit. Taken after setAnnotations, it would
        // make the first undo return to the state already on show.
        model->pushUndoSnapshot();
        QList<ImageAnnotationItem> marks = model->annotations();
        marks.append(mark());
        model->setAnnotations(marks);
        // The unsaved flag is set here explicitly, as a separate step from changing the
        // annotations, and several tests clear it again to separate the two.
        session.setHasUnsavedChanges(true);
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    // Must stay below analytics, whose service it is initialised from. Members are destroyed in
    // reverse order, so the service also outlives the session.
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
};

TEST_F(ImagePreviewModelTest, ALoadPublishesTheImageAndResetsZoomAndPan)
{
    const QUrl url = png(QStringLiteral("a.png"), 40, 30);
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // Zoom and, below, pan start away from their defaults; otherwise the reset after the load
    // could not be told from values that were never touched.
    session.setImageZoomScale(2.5);
    model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
    model->setPanOffset(QSizeF(30, 40));
    model->viewerAppeared();
    EXPECT_TRUE(model->isLoading());
    EXPECT_FALSE(model->baseCGImage()) << "decoding is not on the caller's thread";
    waitForLoad();
    ASSERT_TRUE(model->baseCGImage());
    EXPECT_EQ(model->baseCGImage()->size(), QSize(40, 30));
    EXPECT_EQ(session.imagePixelSize(), QSize(40, 30));
    EXPECT_EQ(session.imageZoomScale(), 1.0);
    EXPECT_EQ(model->panOffset(), QSizeF(0, 0));
    EXPECT_FALSE(model->loadError());
    EXPECT_FALSE(model->animatedImage());
    EXPECT_TRUE(session.onExportImage());
    EXPECT_TRUE(session.onDiscardChanges());
    EXPECT_TRUE(session.onReloadFromDisk());
    EXPECT_FALSE(model->canUndo());
    EXPECT_FALSE(model->canRedo());

    // The handle is kept so that the second viewerAppeared can be checked for handing back the
    // very same bitmap and not an equal one from another decode.
    const ImageBitmap first = model->baseCGImage();
    model->viewerAppeared();
    EXPECT_FALSE(model->isLoading()) << "a viewer with its image does not reload";
    EXPECT_EQ(model->baseCGImage(), first);
}

TEST_F(ImagePreviewModelTest, TheOpenStartsThePicturesDecodeAndItsViewerTakesIt)
{
    const QUrl first = png(QStringLiteral("a.png"), 40, 30);
    const QUrl second = png(QStringLiteral("b.png"), 20, 10);
    const QUrl text = file(QStringLiteral("notes.txt"), "notes\n");
    session.open(first, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // Asking for the wrong file must also leave the pending decode in place, which the successful
    // take on the next line confirms.
    EXPECT_FALSE(session.takeImageDecode(second).isValid()) << "only the opened file's decode is handed out";
    QFuture<ImageDecodeOutcome> decode = session.takeImageDecode(first);
    ASSERT_TRUE(decode.isValid()) << "the open started no decode";
    EXPECT_FALSE(session.takeImageDecode(first).isValid()) << "handed out twice";
    decode.waitForFinished();
    ASSERT_TRUE(decode.result().decoded.bitmap);
    EXPECT_EQ(decode.result().decoded.bitmap->size(), QSize(40, 30));

    // Nothing is handed out once another file or no file is open, nor for a file that is no picture.
    session.open(first, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // The decode started by reopening the first file was not taken yet, so this open has to drop
    // it.
    session.open(second, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    EXPECT_FALSE(session.takeImageDecode(first).isValid());
    session.resetState();
    EXPECT_FALSE(session.takeImageDecode(second).isValid());
    session.open(text, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    EXPECT_FALSE(session.takeImageDecode(text).isValid());

    // The viewer built after the open shows the decode the open started.
    session.open(second, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
    model->viewerAppeared();
    // Checked before waiting for the load: viewerAppeared must already have taken the decode,
    // leaving nothing to hand out.
    EXPECT_FALSE(session.takeImageDecode(second).isValid()) << "the viewer decodes the file a second time";
    waitForLoad();
    ASSERT_TRUE(model->baseCGImage());
    EXPECT_EQ(model->baseCGImage()->size(), QSize(20, 10));
}

// The session is given zoom 2 and a 7 x 7 size beforehand. After the failure the zoom is still 2
// while the size is 0 x 0, which separates what a failed load clears from what it leaves alone.
TEST_F(ImagePreviewModelTest, ADamagedFileShowsTheFailureAndClearsOnlyTheImageFacts)
{
    const QUrl url = file(QStringLiteral("broken.png"), test::pngHeaderBomb());
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    session.setImageZoomScale(2);
    session.setImagePixelSize(QSize(7, 7));
    model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
    model->viewerAppeared();
    waitForLoad();
    EXPECT_EQ(model->loadError(), localizedString("error.image_decode_failed"));
    EXPECT_FALSE(model->baseCGImage());
    EXPECT_EQ(session.imageZoomScale(), 2.0);
    EXPECT_EQ(session.imagePixelSize(), QSize(0, 0)) << "the header shows no size of a file that did not open";
    // The export callback is installed by a successful load, so an empty one tells the session
    // that there is no image to export.
    EXPECT_FALSE(session.onExportImage()) << "no callbacks after a failed decode";
}

TEST_F(ImagePreviewModelTest, SteppingToADamagedFileLeavesNoPixelSizeInTheHeader)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    ASSERT_EQ(session.imagePixelSize(), QSize(40, 30));
    // The header claims 4000 x 3000 although the file cannot be decoded, so a size read from the
    // header alone would be noticed below.
    const QUrl broken = file(QStringLiteral("f-bomb.png"), test::pngHeaderBomb(4000, 3000));
    show(broken);
    EXPECT_TRUE(model->loadError());
    EXPECT_EQ(session.imagePixelSize(), QSize(0, 0)) << "neither the earlier image's size nor the one the header claims";
}

TEST_F(ImagePreviewModelTest, AnAnimatedGifPlaysAndAnSvgGetsTheCheckerboard)
{
    show(file(QStringLiteral("spin.gif"), test::animatedGif()));
    EXPECT_TRUE(model->animatedImage());
    EXPECT_TRUE(model->showsAnimation());
    // Only the session's editing flag changes here. The animation stays loaded and is merely not
    // shown, which is why it needs no reload after editing.
    session.setEditing(true);
    EXPECT_FALSE(model->showsAnimation()) << "editing works on the still bitmap";
    session.setEditing(false);

    show(file(QStringLiteral("logo.svg"), test::svgBytes(120, 80)));
    EXPECT_EQ(session.imageBackdropMode(), ImageBackdropMode::checkerboard);
    EXPECT_EQ(model->baseCGImage()->size(), QSize(120, 80));
    // A choice that differs from the checkerboard the load selected, so that a reload applying the
    // SVG default again would be caught.
    session.setImageBackdropMode(ImageBackdropMode::dark);
    // The argument true asks for a reload in place, which keeps view settings such as the
    // backdrop. A load with false starts the view afresh.
    model->loadImage(true);
    waitForLoad();
    EXPECT_EQ(session.imageBackdropMode(), ImageBackdropMode::dark) << "a reload keeps the backdrop";
}

TEST_F(ImagePreviewModelTest, ALaterLoadWinsOverAnEarlierOne)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    const QUrl second = png(QStringLiteral("b.png"), 20, 10);
    // Two loads are started back to back, without running the event loop between them. The sizes
    // tell them apart: 40 x 30 for the first file and 20 x 10 for the second.
    model->loadImage(false);
    model->setURL(second);
    waitForLoad();
    // Loading can end while the overtaken decode is still on its way. Running the event loop a
    // little longer gives that late result its chance to overwrite the newer image.
    QTest::qWait(50);
    EXPECT_EQ(model->baseCGImage()->size(), QSize(20, 10));
    EXPECT_EQ(session.imagePixelSize(), QSize(20, 10));
}

TEST_F(ImagePreviewModelTest, ACachedCutoutComesBackShownOrHidden)
{
    // Each pass uses its own file name, cut-1.png and then cut-0.png, because the cache is keyed
    // by URL and survives the pass.
    for (const bool active : { true, false }) {
        SCOPED_TRACE(active ? "active" : "inactive");
        const QUrl url = png(QStringLiteral("cut-%1.png").arg(active));
        // The pixels are left uninitialised, which is fine here because only the handle is
        // compared and the contents are never read.
        const ImageBitmap cutout = makeImageBitmap(QImage(40, 30, QImage::Format_ARGB32_Premultiplied));
        ImageCutoutSessionCache::shared().store(cutout, active, url);
        // The first pass leaves the checkerboard behind, so the backdrop is set back before each
        // load. Without this the inactive pass would start with the wrong mode.
        session.setImageBackdropMode(ImageBackdropMode::adaptive);
        show(url);
        EXPECT_EQ(model->cutoutCGImage(), cutout);
        EXPECT_EQ(session.imageShowingCutout(), active);
        // A cut-out that is shown counts as an unsaved change, whereas one that is merely kept in
        // reserve does not.
        EXPECT_EQ(session.hasUnsavedChanges(), active);
        EXPECT_EQ(model->displayedImage(), active ? cutout : model->baseCGImage());
        EXPECT_EQ(session.imageBackdropMode(), active ? ImageBackdropMode::checkerboard : ImageBackdropMode::adaptive);

        // A reload never restores it.
        session.setHasUnsavedChanges(false);
        model->loadImage(true);
        waitForLoad();
        EXPECT_FALSE(model->cutoutCGImage());
        // The reload removes the cache entry as well; otherwise the next viewer of this file would
        // bring back a cut-out made from the old contents.
        EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url));
    }
}

TEST_F(ImagePreviewModelTest, AnOutsideChangeReloadsInPlaceAndAcceptsOnlyWithoutEditsMeanwhile)
{
    const QUrl url = png(QStringLiteral("a.png"), 40, 30);
    show(url);
    // The test writes to the file itself, so the watcher is stopped and reloadFromDisk is the one
    // trigger. A notification of its own could start a second reload at an unpredictable moment.
    session.fileWatcher().stop();
    session.setImageZoomScale(2);
    model->setPanOffset(QSizeF(5, 5));
    addMark();
    // The mark stays but the flag is cleared, so the session sees nothing worth protecting and the
    // reload may replace the image, the marks and the history.
    session.setHasUnsavedChanges(false);

    test::writeFile(url.toLocalFile(), test::pngBytes(test::quadrantImage(60, 50)));
    session.reloadFromDisk();
    // The revision stays pending while the decode runs. It is settled only once the model has
    // taken the new image, as the later check shows.
    EXPECT_TRUE(session.pendingReloadRevision());
    waitForLoad();
    EXPECT_EQ(model->baseCGImage()->size(), QSize(60, 50));
    EXPECT_EQ(session.imagePixelSize(), QSize(60, 50));
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_TRUE(model->undoStack().isEmpty());
    EXPECT_EQ(session.imageZoomScale(), 2.0) << "a reload keeps zoom and pan";
    EXPECT_EQ(model->panOffset(), QSizeF(5, 5));
    EXPECT_FALSE(session.pendingReloadRevision()) << "accepted";
    EXPECT_FALSE(session.externalChange());

    // An edit while the decode runs keeps the edit and shows the banner.
    test::writeFile(url.toLocalFile(), test::pngBytes(test::quadrantImage(80, 70)));
    const ImageBitmap before = model->baseCGImage();
    session.reloadFromDisk();
    // The event loop has not run since the reload began, so this edit comes before its result is
    // applied. The model then has to refuse the 80 x 70 image and keep the 60 x 50 one.
    addMark();
    waitForLoad();
    QTest::qWait(50);
    EXPECT_EQ(model->baseCGImage(), before);
    EXPECT_EQ(model->annotations().size(), 1);
    EXPECT_EQ(session.externalChange(), DocumentSession::ExternalChange::modifiedOnDisk);

    // A reload that cannot decode reports through the session and keeps the image.
    session.setHasUnsavedChanges(false);
    session.keepLocalVersion();
    test::writeFile(url.toLocalFile(), "no longer an image");
    session.reloadFromDisk();
    waitForLoad();
    EXPECT_EQ(session.errorMessage(), localizedString("error.image_decode_failed"));
    // loadError stays empty because the earlier image is still on show; the failure of a reload is
    // a message of the session and not a state of the viewer.
    EXPECT_FALSE(model->loadError());
    EXPECT_EQ(model->baseCGImage(), before);
}

// The 26 snapshots hold 0 to 25 marks, and the oldest, with none, is dropped at the limit.
// Starting from 26 marks, 25 undo steps therefore end at one mark and cannot reach the loaded
// state.
TEST_F(ImagePreviewModelTest, TwentySixEditsKeepTwentyFiveUndoSteps)
{
    show(png(QStringLiteral("a.png")));
    for (int i = 0; i < 26; ++i)
        addMark();
    EXPECT_EQ(model->undoStack().size(), ImagePreviewModel::maxUndoDepth);
    for (int i = 0; i < 25; ++i)
        model->undo();
    EXPECT_EQ(model->annotations().size(), 1) << "the state after the first edit";
    EXPECT_FALSE(model->canUndo());
    EXPECT_EQ(model->redoStack().size(), 25);
    model->undo();
    EXPECT_EQ(model->annotations().size(), 1) << "an empty stack changes nothing";
}

TEST_F(ImagePreviewModelTest, UndoingToTheLoadedStateClearsTheUnsavedMark)
{
    show(png(QStringLiteral("a.png")));
    session.setEditing(true);
    addMark();
    addMark();
    EXPECT_TRUE(session.hasUnsavedChanges());
    // One mark is left after this step, so the picture still differs from the file. The next undo
    // reaches no marks on an unedited base, and that clears the flag.
    model->undo();
    EXPECT_TRUE(session.hasUnsavedChanges());
    model->undo();
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_TRUE(model->canRedo());
    model->redo();
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(model->annotations().size(), 1);

    // Any new edit ends the redo history.
    addMark();
    EXPECT_FALSE(model->canRedo());

    // An open text entry blocks both.
    model->setPendingTextAnchor(QPointF(0.5, 0.5));
    EXPECT_FALSE(model->canUndo());
}

// Twenty edits stay below the undo limit, so each snapshot is still there to be compared. A
// snapshot has to share the bitmap handle, since copying the pixels would multiply the memory with
// each mark.
TEST_F(ImagePreviewModelTest, AnnotationEditsShareOneBitmap)
{
    show(png(QStringLiteral("a.png")));
    for (int i = 0; i < 20; ++i)
        addMark();
    for (const ImageEditSnapshot &snapshot : model->undoStack())
        EXPECT_EQ(snapshot.baseCGImage, model->baseCGImage());
}

TEST_F(ImagePreviewModelTest, RotationBurnsTheMarksInAndUndoBringsThemBack)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    session.setEditing(true);
    addMark();
    // A selection and a crop rectangle are set up as well, because both refer to the unrotated
    // picture and must not survive the turn.
    model->setSelectedAnnotationID(model->annotations().front().id());
    model->setCropRect(QRectF(0.1, 0.1, 0.5, 0.5));
    const ImageBitmap unrotated = model->baseCGImage();
    // Draining the earlier events makes the last one read below belong to the rotation.
    analytics.takeEvents();

    model->rotateRight();
    EXPECT_EQ(model->baseCGImage()->size(), QSize(30, 40));
    EXPECT_EQ(session.imagePixelSize(), QSize(30, 40));
    EXPECT_TRUE(model->baseEdited());
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_FALSE(model->selectedAnnotationID());
    EXPECT_FALSE(model->cropRect());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::rotate);
    // Top-left of the turned image is the former bottom-left.
    EXPECT_EQ(model->baseCGImage()->pixel(1, 1), qRgb(0, 0, 255));
    const QStringList events = analytics.takeEvents();
    EXPECT_TRUE(events.last().contains(QStringLiteral("feature=rotate"))) << qPrintable(events.join(u'\n'));
    EXPECT_TRUE(events.last().contains(QStringLiteral("result=success")));

    model->undo();
    // The same handle returns: undo puts the stored bitmap back and does not turn the current one
    // the other way.
    EXPECT_EQ(model->baseCGImage(), unrotated);
    EXPECT_EQ(session.imagePixelSize(), QSize(40, 30));
    EXPECT_EQ(model->annotations().size(), 1);
    EXPECT_FALSE(model->cropRect()) << "the crop rectangle does not come back";
    EXPECT_FALSE(model->baseEdited());
}

TEST_F(ImagePreviewModelTest, FourTurnsGiveTheLoadedOrientationInFourUndoSteps)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    const QImage loaded = *model->baseCGImage();
    for (int i = 0; i < 4; ++i)
        model->rotateRight();
    ASSERT_EQ(model->baseCGImage()->size(), loaded.size());
    // One point just inside each corner samples each quadrant, so a wrong turn or a mirrored
    // result changes at least one colour.
    for (const QPoint at : { QPoint(1, 1), QPoint(38, 1), QPoint(1, 28), QPoint(38, 28) })
        EXPECT_EQ(model->baseCGImage()->pixel(at), loaded.pixel(at));
    EXPECT_EQ(model->undoStack().size(), 4);
    // The pixels match the loaded image again, but edits are judged by the base having been
    // replaced and not by comparing pixels.
    EXPECT_TRUE(model->hasEdits()) << "the bitmap was replaced";
}

TEST_F(ImagePreviewModelTest, RotatingAShownCutoutMakesItTheBaseAndUndoRestoresTheCache)
{
    const QUrl url = png(QStringLiteral("a.png"), 40, 30);
    QImage transparent(40, 30, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is filled explicitly to make the alpha check
    // after the rotation meaningful.
    transparent.fill(Qt::transparent);
    const ImageBitmap cutout = makeImageBitmap(transparent);
    ImageCutoutSessionCache::shared().store(cutout, true, url);
    show(url);
    ASSERT_TRUE(session.imageShowingCutout());

    model->rotateRight();
    EXPECT_FALSE(session.imageShowingCutout());
    EXPECT_FALSE(model->cutoutCGImage());
    EXPECT_EQ(qAlpha(model->baseCGImage()->pixel(0, 0)), 0) << "the cut-out's transparency is the new base";
    // The cut-out is now part of an edited base. An entry left in the cache would put the
    // unrotated cut-out over the file when it is next opened.
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url));

    model->undo();
    EXPECT_EQ(model->cutoutCGImage(), cutout);
    EXPECT_TRUE(session.imageShowingCutout());
    const auto entry = ImageCutoutSessionCache::shared().entry(url);
    ASSERT_TRUE(entry) << "an unedited base's cut-out goes back into the cache";
    EXPECT_TRUE(entry->isActive);

    // A snapshot whose base was turned removes the entry.
    model->redo();
    // Redo restores the base turned once, and this turn takes a snapshot of that base. The undo
    // that follows returns to a base that is already edited, so nothing may be cached for the
    // file.
    model->rotateRight();
    model->undo();
    EXPECT_TRUE(model->baseEdited());
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url));
}

TEST_F(ImagePreviewModelTest, DeletingTheOnlyMarkClearsTheUnsavedMarkAndUndoBringsItBackUnselected)
{
    show(png(QStringLiteral("a.png")));
    session.setEditing(true);
    addMark();
    const QUuid id = model->annotations().front().id();
    // A random id matches no mark. The undo stack must stay at the one step from addMark, since a
    // snapshot for a deletion that did nothing would give an undo step without effect.
    model->setSelectedAnnotationID(QUuid::createUuid());
    model->deleteSelectedAnnotation();
    EXPECT_EQ(model->annotations().size(), 1) << "an unknown id deletes nothing";
    EXPECT_EQ(model->undoStack().size(), 1);

    model->setSelectedAnnotationID(id);
    EXPECT_TRUE(model->canDeleteSelection());
    model->deleteSelectedAnnotation();
    EXPECT_TRUE(model->annotations().isEmpty());
    // With no marks left and the base untouched, the picture equals the file again, although the
    // undo history is not empty.
    EXPECT_FALSE(session.hasUnsavedChanges());
    model->undo();
    EXPECT_EQ(model->annotations().size(), 1);
    EXPECT_FALSE(model->selectedAnnotationID());
    EXPECT_TRUE(session.hasUnsavedChanges());
}

// Three interactions are pending at once, and each call must end just one: first the text entry,
// then the crop tool with its rectangle, and last the selection.
TEST_F(ImagePreviewModelTest, EscapeTakesTheFirstPendingInteractionOnly)
{
    show(png(QStringLiteral("a.png")));
    EXPECT_FALSE(model->canCancelInteraction()) << "not editing";
    session.setEditing(true);
    EXPECT_FALSE(model->canCancelInteraction()) << "nothing pending: the key goes on";

    addMark();
    const QUuid id = model->annotations().front().id();
    model->setSelectedAnnotationID(id);
    model->setSelectedTool(ImageEditTool::crop);
    model->setCropRect(QRectF(0.2, 0.2, 0.4, 0.4));
    model->setPendingTextAnchor(QPointF(0.3, 0.3));
    model->setPendingTextValue(QStringLiteral("draft"));
    EXPECT_FALSE(model->canDeleteSelection()) << "the text entry keeps the Delete keys";
    EXPECT_TRUE(model->canApplyCrop());

    model->cancelCurrentInteraction();
    EXPECT_FALSE(model->pendingTextAnchor());
    EXPECT_TRUE(model->pendingTextValue().isEmpty());
    EXPECT_EQ(model->selectedTool(), ImageEditTool::crop);
    EXPECT_EQ(model->undoStack().size(), 1) << "dropping the text takes no snapshot";

    model->cancelCurrentInteraction();
    EXPECT_FALSE(model->selectedTool());
    EXPECT_FALSE(model->cropRect());
    // The selection was there all along; it is still held because the tool takes precedence over
    // it.
    EXPECT_EQ(model->selectedAnnotationID(), id);

    model->cancelCurrentInteraction();
    EXPECT_FALSE(model->selectedAnnotationID());
    EXPECT_FALSE(model->canCancelInteraction());
}

// The two passes differ in the tool alone: crop is deselected on leaving, while arrow stays
// selected for the next time editing starts.
TEST_F(ImagePreviewModelTest, LeavingEditModeDropsOnlyTheTransientState)
{
    show(png(QStringLiteral("a.png")));
    for (const ImageEditTool tool : { ImageEditTool::crop, ImageEditTool::arrow }) {
        SCOPED_TRACE(qPrintable(toRaw(tool)));
        session.setEditing(true);
        addMark();
        model->setSelectedTool(tool);
        model->setSelectedAnnotationID(model->annotations().front().id());
        model->setHoveredAnnotationID(model->annotations().front().id());
        model->setCropRect(QRectF(0.2, 0.2, 0.4, 0.4));
        model->setPendingTextAnchor(QPointF(0.3, 0.3));
        // The marks add up over the passes, so the count is taken just before leaving. The text
        // entry has no text, so committing it must not add a mark.
        const qsizetype marks = model->annotations().size();
        session.setEditing(false);
        EXPECT_FALSE(model->pendingTextAnchor()) << "committed";
        EXPECT_FALSE(model->cropRect());
        EXPECT_FALSE(model->selectedAnnotationID());
        EXPECT_FALSE(model->hoveredAnnotationID());
        EXPECT_EQ(model->selectedTool(), tool == ImageEditTool::crop ? std::nullopt : std::optional(tool));
        EXPECT_EQ(model->annotations().size(), marks);
        EXPECT_TRUE(model->canUndo()) << "the history stays";
    }
}

TEST_F(ImagePreviewModelTest, ZoomingBackToOneRecentresTheImage)
{
    show(png(QStringLiteral("a.png")));
    session.setImageZoomScale(3);
    model->setPanOffset(QSizeF(40, -20));
    model->setDragPanStart(QSizeF(40, -20));
    session.setImageZoomScale(2);
    EXPECT_EQ(model->panOffset(), QSizeF(40, -20)) << "zooming in keeps the pan";
    // A scale slightly above one already counts as one, so a zoom gesture that does not land
    // exactly on 1.0 still recentres the image.
    session.setImageZoomScale(1.01);
    EXPECT_EQ(model->panOffset(), QSizeF(0, 0));
    // The start of the drag is reset together with the offset; otherwise the next drag would go on
    // from the old position and make the image jump.
    EXPECT_EQ(model->dragPanStart(), QSizeF(0, 0));
}

TEST_F(ImagePreviewModelTest, ExportRendersTheCompositeOrReportsTheFailure)
{
    session.open(png(QStringLiteral("a.png")), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
    // No load has been started, so there is no bitmap to render and the export must end in an
    // error message without a composite.
    model->prepareExport();
    EXPECT_EQ(session.errorMessage(), localizedString("error.image_export_failed"));
    EXPECT_FALSE(model->exportCompositeImage());

    session.setErrorMessage(std::nullopt);
    model->viewerAppeared();
    waitForLoad();
    // The export is started through the callback the load installed in the session, which covers
    // the link from there back to the model.
    session.onExportImage()();
    ASSERT_TRUE(model->exportCompositeImage());
    EXPECT_EQ(model->exportCompositeImage(), model->baseCGImage()) << "without marks the image itself";
    model->dismissExportSheet();
    EXPECT_FALSE(model->exportCompositeImage());

    // A red frame over the white quadrant: its left edge runs along x = 24.
    model->pushUndoSnapshot();
    // On 40 x 30 pixels the frame runs from (24, 18) to (36, 27), so (24, 22) lies on its left
    // edge, away from the corners. The colour limits are loose because the edge may be blended
    // with the white below it.
    model->setAnnotations({ mark(ImageAnnotationKind::rectangle, { { 0.6, 0.6 }, { 0.9, 0.9 } }) });
    model->prepareExport();
    ASSERT_TRUE(model->exportCompositeImage());
    EXPECT_NE(model->exportCompositeImage(), model->baseCGImage());
    const QRgb stroke = model->exportCompositeImage()->pixel(24, 22);
    EXPECT_GT(qRed(stroke), 200);
    EXPECT_LT(qGreen(stroke), 80) << "the mark is burnt in";
    EXPECT_EQ(model->baseCGImage()->pixel(24, 22), qRgb(255, 255, 255)) << "the base is untouched";
}

TEST_F(ImagePreviewModelTest, DiscardingForgetsTheFilesCutout)
{
    const QUrl url = png(QStringLiteral("a.png"));
    show(url);
    ImageCutoutSessionCache::shared().store(makeImageBitmap(QImage(40, 30, QImage::Format_ARGB32)), true, url);
    // The model is destroyed before the callback runs, so a callback that reached back into the
    // viewer would use a dead object here.
    model.reset();
    session.onDiscardChanges()();
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(url)) << "the callback holds the file, not the viewer";
}

TEST_F(ImagePreviewModelTest, TheFilmstripAsksBeforeLeavingEdits)
{
    const QUrl a = png(QStringLiteral("a.png"));
    const QUrl b = png(QStringLiteral("b.png"));
    show(a);
    session.setEditing(true);
    addMark();
    // The scripted answer has to be queued before the request. Its removal from the queue later
    // tells the test that the question was asked.
    dialogs.unsavedAnswers.push_back(DialogProvider::UnsavedAnswer::cancel);
    model->openFilmstripImage(b);
    EXPECT_EQ(session.fileURL(), a) << "the open waits for the event loop";
    ASSERT_TRUE(test::waitUntil([this] { return dialogs.unsavedAnswers.empty(); }));
    // Gives an open that wrongly follows the cancelled question the chance to run before the URL
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(session.fileURL(), a);
    EXPECT_EQ(model->annotations().size(), 1);

    dialogs.unsavedAnswers.push_back(DialogProvider::UnsavedAnswer::discard);
    model->openFilmstripImage(b);
    EXPECT_TRUE(session.hasUnsavedChanges()) << "nothing is asked or opened from inside the click";
    ASSERT_TRUE(test::waitUntil([&] { return session.fileURL() == b; }));
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(ImagePreviewModelTest, TheLayoutConditions)
{
    // Siblings are the images in the same folder, so this file only has to exist. With a single
    // image there would be nothing to step to.
    png(QStringLiteral("b.png"));
    show(png(QStringLiteral("a.png")));
    ASSERT_EQ(session.siblingURLs().size(), 2);
    EXPECT_TRUE(model->showsSiblingArrows());
    EXPECT_FALSE(model->showsFilmstrip()) << "the filmstrip switch is off";
    session.setImageShowFilmstrip(true);
    EXPECT_TRUE(model->showsFilmstrip());
    session.setEditing(true);
    EXPECT_FALSE(model->showsSiblingArrows());
    EXPECT_TRUE(model->showsFilmstrip());
    session.setEditing(false);

    // The last argument is the only difference from the fixture's model. With it set, neither
    // arrows nor filmstrip appear, even though the session's filmstrip switch is on.
    ImagePreviewModel panel(session.fileURL(), session, true);
    EXPECT_FALSE(panel.showsSiblingArrows());
    EXPECT_FALSE(panel.showsFilmstrip());
    session.setReadOnlyInline(true);
    EXPECT_FALSE(model->showsSiblingArrows());
    EXPECT_FALSE(model->showsFilmstrip());
}

// One sizing case: the image in pixels, the area offered to it, the zoom, and the size it should
// be drawn at. The label becomes part of the test name, so it must be unique and use only letters,
// digits and underscores.
struct FitRow
{
    const char *label;
    QSize pixels;
    QSizeF offered;
    double zoom;
    QSizeF expected;
};

// The sizing function is static and works from its arguments alone, so these cases need no
// session, file or model.
class ImagePreviewModelFit : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(ImagePreviewModelFit, FitsIntoTheAreaLessItsMarginNeverEnlarging)
{
    const FitRow &row = GetParam();
    EXPECT_EQ(ImagePreviewModel::fittedDisplaySize(row.pixels, row.offered, row.zoom), row.expected);
}

// The margin takes 24 off each side length, so 824 x 624 leaves 800 x 600. An image of 1000 x 4000
// is limited by its height: 600 / 4000 is 0.15, giving 150 x 600. The factor never exceeds 1, and
// zoom is multiplied in afterwards, so 200 x 100 at zoom 2 becomes 400 x 200. An area of 24 leaves
// no width, and that gives an empty size.
const FitRow fitRows[] = {
    { "large", QSize(4000, 3000), QSizeF(824, 624), 1, QSizeF(800, 600) },
    { "small_is_not_enlarged", QSize(200, 100), QSizeF(824, 624), 1, QSizeF(200, 100) },
    { "large_at_zoom_two", QSize(4000, 3000), QSizeF(824, 624), 2, QSizeF(1600, 1200) },
    { "small_at_zoom_two", QSize(200, 100), QSizeF(824, 624), 2, QSizeF(400, 200) },
    { "tall_limited_by_height", QSize(1000, 4000), QSizeF(824, 624), 1, QSizeF(150, 600) },
    { "area_of_24_points", QSize(200, 100), QSizeF(24, 624), 1, QSizeF(0, 0) },
    { "no_pixels", QSize(0, 100), QSizeF(824, 624), 1, QSizeF(0, 0) },
};

INSTANTIATE_TEST_SUITE_P(Sizes, ImagePreviewModelFit, ::testing::ValuesIn(fitRows), [](const auto &info) { return std::string(info.param.label); });

TEST_F(ImagePreviewModelTest, TheDerivedValues)
{
    session.open(png(QStringLiteral("a.png")), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // viewerAppeared is never called on this model, so it has no bitmap and shows the values a
    // model starts with.
    ImagePreviewModel fresh(session.fileURL(), session, false);
    EXPECT_EQ(fresh.selectedTool(), ImageEditTool::arrow);
    EXPECT_EQ(fresh.currentSwatch().id, QStringLiteral("red"));
    fresh.setSelectedSwatchID(QStringLiteral("blue"));
    EXPECT_EQ(fresh.currentSwatch().b, 0.92);
    // An id that names no swatch falls back to red, so currentSwatch has a usable colour even for
    // an unknown stored choice.
    fresh.setSelectedSwatchID(QStringLiteral("magenta"));
    EXPECT_EQ(fresh.currentSwatch().id, QStringLiteral("red"));
    EXPECT_EQ(fresh.currentSwatch().r, 0.93);

    // The highlighter draws four times as wide as the other tool for the same preset, for example
    // 3.8 * 4 = 15.2. Preset 7 lies beyond the table and gets the width of preset 2.
    const struct
    {
        int preset;
        double plain;
        double highlight;
    } widths[] = { { 0, 2.2, 8.8 }, { 1, 3.8, 15.2 }, { 2, 6.0, 24.0 }, { 7, 6.0, 24.0 } };
    for (const auto &row : widths) {
        SCOPED_TRACE(row.preset);
        fresh.setStrokePreset(row.preset);
        fresh.setSelectedTool(ImageEditTool::pen);
        EXPECT_DOUBLE_EQ(fresh.currentStrokeWidth(), row.plain);
        fresh.setSelectedTool(ImageEditTool::highlight);
        EXPECT_DOUBLE_EQ(fresh.currentStrokeWidth(), row.highlight);
    }

    EXPECT_FALSE(fresh.displayedImage());
    session.setImageShowingCutout(true);
    EXPECT_FALSE(fresh.displayedImage()) << "no cut-out and no base";
    session.setImageShowingCutout(false);

    show(png(QStringLiteral("b.png")));
    session.setImageShowingCutout(true);
    EXPECT_EQ(model->displayedImage(), model->baseCGImage()) << "shown but absent: the base";
    session.setImageShowingCutout(false);
    addMark();
    // A selected id can outlive its mark, so looking up the annotation has to yield nothing for an
    // id that is not in the list.
    model->setSelectedAnnotationID(QUuid::createUuid());
    EXPECT_FALSE(model->selectedAnnotation());
    model->setSelectedAnnotationID(model->annotations().front().id());
    EXPECT_TRUE(model->selectedAnnotation());
}

TEST_F(ImagePreviewModelTest, ANewBitmapOnShowDropsTheOverlayAndSmartMosaicFindings)
{
    show(png(QStringLiteral("a.png")));
    QSignalSpy shown(model.get(), &ImagePreviewModel::displayedImageChanged);
    // Copies of a stop_source share one stop state, so the request the model makes on its copy can
    // be seen on this local one.
    std::stop_source detection;
    model->setSmartMosaicTask(detection);
    model->setRunningSmartMosaic(true);
    model->setHoveredCandidateRect(QRectF(0, 0, 0.1, 0.1));
    session.setImageOverlay(std::make_shared<OverlayBatchTranslator>());

    addMark();
    EXPECT_EQ(shown.count(), 0) << "a mark keeps the bitmap";
    EXPECT_FALSE(session.imageOverlay()) << "an edit ends the overlay";
    // The candidate rectangles belong to the bitmap they were detected on. Once another bitmap is
    // shown, the detection has to stop and its findings have to go.
    model->rotateRight();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(detection.stop_requested());
    EXPECT_FALSE(model->isRunningSmartMosaic());
    EXPECT_FALSE(model->hoveredCandidateRect());
}

TEST_F(ImagePreviewModelTest, MosaicPreviewsAreRebuiltWhileEditing)
{
    // Atomic because the maker runs on the worker pool while the test reads the count on its own
    // thread.
    std::atomic<int> made = 0;
    show(png(QStringLiteral("a.png")));
    // Handing the input back as both previews makes the result easy to recognise: the preview must
    // be the same bitmap as the base.
    model->setMosaicPreviewMaker([&](const ImageBitmap &bitmap, int) {
        ++made;
        return std::pair { bitmap, bitmap };
    });
    EXPECT_FALSE(model->pixelatedPreviewCGImage()) << "not built while viewing";
    session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return model->pixelatedPreviewCGImage() != nullptr; }));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(model->pixelatedPreviewCGImage(), model->baseCGImage());
    model->setMosaicPreset(2);
    // Waiting for the pool is enough for the count, which the maker raises itself. Delivery of the
    // previews to the model is not examined here.
    platform::workerPool()->waitForDone();
    EXPECT_EQ(made, 2);
    model->loadImage(false);
    // The load has to finish first, because the build for its bitmap is only queued then and the
    // pool could look idle before that.
    waitForLoad();
    platform::workerPool()->waitForDone();
    EXPECT_EQ(made, 3) << "a load while editing rebuilds them";
}

TEST_F(ImagePreviewModelTest, ALatePreviewForAnotherBitmapOrStrengthIsDropped)
{
    show(png(QStringLiteral("a.png")));
    // Each build waits until the test lets it finish.
    std::mutex lock;
    std::condition_variable released;
    // Counts the builds that may finish. Each build uses up one, so a single finishOne lets
    // exactly one through, even if several are waiting.
    int open = 0;
    model->setMosaicPreviewMaker([&](const ImageBitmap &bitmap, int preset) {
        std::unique_lock hold(lock);
        released.wait(hold, [&] { return open > 0; });
        --open;
        QImage marked(bitmap->size(), QImage::Format_RGB32);
        // The red value encodes the strength, so the picture tells which build it came from:
        // preset 2 gives 200.
        marked.fill(QColor(preset * 100, 0, 0));
        return std::pair { makeImageBitmap(marked), makeImageBitmap(marked) };
    });
    const auto finishOne = [&] {
        {
            const std::lock_guard hold(lock);
            ++open;
        }
        released.notify_all();
    };
    // Entering edit mode queues a build for the initial strength, and the preset change queues
    // another while the first is still held back.
    session.setEditing(true);
    model->setMosaicPreset(2);
    // The build for the old strength lands late.
    finishOne();
    finishOne();
    // Returns only when both builds got their permission; with one finishOne fewer it would block
    // forever. The event processing after it delivers the results to the model.
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(model->pixelatedPreviewCGImage());
    EXPECT_EQ(qRed(model->pixelatedPreviewCGImage()->pixel(0, 0)), 200) << "only the current strength's previews";

    // A build for a bitmap no longer shown is dropped too.
    model->refreshMosaicPreviews();
    const ImageBitmap before = model->pixelatedPreviewCGImage();
    model->rotateRight();
    finishOne();
    finishOne();
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(model->pixelatedPreviewCGImage());
    EXPECT_EQ(model->pixelatedPreviewCGImage()->size(), model->baseCGImage()->size()) << "the turned bitmap's previews";
    EXPECT_NE(model->pixelatedPreviewCGImage(), before);
}

TEST_F(ImagePreviewModelTest, LeavingTheScreenClosesTheDrawerOnlyForItsOwnFile)
{
    const QUrl a = png(QStringLiteral("a.png"));
    show(a);
    session.setImageDrawer(DocumentSession::ImageDrawer { QStringLiteral("text"), std::make_shared<OverlayBatchTranslator>() });
    model->viewerDisappeared();
    EXPECT_FALSE(session.imageDrawer());

    // Moved out so that show does not destroy it. This recreates a viewer that reports its
    // disappearance after the next one has already taken over the session.
    auto old = std::move(model);
    show(png(QStringLiteral("b.png")));
    session.setImageDrawer(DocumentSession::ImageDrawer { QStringLiteral("text"), std::make_shared<OverlayBatchTranslator>() });
    old->viewerDisappeared();
    EXPECT_TRUE(session.imageDrawer()) << "the session moved on to another file";
}

TEST_F(ImagePreviewModelTest, CopyingTheDrawerTextReportsItsOutput)
{
    show(png(QStringLiteral("a.png")));
    // Opening the file may have reported events of its own, so they are drained to leave just the
    // pair from the copy.
    analytics.takeEvents();
    model->copyDrawerText(QStringLiteral("recognised"));
    const QStringList events = analytics.takeEvents();
    // The two are checked by position: the start has to be reported before the success.
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].contains(QStringLiteral("result=started")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("feature=ocr")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("output_action=copy")));
    EXPECT_TRUE(events[1].contains(QStringLiteral("result=success")));
}

} // namespace
} // namespace tolvane
