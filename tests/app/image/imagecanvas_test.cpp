/*
 * Tests the canvas by its pixels, its geometry and the repaints it has pending. Most of the tests
 * open a generated file in a session, build a model on that session and a canvas on the model,
 * then change the session or model and grab the result. The usual picture has a red, green, blue
 * and white quarter, read from top left to bottom right, so a single pixel tells which part of the
 * image is where. Small probe layers record what the canvas asks of its layers.
 */
#include "app/image/imagecanvas.h"

#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "platform/appearance/appearance.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QMovie>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// One channel is enough, because the checkerboard colours have equal red, green and blue.
int grey(QRgb pixel)
{
    return qRed(pixel);
}

TEST(Checkerboard, TwentyPointsDrawTwoByTwoSquaresLighterFirst)
{
    QImage image(20, 20, QImage::Format_RGB32);
    // Black is neither of the two square colours, so a pixel left unpainted would fail the checks
    // below.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintCheckerboard(painter, image.size());
    painter.end();
    EXPECT_EQ(grey(image.pixel(0, 0)), 230);
    // (13, 13) is the last pixel of the first square and (14, 0) the first of the next: squares
    // are 14 wide, so 20 points hold one whole square and 6 points of a second.
    EXPECT_EQ(grey(image.pixel(13, 13)), 230);
    EXPECT_EQ(grey(image.pixel(14, 0)), 204);
    EXPECT_EQ(grey(image.pixel(0, 19)), 204);
    EXPECT_EQ(grey(image.pixel(19, 19)), 230) << "the partial last square is drawn too";
}

class ImageCanvasTest : public ::testing::Test
{
protected:
    // The appearance is shared by the whole process. Light mode is fixed here because many tests
    // expect a white backdrop, and the destructor hands the mode back to the system.
    ImageCanvasTest() { platform::Appearance::shared().setMode(platform::Appearance::Mode::light); }
    ~ImageCanvasTest() override
    {
        // Taken down in reverse order of building: the canvas refers to the model, and the model
        // to the session.
        canvas.reset();
        model.reset();
        session.resetState();
        platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
    }

    QUrl png(const QString &name, int width, int height) { return test::writeFile(m_dir + QLatin1Char('/') + name, test::pngBytes(test::quadrantImage(width, height))); }

    // Must stay void for the ASSERT inside it. A failed ASSERT leaves only this function, not the
    // calling test.
    void show(const QUrl &url, QSize size = QSize(300, 200))
    {
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        canvas = std::make_unique<ImageCanvas>(*model);
        canvas->resize(size);
        model->viewerAppeared();
        // Waits for loading to end, not for an image to exist, so that a file that fails to load
        // gets through as well.
        ASSERT_TRUE(test::waitUntil([this] { return !model->isLoading(); }));
    }
    // Renders the canvas straight into an image, so the canvas never has to be shown on screen.
    QImage grab() const { return canvas->grab().toImage(); }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
    std::unique_ptr<ImageCanvas> canvas;
};

TEST_F(ImageCanvasTest, EachBackdropFillsTheAreaAroundTheImage)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    struct Row
    {
        const char *label;
        platform::Appearance::Mode appearance;
        ImageBackdropMode backdrop;
        QRgb corner;
    };
    // The middle rows set the backdrop against the appearance, which shows that only the adaptive
    // mode follows the appearance.
    const Row rows[] = {
        { "adaptive_light", platform::Appearance::Mode::light, ImageBackdropMode::adaptive, qRgb(255, 255, 255) },
        { "adaptive_dark", platform::Appearance::Mode::dark, ImageBackdropMode::adaptive, qRgb(0x11, 0x11, 0x13) },
        { "light_in_dark", platform::Appearance::Mode::dark, ImageBackdropMode::light, qRgb(255, 255, 255) },
        { "dark_in_light", platform::Appearance::Mode::light, ImageBackdropMode::dark, qRgb(20, 20, 23) },
        { "checkerboard", platform::Appearance::Mode::light, ImageBackdropMode::checkerboard, qRgb(230, 230, 230) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        platform::Appearance::shared().setMode(row.appearance);
        QCoreApplication::processEvents();
        session.setImageBackdropMode(row.backdrop);
        const QImage image = grab();
        EXPECT_EQ(image.pixel(2, 2), row.corner);
        // The 40 × 30 image is centred in 300 × 200, so it starts at (130, 85) and this pixel is
        // just inside its red quarter.
        EXPECT_EQ(image.pixel(131, 86), qRgb(255, 0, 0)) << "the image is on top";
    }
    session.setImageBackdropMode(ImageBackdropMode::checkerboard);
    // x = 16 is past the first square, which ends at 13.
    EXPECT_EQ(grab().pixel(16, 2), qRgb(204, 204, 204)) << "the second square";
}

