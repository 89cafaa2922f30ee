// Category detection over generated names, and sibling listing of a large folder.
#include "core/files/filecategory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

const char *const extensions[] = {"md", "png", "JPG", "tar.gz", "txt", "swift", "pdf", "mp4", "xlsx", "zip", "qqq", "m", "env", "", "json", "html"};

std::vector<QUrl> generatedNames(int count)
{
    std::vector<QUrl> urls;
    urls.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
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
    const std::vector<QUrl> urls = generatedNames(100000);
    for (auto _ : state) {
        for (const QUrl &url : urls)
            benchmark::DoNotOptimize(tolvane::detectFileCategory(url));
    }
    state.SetItemsProcessed(state.iterations() * qint64(urls.size()));
}
BENCHMARK(BM_DetectCategory100k)->Unit(benchmark::kMillisecond);

} // namespace
