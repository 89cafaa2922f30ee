// The structured outline over a generated JSON document of about 100 MB (an
// array of about 570,000 records with nested objects and arrays), run with
// QT_QPA_PLATFORM=offscreen:
// - QuickTree: the first records from the text to the first offscreen paint
//   (goal: under 50 ms whatever the size);
// - FullTree: decoding, building, expanding the root and the first paint,
//   against `jq length` over the same file (counter jq_s);
// - ExpandRoot: the outline over the decoded document with its root expanded
//   (goal: 0.5 s) and the bytes that nodes and view add per element (goal: 250);
// - ViewSearch: one keystroke's GUI-thread time of the view-mode filter
//   (goal: 50 ms), unedited and with one edited leaf, and the time to its rows,
//   against jq walking the scalars (`..|scalars`, counter jq_s);
// - EditSearch: the edit-mode search on the GUI thread (goal: 100 ms), for a
//   rare and a frequent query;
// - TextMode: the pretty JSON of the whole document (rendered off the GUI
//   thread by the view), against `jq .`.
#include "core/data/structuredvalue.h"
#include "shared-views/data/structuredtreeeditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include <malloc.h>

using namespace tolvane;

namespace {

constexpr qsizetype targetBytes = 100 * 1000 * 1000;

QApplication &application()
{
    static int argc = 1;
    static char name[] = "structuredtree_bench";
    static char *argv[] = { name, nullptr };
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

QByteArray generatedJson(qsizetype bytes)
{
    QByteArray text = "[";
    text.reserve(bytes + 512);
    for (qint64 i = 0; text.size() < bytes; ++i) {
        if (i)
            text += ",\n";
        text += "{\"id\":" + QByteArray::number(i) + ",\"user\":{\"name\":\"user " + QByteArray::number(i % 7919) + "\",\"email\":\"u"
            + QByteArray::number(i) + "@example.org\",\"age\":" + QByteArray::number(18 + i % 60) + "},\"active\":" + (i % 2 ? "true" : "false")
            + ",\"tags\":[\"alpha\",\"beta\",\"t" + QByteArray::number(i % 101) + "\"],\"score\":" + QByteArray::number(double(i % 1000) / 8.0)
            + ",\"note\":" + (i % 3 ? "null" : "\"checked\"") + ",\"city\":\"" + (i % 5 ? "Lyon" : "Quito") + "\"}";
    }
    return text + "]";
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray text;
    StructuredValue document;

    Fixture()
    {
        text = generatedJson(targetBytes);
        path = dir.filePath(QStringLiteral("document.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        document = StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// Heap bytes in use, from the allocator's own count.
double heapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall time of jq over the fixture with its output thrown away; 0 without jq.
double jqSeconds(const QStringList &arguments)
{
    static std::map<QStringList, double> cache;
    if (const auto found = cache.find(arguments); found != cache.end())
        return found->second;
    QProcess jq;
    jq.setStandardOutputFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    jq.start(QStringLiteral("jq"), QStringList(arguments) << fixture().path);
    const bool ok = jq.waitForFinished(600000) && jq.exitStatus() == QProcess::NormalExit && jq.exitCode() == 0;
    return cache[arguments] = ok ? seconds(start) : 0;
}

// An outline over root, shown offscreen at a window's size.
struct Outline
{
    explicit Outline(StructuredEditNode::Ptr root, bool editing = false)
        : model(std::move(root), QStringLiteral("json"), false, editing)
        , editor(&model)
    {
        editor.resize(900, 640);
    }
    void paint() { benchmark::DoNotOptimize(editor.grab()); }

    StructuredTreeModel model;
    StructuredTreeEditor editor;
};

void BM_QuickTree(benchmark::State &state)
{
    application();
    const QByteArray &text = fixture().text;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<StructuredValue> first = StructuredValue::firstRecords(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
        if (!first) {
            state.SkipWithError("no quick tree");
            return;
        }
        Outline outline(StructuredEditNode::make(QStringLiteral("$"), *first));
        outline.paint();
        state.SetIterationTime(seconds(start));
    }
}
BENCHMARK(BM_QuickTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FullTree(benchmark::State &state)
{
    application();
    const QByteArray &text = fixture().text;
    state.counters["jq_s"] = jqSeconds({ QStringLiteral("length") });
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const StructuredValue value = StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
        const double decoded = seconds(start);
        Outline outline(StructuredEditNode::make(QStringLiteral("$"), value));
        outline.paint();
        const double total = seconds(start);
        state.SetIterationTime(total);
        state.counters["decode_s"] = decoded;
        state.counters["tree_and_paint_s"] = total - decoded;
    }
}
BENCHMARK(BM_FullTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ExpandRoot(benchmark::State &state)
{
    application();
    const StructuredValue &document = fixture().document;
    const double elements = double(document.count().value_or(1));
    for (auto _ : state) {
        const double before = heapBytes();
        const auto start = std::chrono::steady_clock::now();
        Outline outline(StructuredEditNode::make(QStringLiteral("$"), document));
        outline.paint();
        state.SetIterationTime(seconds(start));
        state.counters["bytes_per_element"] = (heapBytes() - before) / elements;
        state.counters["elements"] = elements;
    }
}
BENCHMARK(BM_ExpandRoot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0): 1 edits one leaf first, so the search rebuilds the document.
void BM_ViewSearch(benchmark::State &state)
{
    application();
    Outline outline(StructuredEditNode::make(QStringLiteral("$"), fixture().document));
    outline.paint();
    if (state.range(0)) {
        outline.model.setEditing(true);
        const QModelIndex record = outline.model.index(1000, 0, outline.model.index(0, 0));
        const QModelIndex id = outline.model.index(0, StructuredTreeModel::valueColumn, record);
        outline.model.commitValue(id, QStringLiteral("42"));
        outline.model.setEditing(false);
    }
    state.counters["jq_s"] = jqSeconds({ QStringLiteral("[..|scalars]|length") });
    int query = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A fresh text per run: "user 77" matches about one record in 7919.
        outline.model.filter(QStringLiteral("user 7") + QString::number(7 + query++ % 2));
        const double gui = seconds(start);
        while (outline.model.isFiltering())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(gui);
        state.counters["results_s"] = seconds(start);
        state.counters["rows"] = outline.model.filtered() ? double(outline.model.filtered()->size()) : 0;
    }
}
BENCHMARK(BM_ViewSearch)->ArgName("edited")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0): 0 a rare query (one record), 1 a frequent one (one record in 101).
void BM_EditSearch(benchmark::State &state)
{
    application();
    Outline outline(StructuredEditNode::make(QStringLiteral("$"), fixture().document), true);
    outline.paint();
    const QString query = state.range(0) ? QStringLiteral("t100") : QStringLiteral("u123456@");
    for (auto _ : state) {
        outline.model.setMatchQuery(QString());
        const auto start = std::chrono::steady_clock::now();
        outline.model.setMatchQuery(query);
        state.SetIterationTime(seconds(start));
        state.counters["matches"] = double(outline.model.matches().size());
    }
}
BENCHMARK(BM_EditSearch)->ArgName("frequent")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextMode(benchmark::State &state)
{
    const StructuredValue &document = fixture().document;
    state.counters["jq_s"] = jqSeconds({ QStringLiteral(".") });
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(document.json(true).size());
        state.SetIterationTime(seconds(start));
    }
}
BENCHMARK(BM_TextMode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
