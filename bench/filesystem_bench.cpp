// The folder and archive previews' hot paths on generated inputs: the path
// tree of an archive at its entry limit, the listing of a 10,000-entry folder
// against ls -l, and the thumbnail cache under a scrolling 5,000-image grid.
#include "app/filesystem/folderlisting.h"
#include "app/filesystem/folderthumbnails.h"
#include "shared-views/filesystem/pathtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// 200,000 members: 50 top folders of 40 folders of 100 files each, with their folders listed.
const std::vector<ArchiveEntry> &archiveEntries()
{
    // Built on the first call and then shared by the three tree benchmarks, which call this
    // outside their timed loops.
    static const std::vector<ArchiveEntry> entries = [] {
        std::vector<ArchiveEntry> out;
        // The exact count is 50 + 50 × 40 + 50 × 40 × 100 = 202,050, so the vector never
        // reallocates while it fills.
        out.reserve(202100);
        for (int a = 0; a < 50; ++a) {
            const QString top = QStringLiteral("pkg%1").arg(a);
            // Each folder comes before its contents, at both levels.
            out.push_back({ top, true });
            for (int b = 0; b < 40; ++b) {
                const QString mid = top + QStringLiteral("/dir%1").arg(b);
                out.push_back({ mid, true });
                for (int c = 0; c < 100; ++c) {
                    ArchiveEntry file;
                    file.path = mid + QStringLiteral("/file%1.txt").arg(c);
                    file.bytes = c;
                    out.push_back(file);
                }
            }
        }
        return out;
    }();
    return entries;
}

void PathTreeBuild200k(benchmark::State &state)
{
    const auto &entries = archiveEntries();
    // The tree is a temporary, so the time of an iteration includes destroying it as well as
    // building it.
    for (auto _ : state)
        benchmark::DoNotOptimize(PathTree::build(entries, {}));
    state.counters["entries"] = double(entries.size());
}
BENCHMARK(PathTreeBuild200k)->Unit(benchmark::kMillisecond);

void PathTreeRowsBrowsing(benchmark::State &state)
{
    // Static, because the library may call this function several times while it looks for an
    // iteration count; the tree is then built just once.
    static const PathTree tree = PathTree::build(archiveEntries(), {});
    const PathTree::Filter filter { {}, { QStringLiteral("pkg1"), QStringLiteral("pkg1/dir3") }, {} };
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.rows(filter));
}
BENCHMARK(PathTreeRowsBrowsing)->Unit(benchmark::kMillisecond);

void PathTreeRowsSearchingAll(benchmark::State &state)
{
    static const PathTree tree = PathTree::build(archiveEntries(), {});
    // The names hold "file99" in lower case. With case ignored, one file in each of the 2,000
    // inner folders matches.
    const PathTree::Filter filter { QStringLiteral("FILE99"), {}, {} };
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.rows(filter));
}
BENCHMARK(PathTreeRowsSearchingAll)->Unit(benchmark::kMillisecond);

const QString &bigFolder()
{
    // Static, so the folder lasts until the process ends and is removed then. It must stand before
    // the initialiser below, which writes into it.
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int i = 0; i < 10000; ++i) {
            QFile file(dir.filePath(QStringLiteral("entry %1.txt").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        // The value means nothing; it gives the static something to hold, so that the files are
        // made once however often the function is called.
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

void FolderListing10kFirstNameSortedRebuild(benchmark::State &state)
{
    const QUrl folder = QUrl::fromLocalFile(bigFolder());
    for (auto _ : state) {
        // The scan is inside the loop, so each iteration reads the folder again and then sorts it,
        // as ls does below.
        const FolderScanner::Directory directory = FolderScanner::directory(folder);
        benchmark::DoNotOptimize(FolderListing::rebuild(directory.items, { true, {}, FileColumn::name, false, {} }, {}, {}));
    }
}
BENCHMARK(FolderListing10kFirstNameSortedRebuild)->Unit(benchmark::kMillisecond);

void LsLong10k(benchmark::State &state)
{
    const QString folder = bigFolder();
    for (auto _ : state) {
        // The time covers starting the process and collecting its output, not just the listing.
        QProcess ls;
        ls.start(QStringLiteral("/bin/ls"), { QStringLiteral("-l"), folder });
        ls.waitForFinished(-1);
        benchmark::DoNotOptimize(ls.readAllStandardOutput());
    }
}
BENCHMARK(LsLong10k)->Unit(benchmark::kMillisecond);

void ThumbnailCacheScrolling5kImages(benchmark::State &state)
{
    qint64 highest = 0;
    for (auto _ : state) {
        // A new cache for each iteration, so every run starts empty and fills up to the limits.
        ThumbnailCache cache(ThumbnailCache::sharedCountLimit, ThumbnailCache::sharedCostLimit);
        // One picture serves all the inserts. QImage shares its pixels between copies, so the
        // benchmark itself needs little memory and the cache goes by the cost it is told.
        const QImage picture(160, 160, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < 5000; ++i) {
            cache.insert(QStringLiteral("/images/%1.png|0|1|160|1").arg(i), picture, thumbnailCost(160, 1));
            // Read after each insert. A 160 × 160 picture at four bytes a pixel is 102,400 bytes,
            // so 5,000 of them without eviction would come to about 488 MiB.
            highest = std::max(highest, cache.totalCost());
        }
    }
    state.counters["highest MiB"] = double(highest) / (1024.0 * 1024.0);
}
BENCHMARK(ThumbnailCacheScrolling5kImages)->Unit(benchmark::kMillisecond);

} // namespace