TEST_F(ImageCanvasTest, TheImageSitsCentredAtOnePointPerPixelThenZoomsAndPans)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    struct Row
    {
        const char *label;
        double zoom;
        QSizeF pan;
        QRectF frame;
    };
    // At zoom 2 the image is 80 × 60 and starts at ((300 - 80) / 2, (200 - 60) / 2) = (110, 70).
    // The pan is added in canvas points and is not multiplied by the zoom: (110 + 30, 70 - 10) =
    // (140, 60).
    const Row rows[] = {
        { "zoom_1", 1, QSizeF(0, 0), QRectF(130, 85, 40, 30) },
        { "zoom_2", 2, QSizeF(0, 0), QRectF(110, 70, 80, 60) },
        { "zoom_2_panned", 2, QSizeF(30, -10), QRectF(140, 60, 80, 60) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        session.setImageZoomScale(row.zoom);
        model->setPanOffset(row.pan);
        EXPECT_EQ(canvas->imageRect(), row.frame);
        const QImage image = grab();
        const QRect f = row.frame.toRect();
        EXPECT_EQ(image.pixel(f.left() + 1, f.top() + 1), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(f.right() - 1, f.top() + 1), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(f.left() + 1, f.bottom() - 1), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(f.right() - 1, f.bottom() - 1), qRgb(255, 255, 255));
        // The backdrop is probed next to the red corner, because beside the white quarter image
        // and backdrop could not be told apart.
        EXPECT_EQ(image.pixel(f.left() - 1, f.top() + 1), qRgb(255, 255, 255)) << "backdrop just left of the image";
        EXPECT_EQ(image.pixel(f.left() + 1, f.top() - 1), qRgb(255, 255, 255)) << "backdrop just above";
    }
}

TEST_F(ImageCanvasTest, ALargeImageIsFittedWithinTheMargin)
{
    show(png(QStringLiteral("big.png"), 800, 600));
    // min((200 - 24) / 600, (300 - 24) / 800) of 800 × 600.
    const QRectF frame = canvas->imageRect();
    // Height is the tighter limit: 176 / 600 is about 0.293 against 276 / 800 = 0.345, and 800 ×
    // 0.293 gives the width of 234.67.
    EXPECT_NEAR(frame.height(), 176, 0.01);
    EXPECT_NEAR(frame.width(), 234.67, 0.01);
    const QImage image = grab();
    // The frame's edges fall between pixels, so the probes stay three pixels inside them.
    EXPECT_EQ(image.pixel(int(frame.left()) + 3, int(frame.top()) + 3), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(int(frame.right()) - 3, int(frame.bottom()) - 3), qRgb(255, 255, 255));
}

TEST_F(ImageCanvasTest, DraggingPansOnlyWhenZoomedIn)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, QPoint(150, 100));
    QTest::mouseMove(canvas.get(), QPoint(170, 110));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, QPoint(170, 110));
    EXPECT_EQ(model->panOffset(), QSizeF(0, 0)) << "at zoom 1 nothing pans";

    session.setImageZoomScale(2);
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, QPoint(150, 100));
    QTest::mouseMove(canvas.get(), QPoint(151, 100));
    EXPECT_EQ(model->panOffset(), QSizeF(0, 0)) << "below the 2-point threshold";
    QTest::mouseMove(canvas.get(), QPoint(170, 90));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, QPoint(170, 90));
    // The pan is the whole distance from the press, (170 - 150, 90 - 100), so the points spent on
    // reaching the threshold are not lost.
    EXPECT_EQ(model->panOffset(), QSizeF(20, -10));
    EXPECT_EQ(canvas->imageRect(), QRectF(130, 60, 80, 60));
}

