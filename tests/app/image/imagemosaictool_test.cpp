/*
 * Checks how smart mosaic scans, clicks and option changes turn into mosaic annotations, undo
 * steps, status messages and analytics events. The model tests hand the tool a detection that
 * blocks on a gate, so a test decides when a scan answers, fails or is found stopped. Results then
 * pass from the worker to the model, which the tests watch by running the event loop. The canvas
 * tests draw a striped picture in a real view and read back pixels. Detections use the gate's
 * memory, so they have to end before it does.
 */
#include "app/image/imagemosaictool.h"

#include "app/image/annotationeditor.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "platform/workerpool.h"
#include "tests/app/image/editviewfixture.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace tolvane {
namespace {

const QSizeF canvas(400, 300);

// Builds a detection result from bare rectangles in picture fractions from 0 to 1. Each entry gets
// a fresh id, and the other region fields are the same throughout, so the tests differ in geometry
// alone.
SmartMosaicResult result(QList<QRectF> regions, QList<QRectF> candidates = {})
{
    SmartMosaicResult r;
    for (const QRectF &rect : regions)
        r.regions.append(SmartMosaicRegion { QUuid::createUuid(), rect, rect, SmartMosaicCategory::email, 0.9, QString(), QString() });
    for (const QRectF &rect : candidates)
        r.candidates.append(SmartMosaicCandidate { QUuid::createUuid(), rect, rect });
    return r;
}

// A detector held until the test lets it answer; a stop ends it with a cancellation.
class GatedDetection
{
public:
    // The returned function keeps a pointer to this gate and runs on a worker thread, so the gate
    // must outlive each call. The token is recorded before the wait, which lets a test that has
    // seen calls() rise read it at once.
    ImageMosaicTool::Detection detection()
    {
        return [this](const QImage &, std::stop_token stop) {
            std::unique_lock lock(m_lock);
            ++m_calls;
            m_tokens.push_back(stop);
            m_changed.notify_all();
            // Waiting releases the lock, so the test thread can get into answer(), fail() and
            // calls(). A stop request does not notify this condition; a stopped call sees it at
            // the next notify_all, for example from a second call or from fail().
            m_changed.wait(lock, [&] { return m_answer || m_failure || stop.stop_requested(); });
            // The stop is tested before the answer, so a cancelled call leaves an answer in place
            // for the call that replaced it.
            if (stop.stop_requested() && !m_ignoreStop)
                throw CancellationError();
            if (m_failure)
                throw TolvaneError(QStringLiteral("error.smart_mosaic_failed"));
            SmartMosaicResult answer = *m_answer;
            // An answer serves one call; the next call waits again. A failure is not reset, so
            // after fail() later calls throw as well.
            m_answer.reset();
            return answer;
        };
    }
    void answer(SmartMosaicResult value)
    {
        const std::lock_guard lock(m_lock);
        m_answer = std::move(value);
        m_changed.notify_all();
    }
    void fail()
    {
        const std::lock_guard lock(m_lock);
        m_failure = true;
        m_changed.notify_all();
    }
    int calls()
    {
        const std::lock_guard lock(m_lock);
        return m_calls;
    }
    // The index is the order in which the detections began. at() throws for a call that has not
    // started, so wait for calls() first.
    std::stop_token token(int index)
    {
        const std::lock_guard lock(m_lock);
        return m_tokens.at(std::size_t(index));
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_calls = 0;
    std::vector<std::stop_token> m_tokens;
    std::optional<SmartMosaicResult> m_answer;
    bool m_failure = false;
    bool m_ignoreStop = false;
};

class ImageMosaicToolTest : public ::testing::Test
{
protected:
    ImageMosaicToolTest()
    {
        installTranslations(*qApp);
        const QUrl url = test::writeFile(m_dir + QStringLiteral("/a.png"), test::pngBytes(test::quadrantImage(800, 600)));
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        // Both previews are the bitmap itself, so these tests do no pixelating or blurring.
        model->setMosaicPreviewMaker([](const ImageBitmap &bitmap, int) { return std::pair { bitmap, bitmap }; });
        model->viewerAppeared();
        EXPECT_TRUE(test::waitUntil([this] { return !model->isLoading(); }));
        editor = std::make_unique<ImageAnnotationEditor>(*model);
        // Has to come before the mosaic tool is selected, because that selection already starts a
        // prefetch with the detection in place.
        editor->mosaicTool().setDetection(gate.detection());
        session.setEditing(true);
        // Drops the events of opening the file, so a test sees just its own.
        analytics.takeEvents();
    }
    ~ImageMosaicToolTest() override
    {
        // The order matters. Failing the gate first wakes detections that still wait, as
        // waitForDone() would otherwise block for good. The editor goes before the model it was
        // built on.
        gate.fail();
        editor.reset();
        model.reset();
        // No detection may outlive the gate.
        platform::workerPool()->waitForDone();
        session.resetState();
    }

