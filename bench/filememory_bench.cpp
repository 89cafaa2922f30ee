// Memory that comes back: one process opens and closes 40 real files of ten
// kinds (the corpus that scripts/gather-corpus.sh gathers), ten kinds four
// times over, each in a preview window that is shown, left to load and
// paint, and closed. Reports the resident size after the first file and
// after the last close (goal: growth within 100 MB), the same after
// malloc_trim, the growth split into anonymous memory and file pages (with
// the largest mappings printed), and what the web engine's helper processes
// hold besides.
//   BREVIX_CORPUS_DIR=build/corpus build/bench/filememory_bench
// With BREVIX_TRIM_EACH_CLOSE=1 every close is followed by malloc_trim, to
// tell the allocator's free pages from memory still held.
// The allocator runs with the application's policy (two arenas, a fixed
// threshold for large buffers); GLIBC_TUNABLES=glibc.malloc.check=0 (or any
// other malloc variable) leaves glibc's own in place, for comparison.
// The player's backend and the web engine are set up before the application
// object as in the program (FFmpeg, the engine's schemes, its OpenGL context
// made with the first web view, no OpenGL check without a graphics device).
// Needs a display for the web views: run it under xvfb-run or a desktop.

#include "app/analytics/analyticsservice.h"
#include "app/session/documentsession.h"
#include "app/shell/allocatorpolicy.h"
#include "app/shell/previewwindowcontroller.h"
#include "app/shell/shellpreferences.h"
#include "bench/benchanalytics.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesandbox.h"
#include "platform/web/webenginesharecontext.h"
#include "platform/web/webviewgraphics.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/app/session/inisettingsstore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace tolvane;

namespace {

// Time to load and paint a file, and to take a closed window down.
constexpr int settleMs = 1500;
constexpr int closeSettleMs = 400;
constexpr int rounds = 4;

// Kind folders of the corpus; the first that has files stands for its kind.
const std::vector<QStringList> kinds = {
    { QStringLiteral("text") },
    { QStringLiteral("source-c") },
    { QStringLiteral("markdown") },
    { QStringLiteral("html") },
    { QStringLiteral("pdf") },
    { QStringLiteral("image-png") },
    { QStringLiteral("image-variants"), QStringLiteral("image-svg") },
    { QStringLiteral("docx"), QStringLiteral("odt") },
    { QStringLiteral("xlsx"), QStringLiteral("csv") },
    { QStringLiteral("video"), QStringLiteral("audio") },
};

// Preferences the windows read and write, kept in memory.
class MemoryPreferences : public ShellPreferences
{
public:
    bool hasCompletedOnboarding() const override { return true; }
    void setHasCompletedOnboarding(bool) override { }
    void addRecentFile(const QUrl &) override { }
    void setMarkdownCanvasTheme(ReadingCanvasTheme) override { }
    void setMarkdownFontSize(int) override { }
    std::optional<QSizeF> standaloneWindowSize() const override { return m_size; }
    void setStandaloneWindowSize(const QSizeF &size) override { m_size = size; }

private:
    std::optional<QSizeF> m_size;
};

// The application lives on main's stack, as in the program: its players'
// media thread ends while Qt's own statics are still there. A function-static
// one would be destroyed among them, after the OpenGL context's thread
// storage, and the media thread's graphics teardown would crash.
void applyPolicy()
{
    const bool applied = applyAllocatorPolicy();
    std::fprintf(stderr, "allocator policy: %s\n", applied ? "the application's" : "glibc's");
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Resident kilobytes of process pid ("self" for this one), from its status.
qint64 residentKb(const QString &pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// What this process's children (the web engine's helpers) hold, and how many there are.
std::pair<qint64, int> childrenKb()
{
    const QString self = QString::number(::getpid());
    qint64 total = 0;
    int count = 0;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // pid (comm) state ppid ...: the name may hold spaces, so read after its closing parenthesis.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1()) {
            total += residentKb(pid);
            ++count;
        }
    }
    return { total, count };
}

// What this process's resident memory is made of, from its mappings: anonymous
// memory (the heap, arenas, other allocators' own maps) apart from files, and
// the largest mappings by name. Returns the anonymous and the file-backed kilobytes.
std::pair<qint64, qint64> printResidentParts(const char *label)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, qint64> byName;
    qint64 anonymous = 0;
    qint64 files = 0;
    QString name;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.startsWith(' ') && !fields[0].endsWith(':')) {
            name = fields.size() >= 6 ? QString::fromUtf8(fields[5]) : QStringLiteral("[anonymous]");
            continue;
        }
        if (fields.size() >= 2 && fields[0] == "Rss:") {
            const qint64 kb = fields[1].toLongLong();
            byName[name] += kb;
            if (name.startsWith(QLatin1Char('/')))
                files += kb;
            else
                anonymous += kb;
        }
    }
    std::fprintf(stderr, "%s: anonymous %lld MB, files %lld MB\n", label, static_cast<long long>(anonymous / 1024), static_cast<long long>(files / 1024));
    QList<std::pair<qint64, QString>> largest;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        largest.append({ it.value(), it.key() });
    std::sort(largest.begin(), largest.end(), std::greater<>());
    for (qsizetype i = 0; i < std::min<qsizetype>(12, largest.size()); ++i)
        std::fprintf(stderr, "  %7lld MB  %s\n", static_cast<long long>(largest[i].first / 1024), qPrintable(largest[i].second));
    return { anonymous, files };
}

