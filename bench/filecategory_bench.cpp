// Category detection over generated names, and sibling listing of a large folder.
#include "core/files/directorynavigator.h"
#include "core/files/filecategory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

// Sixteen entries, used in turn by index modulo 16. The empty one gives a name without a dot,
// which is why both loops test the first character before adding one.
const char *const extensions[] = { "md", "png", "JPG", "tar.gz", "txt", "swift", "pdf", "mp4", "xlsx", "zip", "qqq", "m", "env", "", "json", "html" };

std::vector<QUrl> generatedNames(int count)
{
    std::vector<QUrl> urls;
    urls.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // i = 13 gives "file-13" with no extension, i = 14 "file-14.json", and i = 16 starts again
        // at md.
        const char *extension = extensions[size_t(i) % std::size(extensions)];
        QString name = QStringLiteral("file-%1").arg(i);
        if (*extension)
            name += QLatin1Char('.') + QLatin1String(extension);
        urls.push_back(QUrl::fromLocalFile(QStringLiteral("/nonexistent-bench/") + name));
    }
    return urls;
}

void BM_DetectCategory100k(benchmark::State &state)
{
    // Built before the timed loop, so formatting 100,000 names doesn't count.
    const std::vector<QUrl> urls = generatedNames(100000);
    for (auto _ : state) {
        for (const QUrl &url : urls)
            benchmark::DoNotOptimize(tolvane::detectFileCategory(url));
    }
    state.SetItemsProcessed(state.iterations() * qint64(urls.size()));
}
BENCHMARK(BM_DetectCategory100k)->Unit(benchmark::kMillisecond);

// A folder of 10,000 empty files of mixed kinds, a few subfolders and hidden files among them.
void BM_SiblingFiles10k(benchmark::State &state)
{
    QTemporaryDir folder;
    for (int i = 0; i < 10000; ++i) {
        const char *extension = extensions[size_t(i) % std::size(extensions)];
        QString name = QStringLiteral("page%1").arg(i);
        if (*extension)
            name += QLatin1Char('.') + QLatin1String(extension);
        // 20 names (0, 500 to 9500) become hidden.
        if (i % 500 == 0)
            name.prepend(QLatin1Char('.'));
        // Ten names (1, 1001 to 9001) become folders. They keep their extension, so page1.png is a
        // folder; none of them is also hidden, as 1 modulo 1000 is no multiple of 500.
        if (i % 1000 == 1)
            QDir(folder.path()).mkdir(name);
        else
            QFile(QDir(folder.path()).filePath(name)).open(QIODevice::WriteOnly);
    }
    const QUrl anchor = QUrl::fromLocalFile(QDir(folder.path()).filePath(QStringLiteral("page0.md")));
    // Argument 0 passes no category, argument 1 passes markdown.
    const std::optional<tolvane::FileCategory> category = state.range(0) ? std::optional(tolvane::FileCategory::markdown) : std::nullopt;
    qint64 listed = 0;
    for (auto _ : state) {
        const QList<QUrl> siblings = tolvane::DirectoryNavigator::siblingFiles(anchor, category);
        listed = siblings.size();
        benchmark::DoNotOptimize(siblings.data());
    }
    state.counters["listed"] = double(listed);
    // The rate counts the folder's 10,000 entries, not the siblings returned, so both arguments
    // compare on equal terms.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SiblingFiles10k)->Arg(0)->Arg(1)->ArgName("markdownOnly")->Unit(benchmark::kMillisecond);

} // namespace