    ImageMosaicTool &tool() { return editor->mosaicTool(); }
    QList<ImageAnnotationItem> mosaics() const
    {
        QList<ImageAnnotationItem> found;
        for (const ImageAnnotationItem &item : model->annotations()) {
            if (item.kind() == ImageAnnotationKind::mosaic)
                found.append(item);
        }
        return found;
    }
    // The two points are opposite corners and may come in either order, hence normalized().
    QRectF rectOf(const ImageAnnotationItem &item) const { return QRectF(item.points().front(), item.points().back()).normalized(); }
    // Sets the list directly and records no undo step, so tests can count the steps of the tool
    // alone. 26 is the line width that the medium preset gives.
    void addMosaic(const QRectF &rect)
    {
        QList<ImageAnnotationItem> items = model->annotations();
        items.append(ImageMosaicTool::makeMosaic(rect, ImageMosaicStyle::pixelate, 26));
        model->setAnnotations(items);
    }
    // Takes the events out of the recorder, so a second call reports just what came later; events
    // of other features are dropped on the way.
    QStringList smartEvents()
    {
        QStringList events;
        for (const QString &event : analytics.takeEvents()) {
            if (event.contains(QStringLiteral("feature=smart_mosaic")))
                events.append(event);
        }
        return events;
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    // Members are destroyed in reverse order: the session is built on the analytics service and so
    // follows it, and the gate stands before the model and the editor that use it.
    DocumentSession session { *analytics.service };
    GatedDetection gate;
    std::unique_ptr<ImagePreviewModel> model;
    std::unique_ptr<ImageAnnotationEditor> editor;
};

TEST_F(ImageMosaicToolTest, AResultBecomesOneUndoStepWithoutDuplicates)
{
    // The share is the covered area divided by the region's own area. Row one: 0.5 × 0.25 = 0.125
    // of 0.15625 is exactly 0.8, and the region is still added. Row two: 0.50065 / 0.625 =
    // 0.80104, just over the limit, so it is dropped. Row three lies inside the existing mosaic
    // but has no area of which a share could be covered.
    struct Row
    {
        const char *label;
        QRectF existing;
        QRectF region;
        bool added;
    };
    // The region 0.625 × 0.25 at the origin; the existing mosaic covers a share of it.
    const Row rows[] = {
        { "covering exactly 80 % is no duplicate", QRectF(0, 0, 0.5, 0.25), QRectF(0, 0, 0.625, 0.25), true },
        { "covering 80.1 % is one", QRectF(0, 0, 0.50065, 0.25), QRectF(0, 0, 0.625, 0.25), false },
        { "a region of zero area is always added", QRectF(0, 0, 0.5, 0.25), QRectF(0.25, 0.125, 0, 0), true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        model->setAnnotations({});
        addMosaic(row.existing);
        // Counted before the result is applied, because a duplicate must not leave an empty undo
        // step behind.
        const qsizetype undo = model->undoStack().size();
        // Blur and 38 differ from the existing mosaic's pixelate and 26, so the checks below can
        // tell the new one from the old.
        tool().applySmartMosaicResult(result({ row.region }), ImageMosaicStyle::blur, 38);
        EXPECT_EQ(mosaics().size(), row.added ? 2 : 1);
        EXPECT_EQ(model->undoStack().size(), undo + (row.added ? 1 : 0));
        if (row.added) {
            EXPECT_EQ(model->selectedAnnotationID(), mosaics().back().id());
            EXPECT_EQ(mosaics().back().mosaicStyle(), ImageMosaicStyle::blur);
            EXPECT_EQ(mosaics().back().lineWidth(), 38);
        }
        EXPECT_EQ(session.statusMessage(), qtTrId("image.mosaic.found_count").arg(1)) << "the count includes duplicates";
    }
}

TEST_F(ImageMosaicToolTest, OverlappingRegionsOfOneResultGiveOneMosaicAndTheBatchIsOneStep)
{
    // The second region is compared with the mosaic just made from the first: 0.03 of its 0.033 is
    // covered, about 91 %, so it is dropped. The third overlaps nothing and becomes mosaics()[1].
    tool().applySmartMosaicResult(result({ QRectF(0.1, 0.1, 0.3, 0.1), QRectF(0.1, 0.1, 0.3, 0.11), QRectF(0.6, 0.6, 0.2, 0.2) }), ImageMosaicStyle::pixelate, 26);
    ASSERT_EQ(mosaics().size(), 2);
    EXPECT_EQ(rectOf(mosaics()[1]), QRectF(0.6, 0.6, 0.2, 0.2));
    EXPECT_EQ(model->undoStack().size(), 1);
    EXPECT_TRUE(session.hasUnsavedChanges());
    // The message counts the regions found, three, and not the two mosaics added.
    EXPECT_EQ(session.statusMessage(), qtTrId("image.mosaic.found_count").arg(3));
    const QStringList events = smartEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].contains(QStringLiteral("result=success")));