// Four files of each kind, by sorted name; empty when the corpus lacks a kind.
std::vector<std::vector<QString>> corpusFiles(const QString &corpus)
{
    std::vector<std::vector<QString>> files;
    for (const QStringList &folders : kinds) {
        std::vector<QString> picked;
        for (const QString &folder : folders) {
            QDir dir(corpus + QLatin1Char('/') + folder);
            for (const QString &name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                if (picked.size() < std::size_t(rounds))
                    picked.push_back(dir.filePath(name));
            }
        }
        if (picked.empty())
            return {};
        while (picked.size() < std::size_t(rounds))
            picked.push_back(picked.back());
        files.push_back(std::move(picked));
    }
    return files;
}

void BM_OpenAndCloseFortyFiles(benchmark::State &state)
{
    const QString corpus = qEnvironmentVariable("BREVIX_CORPUS_DIR");
    const std::vector<std::vector<QString>> files = corpusFiles(corpus);
    if (files.empty()) {
        state.SkipWithError("set BREVIX_CORPUS_DIR to a corpus gathered by scripts/gather-corpus.sh");
        return;
    }
    QTemporaryDir dir;
    AnalyticsEnvironment environment;
    environment.client = std::make_shared<bench::NullAnalyticsClient>();
    environment.clock = std::make_shared<bench::ImmediateAnalyticsClock>();
    environment.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir.filePath(QStringLiteral("analytics.ini")));
    environment.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
    environment.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
    AnalyticsService analytics(environment);
    MemoryPreferences preferences;

    const bool trimEachClose = qEnvironmentVariableIntValue("BREVIX_TRIM_EACH_CLOSE") == 1;
    for (auto _ : state) {
        qint64 first = 0;
        std::pair<qint64, qint64> firstParts;
        std::vector<qint64> afterRound;
        for (int round = 0; round < rounds; ++round) {
            for (const std::vector<QString> &kind : files) {
                const QString &path = kind[std::size_t(round)];
                auto controller = std::make_unique<PreviewWindowController>(
                    QUrl::fromLocalFile(path), false, AnalyticsPreviewSource::osOpen, [] {}, [](std::optional<SettingsTab>) {}, PreviewSessionHooks {},
                    preferences, analytics);
                controller->window()->show();
                settle(settleMs);
                if (!first) {
                    first = residentKb(QStringLiteral("self"));
                    firstParts = printResidentParts("after the first file");
                }
                controller->window()->close();
                controller.reset();
                settle(closeSettleMs);
                if (trimEachClose)
                    malloc_trim(0);
                std::fprintf(stderr, "%-60s %7lld MB\n", qPrintable(QFileInfo(path).fileName().left(60)),
                    static_cast<long long>(residentKb(QStringLiteral("self")) / 1024));
            }
            afterRound.push_back(residentKb(QStringLiteral("self")));
        }
        const qint64 last = afterRound.back();
        const std::pair<qint64, qint64> lastParts = printResidentParts("after the last close");
        malloc_trim(0);
        const qint64 trimmed = residentKb(QStringLiteral("self"));
        const auto [children, helpers] = childrenKb();
        state.counters["first_file_MB"] = double(first) / 1024;
        for (int round = 0; round < rounds; ++round)
            state.counters["round" + std::to_string(round + 1) + "_MB"] = double(afterRound[std::size_t(round)]) / 1024;
        state.counters["last_close_MB"] = double(last) / 1024;
        state.counters["growth_MB"] = double(last - first) / 1024;
        state.counters["after_trim_MB"] = double(trimmed) / 1024;
        // Anonymous memory is what the process holds; file pages (library code) the kernel can drop.
        state.counters["anonymous_growth_MB"] = double(lastParts.first - firstParts.first) / 1024;
        state.counters["file_growth_MB"] = double(lastParts.second - firstParts.second) / 1024;
        state.counters["helpers_MB"] = double(children) / 1024;
        state.counters["helpers"] = helpers;
        state.counters["goal_growth_MB"] = 100;
    }
}
BENCHMARK(BM_OpenAndCloseFortyFiles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    applyPolicy();
    // The player's backend and the web engine are set up before the application object as the program sets them up.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    platform::configureWebEngineSandbox();
    WebEngineLocalImageHandler::registerScheme();
    platform::IsolatedWebPage::registerLocalPageScheme();
    platform::deferWebEngineShareContext();
    platform::avoidOpenGLWithoutGraphicsDevice();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
