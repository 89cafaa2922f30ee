// Time to refuse the binary property lists that once hung libplist (49
// arrays, each holding the next twice) or overflowed its stack (100,001
// nested arrays), in the structured decoder and the text source. Each must be
// refused well within a second.
#include "core/base/previewscope.h"
#include "core/base/tolvaneerror.h"
#include "core/data/structuredvalue.h"
#include "core/text/textsource.h"
#include "tests/core/data/binaryplistfixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

QByteArray hostile(int kind)
{
    return kind == 0 ? tolvane::test::doublingArrays(49) : tolvane::test::chainedArrays(100001);
}

void BM_DecoderRefusesHostileList(benchmark::State &state)
{
    const QByteArray bytes = hostile(int(state.range(0)));
    const auto scope = state.range(1) ? tolvane::PreviewScope::application : tolvane::PreviewScope::quickLook;
    for (auto _ : state) {
        try {
            (void)tolvane::StructuredValue::decode(QByteArrayView(bytes), QStringLiteral("plist"), scope);
            state.SkipWithError("decoded");
        } catch (const tolvane::TolvaneError &) { }
    }
}
BENCHMARK(BM_DecoderRefusesHostileList)->ArgsProduct({ { 0, 1 }, { 0, 1 } })->ArgNames({ "chain", "application" })->Unit(benchmark::kMillisecond);

void BM_TextSourceRefusesHostileList(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.plist"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hostile(int(state.range(0)))) < 0) {
        state.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    const std::optional<qint64> cap = state.range(1) ? std::nullopt : std::optional<qint64>(1 << 20);
    for (auto _ : state) {
        try {
            (void)tolvane::TextSource::read(QUrl::fromLocalFile(path), cap);
            state.SkipWithError("read");
        } catch (const tolvane::TolvaneError &) { }
    }
}
BENCHMARK(BM_TextSourceRefusesHostileList)->ArgsProduct({ { 0, 1 }, { 0, 1 } })->ArgNames({ "chain", "whole" })->Unit(benchmark::kMillisecond);

} // namespace