    // Again: everything is masked already; no step, the selection stays.
    model->setSelectedAnnotationID(std::nullopt);
    tool().applySmartMosaicResult(result({ QRectF(0.1, 0.1, 0.3, 0.1) }), ImageMosaicStyle::pixelate, 26);
    EXPECT_EQ(model->undoStack().size(), 1);
    EXPECT_FALSE(model->selectedAnnotationID());
}

TEST_F(ImageMosaicToolTest, NoRegionsReportsNothingFoundAndKeepsTheCandidates)
{
    tool().applySmartMosaicResult(result({}, { QRectF(0.2, 0.2, 0.2, 0.2) }), ImageMosaicStyle::pixelate, 26);
    EXPECT_TRUE(mosaics().isEmpty());
    EXPECT_EQ(session.statusMessage(), qtTrId("image.mosaic.none_found"));
    const QStringList events = smartEvents();
    ASSERT_EQ(events.size(), 1);
    // An empty result raises no error and no alert, yet analytics count it as a failed run with
    // the kind no_text.
    EXPECT_TRUE(events[0].contains(QStringLiteral("result=failed")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("failure_stage=tool")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("failure_kind=no_text")));
}

TEST_F(ImageMosaicToolTest, ARunScansOnceUsesTheOptionsOfItsPressAndCachesTheResult)
{
    model->setMosaicStyle(ImageMosaicStyle::blur);
    tool().runSmartMosaic();
    EXPECT_TRUE(model->isRunningSmartMosaic());
    EXPECT_EQ(session.statusMessage(), qtTrId("image.mosaic.scanning"));
    // A press while a scan runs is ignored. The wait below accepts one call or more, so an
    // unwanted second scan is caught by the exact count after the run.
    tool().runSmartMosaic();
    ASSERT_TRUE(test::waitUntil([&] { return gate.calls() >= 1; }));
    // Options changed while scanning do not apply to this run.
    model->setMosaicStyle(ImageMosaicStyle::pixelate);
    model->setMosaicPreset(0);
    gate.answer(result({ QRectF(0.1, 0.1, 0.2, 0.1) }));
    ASSERT_TRUE(test::waitUntil([&] { return !model->isRunningSmartMosaic(); }));
    EXPECT_EQ(gate.calls(), 1) << "the second press did nothing";
    ASSERT_EQ(mosaics().size(), 1);
    EXPECT_EQ(mosaics()[0].mosaicStyle(), ImageMosaicStyle::blur);
    // 26 is the width in force at the press; preset 0 was chosen after it.
    EXPECT_EQ(mosaics()[0].lineWidth(), 26);
    EXPECT_TRUE(model->cachedSmartMosaicResult());
    QStringList events = smartEvents();
    // One start and one success: the ignored press reported nothing either.
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].contains(QStringLiteral("result=started")));
    EXPECT_TRUE(events[1].contains(QStringLiteral("result=success")));