TEST_F(ImageCanvasTest, TheArrowsStepThroughTheFolder)
{
    const QUrl a = png(QStringLiteral("a.png"), 40, 30);
    const QUrl b = png(QStringLiteral("b.png"), 40, 30);
    const QUrl c = png(QStringLiteral("c.png"), 40, 30);
    // Starts on the middle file, so that there is a neighbour on both sides.
    show(b);
    // The canvas itself is never shown, so visibility is asked relative to it; isVisible() would
    // be false here.
    ASSERT_TRUE(canvas->nextButton()->isVisibleTo(canvas.get()));
    // Each button is 36 points square, 16 from its side and centred vertically: (200 - 36) / 2 =
    // 82.
    EXPECT_EQ(canvas->previousButton()->geometry(), QRect(16, 82, 36, 36));
    EXPECT_EQ(canvas->nextButton()->geometry(), QRect(300 - 16 - 36, 82, 36, 36));
    // The open runs from the event loop, after the click.
    QTest::mouseClick(canvas->nextButton(), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return session.fileURL() == c; }));
    QTest::mouseClick(canvas->nextButton(), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return session.fileURL() == a; })) << "wraps around";
    QTest::mouseClick(canvas->previousButton(), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return session.fileURL() == c; }));
}

TEST_F(ImageCanvasTest, TheArrowsFadeInWithThePointerAndLeaveWhileEditing)
{
    // A second file in the folder gives the arrows somewhere to go.
    png(QStringLiteral("a.png"), 40, 30);
    show(png(QStringLiteral("b.png"), 40, 30));
    EXPECT_EQ(canvas->nextButton()->opacity(), 0);
    model->setHoveringCanvas(true);
    // The opacity is animated, so the full value is waited for.
    EXPECT_TRUE(test::waitUntil([this] { return canvas->nextButton()->opacity() == 1; }));
    session.setEditing(true);
    EXPECT_FALSE(canvas->nextButton()->isVisibleTo(canvas.get()));
}

TEST_F(ImageCanvasTest, AnAnimationPlaysUntilEditing)
{
    show(test::writeFile(m_dir + QStringLiteral("/spin.gif"), test::animatedGif()));
    ASSERT_NE(canvas->movie(), nullptr);
    EXPECT_EQ(canvas->movie()->state(), QMovie::Running);
    session.setEditing(true);
    EXPECT_EQ(canvas->movie(), nullptr);
}

TEST_F(ImageCanvasTest, AFailedLoadShowsThePanelInsteadOfTheImage)
{
    show(test::writeFile(m_dir + QStringLiteral("/broken.png"), test::pngHeaderBomb()));
    ASSERT_TRUE(model->loadError());
    const QImage image = grab();
    int inked = 0;
    // Counts the pixels that differ from the white light-mode backdrop. This proves that something
    // is drawn without tying the test to fonts or wording.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(inked, 200) << "the symbol, title and message";
    EXPECT_EQ(image.pixel(150, 5), qRgb(255, 255, 255));
}

// Marks the image's top left corner with a 4 × 4 magenta square, keeps the rectangle it was given
// and counts presses.
struct LayerProbe : ImageCanvasLayer
{
    void paint(QPainter &painter, const QRectF &imageRect) override
    {
        seen = imageRect;
        painter.fillRect(QRectF(imageRect.topLeft(), QSizeF(4, 4)), Qt::magenta);
    }
    bool handleEvent(QEvent *event, const QRectF &) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return true;
    }
    QRectF seen;
    int presses = 0;
};

TEST_F(ImageCanvasTest, ToolLayersDrawOverTheImageAndTakeInputOnlyWhileEditing)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    LayerProbe probe;
    canvas->addLayer(&probe);
    // The layer paints before editing starts; only its input waits for editing.
    EXPECT_EQ(grab().pixel(131, 86), qRgb(255, 0, 255));
    EXPECT_EQ(probe.seen, QRectF(130, 85, 40, 30));
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(probe.presses, 0);
    session.setEditing(true);
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(probe.presses, 1);
    // The layer is a local that dies before the fixture's canvas, so it has to be taken out first,
    // or the canvas would keep a pointer to a dead object.
    canvas->removeLayer(&probe);
}

TEST_F(ImageCanvasTest, MosaicMarksShowTheirPreviewThroughTheirRectangle)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    QImage pixelated(40, 30, QImage::Format_RGB32);
    pixelated.fill(Qt::black);
    QImage blurred(40, 30, QImage::Format_RGB32);
    blurred.fill(Qt::black);
    // Set before editing starts, because the previews are awaited right after that. Two black
    // pictures stand apart from every colour of the real image.
    model->setMosaicPreviewMaker(
        [&](const ImageBitmap &, int) { return std::pair { makeImageBitmap(pixelated), makeImageBitmap(blurred) }; });
    session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return model->blurredPreviewCGImage() != nullptr; }));
    auto mosaic = [](ImageMosaicStyle style, QPointF a, QPointF b) {
        return ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, 24, { a, b }, std::nullopt, style);
    };
    // The points are fractions of the image. The first mark covers (130, 85) to (140, 100) on the
    // canvas, the second (150, 100) to (170, 115).
    model->setAnnotations({ mosaic(ImageMosaicStyle::pixelate, { 0, 0 }, { 0.25, 0.5 }), mosaic(ImageMosaicStyle::blur, { 0.5, 0.5 }, { 1, 1 }) });
    const QImage image = grab();
    EXPECT_EQ(image.pixel(132, 87), qRgb(0, 0, 0)) << "pixelated, unveiled";
    EXPECT_EQ(image.pixel(145, 87), qRgb(255, 0, 0)) << "outside every mark";
    // Black under white at 0.14: 255 × 0.14.
    EXPECT_NEAR(qRed(image.pixel(160, 105)), 36, 1) << "blurred, whitened";
}

