/*
 * Tests the smart mosaic detector from its helpers up to whole pictures. The first tests drive
 * run, which hands a body and a SmartMosaicRunState to a serial queue, and perform, which runs
 * requests against that state, with stops placed before, during and after the body. The conversion
 * tests feed hand-made observations in and compare pixel rectangles, limits and coverage. The
 * detect tests replace the text and visual channels by lambdas, so that a failure or a stop
 * happens where the test wants it. The last tests use the shared detector with the system's
 * recogniser on drawn pictures. Threads are ordered by atomic flags where possible, and by short
 * sleeps where no flag can show the moment.
 */
#include "core/imaging/smartmosaicdetector.h"

#include "core/imaging/visionerror.h"
#include "platform/vision/barcodedetector.h"
#include "platform/vision/rectangledetector.h"
#include "platform/vision/textrecognitionrequest.h"
#include "tests/core/imaging/smartmosaic/textlines.h"
#include "tests/platform/vision/codefixtures.h"
#include "tests/support/textimages.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

using namespace tolvane;
using platform::vision::Request;
using platform::vision::VisionRequestError;

namespace {

// Blocks in perform() until cancelled, then fails as a cancelled request does.
class BlockingRequest : public Request
{
public:
    // Sets started before it waits, so a test can hold back its stop until perform() has been
    // entered. The wait tests m_cancelled under the mutex, so a cancel() that comes between the
    // two steps, or before perform(), isn't lost: the predicate is already true and the wait ends
    // at once.
    void perform(const QImage &) override
    {
        started = true;
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_cancelled; });
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
    }
    void cancel() override
    {
        {
            // The lock is released at the end of this inner block, before the notify, so the woken
            // thread doesn't run straight into a mutex that is still held.
            const std::lock_guard lock(m_mutex);
            m_cancelled = true;
        }
        m_wake.notify_all();
    }
    std::atomic<bool> started { false };

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelled = false;
};

// Counts its calls and returns at once, which shows whether perform() reached a request at all.
class CountingRequest : public Request
{
public:
    void perform(const QImage &) override { ++performed; }
    void cancel() override { }
    int performed = 0;
};

// Polls once a millisecond until another thread sets the flag. There is no time limit, so the
// setter must not itself depend on the waiting thread.
void waitFor(const std::atomic<bool> &flag)
{
    while (!flag)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(SmartMosaicDetectorRun, ReturnsTheBodysValueFromItsQueue)
{
    SerialQueue queue;
    const auto caller = std::this_thread::get_id();
    // The default stop token can never be stopped, so this is the plain path. The body captures
    // locals by reference, which works because run gives back the body's value and so doesn't
    // return before the body has ended.
    const int value = SmartMosaicDetector::run(queue, {}, [&](SmartMosaicRunState &) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        return 42;
    });
    EXPECT_EQ(value, 42);
}

TEST(SmartMosaicDetectorRun, AlreadyCancelledNeverSubmitsTheBody)
{
    SerialQueue queue;
    std::stop_source stop;
    stop.request_stop();
    bool called = false;
    // The assignment is also the body's return value, so one expression both records the call and
    // gives run a result type.
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(), [&](SmartMosaicRunState &) { return called = true; }), CancellationError);
    EXPECT_FALSE(called);
}

// The queue is kept busy by a first task, so the body under test can't start until release is set.
// The stop is requested before release, so the body's turn can only come after it.
TEST(SmartMosaicDetectorRun, CancelledWhileQueuedSkipsTheBody)
{
    SerialQueue queue;
    std::atomic<bool> blockerStarted { false };
    std::atomic<bool> release { false };
    queue.async([&] {
        blockerStarted = true;
        waitFor(release);
    });
    // Without this wait the blocker might not have started yet, and the test would no longer show
    // that the body was waiting behind a running task.
    waitFor(blockerStarted);
    std::stop_source stop;
    bool called = false;
    std::thread canceller([&] {
        // Nothing signals that run has queued its body, so the pause gives it time to do so.
        // Should the stop still come first, run throws for a token that is already stopped and the
        // expectations hold as well.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stop.request_stop();
        // Must follow request_stop(). In the other order the queue could reach the body before the
        // stop and call it.
        release = true;
    });
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(), [&](SmartMosaicRunState &) { return called = true; }), CancellationError);
    // The check before this is an EXPECT, which lets the test go on after a failure. An ASSERT
    // there could return with the thread unjoined, and destroying a joinable std::thread ends the
    // whole process.
    canceller.join();
    EXPECT_FALSE(called);
}