    // The cache answers at once.
    model->setAnnotations({});
    tool().runSmartMosaic();
    // No events run between the press and this check, so the cached result is applied within the
    // call itself.
    EXPECT_FALSE(model->isRunningSmartMosaic());
    EXPECT_EQ(mosaics().size(), 1);
    EXPECT_EQ(gate.calls(), 1);
}

TEST_F(ImageMosaicToolTest, APressDuringAPrefetchCancelsItAndScans)
{
    // Selecting the mosaic tool starts a detection in the background, which becomes call 0 at the
    // gate; the press below makes call 1.
    editor->selectTool(ImageEditTool::mosaic);
    ASSERT_TRUE(test::waitUntil([&] { return gate.calls() == 1; }));
    EXPECT_FALSE(model->isRunningSmartMosaic()) << "a prefetch shows nothing";
    tool().runSmartMosaic();
    EXPECT_TRUE(gate.token(0).stop_requested());
    EXPECT_TRUE(model->isRunningSmartMosaic());
    EXPECT_EQ(session.statusMessage(), qtTrId("image.mosaic.scanning"));
    // The second call's notify also wakes the first one, which finds its stop and throws a
    // cancellation.
    ASSERT_TRUE(test::waitUntil([&] { return gate.calls() == 2; }));
    // The cancelled prefetch coming back must not end the run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->isRunningSmartMosaic());
    // The prefetch leaves by its stop before it looks at the answer, so this one reaches the run.
    gate.answer(result({ QRectF(0.5, 0.5, 0.1, 0.1) }));
    ASSERT_TRUE(test::waitUntil([&] { return !model->isRunningSmartMosaic(); }));
    EXPECT_EQ(mosaics().size(), 1);
}

TEST_F(ImageMosaicToolTest, TurningTheImageDuringARunDropsItsResult)
{
    tool().runSmartMosaic();
    ASSERT_TRUE(test::waitUntil([&] { return gate.calls() == 1; }));
    model->rotateRight();
    EXPECT_TRUE(gate.token(0).stop_requested());
    // The run ends with the turn itself, without waiting for the detection to come back. A result
    // found on the unturned picture would have its rectangles in the wrong places.
    EXPECT_FALSE(model->isRunningSmartMosaic());
    // Several rounds give queued deliveries a chance to arrive before the test checks that nothing
    // changed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(mosaics().isEmpty());
    EXPECT_FALSE(model->cachedSmartMosaicResult());
}

TEST_F(ImageMosaicToolTest, AFailedScanAlertsAndCachesNothing)
{
    tool().runSmartMosaic();
    ASSERT_TRUE(test::waitUntil([&] { return gate.calls() == 1; }));
    gate.fail();
    ASSERT_TRUE(test::waitUntil([&] { return !model->isRunningSmartMosaic(); }));
    // The key thrown by the gate is the one whose text the session shows.
    EXPECT_EQ(session.errorMessage(), qtTrId("error.smart_mosaic_failed"));
    EXPECT_FALSE(model->cachedSmartMosaicResult());
    const QStringList events = smartEvents();
    // The start is reported before the outcome is known, so a failed run leaves two events.
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[1].contains(QStringLiteral("result=failed")));
    EXPECT_TRUE(events[1].contains(QStringLiteral("failure_kind=other")));
}

