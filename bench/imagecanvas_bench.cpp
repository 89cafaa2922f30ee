// The annotation canvas keeping up with the pointer on a 4K image full of marks.
//   build/bench/imagecanvas_bench
// The scene: a 3840 × 2160 image shown at zoom 1 in edit mode with 200 marks
// (60 pen strokes of 100 points, 50 arrows of 200–600 px, 50 rectangles, 20
// texts, 20 mosaics over their previews). Each step sends the pointer event
// to the canvas (offscreen, never shown) and paints into an offscreen image
// the region the canvas asks to repaint; the time is both together.
// Counters: region_kpx is the mean repainted area in thousands of pixels.
//   DrawSceneOnce: all 200 marks drawn into a 4K image, no cache (the reference).
//   PenStrokeMove / MoveRectangle / Hover: one pointer move each.
//   PinchStep: one touchpad zoom step (the cached layers drawn scaled).
//   ZoomStepRepaint: a Ctrl+wheel notch and the full sharp repaint after it.

#include "app/image/annotationeditor.h"
#include "app/image/annotationgeometry.h"
#include "app/image/annotationlayer.h"
#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace tolvane;

// Times pointer, pinch and wheel events on an annotated image by sending each event straight to
// the canvas and then painting just the region the canvas reports as pending. One scene is built
// on first use and shared by the benchmarks of the process, so a benchmark that draws, moves or
// zooms ends by undoing its edit or setting zoom 1 again. The interactive ones first check that
// the scene loaded, then paint once before their loop so that repaints left over from set-up stay
// out of the counted area. Mark positions are fractions of the image size, turned into canvas
// pixels only where an event is sent.
constexpr int imageWidth = 3840;
constexpr int imageHeight = 2160;

QApplication &application()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static rather than locals of the call.
    static int argc = 1;
    static char name[] = "imagecanvas_bench";
    static char *argv[] = { name, nullptr };
    // The platform plugin is chosen while QApplication is constructed, so the variable must be set
    // before that. A value already in the environment wins, which lets the benchmark run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