// The request ends only when its cancel() is called, so the test finishes only if the stop travels
// from the token through the run state to the running request. The request's own error, a
// VisionRequestError, must then reach the caller as a CancellationError.
TEST(SmartMosaicDetectorRun, CancelWhileRequestsRunCancelsThemAndGivesTheCancellationError)
{
    SerialQueue queue;
    std::stop_source stop;
    const auto request = std::make_shared<BlockingRequest>();
    std::thread canceller([&] {
        // Stopping earlier could end the run before the request is performed, which is the case of
        // the tests above.
        waitFor(request->started);
        stop.request_stop();
    });
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(),
                     [&](SmartMosaicRunState &state) {
                         SmartMosaicDetector::perform({ request }, QImage(), state);
                         return 1;
                     }),
        CancellationError);
    canceller.join();
}

TEST(SmartMosaicDetectorRun, CancelAfterTheBodyDiscardsItsValue)
{
    SerialQueue queue;
    std::stop_source stop;
    EXPECT_THROW(SmartMosaicDetector::run(queue, stop.get_token(),
                     [&](SmartMosaicRunState &) {
                         // Requesting the stop inside the body fixes the order without a second
                         // thread: the body has begun, no request is active, and the 7 is returned
                         // normally. The run must still throw instead of giving a value to a
                         // caller that has cancelled.
                         stop.request_stop();
                         return 7;
                     }),
        CancellationError);
}

TEST(SmartMosaicDetectorRun, MapsTheBodysErrors)
{
    SerialQueue queue;
    // Code 1 means cancellation in both error types, so both are turned into CancellationError,
    // although no stop was requested here. The lambdas name int as their return type because a
    // body that only throws would otherwise be deduced as void.
    EXPECT_THROW(
        SmartMosaicDetector::run(queue, {}, [](SmartMosaicRunState &) -> int { throw VisionRequestError(1, QStringLiteral("x")); }), CancellationError);
    EXPECT_THROW(SmartMosaicDetector::run(queue, {}, [](SmartMosaicRunState &) -> int { throw VisionError(1); }), CancellationError);
    try {
        // Any code other than the cancelled one has to keep its type and number; 9 comes out as 9.
        SmartMosaicDetector::run(queue, {}, [](SmartMosaicRunState &) -> int { throw VisionError(9); });
        FAIL() << "no error";
    } catch (const VisionError &error) {
        EXPECT_EQ(error.code(), 9);
    }
}

TEST(SmartMosaicDetectorPerform, CancelledStatePerformsNothing)
{
    SmartMosaicRunState state;
    // The flag is set directly, without run or a token, to show that perform itself looks at the
    // state before it starts a request.
    state.isCancelled = true;
    const auto request = std::make_shared<CountingRequest>();
    EXPECT_THROW(SmartMosaicDetector::perform({ request }, QImage(), state), CancellationError);
    EXPECT_EQ(request->performed, 0);
}

TEST(SmartMosaicDetectorPerform, RegistersRequestsOnlyWhileTheyRun)
{
    SmartMosaicRunState state;
    const auto first = std::make_shared<CountingRequest>();
    const auto second = std::make_shared<CountingRequest>();
    SmartMosaicDetector::perform({ first, second }, QImage(), state);
    EXPECT_EQ(first->performed, 1);
    EXPECT_EQ(second->performed, 1);
    // Both requests have returned, so none may be left in the state's list of those that a cancel
    // has to reach.
    EXPECT_TRUE(state.activeRequests.empty());
}

