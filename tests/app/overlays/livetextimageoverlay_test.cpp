/*
 * Tests the overlay that lays selectable text lines over a picture, from the coordinate conversion
 * to selecting and copying. Configuring a view starts a short settling time, after which a
 * temporary recogniser can supply quick lines until the full analysis replaces them. Both
 * recognisers are lambdas with counters, so the tests can show when work was avoided. The analysis
 * object is shared between views, and with it the results kept per file.
 */
#include "app/overlays/livetextimageoverlay.h"

#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QColorSpace>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace tolvane {
namespace {

using TextLine = ImageProcessingEngine::TextLine;

// Recognised bounds are fractions measured from the bottom left, while widgets measure from the
// top. The top edge is therefore 1 - y - height: for the first row 1 - 0.8 - 0.1 = 0.1, or 10 of
// 100 pixels. In the last row the picture's own offset is added: 30 + 0.5 * 400 = 230 and 40 +
// 0.25 * 200 = 90.
TEST(LiveTextLineRectTest, FlipsTheBottomLeftOriginOntoThePicture)
{
    struct Row
    {
        const char *name;
        QRectF bounds;
        QRectF imageRect;
        QRectF expected;
    };
    for (const Row &row : {
             Row { "top line", QRectF(0.1, 0.8, 0.5, 0.1), QRectF(0, 0, 200, 100), QRectF(20, 10, 100, 10) },
             Row { "bottom line", QRectF(0, 0, 1, 0.2), QRectF(0, 0, 200, 100), QRectF(0, 80, 200, 20) },
             Row { "offset picture", QRectF(0.5, 0.5, 0.25, 0.25), QRectF(30, 40, 400, 200), QRectF(230, 90, 100, 50) },
         }) {
        SCOPED_TRACE(row.name);
        const QRectF r = livetext::lineRect(row.bounds, row.imageRect);
        // Fractions such as 0.1 have no exact binary form, hence the tolerance.
        EXPECT_NEAR(r.x(), row.expected.x(), 1e-9);
        EXPECT_NEAR(r.y(), row.expected.y(), 1e-9);
        EXPECT_NEAR(r.width(), row.expected.width(), 1e-9);
        EXPECT_NEAR(r.height(), row.expected.height(), 1e-9);
    }
}

class LiveTextImageViewTest : public ::testing::Test
{
protected:
    LiveTextImageViewTest()
    {
        host.resize(400, 300);
        host.show();
        // The quick recogniser returns a text that the full analysis never gives, so the text of a
        // line tells where it came from.
        view.setTemporaryLineRecognizer([this](const QImage &, std::stop_token) {
            ++temporaryCalls;
            return QList<TextLine> { { QStringLiteral("quick"), QRectF(0.1, 0.8, 0.5, 0.1) } };
        });
    }

    static std::shared_ptr<const QImage> picture()
    {
        auto image = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
        image->fill(Qt::white);
        return image;
    }

    QString texts() const
    {
        QStringList result;
        // An entry may be empty, so it is tested before its text is read.
        for (const auto &line : view.lines())
            if (line)
                result.append(line->text());
        return result.join(u'|');
    }

    // Carries a date, without which the analysis would not keep its result for the next view.
    FileInfoSummary source { QUrl::fromLocalFile(QStringLiteral("/tmp/shot.png")), QStringLiteral("shot.png"), FileCategory::image, 10,
        QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC) };
    std::atomic<int> analyses = 0;
    std::atomic<int> temporaryCalls = 0;
    bool slowAnalysis = false;
    std::atomic<qint64> analysedPicture = 0;
    LiveTextAnalysis analysis { [this](const QImage &image, std::stop_token) {
        ++analyses;
        analysedPicture = image.cacheKey();
        // Holds the full analysis back long enough for the temporary lines to appear first.
        if (slowAnalysis)
            QThread::msleep(900);
        return QList<TextLine> { { QStringLiteral("Hello world"), QRectF(0.1, 0.8, 0.5, 0.1) }, { QStringLiteral("second"), QRectF(0.1, 0.5, 0.4, 0.1) } };
    } };
    QWidget host;
    // Declared last because it is built from host and analysis; it is also destroyed first, while
    // both still exist.
    LiveTextImageView view { &host, analysis };
};

