// The image viewer on a camera-size photo.
//   build/bench/imageviewer_bench
// First paint: a generated 6000 × 4000 JPEG with a flat patch at its centre is
// opened on a desktop of its own (Xvfb, openbox, a private bus); the screen's
// centre pixel is read with XGetImage every 2 ms until it shows the patch.
// Cold: a new desktop and process each time ("brevix photo.jpg"); warm: the
// running instance is handed the next photo. The peer, GNOME Sushi, is asked
// over D-Bus (ShowFile) and timed the same way.
// Memory (offscreen): a generated 10000 × 10000 PNG shown in a viewer, peak
// and settled resident size; on a 24 MP image, what 20 marks and each
// rotation add.

#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "app/session/documentsession.h"
#include "bench/benchsupport.h"
#include "tests/support/desktopsession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace {

using tolvane::test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
constexpr int pollMs = 2;
constexpr int timeoutMs = 20000;

// Patch colours, alternated so that a new window tells itself from the last.
const QRgb patchColours[] = { qRgb(230, 40, 160), qRgb(30, 200, 220) };

// A photo-like 6000 × 4000 JPEG: noisy gradients, a flat patch over its middle half.
void writePhoto(const QString &path, QRgb patch)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise.bounded(48));
            line[x] = qRgb((x / 24 + n) % 256, (y / 16 + n) % 256, ((x + y) / 40 + n) % 256);
        }
    }
    QPainter(&image).fillRect(QRect(1500, 1000, 3000, 2000), QColor(patch));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(image);
}

// Reads single pixels of the root window of a desktop's X server.
class ScreenProbe
{
public:
    explicit ScreenProbe(const DesktopSession &desktop)
        : m_display(XOpenDisplay(desktop.environment().value(QStringLiteral("DISPLAY")).toLatin1().constData()))
    {
    }
    ~ScreenProbe()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isOpen() const { return m_display != nullptr; }

    // The screen's centre moved by offset.
    QRgb centre(int offset = 0) const
    {
        const int screen = DefaultScreen(m_display);
        const int x = DisplayWidth(m_display, screen) / 2 + offset;
        const int y = DisplayHeight(m_display, screen) / 2 + offset;
        XImage *image = XGetImage(m_display, RootWindow(m_display, screen), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QRgb(pixel & 0xFFFFFF);
    }

    // Seconds since started until the centre (moved by offset) shows colour,
    // within a JPEG's error; -1 when it never does.
    double secondsUntil(QRgb colour, const QElapsedTimer &started, int offset = 0) const
    {
        auto near = [colour](QRgb pixel) {
            return std::abs(qRed(pixel) - qRed(colour)) < 14 && std::abs(qGreen(pixel) - qGreen(colour)) < 14 && std::abs(qBlue(pixel) - qBlue(colour)) < 14;
        };
        if (!DesktopSession::waitFor([&] { return near(centre(offset)); }, timeoutMs, pollMs))
            return -1;
        return started.nsecsElapsed() / 1e9;
    }

private:
    Display *m_display;
};

struct Photos
{
    QTemporaryDir folder;
    QString path(int n) const { return folder.filePath(QStringLiteral("photo%1.jpg").arg(n)); }
    Photos(int count)
    {
        for (int n = 0; n < count; ++n)
            writePhoto(path(n), patchColours[n % 2]);
    }
};

const Photos &photos()
{
    static const Photos set(6);
    return set;
}

void showWithSushi(const DesktopSession &desktop, const QString &path)
{
    desktop.run(QStringLiteral("gdbus"),
        { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), QStringLiteral("org.gnome.NautilusPreviewer"),
            QStringLiteral("--object-path"), QStringLiteral("/org/gnome/NautilusPreviewer"), QStringLiteral("--method"),
            QStringLiteral("org.gnome.NautilusPreviewer2.ShowFile"), QUrl::fromLocalFile(path).toString(), QString(), QStringLiteral("false") });
}

