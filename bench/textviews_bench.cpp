// The code view at scale, off-screen: the first screen of a 50 MiB file with
// no line break and of a 50 MiB file of ordinary lines, from the text being
// read to the first paint, beside the same text in a bare QPlainTextEdit
// (peer_ms; the one-line peer is left out, it does not finish); and typing
// in a 20 MB, 400,000-line file in the raw editor, key event to repaint
// (median_ms and worst_ms over 40 keys); the longest the GUI thread is held
// (stall_ms) while a find of "a" with millions of matches runs and while 8 MB
// of random bytes come in as text.
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace tolvane;

QString oneLine(qsizetype units)
{
    QString text;
    text.reserve(units + 64);
    for (int i = 0; text.size() < units; ++i)
        text += QStringLiteral("{\"key_%1\":[%1,\"value\",true,null]},").arg(i);
    return text;
}

QString lines(qsizetype units, int lineCount = 0)
{
    QString text;
    text.reserve(units + 128);
    const qsizetype perLine = lineCount > 0 ? units / lineCount : 60;
    for (int i = 0; text.size() < units; ++i) {
        QString line = QStringLiteral("    value_%1 = compute(items[%2]) or None").arg(i, 6, 10, QLatin1Char('0')).arg(i % 97);
        if (line.size() < perLine - 1)
            line += QString(perLine - 1 - line.size(), u' ');
        text += line + u'\n';
    }
    return text;
}

// Milliseconds until the view has painted once after its content was set.
template<typename Make> double firstScreenMs(Make &&make)
{
    QElapsedTimer clock;
    clock.start();
    QWidget *widget = make();
    widget->resize(900, 700);
    widget->show();
    widget->repaint();
    QCoreApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    delete widget;
    return ms;
}

void openIn(benchmark::State &state, const QString &text, bool peer)
{
    double ours = 0;
    for (auto _ : state) {
        ours = firstScreenMs([&] {
            auto *view = new SourceTextView(QString(), nullptr, nullptr, nullptr);
            QElapsedTimer set;
            set.start();
            view->setContent(text);
            state.counters["set_content_ms"] = double(set.nsecsElapsed()) / 1e6;
            return view;
        });
    }
    state.counters["first_screen_ms"] = ours;
    state.counters["units"] = double(text.size());
    if (peer) {
        const double bare = firstScreenMs([&] {
            auto *edit = new QPlainTextEdit;
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setPlainText(text);
            return edit;
        });
        state.counters["peer_ms"] = bare;
        state.counters["ratio_vs_peer"] = bare > 0 ? ours / bare : 0;
    }
}

void BM_OpenOneLine50MiB(benchmark::State &state)
{
    openIn(state, oneLine(qsizetype(50) << 20), false);
}
BENCHMARK(BM_OpenOneLine50MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenLines50MiB(benchmark::State &state)
{
    openIn(state, lines(qsizetype(50) << 20), true);
}
BENCHMARK(BM_OpenLines50MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TypingIn20MB(benchmark::State &state)
{
    const QString text = lines(20'000'000, 400'000);
    std::vector<double> keys;
    for (auto _ : state) {
        int reports = 0;
        SourceTextView view(QStringLiteral("python"), nullptr, [&](bool) { ++reports; }, nullptr);
        view.resize(900, 700);
        view.show();
        view.setContent(text);
        while (view.isLoading())
            QCoreApplication::processEvents();
        CodeView &code = view.codeView();
        code.setSelectedRanges({ { text.size() / 2, 0 } });
        code.setFocus();
        for (int i = 0; i < 40; ++i) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(&code, Qt::Key_A);
            code.viewport()->repaint();
            keys.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        state.counters["keys_reported"] = reports;
    }
    std::sort(keys.begin(), keys.end());
    state.counters["median_ms"] = keys[keys.size() / 2];
    state.counters["worst_ms"] = keys.back();
}
BENCHMARK(BM_TypingIn20MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest single wait of the event loop from start() until done().
template<typename Start, typename Done> double longestStallMs(Start &&start, Done &&done)
{
    QElapsedTimer clock;
    clock.start();
    start();
    qint64 worst = clock.nsecsElapsed();
    qint64 last = worst;
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    }
    return double(worst) / 1e6;
}

void BM_FindManyMatches(benchmark::State &state)
{
    QString text;
    text.reserve(10'200'000);
    while (text.size() < 10'110'000)
        text += QStringLiteral("aaaaaaaaa\n");
    PreviewSearch search;
    SourceTextView view(QString(), &search, nullptr, nullptr);
    view.resize(900, 700);
    view.show();
    view.setContent(text);
    while (view.isLoading())
        QCoreApplication::processEvents();
    double stall = 0;
    for (auto _ : state) {
        bool found = false;
        const auto connection = QObject::connect(&view, &SourceTextView::findFinished, [&] { found = true; });
        stall = longestStallMs([&] { search.setQuery(QStringLiteral("a")); }, [&] { return found; });
        QObject::disconnect(connection);
    }
    state.counters["matches"] = double(view.codeView().matches().size());
    state.counters["stall_ms"] = stall;
}
BENCHMARK(BM_FindManyMatches)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RandomBytesShown(benchmark::State &state)
{
    QByteArray bytes(8'000'000, Qt::Uninitialized);
    QRandomGenerator generator(51);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    const QString text = QString::fromLatin1(bytes);
    double stall = 0;
    for (auto _ : state) {
        SourceTextView view(QString(), nullptr, nullptr, nullptr);
        view.resize(900, 700);
        view.show();
        stall = longestStallMs([&] { view.setContent(text); }, [&] { return !view.isLoading(); });
    }
    state.counters["stall_ms"] = stall;
}
BENCHMARK(BM_RandomBytesShown)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