TEST_F(ImageMosaicToolTest, HoverFindsTheSmallestMosaicThenTheSmallestSuggestion)
{
    // This starts a prefetch, but the gate never answers it here, so the result set by hand on the
    // next line is not replaced.
    editor->selectTool(ImageEditTool::mosaic);
    model->setCachedSmartMosaicResult(result({ QRectF(0.5, 0.5, 0.4, 0.4) }, { QRectF(0.6, 0.6, 0.1, 0.1) }));
    addMosaic(QRectF(0.0, 0.0, 0.5, 0.5));
    addMosaic(QRectF(0.1, 0.1, 0.1, 0.1));
    const QUuid large = model->annotations()[0].id();
    const QUuid small = model->annotations()[1].id();
    // Locations are canvas points, and 400 × 300 has the picture's proportions, so (60, 45) is
    // (0.15, 0.15) and lies in both mosaics. The large one ends at x = 200, and 202 still hits it
    // through a small tolerance. (260, 195) is (0.65, 0.65), inside the candidate and the region
    // around it; the smaller one wins. Each location yields a mosaic, a suggestion or nothing,
    // never two at once.
    struct Row
    {
        const char *label;
        QPointF location;
        std::optional<QUuid> mosaic;
        std::optional<QRectF> candidate;
    };
    const Row rows[] = {
        { "inside the small one inside the large", QPointF(60, 45), small, std::nullopt },
        { "in the large only", QPointF(150, 100), large, std::nullopt },
        { "2 points past the large one's edge", QPointF(202, 100), large, std::nullopt },
        { "the smaller suggestion wins", QPointF(260, 195), std::nullopt, QRectF(0.6, 0.6, 0.1, 0.1) },
        { "the region", QPointF(340, 255), std::nullopt, QRectF(0.5, 0.5, 0.4, 0.4) },
        { "nothing", QPointF(390, 20), std::nullopt, std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        editor->handleCanvasHover(row.location, canvas);
        EXPECT_EQ(model->hoveredExistingMosaicID(), row.mosaic);
        EXPECT_EQ(model->hoveredCandidateRect(), row.candidate);
    }
    // Something has to be hovered first, or the clearing below would prove nothing.
    editor->handleCanvasHover(QPointF(60, 45), canvas);
    editor->handleCanvasHover(std::nullopt, canvas);
    EXPECT_FALSE(model->hoveredExistingMosaicID()) << "leaving clears both";
    EXPECT_FALSE(model->hoveredCandidateRect());
}

TEST_F(ImageMosaicToolTest, AClickOnASuggestionMasksItAndASecondClickRemovesIt)
{
    editor->selectTool(ImageEditTool::mosaic);
    // A press and release on one spot is a click, not a drag, so no tiny mosaic appears.
    editor->handleCanvasDragChanged({ QPointF(20, 280), QPointF(20, 280) }, canvas);
    editor->handleCanvasDragEnded({ QPointF(20, 280), QPointF(20, 280) }, canvas);
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_TRUE(model->undoStack().isEmpty()) << "nothing under the pointer, no step";

    model->setCachedSmartMosaicResult(result({}, { QRectF(0.25, 0.25, 0.5, 0.5) }));
    const QPointF centre(200, 150);
    editor->handleCanvasHover(centre, canvas);
    editor->handleCanvasDragChanged({ centre, centre }, canvas);
    // A release 2 points from the press still counts as a click. The centre is (0.5, 0.5), inside
    // the suggestion, and the mosaic takes the suggestion's rectangle, not one spanned by the
    // pointer.
    editor->handleCanvasDragEnded({ centre, centre + QPointF(2, 0) }, canvas);
    ASSERT_EQ(mosaics().size(), 1);
    EXPECT_EQ(rectOf(mosaics()[0]), QRectF(0.25, 0.25, 0.5, 0.5));
    EXPECT_EQ(model->selectedAnnotationID(), mosaics()[0].id());
    // The hover moves on to the new mosaic without another pointer move, so the same spot now
    // removes it.
    EXPECT_EQ(model->hoveredExistingMosaicID(), mosaics()[0].id());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_TRUE(smartEvents().isEmpty()) << "clicks report nothing";

    editor->handleCanvasDragChanged({ centre, centre }, canvas);
    editor->handleCanvasDragEnded({ centre, centre }, canvas);
    EXPECT_TRUE(mosaics().isEmpty());
    EXPECT_FALSE(model->selectedAnnotationID());
    EXPECT_FALSE(session.hasUnsavedChanges()) << "back to no edits";
    // Adding and removing are two steps, although the annotations are back where they began.
    EXPECT_EQ(model->undoStack().size(), 2);
}

TEST_F(ImageMosaicToolTest, OptionsRewriteOnlyASelectedMosaic)
{
    addMosaic(QRectF(0.1, 0.1, 0.2, 0.2));
    const QUuid id = model->annotations()[0].id();
    model->setSelectedAnnotationID(id);
    // Set to false by hand, so the next check shows that the style press itself marks the change.
    session.setHasUnsavedChanges(false);
    tool().selectStyle(ImageMosaicStyle::pixelate);
    EXPECT_EQ(model->undoStack().size(), 1) << "pressing the selected style still records a step";
    EXPECT_TRUE(session.hasUnsavedChanges());
    tool().selectPreset(2);
    ASSERT_EQ(model->annotations().size(), 1);
    // The item is rewritten in place: its id stays, so the selection remains valid.
    EXPECT_EQ(model->annotations()[0].id(), id);
    EXPECT_EQ(model->annotations()[0].lineWidth(), 38);
    tool().selectStyle(ImageMosaicStyle::blur);
    EXPECT_EQ(model->annotations()[0].mosaicStyle(), ImageMosaicStyle::blur);
    EXPECT_EQ(model->undoStack().size(), 3);

    QList<ImageAnnotationItem> items = model->annotations();
    // An arrow is selected now instead of the mosaic. The preset is still stored for mosaics to
    // come, while the arrow's own width must not follow it.
    items.append(ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::arrow, 1, 0, 0, 1, 3.8, { { 0, 0 }, { 1, 1 } }, std::nullopt,
        ImageMosaicStyle::pixelate));
    model->setAnnotations(items);
    model->setSelectedAnnotationID(items.back().id());
    tool().selectPreset(0);
    EXPECT_EQ(model->mosaicPreset(), 0);
    EXPECT_EQ(model->undoStack().size(), 3) << "an arrow is left alone";
}

