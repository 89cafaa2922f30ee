// Opening a generated workbook of 1,000,000 cells (50,000 rows by 20 columns
// of integers, reals and unique 110-character shared strings), reading its
// sheet and listing every row, against LibreOffice converting the same file
// to CSV in the same run. Counters: seconds and peak resident memory of both,
// time_ratio and memory_ratio (ours over LibreOffice's; lower is better).
#include "bench/benchsupport.h"
#include "bench/officefiles.h"
#include "core/office/xlsxparser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <zlib.h>

using namespace tolvane;
using namespace tolvane::fixtures;
using namespace tolvane::bench::office;

namespace {

constexpr double mib = 1024.0 * 1024.0;

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

struct Peer
{
    double seconds = 0;
    double peakBytes = 0;
};

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    qint64 fileBytes = 0;
    Peer libreOffice;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("million.xlsx"));
        {
            const QByteArray bytes = workbookFile();
            fileBytes = bytes.size();
            writeBytes(path, bytes);
        }
        libreOffice = timeLibreOffice();
    }

    // LibreOffice converting the workbook to CSV, after a warm-up run that
    // creates its private profile. Its peak is the largest of its processes.
    Peer timeLibreOffice() const
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            return {};
        const QStringList common { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"), dir.filePath(QStringLiteral("csv")) };
        const QString tiny = dir.filePath(QStringLiteral("tiny.csv"));
        writeBytes(tiny, "a,b\n1,2\n");
        QProcess::execute(soffice, common + QStringList { tiny });
        QElapsedTimer timer;
        timer.start();
        const int status = QProcess::execute(soffice, common + QStringList { path });
        Peer peer;
        peer.seconds = status == 0 ? double(timer.nsecsElapsed()) / 1e9 : 0;
        rusage usage {};
        getrusage(RUSAGE_CHILDREN, &usage);
        peer.peakBytes = double(usage.ru_maxrss) * 1024;
        return peer;
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void BM_OpenSheetListRows1MCells(benchmark::State &state)
{
    const Fixture &f = fixture();
    double seconds = 0;
    bench::resetPeakResident();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(f.path), PreviewScope::application);
        const XLSXParser::Sheet sheet = book.sheet(book.tabs().front());
        const std::vector<int> rows = sheet.matchingRows(QString(), false);
        seconds += double(timer.nsecsElapsed()) / 1e9;
        if (rows.size() != std::size_t(rowCount) || sheet.columnCount() != columnCount || sheet(rowCount - 1, columnCount - 1).size() != stringLength)
            state.SkipWithError("wrong sheet");
        benchmark::DoNotOptimize(rows.data());
    }
    const double mean = seconds / double(state.iterations());
    const double peak = double(bench::residentBytes(true));
    state.counters["file_MiB"] = double(f.fileBytes) / mib;
    state.counters["seconds"] = mean;
    state.counters["peak_MiB"] = peak / mib;
    if (f.libreOffice.seconds > 0) {
        state.counters["soffice_seconds"] = f.libreOffice.seconds;
        state.counters["soffice_peak_MiB"] = f.libreOffice.peakBytes / mib;
        state.counters["time_ratio"] = mean / f.libreOffice.seconds;
        state.counters["memory_ratio"] = peak / f.libreOffice.peakBytes;
    }
}
BENCHMARK(BM_OpenSheetListRows1MCells)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The Quick Look scope refuses the same file at once: its parts are far over 12 MiB.
void BM_QuickLookRefuses1MCells(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        try {
            const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(f.path), PreviewScope::quickLook);
            (void)book.sheet(book.tabs().front());
            state.SkipWithError("the Quick Look scope read the file");
        } catch (const PreviewLimitError &) {
        }
    }
}
BENCHMARK(BM_QuickLookRefuses1MCells)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