TEST_F(ImageCanvasTest, AScaledImageLandsOnWholePixelsAsScaledNotResampledAgain)
{
    // Stripes a pixel wide: drawn a fraction of a pixel off, they would blur into their neighbours.
    QImage picture(201, 151, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x % 2 ? qRgb(255, 255 - y, 0) : qRgb(0, y, 255));
    show(test::writeFile(m_dir + QStringLiteral("/stripes.png"), test::pngBytes(picture)), QSize(400, 300));
    // The image becomes 180.9 wide, so its left edge is at (400 - 180.9) / 2 = 109.55, and the
    // drawing is expected to start at 110.
    session.setImageZoomScale(0.9);
    const QRectF r = canvas->imageRect();
    ASSERT_NE(r.left(), std::round(r.left())) << "a fractional position";
    const QImage shown = grab().convertToFormat(QImage::Format_RGB32);
    // The reference is scaled once to the rounded size, 181 × 136. A second resampling in the
    // canvas would change the stripes and show up in the count.
    const QImage scaled = model->displayedImage()->scaled(r.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QPoint at(int(std::round(r.left())), int(std::round(r.top())));
    int differing = 0;
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            differing += shown.pixel(at + QPoint(x, y)) != scaled.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(ImageCanvasTest, CtrlWheelZoomsTenPercentANotchWithinThePinchBounds)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(150, 100);
        // The turn goes in as the angle delta, where 120 is one notch; the pixel delta stays
        // empty.
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas.get(), &event);
    };
    struct Row
    {
        const char *label;
        int delta;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    };
    // The rows build on each other, since the zoom is not reset between them. A turn multiplies
    // the zoom by 1.1 to the power of delta / 120, so two notches out divide by 1.21 and half a
    // notch in multiplies by the root of 1.1. Forty notches would give a factor of about 45, hence
    // the stop at 5.
    const Row rows[] = {
        { "one notch in", 120, Qt::ControlModifier, 1.1 },
        { "two notches out", -240, Qt::ControlModifier, 1.1 / 1.21 },
        { "a plain wheel does not zoom", 120, Qt::NoModifier, 1.1 / 1.21 },
        { "a half notch", 60, Qt::ControlModifier, 1.1 / 1.21 * std::sqrt(1.1) },
        { "far in stops at 5", 120 * 40, Qt::ControlModifier, 5 },
        { "far out stops at 0.25", -120 * 80, Qt::ControlModifier, 0.25 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        wheel(row.delta, row.modifiers);
        EXPECT_NEAR(session.imageZoomScale(), row.zoom, 1e-9);
    }
}

// Reports whatever changed region the test has set, and starts with none.
struct RegionProbe : ImageCanvasLayer
{
    void paint(QPainter &, const QRectF &) override { ++paints; }
    std::optional<QRectF> changedRegion(const QRectF &) override { return region; }
    std::optional<QRectF> region;
    int paints = 0;
};

// A black square over the image's top-right quarter, counting its paints.
struct SquareLayer : ImageCanvasLayer
{
    void paint(QPainter &painter, const QRectF &imageRect) override
    {
        ++paints;
        // Spans 0.6 to 0.9 of the width and 0.1 to 0.4 of the height.
        painter.fillRect(QRectF(imageRect.x() + 0.6 * imageRect.width(), imageRect.y() + 0.1 * imageRect.height(), 0.3 * imageRect.width(),
                             0.3 * imageRect.height()),
            Qt::black);
    }
    int paints = 0;
};