void BM_FirstPaintCold(benchmark::State &state)
{
    const bool sushi = state.range(0) == 1;
    state.SetLabel(sushi ? "sushi" : "brevix");
    const Photos &set = photos();
    for (auto _ : state) {
        DesktopSession desktop;
        ScreenProbe probe(desktop);
        if (!desktop.isReady() || !probe.isOpen()) {
            state.SkipWithError("no X server with openbox");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        if (sushi)
            showWithSushi(desktop, set.path(0));
        else
            desktop.start(brevix, { set.path(0) }, set.folder.path());
        const double seconds = probe.secondsUntil(patchColours[0], timer);
        if (seconds < 0) {
            state.SkipWithError("the photo never showed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstPaintCold)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstPaintWarm(benchmark::State &state)
{
    const bool sushi = state.range(0) == 1;
    state.SetLabel(sushi ? "sushi" : "brevix");
    const Photos &set = photos();
    DesktopSession desktop;
    ScreenProbe probe(desktop);
    if (!desktop.isReady() || !probe.isOpen()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    // The first photo makes the instance (or the peer) warm.
    if (sushi)
        showWithSushi(desktop, set.path(0));
    else
        desktop.start(brevix, { set.path(0) }, set.folder.path());
    probe.secondsUntil(patchColours[0], QElapsedTimer());
    int n = 1;
    for (auto _ : state) {
        const int index = n++;
        QElapsedTimer timer;
        timer.start();
        if (sushi) {
            showWithSushi(desktop, set.path(index));
        } else {
            QProcess handOff;
            handOff.setProcessEnvironment(desktop.environment());
            handOff.start(brevix, { set.path(index) });
            handOff.waitForStarted();
            // Each new window is cascaded 22 points right and down from the last.
            const double seconds = probe.secondsUntil(patchColours[index % 2], timer, 22 * index);
            handOff.waitForFinished(5000);
            state.SetIterationTime(seconds < 0 ? 20 : seconds);
            continue;
        }
        const double seconds = probe.secondsUntil(patchColours[index % 2], timer);
        state.SetIterationTime(seconds < 0 ? 20 : seconds);
    }
}
BENCHMARK(BM_FirstPaintWarm)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

QApplication &application()
{
    static int argc = 1;
    static char name[] = "imageviewer_bench";
    static char *argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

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

void BM_LargePngResident(benchmark::State &state)
{
    application();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.png"));
    {
        QImage image(10000, 10000, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 160));
        QPainter(&image).fillRect(QRect(2000, 2000, 6000, 6000), QColor(200, 60, 30));
        QImageWriter(path, "png").write(image);
    }
    for (auto _ : state) {
        tolvane::bench::resetPeakResident();
        const qint64 before = tolvane::bench::residentBytes();
        tolvane::DocumentSession session;
        session.open(QUrl::fromLocalFile(path), tolvane::AnalyticsPreviewSource::osOpen, tolvane::AnalyticsSurface::window);
        {
            tolvane::ImagePreviewView view(session.fileURL(), session, false);
            view.resize(1200, 800);
            view.show();
            if (!spinUntil([&] { return view.model().baseCGImage() != nullptr; })) {
                state.SkipWithError("the PNG did not load");
                return;
            }
            view.grab();
            QApplication::processEvents();
            state.counters["peak_MB"] = double(tolvane::bench::residentBytes(true) - before) / 1e6;
            state.counters["settled_MB"] = double(tolvane::bench::residentBytes() - before) / 1e6;
        }
        session.resetState();
    }
}
BENCHMARK(BM_LargePngResident)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MarksAndRotationsOn24MP(benchmark::State &state)
{
    application();
    const QString path = photos().path(0);
    for (auto _ : state) {
        tolvane::DocumentSession session;
        session.open(QUrl::fromLocalFile(path), tolvane::AnalyticsPreviewSource::osOpen, tolvane::AnalyticsSurface::window);
        tolvane::ImagePreviewModel model(session.fileURL(), session, false);
        model.viewerAppeared();
        if (!spinUntil([&] { return !model.isLoading(); }) || !model.baseCGImage()) {
            state.SkipWithError("the photo did not load");
            return;
        }
        const qint64 loaded = tolvane::bench::residentBytes();
        for (int i = 0; i < 20; ++i) {
            model.pushUndoSnapshot();
            QList<tolvane::ImageAnnotationItem> marks = model.annotations();
            marks.append(tolvane::ImageAnnotationItem(QUuid::createUuid(), tolvane::ImageAnnotationKind::rectangle, 1, 0, 0, 1, 3.8,
                { { 0.1 + i * 0.01, 0.1 }, { 0.5, 0.5 } }, std::nullopt, tolvane::ImageMosaicStyle::pixelate));
            model.setAnnotations(marks);
        }
        const qint64 marked = tolvane::bench::residentBytes();
        model.rotateRight();
        const qint64 once = tolvane::bench::residentBytes();
        model.rotateRight();
        const qint64 twice = tolvane::bench::residentBytes();
        state.counters["bitmap_MB"] = double(model.baseCGImage()->sizeInBytes()) / 1e6;
        state.counters["marks_MB"] = double(marked - loaded) / 1e6;
        state.counters["rotation1_MB"] = double(once - marked) / 1e6;
        state.counters["rotation2_MB"] = double(twice - once) / 1e6;
        session.resetState();
    }
}
BENCHMARK(BM_MarksAndRotationsOn24MP)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
