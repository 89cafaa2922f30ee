// The synchronous part of DocumentSession::open(), the part a user waits for
// before the first frame: the permission probe, the reset, the summary, the
// watcher and the per-kind state. Measured for a small text file (whose read
// then runs on the pool) and for an image in a folder of 10,000 images, next
// to the sibling listing alone that such an open includes.

#include "app/session/documentsession.h"
#include "bench/benchanalytics.h"
#include "core/files/directorynavigator.h"
#include "tests/app/session/inisettingsstore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// The event loop the watcher and the queued text results need.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "documentsession_bench";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
}

struct Fixture
{
    Fixture()
    {
        ensureApplication();
        AnalyticsEnvironment environment;
        environment.client = std::make_shared<bench::NullAnalyticsClient>();
        environment.clock = std::make_shared<bench::ImmediateAnalyticsClock>();
        environment.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        environment.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
        environment.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
        analytics = std::make_unique<AnalyticsService>(environment);
        analytics->logAppLaunch();
    }

    QUrl write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }

    QTemporaryDir dir;
    std::unique_ptr<AnalyticsService> analytics;
};

QByteArray smallPng()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Opens a 4 KiB source file again and again; the pool's reads are drained
// between iterations, outside the measurement.
void BM_OpenTextFile(benchmark::State &state)
{
    Fixture fixture;
    QByteArray text;
    while (text.size() < 4096)
        text += "int value = compute(argument, other); // a line of source\n";
    const QUrl url = fixture.write(QStringLiteral("main.cpp"), text);
    DocumentSession session(*fixture.analytics);
    for (auto _ : state) {
        session.open(url, AnalyticsPreviewSource::spaceGlim, AnalyticsSurface::panel);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTextFile)->Unit(benchmark::kMicrosecond);

struct ImageFolder
{
    explicit ImageFolder(int count)
    {
        const QByteArray png = smallPng();
        for (int i = 0; i < count; ++i)
            fixture.write(QStringLiteral("IMG_%1.png").arg(i, 5, 10, QLatin1Char('0')), png);
        middle = QUrl::fromLocalFile(fixture.dir.filePath(QStringLiteral("IMG_%1.png").arg(count / 2, 5, 10, QLatin1Char('0'))));
    }
    Fixture fixture;
    QUrl middle;
};

void BM_OpenImageAmongSiblings(benchmark::State &state)
{
    ImageFolder folder(int(state.range(0)));
    DocumentSession session(*folder.fixture.analytics);
    for (auto _ : state) {
        session.open(folder.middle, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (session.siblingURLs().size() != state.range(0))
        state.SkipWithError("the siblings were not listed");
}
BENCHMARK(BM_OpenImageAmongSiblings)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SiblingFilesAlone(benchmark::State &state)
{
    ImageFolder folder(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectoryNavigator::siblingFiles(folder.middle, FileCategory::image));
}
BENCHMARK(BM_SiblingFilesAlone)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