TEST_F(ImageCanvasTest, APinchDrawsTheFrameItStartedWithScaledAndTheLayersSharpWhenItEnds)
{
    show(png(QStringLiteral("a.png"), 200, 120));
    SquareLayer square;
    canvas->addLayer(&square);
    grab();
    const QPointF centre = QRectF(canvas->rect()).center();
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, centre, centre, canvas->mapToGlobal(centre), value, QPointF());
        QCoreApplication::sendEvent(canvas.get(), &event);
    };
    struct Probe
    {
        const char *label;
        QPointF at;
        QRgb colour;
    };
    // Positions are fractions of the image, kept away from the borders between colours, where a
    // scaled frame may be blended. The green one at 0.55 lies between the middle and the square's
    // left edge at 0.6.
    const Probe probes[] = {
        { "red quarter", { 0.25, 0.25 }, qRgb(255, 0, 0) },
        { "green beside the square", { 0.55, 0.25 }, qRgb(0, 255, 0) },
        { "the square", { 0.75, 0.25 }, qRgb(0, 0, 0) },
        { "blue quarter", { 0.25, 0.75 }, qRgb(0, 0, 255) },
        { "white quarter", { 0.8, 0.8 }, qRgb(255, 255, 255) },
    };
    // Reads the image rectangle anew at each stage, so the same fractions follow the picture as it
    // grows and shrinks.
    const auto check = [&](const char *stage) {
        const QImage image = grab();
        const QRectF r = canvas->imageRect();
        for (const Probe &probe : probes) {
            SCOPED_TRACE(std::string(stage) + ": " + probe.label);
            const QPoint p = QPointF(r.x() + probe.at.x() * r.width(), r.y() + probe.at.y() * r.height()).toPoint();
            EXPECT_EQ(image.pixel(p), probe.colour);
        }
    };
    gesture(Qt::BeginNativeGesture, 0);
    // Counted after the gesture has begun, so that any paint needed to capture the frame is not
    // held against the steps.
    const int captured = square.paints;
    gesture(Qt::ZoomNativeGesture, 0.2);
    check("zoomed in");
    gesture(Qt::ZoomNativeGesture, -0.3);
    check("zoomed out");
    EXPECT_EQ(square.paints, captured) << "the steps draw the frame, not the layers";
    // Each step multiplies the zoom by 1 + value: 200 × 1.2 × 0.7 = 168.
    EXPECT_NEAR(canvas->imageRect().width(), 200 * 1.2 * 0.7, 1e-9);
    gesture(Qt::EndNativeGesture, 0);
    // The end alone must ask for a full repaint, or the scaled frame would stay on screen.
    EXPECT_EQ(canvas->pendingRepaint().boundingRect(), canvas->rect());
    check("ended");
    EXPECT_GT(square.paints, captured) << "sharp again";
    canvas->removeLayer(&square);
}

TEST_F(ImageCanvasTest, AChangeOfTheLayersAloneRepaintsOnlyWhatTheyReport)
{
    show(png(QStringLiteral("a.png"), 40, 30));
    RegionProbe probe;
    canvas->addLayer(&probe);
    // Grabbing paints the canvas and so clears the pending region. The later grabs do the same, so
    // that each check sees only its own change.
    grab();
    ASSERT_TRUE(canvas->pendingRepaint().isEmpty());
    probe.region = QRectF(10.5, 20, 30, 5);
    model->setHoveredAnnotationID(QUuid::createUuid());
    // The region is widened to whole pixels: 10.5 to 40.5 becomes 10 to 41, which is 31 wide.
    EXPECT_EQ(canvas->pendingRepaint(), QRegion(QRect(10, 20, 31, 5)));
    grab();
    // An empty rectangle means that nothing changed, while nullopt means that the layer does not
    // know and costs a full repaint.
    probe.region = QRectF();
    model->setHoveredAnnotationID(std::nullopt);
    EXPECT_TRUE(canvas->pendingRepaint().isEmpty()) << "nothing changed";
    probe.region = std::nullopt;
    model->setHoveredAnnotationID(QUuid::createUuid());
    EXPECT_EQ(canvas->pendingRepaint(), QRegion(canvas->rect())) << "a layer that cannot tell";
    grab();
    // The small region reported here must not limit the repaint when the canvas's own drawing
    // changes, as it does with the backdrop and with the zoom below.
    probe.region = QRectF(0, 0, 2, 2);
    session.setImageBackdropMode(ImageBackdropMode::dark);
    EXPECT_EQ(canvas->pendingRepaint(), QRegion(canvas->rect())) << "the backdrop is the canvas's own";
    grab();
    session.setImageZoomScale(2);
    EXPECT_EQ(canvas->pendingRepaint(), QRegion(canvas->rect()));
    canvas->removeLayer(&probe);
}

} // namespace
} // namespace tolvane
