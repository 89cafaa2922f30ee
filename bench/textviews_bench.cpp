// The code view at scale, off-screen: the first screen of a 50 MiB file with
// no line break and of a 50 MiB file of ordinary lines, from the text being
// read to the first paint, beside the same text in a bare QPlainTextEdit
// (peer_ms; the one-line peer is left out, it does not finish); and typing
// in a 20 MB, 400,000-line file in the raw editor, key event to repaint
// (median_ms and worst_ms over 40 keys); the longest the GUI thread is held
// (stall_ms) while a find of "a" with millions of matches runs and while 8 MB
// of random bytes come in as text; and a 21 MB C file opened in the raw
// editor and typed in at once (BM_EditOpens20MBCFile, below).
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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

// A C file of 800,000 lines (about 21 MB) opened in the raw editor, shown at
// 900x700: the longest single step of the GUI thread from the content being
// set until the document is whole (gui_longest_step_ms, goal 50), how long
// that takes (whole_ms), a key typed at once, before the document is whole,
// from its event to its repaint (held_key_shows_ms) and whether the text as
// edited holds it then (held_key_in_text); then "//" typed at the start of a
// visible line of the whole document, from the second key to the repaint
// after which the line carries the comment colour (typed_line_settled_ms,
// median of 9, goal 49: 1.2 times mousepad's 41 ms on the desktop). The
// document's whole highlight still runs meanwhile, as it does for a user who
// types right after opening. The peer is a bare QPlainTextEdit with a
// QSyntaxHighlighter that colours the same line in the key's own event
// (peer_settled_ms); the output says what the figures leave out.
class CommentHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        const qsizetype comment = text.indexOf(QLatin1String("//"));
        if (comment >= 0)
            setFormat(int(comment), int(text.size() - comment), QColor(0x6a737d));
        for (qsizetype at = text.indexOf(QLatin1String("static")); at >= 0 && (comment < 0 || at < comment); at = text.indexOf(QLatin1String("static"), at + 1))
            setFormat(int(at), 6, QColor(0xd73a49));
    }
};

QString cRows(int count)
{
    QString text;
    text.reserve(qsizetype(count) * 28);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("static int r%1(void);\n").arg(i, 6, 10, QLatin1Char('0'));
    return text;
}

// The block carries one colour over all of it, another than its first colour before.
bool oneColourOver(const QTextBlock &block, QColor before)
{
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    int covered = 0;
    for (const QTextLayout::FormatRange &format : formats) {
        if (format.format.foreground().color() == before || format.start != covered)
            return false;
        covered += format.length;
    }
    return covered >= block.length() - 1 && !formats.isEmpty() && formats.front().format.foreground().color() == formats.back().format.foreground().color();
}

void BM_EditOpens20MBCFile(benchmark::State &state)
{
    const QString text = cRows(800'000);
    double longest = 0;
    double setContent = 0;
    double longestRound = 0;
    double whole = 0;
    double heldShows = 0;
    bool heldInText = false;
    std::vector<double> settled;
    std::vector<double> peer;
    for (auto _ : state) {
        SourceTextView view(QStringLiteral("c"), nullptr, [](bool) { }, nullptr);
        view.resize(900, 700);
        view.show();
        QCoreApplication::processEvents();
        CodeView &code = view.codeView();
        code.setFocus();
        QElapsedTimer clock;
        clock.start();
        view.setContent(text);
        setContent = double(clock.nsecsElapsed()) / 1e6;
        // One round of events, then a key before the document is whole.
        QCoreApplication::processEvents();
        code.setSelectedRanges({ { 0, 0 } });
        QElapsedTimer key;
        key.start();
        QTest::keyClick(&code, Qt::Key_Space);
        code.viewport()->repaint();
        heldShows = double(key.nsecsElapsed()) / 1e6;
        heldInText = view.isLoading() && view.currentSource().startsWith(u' ') && view.currentSource().size() == text.size() + 1;
        QElapsedTimer round;
        while (view.isLoading()) {
            round.start();
            QCoreApplication::processEvents();
            longestRound = std::max(longestRound, double(round.nsecsElapsed()) / 1e6);
        }
        longest = std::max(setContent, longestRound);
        whole = double(clock.nsecsElapsed()) / 1e6;
        for (int i = 0; i < 9; ++i) {
            QTextBlock block = code.document()->findBlock(int(code.visibleRange().location));
            for (int down = 0; down < 2 + i; ++down)
                block = block.next();
            while (block.layout()->formats().isEmpty())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const QColor before = block.layout()->formats().front().format.foreground().color();
            code.setSelectedRanges({ { block.position(), 0 } });
            QTest::keyClick(&code, Qt::Key_Slash);
            QElapsedTimer key;
            key.start();
            QTest::keyClick(&code, Qt::Key_Slash);
            while (!oneColourOver(block, before) && key.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            code.viewport()->repaint();
            settled.push_back(double(key.nsecsElapsed()) / 1e6);
        }
    }
    {
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.setPlainText(text.left(400'000));
        CommentHighlighter highlighter(edit.document());
        edit.resize(900, 700);
        edit.show();
        edit.setFocus();
        QCoreApplication::processEvents();
        for (int i = 0; i < 9; ++i) {
            const QTextBlock block = edit.document()->findBlockByNumber(3 + i);
            const QColor before = block.layout()->formats().front().format.foreground().color();
            QTextCursor cursor(block);
            edit.setTextCursor(cursor);
            QTest::keyClick(&edit, Qt::Key_Slash);
            QElapsedTimer key;
            key.start();
            QTest::keyClick(&edit, Qt::Key_Slash);
            while (!oneColourOver(block, before) && key.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            edit.viewport()->repaint();
            peer.push_back(double(key.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(settled.begin(), settled.end());
    std::sort(peer.begin(), peer.end());
    state.counters["gui_longest_step_ms"] = longest;
    state.counters["set_content_ms"] = setContent;
    state.counters["longest_round_ms"] = longestRound;
    state.counters["whole_ms"] = whole;
    state.counters["held_key_shows_ms"] = heldShows;
    state.counters["held_key_in_text"] = heldInText ? 1 : 0;
    state.counters["typed_line_settled_ms"] = settled[settled.size() / 2];
    state.counters["peer_settled_ms"] = peer[peer.size() / 2];
    state.counters["mb"] = double(text.toUtf8().size()) / 1e6;
    std::printf("typed_line_settled_ms leaves out the compositor's frame, which a screen adds to ours and the peer's alike; "
                "mousepad is %s\n",
        QStandardPaths::findExecutable(QStringLiteral("mousepad")).isEmpty() ? "not installed here, so it is not timed" : "not timed here");
}
BENCHMARK(BM_EditOpens20MBCFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
