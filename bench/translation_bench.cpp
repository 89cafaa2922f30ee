// Thirty recognised blocks of an English screenshot translated to Spanish by
// the batch translator over the machine's Apertium, from start() to output,
// which should stay under a second; blocks_per_s is reported. A single
// Apertium start on one short line is measured beside it for comparison.
#include "app/overlays/overlaybatchtranslator.h"
#include "platform/translation/apertiumtranslationsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

QStringList thirtyBlocks()
{
    static const char *sentences[] = {
        "Open the settings and choose a new folder for your downloads.",
        "The file could not be saved because the disk is full.",
        "Click here to learn more about our privacy policy.",
        "Your order has been shipped and will arrive on Monday.",
        "Please enter your password to continue.",
        "The meeting starts at nine in the small conference room.",
    };
    QStringList blocks;
    for (int i = 0; i < 30; ++i)
        blocks.append(QString::fromLatin1(sentences[i % 6]) + QStringLiteral(" Item %1.").arg(i));
    return blocks;
}

bool installed()
{
    return platform::TranslationSession::system()->status(QStringLiteral("en"), QStringLiteral("es")) == platform::LanguageAvailabilityStatus::installed;
}

void BM_ThirtyBlocksEnglishToSpanish(benchmark::State &state)
{
    if (!installed()) {
        state.SkipWithError("apertium-eng-spa is not installed");
        return;
    }
    const QStringList blocks = thirtyBlocks();
    OverlayBatchTranslator translator;
    translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    QEventLoop loop;
    translator.setOnTranslated([&] { loop.quit(); });
    QObject::connect(&translator, &OverlayBatchTranslator::errorChanged, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        translator.setInput(blocks);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!translator.output() || translator.output()->size() != 30) {
            state.SkipWithError("the batch did not finish");
            return;
        }
    }
    state.counters["blocks_per_s"] = benchmark::Counter(30.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThirtyBlocksEnglishToSpanish)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_OneApertiumStart(benchmark::State &state)
{
    if (!installed()) {
        state.SkipWithError("apertium-eng-spa is not installed");
        return;
    }
    platform::ApertiumTranslationSession session;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        const auto task = session.translate(QStringLiteral("en"), QStringLiteral("es"), { { QStringLiteral("Hello."), QStringLiteral("0") } },
            [&](platform::TranslationResult) { loop.quit(); });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OneApertiumStart)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
