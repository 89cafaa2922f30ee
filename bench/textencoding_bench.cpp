// Detection and decoding of large UTF-8 and GB 18030 inputs.
#include "core/text/textencodingdetector.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

using tolvane::TextEncodingDetector;

// Mostly ASCII source-like lines with some accented and CJK text, size bytes.
QByteArray utf8Text(qsizetype size)
{
    const QByteArray line = QStringLiteral(u"let café = \"naïve 中文字符\"; // ünïcödé line of text\n").toUtf8();
    QByteArray bytes;
    bytes.reserve(size + line.size());
    while (bytes.size() < size)
        bytes += line;
    // The line above is 63 bytes in UTF-8, so this cut leaves 51 bytes of a last line for 1 MiB
    // and 6 for 100 MiB. Both cuts fall between ASCII characters, so no multi-byte sequence is
    // broken before the filler. Check this again for a new size or a changed line.
    bytes.truncate(size - 16);
    bytes += QByteArray(16, 'x');
    return bytes;
}

QByteArray gb18030Text(qsizetype size)
{
    // Decoding a GB 18030 sample gives a DecodedText that encodes in GB 18030.
    const auto sample = TextEncodingDetector::decode(QByteArray("\xD6\xD0\xCE\xC4"));
    const QString line = QStringLiteral(u"中文文本与一些 ASCII words, 数字 12345 和标点。\n");
    QString text;
    while (text.size() * 2 < size)
        text += line;
    QByteArray bytes = sample.encode(text);
    bytes.truncate(size);
    // Each round decodes just the last 8 bytes, not the whole buffer, and drops one byte until the
    // detector names that tail GB18030.
    while (TextEncodingDetector::decode(bytes.right(8)).encodingName() != QLatin1String("GB18030"))
        bytes.chop(1);
    return bytes;
}

void decodeBench(benchmark::State &state, const QByteArray &bytes, const char *expected)
{
    // One untimed decode checks the input first, so a change in detection shows as an error and
    // not as the speed of another decoder.
    if (TextEncodingDetector::decode(bytes).encodingName() != QLatin1String(expected)) {
        state.SkipWithError("input not detected as expected");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TextEncodingDetector::decode(bytes));
    // The rate counts the bytes really decoded, which may be fewer than the size asked of the
    // generator.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeUtf8_1MiB(benchmark::State &state)
{
    decodeBench(state, utf8Text(1 << 20), "UTF-8");
}
BENCHMARK(BM_DecodeUtf8_1MiB)->Unit(benchmark::kMillisecond);

void BM_DecodeUtf8_100MiB(benchmark::State &state)
{
    decodeBench(state, utf8Text(100 << 20), "UTF-8");
}
BENCHMARK(BM_DecodeUtf8_100MiB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecodeGb18030_10MiB(benchmark::State &state)
{
    decodeBench(state, gb18030Text(10 << 20), "GB18030");
}
BENCHMARK(BM_DecodeGb18030_10MiB)->Unit(benchmark::kMillisecond);

} // namespace