TEST_F(LiveTextImageViewTest, AnalysesAfterSettlingAndLaysTheLinesOverThePicture)
{
    const std::shared_ptr<const QImage> shown = picture();
    view.configure(shown, source, QRectF(0, 0, 400, 200));
    EXPECT_TRUE(view.lines().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return view.isReady(); }));
    EXPECT_EQ(texts(), QStringLiteral("Hello world|second"));
    // The picture is drawn at 400 by 200, so x is 0.1 * 400 = 40 and y is (1 - 0.8 - 0.1) * 200 =
    // 20.
    EXPECT_EQ(view.lines()[0]->geometry(), QRect(40, 20, 200, 20));
    EXPECT_EQ(view.lines()[0]->parentWidget(), &host);
    EXPECT_EQ(analyses, 1);
    // Copies of a QImage that share their pixels have the same cache key; a converted or scaled
    // image gets a new one.
    EXPECT_EQ(analysedPicture, shown->cacheKey()) << "the picture as it is, not a copy";
}

// An opaque 8-bit picture in sRGB (or of no stated space) that fits goes to the
// recognisers as it is; any other is normalised to at most 1600 pixels.
TEST(LiveTextRecognisersPictureTest, OnlyPicturesTheRecognisersCannotReadAreCopied)
{
    const auto make = [](QSize size, QImage::Format format, std::optional<QColorSpace> space) {
        QImage image(size, format);
        image.fill(Qt::white);
        // Left unset for the rows without a stated space, which differs from setting sRGB.
        if (space)
            image.setColorSpace(*space);
        return image;
    };
    struct Row
    {
        const char *name;
        QImage image;
        bool asItIs;
    };
    // The first row sits exactly on the 1600 pixel limit and passes untouched. The third exceeds
    // it in width alone, since the longer side decides.
    const Row rows[] = {
        { "RGB32 of no stated space", make({ 1600, 1000 }, QImage::Format_RGB32, std::nullopt), true },
        { "RGB888 in sRGB", make({ 800, 600 }, QImage::Format_RGB888, QColorSpace::SRgb), true },
        { "RGB32 too wide", make({ 2400, 100 }, QImage::Format_RGB32, std::nullopt), false },
        { "with alpha", make({ 400, 300 }, QImage::Format_ARGB32, std::nullopt), false },
        { "in Display P3", make({ 400, 300 }, QImage::Format_RGB32, QColorSpace::DisplayP3), false },
        { "grey", make({ 400, 300 }, QImage::Format_Grayscale8, std::nullopt), false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QImage given = LiveTextImageView::recognisersPicture(row.image);
        EXPECT_EQ(given.cacheKey() == row.image.cacheKey(), row.asItIs);
        // Holds for every row, whether the picture was passed on or normalised.
        EXPECT_LE(std::max(given.width(), given.height()), LiveTextImageView::maxPixelDimension);
        EXPECT_FALSE(given.isNull());
    }
}

TEST_F(LiveTextImageViewTest, ACachedFileAppliesAtOnceWithoutTemporaryLines)
{
    view.configure(picture(), source, QRectF(0, 0, 400, 200));
    ASSERT_TRUE(test::waitUntil([&] { return view.isReady(); }));
    const int quick = temporaryCalls;

    LiveTextImageView second(&host, analysis);
    // This is a different image object with the same file summary, so the match rests on the file
    // and not on the pixels.
    second.configure(picture(), source, QRectF(0, 0, 400, 200));
    // The event loop hasn't run since configure, so the cached lines must have been applied within
    // that call.
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(second.lines().size(), 2);
    // The condition is never true, so this just runs the event loop for 700 ms and gives delayed
    // work a chance to show itself.
    test::waitUntil([] { return false; }, 700);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(temporaryCalls, quick);
}

TEST_F(LiveTextImageViewTest, AnImageReplacedWithinTheSettleCostsNothing)
{
    view.configure(picture(), std::nullopt, QRectF(0, 0, 400, 200));
    view.configure(picture(), std::nullopt, QRectF(0, 0, 400, 200));
    // A null picture withdraws the request. All three calls come before the event loop runs, so no
    // settling time can end between them.
    view.configure(nullptr, std::nullopt, {});
    test::waitUntil([] { return false; }, 400);
    EXPECT_EQ(analyses, 0);
    EXPECT_TRUE(view.lines().isEmpty());
}

TEST_F(LiveTextImageViewTest, TheSamePictureOnlyMovesTheLines)
{
    const auto image = picture();
    view.configure(image, source, QRectF(0, 0, 400, 200));
    ASSERT_TRUE(test::waitUntil([&] { return view.isReady(); }));
    // A QPointer turns null when its widget is deleted, so the comparison after the move shows
    // that the line was kept and not rebuilt.
    const QPointer<PreviewTextLine> first = view.lines()[0];
    view.configure(image, source, QRectF(100, 50, 200, 100));
    EXPECT_EQ(view.lines()[0], first);
    // The new rectangle gives 100 + 0.1 * 200 = 120 and 50 + 0.1 * 100 = 60, at half the former
    // size.
    EXPECT_EQ(first->geometry(), QRect(120, 60, 100, 10));
    EXPECT_EQ(analyses, 1);
}

TEST_F(LiveTextImageViewTest, TemporaryLinesComeFirstAndALineBeingSelectedStays)
{
    slowAnalysis = true;
    view.configure(picture(), std::nullopt, QRectF(0, 0, 400, 200));
    ASSERT_TRUE(test::waitUntil([&] { return !view.lines().isEmpty(); }));
    EXPECT_FALSE(view.isReady());
    EXPECT_EQ(texts(), QStringLiteral("quick"));
    const QPointer<PreviewTextLine> quick = view.lines()[0];
    // Focus marks the line as in use, so the arriving results must not delete it under the user.
    quick->setFocus();
    ASSERT_TRUE(test::waitUntil([&] { return view.isReady(); }));
    ASSERT_TRUE(quick);
    // The kept line is flagged for removal once it loses focus, and until then stands ahead of the
    // final lines.
    EXPECT_TRUE(quick->removeOnResign());
    EXPECT_EQ(texts(), QStringLiteral("quick|Hello world|second"));
    quick->clearFocus();
    // Waits for the deletion instead of expecting it at once.
    EXPECT_TRUE(test::waitUntil([&] { return !quick; }));
}

TEST_F(LiveTextImageViewTest, ADragSelectsAndCtrlCCopies)
{
    view.configure(picture(), source, QRectF(0, 0, 400, 200));
    ASSERT_TRUE(test::waitUntil([&] { return view.isReady(); }));
    PreviewTextLine *line = view.lines()[0];
    const int y = line->height() / 2;
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    QTest::mouseMove(line, QPoint(line->width() / 2, y));
    // Built by hand to state the drag in full: Qt reports a move with no changed button, and the
    // held left button in the set of pressed ones.
    QMouseEvent move(QEvent::MouseMove, QPointF(line->width() - 1, y), line->mapToGlobal(QPointF(line->width() - 1, y)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->width() - 1, y));
    EXPECT_EQ(line->selectedText(), QStringLiteral("Hello world"));
    // Emptied first so that the text found afterwards can only come from the copy action.
    QApplication::clipboard()->clear();
    line->setFocus();
    line->copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hello world"));

    // A shorter drag takes the first word.
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    QMouseEvent half(QEvent::MouseMove, QPointF(line->width() * 0.45, y), line->mapToGlobal(QPointF(line->width() * 0.45, y)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &half);
    // At 45 percent of the width the drag ends near the end of "Hello". Glyph widths vary with the
    // font, so anything from "Hell" to "Hello " is accepted.
    EXPECT_TRUE(line->selectedText().startsWith(QStringLiteral("Hell")));
    EXPECT_LT(line->selectedText().size(), 7);
}

} // namespace
} // namespace tolvane