class MosaicCanvasTest : public test::EditViewFixture
{
protected:
    // Vertical stripes 4 px wide, black and white: every block or blur mixes them.
    static QImage stripes()
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        QPainter painter(&picture);
        for (int x = 0; x < picture.width(); x += 4)
            painter.fillRect(QRect(x, 0, 4, picture.height()), (x / 4) % 2 ? Qt::white : Qt::black);
        return picture;
    }
    // Turns a picture pixel into a canvas position by an offset alone. That holds while the
    // picture is shown at one canvas point per pixel, which the view sizes used with it have to
    // allow.
    QPoint pixel(int x, int y) const { return (imageRect().topLeft() + QPointF(x, y)).toPoint(); }
};

TEST_F(MosaicCanvasTest, ADraggedMosaicShowsOneColourPerBlockAndABlurShowsItsVeil)
{
    show(stripes(), QSize(640, 480));
    view->editor().selectTool(ImageEditTool::mosaic);
    // 400 px at medium: blocks of max(400 / 42, 10) = 10 px.
    drag(pixel(40, 40), pixel(200, 200));
    ASSERT_EQ(model().annotations().size(), 1);
    EXPECT_EQ(model().annotations()[0].kind(), ImageAnnotationKind::mosaic);
    ASSERT_TRUE(test::waitUntil([&] { return model().pixelatedPreviewCGImage() && model().blurredPreviewCGImage(); }));
    QImage image = grab();
    // Both blocks start on multiples of 10 within the dragged area from 40 to 200. Offsets 1 to 8
    // stay off the block borders, where scaling or rounding could mix neighbours.
    for (const QPoint block : { QPoint(60, 60), QPoint(110, 150) }) {
        SCOPED_TRACE(block.x());
        const QRgb colour = image.pixel(pixel(block.x() + 1, block.y() + 1));
        for (int dy = 1; dy < 9; ++dy)
            for (int dx = 1; dx < 9; ++dx)
                ASSERT_EQ(image.pixel(pixel(block.x() + dx, block.y() + dy)), colour) << dx << "," << dy;
        // Stripes of 4 do not divide a block of 10 evenly. Columns 60 to 69 hold 6 white and 4
        // black, so a plain mean is 153, which the tolerance of 30 around 128 admits.
        EXPECT_NEAR(qRed(colour), 128, 30) << "black and white mixed";
    }
    // Column 250 lies in a black stripe and 254 in the white one next to it.
    EXPECT_NE(image.pixel(pixel(250, 60)), image.pixel(pixel(254, 60))) << "the stripes outside";

    // The drag left the first mosaic selected. Without this, choosing blur would rewrite it rather
    // than set the style for the next one.
    model().setSelectedAnnotationID(std::nullopt);
    view->editor().mosaicTool().selectStyle(ImageMosaicStyle::blur);
    drag(pixel(240, 100), pixel(380, 280));
    image = grab();
    // The blur's grey under a white veil of 0.14: 128 + 127 × 0.14.
    const QRgb veiled = image.pixel(pixel(310, 190));
    EXPECT_NEAR(qRed(veiled), 146, 10);
    // 310 and 314 lie in a white and a black stripe, so nearly equal values mean that the blur has
    // evened them out.
    EXPECT_NEAR(qRed(image.pixel(pixel(314, 190))), qRed(veiled), 4) << "smooth across the stripes";
}

