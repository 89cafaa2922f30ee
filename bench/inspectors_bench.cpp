// Speed of the folder census, the git state, the file digest and the payload
// listing, each beside the system tool that does the same work on the same input.
#include "core/inspectors/diskimage.h"
#include "core/inspectors/folderscanner.h"
#include "core/inspectors/installerpackage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A short write counts as a failure. Empty bytes are fine: write() returns 0, which equals the
// size, and an empty file remains.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Runs a tool to its end and stops the whole process if it cannot start, fails or takes over ten
// minutes. Its output goes to the null device, so nothing is buffered here. Used inside a timed
// loop, each iteration includes starting the process.
void runTool(const QString &program, const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
}

// 151,515 entries: 1,515 folders of 99 files and one folder more.
const QString &treeOf151k()
{
    static const QString path = [] {
        const QString root = folder().filePath(QStringLiteral("tree"));
        // 1,515 x 99 = 149,985 files, with their 1,515 folders and the one added below: 151,501
        // entries under the root.
        for (int d = 0; d < 1515; ++d) {
            const QString sub = root + QStringLiteral("/d%1").arg(d);
            QDir().mkpath(sub);
            for (int f = 0; f < 99; ++f)
                writeBytes(sub + QStringLiteral("/f%1.txt").arg(f), QByteArray::number(f));
        }
        QDir().mkpath(root + QStringLiteral("/last"));
        return root;
    }();
    return path;
}

const QString &checkoutOf10k()
{
    static const QString path = [] {
        const QString root = folder().filePath(QStringLiteral("checkout"));
        for (int i = 0; i < 10000; ++i) {
            // Integer division puts 100 files in each of 100 folders: f250.txt lands in d2.
            // mkpath() succeeds when the folder already exists, so repeating it does no harm.
            const QString sub = root + QStringLiteral("/d%1").arg(i / 100);
            QDir().mkpath(sub);
            writeBytes(sub + QStringLiteral("/f%1.txt").arg(i), QByteArray::number(i));
        }
        // Passed on the command line, so the commit works on a machine without a configured git
        // user and leaves that configuration alone.
        const QStringList identity { QStringLiteral("-c"), QStringLiteral("user.name=b"), QStringLiteral("-c"), QStringLiteral("user.email=b@example.invalid") };
        runTool(QStringLiteral("/usr/bin/git"), { QStringLiteral("init"), QStringLiteral("-q") }, root);
        runTool(QStringLiteral("/usr/bin/git"), { QStringLiteral("add"), QStringLiteral(".") }, root);
        runTool(QStringLiteral("/usr/bin/git"), identity + QStringList { QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("b") }, root);
        // Only after the commit, so that exactly one tracked file differs. It held "0" and grows
        // from one byte to seven, so git can tell by the size alone.
        writeBytes(root + QStringLiteral("/d0/f0.txt"), "changed");
        return root;
    }();
    return path;
}

const QString &fileOf512MiB()
{
    static const QString path = [] {
        const QString target = folder().filePath(QStringLiteral("big.bin"));
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write");
        QByteArray chunk(1048576, '\0');
        // The cast keeps the low byte, and as 7 is odd the pattern passes through all 256 values
        // before it repeats. The largest product, 1048575 x 7, fits an int.
        for (int i = 0; i < chunk.size(); ++i)
            chunk[i] = char(i * 7);
        // 512 chunks of 1,048,576 bytes make 536,870,912. The file is flushed and closed when the
        // lambda returns, before a caller gets the path.
        for (int i = 0; i < 512; ++i)
            file.write(chunk);
        return target;
    }();
    return path;
}