// Polls done between short rounds of event processing, so that results queued to this thread can
// arrive while it waits. The condition is tested before the clock, so one that already holds
// returns true at once; false means that about 60 seconds passed without it.
template<typename Predicate> bool spinUntil(Predicate done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 60000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Splits colour into channels from 0 to 1, so a red of 237 becomes about 0.93. The alpha of colour
// is not read.
ImageAnnotationItem mark(ImageAnnotationKind kind, QRgb colour, double width, QList<QPointF> points, std::optional<QString> text = std::nullopt,
    ImageMosaicStyle style = ImageMosaicStyle::pixelate)
{
    return ImageAnnotationItem(QUuid::createUuid(), kind, qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0, 1, width, std::move(points),
        std::move(text), style);
}

QList<ImageAnnotationItem> sceneMarks()
{
    // The fixed seed gives the same sequence of numbers on each run, which keeps timings
    // comparable. All marks draw from this one generator, so an extra draw anywhere changes every
    // mark made after it.
    QRandomGenerator random(41);
    const auto unit = [&] { return random.bounded(1.0); };
    const QRgb colours[] = { qRgb(237, 66, 66), qRgb(245, 158, 10), qRgb(15, 184, 130), qRgb(38, 99, 235) };
    QList<ImageAnnotationItem> marks;
    for (int i = 0; i < 60; ++i) {
        QList<QPointF> points;
        QPointF p(0.05 + 0.8 * unit(), 0.05 + 0.8 * unit());
        for (int k = 0; k < 100; ++k) {
            points.append(p);
            // The horizontal step lies between -0.0012 and 0.0028 of the width, 0.0008 on average,
            // so a stroke wanders right by roughly 0.08 of the width, about 300 px, over its 99
            // steps. The vertical step has no bias.
            p += QPointF((unit() - 0.3) * 0.004, (unit() - 0.5) * 0.006);
        }
        // Every fourth stroke, 15 of the 60, is a highlight four times as wide as the pen and in
        // the first colour.
        marks.append(mark(i % 4 == 0 ? ImageAnnotationKind::highlight : ImageAnnotationKind::pen, colours[i % 4], i % 4 == 0 ? 15.2 : 3.8, points));
    }
    for (int i = 0; i < 50; ++i) {
        const QPointF start(0.1 + 0.7 * unit(), 0.1 + 0.7 * unit());
        const double length = 200 + 400 * unit();
        const double angle = unit() * 6.283;
        // The length is in image pixels while points are fractions, so each axis is divided by its
        // own side. A length of 384 at angle 0 adds 384 / 3840 = 0.1 to x; dividing both axes by
        // one side would skew the angle and the length.
        const QPointF end = start + QPointF(length * std::cos(angle) / imageWidth, length * std::sin(angle) / imageHeight);
        marks.append(mark(ImageAnnotationKind::arrow, colours[i % 4], 3.8, { start, end }));
    }
    for (int i = 0; i < 50; ++i) {
        const QPointF start(0.05 + 0.8 * unit(), 0.05 + 0.8 * unit());
        marks.append(mark(ImageAnnotationKind::rectangle, colours[i % 4], 3.8, { start, start + QPointF(0.03 + 0.1 * unit(), 0.03 + 0.1 * unit()) }));
    }
    for (int i = 0; i < 20; ++i)
        marks.append(mark(ImageAnnotationKind::text, colours[i % 4], 3.8, { QPointF(0.05 + 0.8 * unit(), 0.05 + 0.85 * unit()) },
            QStringLiteral("Note %1: check this part").arg(i)));
    for (int i = 0; i < 20; ++i) {
        const QPointF start(0.05 + 0.8 * unit(), 0.05 + 0.8 * unit());
        // Each mosaic covers 192 × 86.4 image pixels. The styles alternate, so the scene needs
        // both the blurred and the pixelated preview before it is ready.
        marks.append(mark(ImageAnnotationKind::mosaic, qRgb(0, 0, 0), 26, { start, start + QPointF(0.05, 0.04) }, std::nullopt,
            i % 2 ? ImageMosaicStyle::blur : ImageMosaicStyle::pixelate));
    }
    return marks;
}

// The viewer's canvas and layer over the scene, with the target it paints into.
class Scene
{
public:
    Scene()
    {
        // The canvas is a widget, and Qt needs the application object before a widget is
        // constructed.
        application();
        const QString path = m_folder.filePath(QStringLiteral("scene.png"));
        QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, imageWidth, imageHeight);
        gradient.setColorAt(0, QColor(40, 90, 160));
        gradient.setColorAt(1, QColor(220, 200, 120));
        painter.fillRect(image.rect(), gradient);
        painter.end();
        QImageWriter(path, "png").write(image);
        session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        editor = std::make_unique<ImageAnnotationEditor>(*model);
        layer = std::make_unique<AnnotationCanvasLayer>(*model, *editor);
        canvas = std::make_unique<ImageCanvas>(*model);
        canvas->addLayer(layer.get());
        // Room for the image at zoom 1 and the fitting margin.
        canvas->resize(imageWidth + 24, imageHeight + 24);
        model->viewerAppeared();
        // Without a base image ready stays false even when loading has ended, so a failed load is
        // told apart from a finished one.
        ready = spinUntil([&] { return !model->isLoading(); }) && model->baseCGImage();
        session.setEditing(true);
        model->setAnnotations(sceneMarks());
        // Testing ready first skips this second wait, up to another minute, when the image did not
        // load.
        ready = ready && spinUntil([&] { return model->pixelatedPreviewCGImage() && model->blurredPreviewCGImage(); });
        target = QImage(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        paint();
    }
    ~Scene()
    {
        // The layer was handed over as a raw pointer, so it is taken off the canvas before either
        // goes. The rest is released in reverse order of construction, because the editor, layer
        // and canvas were built on references to the model, and the model on the session.
        canvas->removeLayer(layer.get());
        canvas.reset();
        layer.reset();
        editor.reset();
        model.reset();
        session.resetState();
    }

    // Paints what the canvas asked for; the repainted pixels.
    double paint()
    {
        const QRegion region = canvas->pendingRepaint();
        double area = 0;
        // The rectangles of a QRegion do not overlap, so their areas add up without counting a
        // pixel twice: 100 × 50 and 20 × 10 give 5200.
        for (const QRect &rect : region)
            area += double(rect.width()) * rect.height();
        // render() places the top left of the region's bounds at the given offset, so passing that
        // same corner keeps the pixels where they belong: a region at (300, 200) lands at (300,
        // 200) in target. The empty flags leave out the window background and child widgets that
        // the default flags would draw.
        if (!region.isEmpty())
            canvas->render(&target, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        return area;
    }
    // A point with no mark within reach, so that a press there draws.
    QPoint emptyPoint() const
    {
        const QSizeF size = canvas->imageRect().size();
        for (double y = 0.3; y < 0.9; y += 0.01) {
            for (double x = 0.1; x < 0.6; x += 0.01) {
                const QPointF local(x * size.width(), y * size.height());
                bool clear = true;
                // Tests the bounding box widened by 40 on each side, not the shape, so a point
                // beside a long diagonal arrow but inside its box counts as taken.
                for (const ImageAnnotationItem &item : model->annotations())
                    clear = clear && !annotationgeometry::annotationBounds(item, size, model->displayedPixelSize()).adjusted(-40, -40, 40, 40).contains(local);
                if (clear)
                    return at(x, y);
            }
        }
        // Used when no grid point is clear; a press here may then land on a mark.
        return at(0.3, 0.5);
    }
    QPoint at(double x, double y) const
    {
        // The rectangle is read on each call, so the result follows the current zoom. With a left
        // edge of 12 and a width of 3840, x = 0.5 gives 1932.
        const QRectF r = canvas->imageRect();
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height()).toPoint();
    }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
    {
        // A move carries no button of its own in Qt; what is held goes in buttons. A release
        // passes no held buttons, since the left one is already up.
        QMouseEvent event(type, QPointF(p), QPointF(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.get(), &event);
    }

    QTemporaryDir m_folder;
    DocumentSession session;
    std::unique_ptr<ImagePreviewModel> model;
    std::unique_ptr<ImageAnnotationEditor> editor;
    std::unique_ptr<AnnotationCanvasLayer> layer;
    std::unique_ptr<ImageCanvas> canvas;
    QImage target;
    bool ready = false;
};

// Kept to the end of the process: Qt's own statics go first.
Scene &scene()
{
    static Scene *shared = new Scene;
    return *shared;
}

void report(benchmark::State &state, double area, int steps)
{
    // The mean per step in thousands: 5,000,000 px over 100 steps reports 50. Zero steps report 0
    // instead of dividing by zero.
    state.counters["region_kpx"] = steps ? area / steps / 1000 : 0;
}

void BM_DrawSceneOnce(benchmark::State &state)
{
    Scene &s = scene();
    const QList<ImageAnnotationItem> marks = s.model->annotations();
    QImage image(imageWidth, imageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clearing keeps iterations from painting over each other, and its cost is part of the
        // measured time.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const ImageAnnotationItem &item : marks)
            drawAnnotation(painter, item, QSizeF(imageWidth, imageHeight), QSize(imageWidth, imageHeight), true, true);
    }
}
BENCHMARK(BM_DrawSceneOnce)->Unit(benchmark::kMillisecond);

// Draws strokes of 100 moves each, timing only the moves and their repaints. Press, release and
// undo run with the clock paused, and the undo keeps finished strokes from piling up in the scene.
void BM_PenStrokeMove(benchmark::State &state)
{
    Scene &s = scene();
    if (!s.ready) {
        state.SkipWithError("the scene did not load");
        // SkipWithError only marks the run as failed, so the function must return by itself.
        return;
    }
    s.editor->selectTool(ImageEditTool::pen);
    s.paint();
    double area = 0;
    int steps = 0;
    int point = 0;
    const QPoint start = s.emptyPoint();
    QPoint p = start;
    for (auto _ : state) {
        if (point == 0) {
            state.PauseTiming();
            p = start;
            s.mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
            s.paint();
            state.ResumeTiming();
        }
        // Zigzags by 9 px up and down while going right: 100 moves end 600 px to the right at the
        // starting height.
        p += QPoint(6, point % 2 ? 9 : -9);
        s.mouse(QEvent::MouseMove, p, Qt::LeftButton);
        area += s.paint();
        ++steps;
        if (++point == 100) {
            state.PauseTiming();
            s.mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
            s.model->undo();
            s.paint();
            point = 0;
            state.ResumeTiming();
        }
    }
    // The iteration count need not be a multiple of 100: 250 iterations leave a stroke of 50 moves
    // open. With point at 0 the last stroke was already undone, and another undo would reach past
    // it.
    if (point) {
        s.mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
        s.model->undo();
        s.paint();
    }
    report(state, area, steps);
}
BENCHMARK(BM_PenStrokeMove)->Unit(benchmark::kMillisecond);

void BM_MoveRectangle(benchmark::State &state)
{
    Scene &s = scene();
    if (!s.ready) {
        state.SkipWithError("the scene did not load");
        return;
    }
    s.editor->selectTool(ImageEditTool::arrow);
    // A rectangle of the scene, grabbed on its left edge.
    const ImageAnnotationItem *rectangle = nullptr;
    for (const ImageAnnotationItem &item : s.model->annotations()) {
        if (item.kind() == ImageAnnotationKind::rectangle) {
            rectangle = &item;
            break;
        }
    }
    const QPointF a = rectangle->points().front();
    const QPointF b = rectangle->points().back();
    // Taking the smaller x finds the left edge whichever corner comes first. Corners (0.2, 0.3)
    // and (0.3, 0.4) give the grip (0.2, 0.35).
    const QPoint grip = s.at(std::min(a.x(), b.x()), (a.y() + b.y()) / 2);
    s.paint();
    double area = 0;
    int steps = 0;
    int step = 0;
    QPoint p = grip;
    for (auto _ : state) {
        if (step == 0) {
            state.PauseTiming();
            p = grip;
            s.mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
            s.paint();
            state.ResumeTiming();
        }
        // Two moves add 8 px to the right and 1 px down, so a drag of 60 moves ends 240 px right
        // and 30 px below the grip.
        p += QPoint(4, step % 2 ? 3 : -2);
        s.mouse(QEvent::MouseMove, p, Qt::LeftButton);
        area += s.paint();
        ++steps;
        if (++step == 60) {
            state.PauseTiming();
            s.mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
            // Puts the rectangle back under grip, where the next press expects it.
            s.model->undo();
            s.paint();
            step = 0;
            state.ResumeTiming();
        }
    }
    if (step) {
        s.mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
        s.model->undo();
        s.paint();
    }
    report(state, area, steps);
}
BENCHMARK(BM_MoveRectangle)->Unit(benchmark::kMillisecond);

void BM_Hover(benchmark::State &state)
{
    Scene &s = scene();
    if (!s.ready) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // The editor is shared, so the tool of an earlier benchmark would otherwise still be selected.
    s.editor->selectTool(ImageEditTool::arrow);
    s.paint();
    double area = 0;
    int steps = 0;
    // A row takes 400 moves from 0.05 towards 0.95 of the width, and ten rows go down in steps of
    // 0.06 from 0.2, repeating after 4000 moves. Step 650 is column 250 of row 1, the point
    // (0.6125, 0.26).
    int step = 0;
    for (auto _ : state) {
        // Sweeps across the scene, entering and leaving marks.
        const QPoint p = s.at(0.05 + 0.9 * (step % 400) / 400.0, 0.2 + 0.6 * ((step / 400) % 10) / 10.0);
        s.mouse(QEvent::MouseMove, p, Qt::NoButton);
        area += s.paint();
        ++steps;
        ++step;
    }
    report(state, area, steps);
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMillisecond);

void BM_PinchStep(benchmark::State &state)
{
    Scene &s = scene();
    if (!s.ready) {
        state.SkipWithError("the scene did not load");
        return;
    }
    const QPointingDevice *device = QPointingDevice::primaryPointingDevice();
    const QPointF centre = QRectF(s.canvas->rect()).center();
    // Sends a two-finger gesture with the canvas centre as its local, scene and global position.
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, device, 2, centre, centre, centre, value, QPointF());
        QCoreApplication::sendEvent(s.canvas.get(), &event);
    };
    gesture(Qt::BeginNativeGesture, 0);
    s.paint();
    int step = 0;
    double area = 0;
    for (auto _ : state) {
        // Ten steps out are followed by ten steps in, so the zoom swings back and forth instead of
        // running on in one direction.
        gesture(Qt::ZoomNativeGesture, (step / 10) % 2 ? 0.02 : -0.02);
        area += s.paint();
        ++step;
    }
    gesture(Qt::EndNativeGesture, 0);
    s.paint();
    // The loop can stop anywhere in a swing, so the zoom is set outright for the benchmarks that
    // follow.
    s.session.setImageZoomScale(1.0);
    s.paint();
    report(state, area, step);
}
BENCHMARK(BM_PinchStep)->Unit(benchmark::kMillisecond);

void BM_ZoomStepRepaint(benchmark::State &state)
{
    Scene &s = scene();
    if (!s.ready) {
        state.SkipWithError("the scene did not load");
        return;
    }
    const QPointF centre = QRectF(s.canvas->rect()).center();
    int step = 0;
    double area = 0;
    for (auto _ : state) {
        // 120 is one wheel notch in Qt's eighths of a degree. Even steps zoom out and odd ones
        // back in, and the empty pixel delta makes it look like a plain wheel rather than a
        // touchpad.
        QWheelEvent wheel(centre, centre, QPoint(), QPoint(0, step % 2 ? 120 : -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(s.canvas.get(), &wheel);
        area += s.paint();
        ++step;
    }
    // An odd number of steps ends one notch out, so zoom 1 is set again for the shared scene.
    s.session.setImageZoomScale(1.0);
    s.paint();
    report(state, area, step);
}
BENCHMARK(BM_ZoomStepRepaint)->Unit(benchmark::kMillisecond);

} // namespace