TEST_F(MosaicCanvasTest, HoveringASuggestionOutlinesItAndAClickMasksIt)
{
    show(stripes(), QSize(640, 480));
    // Set before the tool is selected, so the prefetch uses it. It answers at once, and the scan
    // result is there without a press.
    view->editor().mosaicTool().setDetection([](const QImage &, std::stop_token) { return result({ QRectF(0.5, 0.1, 0.4, 0.2) }); });
    view->editor().selectTool(ImageEditTool::mosaic);
    ASSERT_TRUE(test::waitUntil([&] { return model().cachedSmartMosaicResult().has_value(); })) << "the prefetch";
    EXPECT_TRUE(model().annotations().isEmpty());
    hover(pixel(300, 60));
    // (300, 60) is (0.75, 0.2) in the 400 × 300 picture, inside the region.
    ASSERT_EQ(model().hoveredCandidateRect(), QRectF(0.5, 0.1, 0.4, 0.2));
    const QImage image = grab();
    // The dashed accent outline on the suggestion's left edge.
    int accent = 0;
    // The left edge is at 0.5 × 400 = 200 and runs from 0.1 × 300 = 30 to 0.3 × 300 = 90. A dashed
    // line colours just part of these 60 points, so more than 10 is enough.
    for (int y = 30; y < 90; ++y) {
        const QRgb p = image.pixel(pixel(200, y));
        accent += qBlue(p) > 150 && qRed(p) < 120 ? 1 : 0;
    }
    EXPECT_GT(accent, 10);
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, pixel(300, 60));
    ASSERT_EQ(model().annotations().size(), 1);
    EXPECT_EQ(model().hoveredExistingMosaicID(), model().annotations()[0].id());
}

TEST_F(MosaicCanvasTest, GrabsInLightAndDark)
{
    // Saves pictures to look at and compares none of them, so it is skipped unless a target folder
    // is given.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the mosaic tool";
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        show(stripes(), QSize(1000, 560));
        view->editor().mosaicTool().setDetection([](const QImage &, std::stop_token) {
            return result({ QRectF(0.55, 0.1, 0.35, 0.15) }, { QRectF(0.1, 0.6, 0.3, 0.25) });
        });
        view->editor().selectTool(ImageEditTool::mosaic);
        ASSERT_TRUE(test::waitUntil([&] { return model().cachedSmartMosaicResult().has_value(); }));
        drag(pixel(40, 40), pixel(160, 120));
        ASSERT_TRUE(test::waitUntil([&] { return model().pixelatedPreviewCGImage() != nullptr; }));
        // (100, 220) lies in the candidate and shows its outline; (100, 80) further down lies in
        // the mosaic just dragged.
        hover(pixel(100, 220));
        QTest::qWait(150);
        view->grab().save(target + QStringLiteral("/mosaic-suggestion-%1.png").arg(QLatin1String(name)));
        hover(pixel(100, 80));
        QTest::qWait(50);
        view->grab().save(target + QStringLiteral("/mosaic-existing-%1.png").arg(QLatin1String(name)));
        view->editRow()->grab().save(target + QStringLiteral("/mosaic-row-%1.png").arg(QLatin1String(name)));
        // Set by hand to draw the scanning state of the row without a scan.
        model().setRunningSmartMosaic(true);
        QTest::qWait(50);
        view->editRow()->grab().save(target + QStringLiteral("/mosaic-row-scanning-%1.png").arg(QLatin1String(name)));
        model().setRunningSmartMosaic(false);
        // The session is shared by both rounds, so its editing state and unsaved mark are cleared
        // before the next show() builds a new view.
        session.setEditing(false);
        session.setHasUnsavedChanges(false);
        view.reset();
    }
    // The appearance is shared by the whole process, so later tests would otherwise run in dark
    // mode.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