namespace {

using platform::vision::BarcodeObservation;
using platform::vision::RectangleObservation;
using tolvane::test::u8;
using Category = SmartMosaicCategory;

// A bottom-left normalised box of a top-left pixel rectangle of size.
QRectF visionBox(const QRectF &pixels, const QSizeF &size)
{
    // The vertical axis turns over, so the box's y comes from the rectangle's lower edge. For
    // pixels (100, 100, 80, 80) in 1000 x 800 it is 1 - 180 / 800 = 0.775, with x 0.1, width 0.08
    // and height 0.1.
    return QRectF(pixels.x() / size.width(), 1 - (pixels.y() + pixels.height()) / size.height(), pixels.width() / size.width(), pixels.height() / size.height());
}

// A region for the coverage tests, where its pixel rectangle decides the result. The normalised
// rectangle stays empty and the other values are fillers.
SmartMosaicRegion regionAt(const QRectF &rect)
{
    return { QUuid::createUuid(), rect, {}, Category::password, 0.9, u8("x"), u8("r") };
}

TEST(SmartMosaicDetectorConversion, FacesBelowSixteenPixelsAreIgnoredAndOthersGrow)
{
    const QSizeF size(1000, 800);
    // The first box is 15 pixels wide and is dropped in spite of its height of 40, so the limit of
    // 16 holds for the shorter side. The second has exactly 16 on both sides and stays.
    const QList<SmartMosaicRegion> faces
        = SmartMosaicDetector::faceRegions({ visionBox(QRectF(100, 100, 15, 40), size), visionBox(QRectF(200, 300, 16, 16), size) }, size);
    ASSERT_EQ(faces.size(), 1);
    // The box grows by 8 percent of its size on each side: 16 x 1.16 = 18.56 wide, starting at 200
    // - 1.28 = 198.72.
    EXPECT_NEAR(faces[0].normalizedRect.width() * 1000, 18.56, 1e-9);
    EXPECT_NEAR(faces[0].normalizedRect.left() * 1000, 198.72, 1e-9);
    // The pixel rectangle is rounded outwards, so it never cuts into the grown box: 198.72 to
    // 217.28 becomes 198 to 218, which is 20 wide.
    EXPECT_EQ(faces[0].rect, QRectF(198, 298, 20, 20));
    EXPECT_DOUBLE_EQ(faces[0].confidence, 0.85);
    EXPECT_EQ(faces[0].category, Category::face);
    EXPECT_EQ(faces[0].matchedText, u8("Face"));
    EXPECT_EQ(faces[0].reason, u8("L1 Face detected by Vision"));
    // At the image's corner the grown box is clamped.
    const QList<SmartMosaicRegion> corner = SmartMosaicDetector::faceRegions({ visionBox(QRectF(0, 0, 50, 50), size) }, size);
    ASSERT_EQ(corner.size(), 1);
    // Growing would put the corner at -4, -4; a region has to begin inside the picture.
    EXPECT_EQ(corner[0].rect.topLeft(), QPointF(0, 0));
}

TEST(SmartMosaicDetectorConversion, CodesCarryTheFloorAndFallBackToTheSymbology)
{
    const QSizeF size(1000, 800);
    // The first code has a confidence under the floor, the second has no payload, and the third is
    // only 15 pixels high.
    const QList<BarcodeObservation> codes { { visionBox(QRectF(100, 100, 80, 80), size), u8("https://x.test"), u8("QRCode"), 0.3f },
                                            { visionBox(QRectF(300, 100, 80, 80), size), {}, u8("EAN-13"), 0 },
                                            { visionBox(QRectF(500, 100, 80, 15), size), u8("thin"), u8("Code128"), 0 } };
    const QList<SmartMosaicRegion> regions = SmartMosaicDetector::codeRegions(codes, size);
    ASSERT_EQ(regions.size(), 2);
    // The observation's 0.3 is raised to the floor of 0.92.
    EXPECT_DOUBLE_EQ(regions[0].confidence, 0.92);
    EXPECT_EQ(regions[0].matchedText, u8("https://x.test"));
    // A code of 80 pixels gains 4 on each side, so 100 to 180 becomes 96 to 184.
    EXPECT_EQ(regions[0].rect, QRectF(96, 96, 88, 88));
    EXPECT_EQ(regions[1].matchedText, u8("EAN-13"));
    EXPECT_EQ(regions[1].reason, u8("L1 QR code or barcode detected by Vision"));
}

TEST(SmartMosaicDetectorConversion, RectangleLimits)
{
    const QSizeF size(1000, 1000);
    const struct
    {
        const char *label;
        QRectF rect;
        bool kept;
    } rows[] = {
        { "sixty percent", QRectF(0, 0, 1000, 600), false },
        { "fifty-four percent", QRectF(0, 0, 1000, 540), true },
        { "under half a percent", QRectF(0, 0, 100, 48), false },
        { "over half a percent", QRectF(0, 0, 100, 52), true },
        { "23 pixels wide", QRectF(0, 0, 23, 400), false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const QList<SmartMosaicCandidate> found = SmartMosaicDetector::rectangleCandidates({ { visionBox(row.rect, size), 0.9f } }, size);
        EXPECT_EQ(found.size(), row.kept ? 1 : 0);
    }
}

TEST(SmartMosaicDetectorConversion, CoveredCandidatesAreDropped)
{
    const QSizeF size(1024, 1024);
    const SmartMosaicCandidate rectangle { QUuid::createUuid(), QRectF(0, 0, 100, 100), QRectF(0, 0, 0.1, 0.1) };
    // A rectangle goes when regions cover at least 0.6 of it: 100 x 60 of 100 x 100 is exactly
    // that and drops it, while 59 rows give 0.59 and keep it.
    EXPECT_TRUE(SmartMosaicDetector::uncoveredRectangles({ rectangle }, { regionAt(QRectF(0, 0, 100, 60)) }).isEmpty());
    EXPECT_EQ(SmartMosaicDetector::uncoveredRectangles({ rectangle }, { regionAt(QRectF(0, 0, 100, 59)) }).size(), 1);
    // A candidate without area is dropped even with no regions, since a covered share can't be
    // worked out for it.
    const SmartMosaicCandidate empty { QUuid::createUuid(), QRectF(10, 10, 0, 50), {} };
    EXPECT_TRUE(SmartMosaicDetector::uncoveredRectangles({ empty }, {}).isEmpty());
    // A line of 96 x 16 pixels grows to 100 x 20; a region of half of it drops it.
    const SmartMosaicTextLine line { u8("text"), QRectF(102 / 1024.0, 102 / 1024.0, 96 / 1024.0, 16 / 1024.0), {} };
    EXPECT_EQ(SmartMosaicDetector::textCandidates({ line }, {}, size).size(), 1);
    EXPECT_EQ(SmartMosaicDetector::textCandidates({ line }, {}, size)[0].rect, QRectF(100, 100, 100, 20));
    // For text lines the limit is 0.5 of the grown box, not of the line itself: 50 x 20 is half of
    // 100 x 20, and 49 x 20 stays just below.
    EXPECT_TRUE(SmartMosaicDetector::textCandidates({ line }, { regionAt(QRectF(100, 100, 50, 20)) }, size).isEmpty());
    EXPECT_EQ(SmartMosaicDetector::textCandidates({ line }, { regionAt(QRectF(100, 100, 49, 20)) }, size).size(), 1);
    // The size is a divisor or a scale for normalised boxes, so a picture without width gives no
    // candidates.
    EXPECT_TRUE(SmartMosaicDetector::textCandidates({ line }, {}, QSizeF(0, 10)).isEmpty());
}

TEST(SmartMosaicDetectorConversion, BlankObservationsGiveNoLineAndBoxesAreFlipped)
{
    platform::vision::RecognizedTextObservation blank;
    blank.text = u8("   ");
    blank.boundingBox = QRectF(0.1, 0.1, 0.5, 0.1);
    platform::vision::RecognizedTextObservation word;
    word.text = u8("ab");
    word.boundingBox = QRectF(0.1, 0.7, 0.4, 0.1);
    // One symbol for each letter, given as a text range and a box: "a" takes the left half of the
    // word and "b" the right half.
    word.symbols = { { { 0, 1 }, QRectF(0.1, 0.7, 0.2, 0.1) }, { { 1, 1 }, QRectF(0.3, 0.7, 0.2, 0.1) } };
    const QList<SmartMosaicTextLine> lines = SmartMosaicDetector::textLines({ blank, word });
    ASSERT_EQ(lines.size(), 1);
    // The observation's box runs from 0.7 to 0.8 measured from the bottom, so its top edge is at 1
    // - 0.8 = 0.2 measured from the top.
    EXPECT_NEAR(lines[0].normalizedBox.top(), 0.2, 1e-12);
    const auto second = lines[0].subrangeBoxProvider({ 1, 1 });
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->left(), 0.3, 1e-12);
    EXPECT_NEAR(second->top(), 0.2, 1e-12);
    // The range starts at the second letter and asks for two, one more than the text has. The
    // provider answers with no box rather than one for the part that exists.
    EXPECT_FALSE(lines[0].subrangeBoxProvider({ 1, 2 }));
}

// Channels for the failure paths.
SmartMosaicDetector::TextChannel textGiving(QList<SmartMosaicTextLine> lines)
{
    return [lines](const QImage &, std::stop_token) { return lines; };
}

SmartMosaicDetector::TextChannel textFailing()
{
    // The text channel fails with 9 and the visual one with 7, so a thrown code tells which
    // channel's error was passed on.
    return [](const QImage &, std::stop_token) -> QList<SmartMosaicTextLine> { throw VisionError(9, u8("text")); };
}

SmartMosaicDetector::VisualChannel visualGiving(QList<SmartMosaicRegion> regions)
{
    return [regions](const QImage &, const QSizeF &, std::stop_token) { return regions; };
}

SmartMosaicDetector::VisualChannel visualFailing()
{
    return [](const QImage &, const QSizeF &, std::stop_token) -> QList<SmartMosaicRegion> { throw VisionError(7, u8("visual")); };
}

// Gives the code of the VisionError that detect throws, or 0 when it returns normally. Other
// exceptions are left to end the test as a failure.
int thrownCode(const SmartMosaicDetector &detector, const QImage &image)
{
    try {
        detector.detect(image);
    } catch (const VisionError &error) {
        return error.code();
    }
    return 0;
}

QImage plainImage()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(SmartMosaicDetectorDetect, OneFailingChannelKeepsTheOthersRegions)
{
    const QList<SmartMosaicTextLine> password { { u8("Password: hunter2abc9"), QRectF(0.1, 0.1, 0.6, 0.08), {} } };
    // The two rectangles agree for the 400 x 300 picture: 100 / 400 = 0.25, 100 / 300 is a third,
    // 60 / 400 = 0.15 and 60 / 300 = 0.2.
    const SmartMosaicRegion face { QUuid::createUuid(), QRectF(100, 100, 60, 60), QRectF(0.25, 1 / 3.0, 0.15, 0.2), Category::face, 0.85, u8("Face"),
                                   u8("L1 Face detected by Vision") };
    const SmartMosaicResult textOnly = SmartMosaicDetector(textGiving(password), visualFailing()).detect(plainImage());
    ASSERT_EQ(textOnly.regions.size(), 1);
    EXPECT_EQ(textOnly.regions[0].category, Category::password);
    EXPECT_EQ(textOnly.imageSize, QSizeF(400, 300));
    // The text channel worked but gave nothing, so there is no region to justify hiding the other
    // channel's failure, and 7 is thrown.
    EXPECT_EQ(thrownCode(SmartMosaicDetector(textGiving({}), visualFailing()), plainImage()), 7);
    const SmartMosaicResult faceOnly = SmartMosaicDetector(textFailing(), visualGiving({ face })).detect(plainImage());
    ASSERT_EQ(faceOnly.regions.size(), 1);
    EXPECT_EQ(faceOnly.regions[0].category, Category::face);
    EXPECT_EQ(thrownCode(SmartMosaicDetector(textFailing(), visualGiving({})), plainImage()), 9);
    // When both channels fail, the text channel's error is the one reported.
    EXPECT_EQ(thrownCode(SmartMosaicDetector(textFailing(), visualFailing()), plainImage()), 9);
}

TEST(SmartMosaicDetectorDetect, CandidatesListTextLinesFirst)
{
    QImage image = plainImage();
    QPainter painter(&image);
    painter.fillRect(QRect(200, 150, 120, 100), Qt::black);
    // Ends the painting before detect reads the picture; a QImage shouldn't be used elsewhere
    // while a painter is still active on it.
    painter.end();
    const QList<SmartMosaicTextLine> lines { { u8("hello world"), QRectF(0.0625, 0.0625, 0.3125, 0.0625), {} } };
    const SmartMosaicResult result = SmartMosaicDetector(textGiving(lines), visualGiving({})).detect(image);
    ASSERT_GE(result.candidates.size(), 2);
    // The line's box is 25 to 150 by 18.75 to 37.5 in pixels. Two pixels more on each side give 23
    // to 152 by 16.75 to 39.5, and rounding outwards gives 129 x 24 from (23, 16).
    EXPECT_EQ(result.candidates[0].rect, QRectF(23, 16, 129, 24));
    EXPECT_TRUE(result.candidates[1].rect.intersects(QRectF(200, 150, 120, 100)));
    // Below 64 pixels on a side no rectangle is proposed.
    const QImage strip = image.scaled(60, 500);
    const SmartMosaicResult narrow = SmartMosaicDetector(textGiving({}), visualGiving({})).detect(strip);
    EXPECT_TRUE(narrow.candidates.isEmpty());
}

TEST(SmartMosaicDetectorDetect, CancellingABlockedChannelEndsPromptlyWithTheCancellationError)
{
    std::atomic<bool> started { false };
    const SmartMosaicDetector detector(
        [&](const QImage &, std::stop_token stop) {
            started = true;
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The return below is never reached. It is there because the lambda has no written
            // return type, and a body that only throws would be deduced as void.
            throw CancellationError();
            return QList<SmartMosaicTextLine> {};
        },
        visualGiving({}));
    std::stop_source stop;
    std::thread canceller([&] {
        waitFor(started);
        stop.request_stop();
    });
    EXPECT_THROW(detector.detect(plainImage(), stop.get_token()), CancellationError);
    canceller.join();
    // The same detector again, with a token that is stopped before the call, so no second thread
    // is needed.
    std::stop_source early;
    early.request_stop();
    EXPECT_THROW(detector.detect(plainImage(), early.get_token()), CancellationError);
}

TEST(SmartMosaicDetectorDetect, ACancelledRequestInAChannelIsCancellation)
{
    // No stop is requested and the text channel succeeds. An ordinary failure with no regions
    // would be thrown as it is, but a cancelled request has to come out as cancellation.
    const SmartMosaicDetector detector(textGiving({}), [](const QImage &, const QSizeF &, std::stop_token) -> QList<SmartMosaicRegion> {
        throw VisionRequestError(VisionRequestError::requestCancelled, u8("cancelled"));
    });
    EXPECT_THROW(detector.detect(plainImage()), CancellationError);
}

TEST(SmartMosaicDetectorDetect, NullImageGivesTheEmptyResult)
{
    const SmartMosaicResult result = SmartMosaicDetector::shared().detect(QImage());
    EXPECT_TRUE(result.regions.isEmpty());
    EXPECT_TRUE(result.candidates.isEmpty());
    // A default QSizeF is Qt's invalid size of -1 x -1, not 0 x 0.
    EXPECT_EQ(result.imageSize, QSizeF());
}

// End to end with the system's recogniser and detectors.

// With BREVIX_GRAB_DIR set, the regions (red) and candidates (blue) are drawn
// over the picture and saved there, to be looked at.
void grabRegions(const char *name, const QImage &image, const SmartMosaicResult &result)
{
    const QString folder = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (folder.isEmpty())
        return;
    // Works on a converted copy, so the tested picture stays as it was. The folder has to exist
    // already, since QImage::save doesn't create it.
    QImage drawn = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&drawn);
    painter.setPen(QPen(QColor(40, 90, 230), 2));
    for (const SmartMosaicCandidate &candidate : result.candidates)
        painter.drawRect(candidate.rect);
    // The regions are drawn after the candidates, so red lies over blue where the two meet.
    painter.setPen(QPen(Qt::red, 3));
    for (const SmartMosaicRegion &region : result.regions)
        painter.drawRect(region.rect);
    painter.end();
    drawn.save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Collects the matched texts of one category in the order of the result, repeats included.
QStringList texts(const SmartMosaicResult &result, Category category)
{
    QStringList found;
    for (const SmartMosaicRegion &region : result.regions)
        if (region.category == category)
            found.append(region.matchedText);
    return found;
}

TEST(SmartMosaicDetectorEndToEnd, MixedCodesAndAFaceAreFoundInInputCoordinates)
{
    QList<tolvane::test::PlacedCode> placed;
    const QImage codes = tolvane::test::mixedCodeCanvas(&placed);
    // 3000 x 2000: the analysis works on a 2400 x 1600 copy.
    QImage canvas(3000, 2000, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // The codes are drawn at twice their size, so the rectangles in placed are doubled before they
    // are compared below.
    painter.drawImage(QRect(0, 0, 2400, 1600), codes);
    const QImage astronaut(QStringLiteral(TOLVANE_FIXTURES_DIR "/imaging/astronaut.jpg"));
    ASSERT_FALSE(astronaut.isNull());
    const QRect photo(2450, 1450, 520, 520);
    painter.drawImage(photo, astronaut);
    painter.end();
    const SmartMosaicResult result = SmartMosaicDetector::shared().detect(canvas);
    grabRegions("codes-and-face", canvas, result);
    EXPECT_EQ(result.imageSize, QSizeF(3000, 2000));
    const QStringList found = texts(result, Category::barcode);
    for (const auto &code : placed) {
        EXPECT_TRUE(found.contains(code.payload)) << code.payload.toStdString();
        // Results have to be in the coordinates of the input. Left in those of the smaller copy, a
        // code at x = 1000 would be reported at 800 and miss its place.
        const QRectF where(code.rect.x() * 2.0, code.rect.y() * 2.0, code.rect.width() * 2.0, code.rect.height() * 2.0);
        const bool inPlace = std::any_of(result.regions.begin(), result.regions.end(), [&](const SmartMosaicRegion &region) {
            // The region may reach up to 12 pixels past the code on each side, which leaves room
            // for the growth and for scaling back. Comparing the payload too keeps a neighbouring
            // code from passing for this one.
            return region.matchedText == code.payload && where.adjusted(-12, -12, 12, 12).contains(region.rect);
        });
        EXPECT_TRUE(inPlace) << code.payload.toStdString();
    }
    const auto face = std::find_if(result.regions.begin(), result.regions.end(), [](const SmartMosaicRegion &region) { return region.category == Category::face; });
    // An ASSERT, since the iterator is dereferenced next and must not be the end.
    ASSERT_NE(face, result.regions.end());
    EXPECT_TRUE(QRectF(photo).contains(face->rect.center()));
    EXPECT_DOUBLE_EQ(face->confidence, 0.85);
}

// Each row draws a screenshot with a value to hide among other lines. The expected text is the
// value alone, without its label or key: "Zx9Lq2Wm8Rt4Kp7Vn3" and not the whole API_TOKEN
// assignment. Other regions are allowed.
TEST(SmartMosaicDetectorEndToEnd, RenderedScreenshotsGiveTheirRegions)
{
    const struct
    {
        const char *label;
        QStringList lines;
        Category category;
        const char *expected;
    } rows[] = {
        { "bank statement",
          { u8("Account statement March"), u8("IBAN DE89 3704 0044 0532 0130 00"), u8("Opening balance EUR 2,450.00"), u8("Card payment -45.20 EUR") },
          Category::iban,
          "DE89 3704 0044 0532 0130 00" },
        { "env listing", { u8("NODE_ENV=production"), u8("APZ_VPGZJ=Iq4Zh7Nq4Ct1Jd5Vz4"), u8("DATABASE_PASSWORD=Tr0ub4dor77x") }, Category::secretKey,
          "Zx9Lq2Wm8Rt4Kp7Vn3" },
        { "form", { u8("Email: jane.doe@example.com"), u8("Password: Hunter2Secret"), u8("Phone: +44 20 7946 0958") }, Category::email,
          "jane.doe@example.com" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const auto drawn = test::drawTextLines(QSize(1400, 500), row.lines, 34, 60, 60, 80);
        const SmartMosaicResult result = SmartMosaicDetector::shared().detect(drawn.image);
        grabRegions(row.label, drawn.image, result);
        const QStringList found = texts(result, row.category);
        EXPECT_TRUE(found.contains(u8(row.expected))) << found.join(u'|').toStdString();
        // Growing a region must not take it past the edges of the 1400 x 500 picture.
        for (const SmartMosaicRegion &region : result.regions)
            EXPECT_TRUE(QRectF(0, 0, 1400, 500).contains(region.rect));
    }
}

TEST(SmartMosaicDetectorEndToEnd, FormWithLabelsToTheLeftAndAbove)
{
    QImage form(1400, 500, QImage::Format_RGB32);
    form.fill(Qt::white);
    QPainter painter(&form);
    QFont font(test::latinFamily());
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(QPoint(60, 100), u8("Full name"));
    // On the same baseline as "Full name" and 360 pixels to the right, so label and value are
    // separate pieces of text to be paired across the gap. The birth date instead stands 50 pixels
    // below its label at the same x.
    painter.drawText(QPoint(420, 100), u8("Jane Doe"));
    painter.drawText(QPoint(60, 240), u8("Date of birth"));
    painter.drawText(QPoint(60, 290), u8("12 Mar 1985"));
    painter.end();
    const SmartMosaicResult result = SmartMosaicDetector::shared().detect(form);
    grabRegions("form-left-and-above", form, result);
    // The recogniser may read the capital J as a small one.
    const QStringList names = texts(result, Category::personName);
    // Must stop the test when it fails, because names[0] is read next.
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].toLower(), u8("jane doe"));
    EXPECT_EQ(texts(result, Category::dateOfBirth), QStringList { u8("12 Mar 1985") });
}

TEST(SmartMosaicDetectorEndToEnd, CancellingMidRecognitionGivesTheCancellationError)
{
    const QImage page = test::densePagePicture().image;
    std::stop_source stop;
    std::thread canceller([&] {
        // Long enough for the recogniser to have begun, and short enough that the dense page keeps
        // it busy. If detect finished within this time it would return normally and the test would
        // fail, so a sparser page needs a shorter pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        stop.request_stop();
    });
    EXPECT_THROW(SmartMosaicDetector::shared().detect(page, stop.get_token()), CancellationError);
    canceller.join();
}

} // namespace
