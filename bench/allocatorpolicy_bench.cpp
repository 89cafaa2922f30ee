// The application's allocator policy against picture buffers: a new process
// per policy decodes-and-frees pictures of three sizes (800x600, 1920x1080,
// 4000x3000 ARGB) 40 times each, as a space press through a folder of
// pictures does, with small allocations between. Reports, per size, the
// minor page faults and the milliseconds per picture (filled once, as a
// decoder writes every pixel), and the resident memory once every picture is
// freed (what the policy keeps for the next one), beside glibc's own policy.
// Leaves out the decoder itself: the figures are the allocator's share only.
#include "app/shell/allocatorpolicy.h"
#include "bench/benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

struct Size
{
    const char *name;
    int width;
    int height;
};
constexpr Size sizes[] = { { "small", 800, 600 }, { "screen", 1920, 1080 }, { "photo", 4000, 3000 } };
constexpr int pictures = 40;

long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// In the child: prints "<size> <faults per picture> <ms per picture>" lines, then "resident <MiB>".
int child(bool application)
{
    if (application)
        tolvane::applyAllocatorPolicy();
    std::vector<std::unique_ptr<char[]>> small;
    for (const Size &size : sizes) {
        const long faults = minorFaults();
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < pictures; ++n) {
            QImage picture(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(n, 0, 255 - n));
            small.push_back(std::make_unique<char[]>(256));
        }
        std::printf("%s %.1f %.3f\n", size.name, double(minorFaults() - faults) / pictures, double(clock.nsecsElapsed()) / 1e6 / pictures);
    }
    std::printf("resident %.1f\n", double(tolvane::bench::residentBytes()) / (1 << 20));
    return 0;
}

QMap<QString, double> run(bool application)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--allocator-child"), application ? QStringLiteral("application") : QStringLiteral("glibc") });
    process.waitForFinished(120000);
    QMap<QString, double> figures;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3) {
            figures.insert(QString::fromLatin1(parts[0]) + QStringLiteral("_faults"), parts[1].toDouble());
            figures.insert(QString::fromLatin1(parts[0]) + QStringLiteral("_ms"), parts[2].toDouble());
        } else if (parts.size() == 2) {
            figures.insert(QString::fromLatin1(parts[0]) + QStringLiteral("_mib"), parts[1].toDouble());
        }
    }
    return figures;
}

void BM_PictureBuffers(benchmark::State &state)
{
    QMap<QString, double> ours;
    QMap<QString, double> glibc;
    for (auto _ : state) {
        ours = run(true);
        glibc = run(false);
    }
    if (ours.isEmpty() || glibc.isEmpty()) {
        state.SkipWithError("a child gave no figures");
        return;
    }
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        state.counters[it.key().toStdString()] = it.value();
        state.counters["glibc_" + it.key().toStdString()] = glibc.value(it.key());
    }
    std::printf("per picture, allocator only (no decoder); resident_mib is what stays once every picture is freed\n");
}
BENCHMARK(BM_PictureBuffers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--allocator-child") == 0)
        return child(std::strcmp(argv[2], "application") == 0);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