// A bundle-style package whose Archive.pax.gz lists 100,000 entries.
const QString &packageOf100k()
{
    static const QString path = [] {
        const QString tree = folder().filePath(QStringLiteral("payload"));
        for (int i = 0; i < 100000; ++i) {
            const QString sub = tree + QStringLiteral("/d%1").arg(i / 1000);
            // A folder is made only at the first of its thousand files: i = 3000 creates d3, which
            // then takes f3000 to f3999.
            if (i % 1000 == 0)
                QDir().mkpath(sub);
            // Empty files keep the archive's weight in its entries, not in data. With the 100
            // folders and "." itself it holds 100,101 of them.
            writeBytes(sub + QStringLiteral("/f%1").arg(i), {});
        }
        const QString package = folder().filePath(QStringLiteral("Many.pkg"));
        QDir().mkpath(package + QStringLiteral("/Contents"));
        writeBytes(package + QStringLiteral("/Contents/Info.plist"), "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>");
        // Run inside the tree, so the stored names are relative to it. The package lies beside the
        // tree, so the archive cannot include itself.
        runTool(QStringLiteral("/usr/bin/bsdtar"),
            { QStringLiteral("-czf"), package + QStringLiteral("/Contents/Archive.pax.gz"), QStringLiteral("--format"), QStringLiteral("odc"), QStringLiteral(".") }, tree);
        return package;
    }();
    return path;
}

void BM_Census151k(benchmark::State &state)
{
    // Building the tree happens before the loop, so its many file writes are not timed. The du
    // benchmark does the same and shares the tree.
    const QString &root = treeOf151k();
    for (auto _ : state)
        benchmark::DoNotOptimize(FolderScanner::walk(root, 1000000, {}).items());
}
BENCHMARK(BM_Census151k)->Unit(benchmark::kMillisecond);

void BM_Census151kDu(benchmark::State &state)
{
    const QString &root = treeOf151k();
    for (auto _ : state)
        runTool(QStringLiteral("/usr/bin/du"), { QStringLiteral("-s"), QStringLiteral("--apparent-size"), QStringLiteral("-b"), root });
}
// The tool works in a child process, whose CPU time is not counted in the benchmark's CPU column;
// compare the wall times.
BENCHMARK(BM_Census151kDu)->Unit(benchmark::kMillisecond);

void BM_GitState10k(benchmark::State &state)
{
    const QUrl url = QUrl::fromLocalFile(checkoutOf10k());
    for (auto _ : state)
        benchmark::DoNotOptimize(FolderScanner::gitStatus(url).changes);
}
BENCHMARK(BM_GitState10k)->Unit(benchmark::kMillisecond);

void BM_GitState10kGit(benchmark::State &state)
{
    // The same checkout as for the engine, with its one changed file, whichever of the two
    // benchmarks runs first.
    const QString &root = checkoutOf10k();
    for (auto _ : state)
        runTool(QStringLiteral("/usr/bin/git"), { QStringLiteral("status"), QStringLiteral("--porcelain") }, root);
}
BENCHMARK(BM_GitState10kGit)->Unit(benchmark::kMillisecond);

void BM_Sha256Of512MiB(benchmark::State &state)
{
    const QUrl url = QUrl::fromLocalFile(fileOf512MiB());
    for (auto _ : state)
        benchmark::DoNotOptimize(BundleInspector::sha256(url));
}
BENCHMARK(BM_Sha256Of512MiB)->Unit(benchmark::kMillisecond);

void BM_Sha256Of512MiBOpenssl(benchmark::State &state)
{
    // Both digests read the same file, generated once per process.
    const QString &path = fileOf512MiB();
    for (auto _ : state)
        runTool(QStringLiteral("/usr/bin/openssl"), { QStringLiteral("dgst"), QStringLiteral("-sha256"), path });
}
BENCHMARK(BM_Sha256Of512MiBOpenssl)->Unit(benchmark::kMillisecond);

void BM_Payload100k(benchmark::State &state)
{
    const QUrl url = QUrl::fromLocalFile(packageOf100k());
    for (auto _ : state)
        benchmark::DoNotOptimize(BundleInspector::installer(url, {}).payload.size());
}
BENCHMARK(BM_Payload100k)->Unit(benchmark::kMillisecond);

void BM_Payload100kBsdtar(benchmark::State &state)
{
    // The listing reads the archive directly, while the engine is given the package around it and
    // has to find the archive itself.
    const QString archive = packageOf100k() + QStringLiteral("/Contents/Archive.pax.gz");
    for (auto _ : state)
        runTool(QStringLiteral("/usr/bin/bsdtar"), { QStringLiteral("-tf"), archive });
}
BENCHMARK(BM_Payload100kBsdtar)->Unit(benchmark::kMillisecond);

} // namespace
