// The Markdown view on a desktop of its own (Xvfb, openbox, a private session
// bus), on a generated 1 MiB document: cold, "brevix big.md" until the
// window shows the document's first heading; second file, "brevix bigN.md"
// handed to the running instance until its window shows it. The window is
// photographed every 10 ms; painted means enough dark text pixels in its top
// part.
//   build/bench/markdownview_bench

#include "tests/support/desktopsession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

using tolvane::test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);
constexpr int pollMs = 10;

// The desktop's environment; the web engine's sandbox cannot run as root.
QProcessEnvironment environment(const DesktopSession &desktop)
{
    QProcessEnvironment env = desktop.environment();
    if (geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return env;
}

// About 1 MiB of prose, lists, tables and code, with a heading first.
void writeDocument(const QString &path)
{
    QByteArray text = "# Benchmark document\n\nFirst paragraph of the benchmark document.\n\n";
    int section = 0;
    while (text.size() < (1 << 20)) {
        ++section;
        text += "## Section " + QByteArray::number(section) + "\n\n";
        text += "Lorem ipsum dolor sit amet, **consectetur** adipiscing elit, sed do *eiusmod* tempor incididunt ut labore et dolore magna "
                "aliqua. Ut enim ad minim veniam, quis nostrud `exercitation` ullamco laboris nisi ut aliquip ex ea commodo consequat.\n\n";
        text += "- first item\n- second item with [a link](https://example.org)\n- third item\n\n";
        text += "| name | value | note |\n|---|---|---|\n| alpha | 1 | one |\n| beta | 2 | two |\n\n";
        text += "```cpp\nint value() {\n    return " + QByteArray::number(section) + ";\n}\n```\n\n";
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// True once the window's upper half holds rendered text.
bool showsText(const DesktopSession &desktop, const QString &window)
{
    int status = 1;
    const QString path = desktop.home() + QStringLiteral("/shot.png");
    desktop.run(QStringLiteral("import"), { QStringLiteral("-window"), window, path }, &status);
    const QImage image(path);
    if (status != 0 || image.isNull())
        return false;
    int dark = 0;
    for (int y = 60; y < image.height() / 2; y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (qGray(image.pixel(x, y)) < 90)
                ++dark;
        }
    }
    return dark > 400;
}

double secondsUntilPainted(const DesktopSession &desktop, const QString &name, const QElapsedTimer &since)
{
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
    QString window;
    DesktopSession::waitFor(
        [&] {
            if (window.isEmpty()) {
                const QStringList windows = desktop.visibleWindows(pattern);
                if (windows.isEmpty())
                    return false;
                window = windows.first();
            }
            return showsText(desktop, window);
        },
        30000, pollMs);
    return since.nsecsElapsed() / 1e9;
}

void BM_ColdOpenToFirstScreen(benchmark::State &state)
{
    DesktopSession desktop;
    if (!desktop.isReady()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    QTemporaryDir folder;
    writeDocument(folder.filePath(QStringLiteral("big.md")));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment(desktop));
        process.setWorkingDirectory(folder.path());
        QElapsedTimer timer;
        timer.start();
        process.start(brevix, { QStringLiteral("big.md") });
        state.SetIterationTime(secondsUntilPainted(desktop, QStringLiteral("big.md"), timer));
        process.terminate();
        process.waitForFinished(5000);
    }
}
BENCHMARK(BM_ColdOpenToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SecondFileToFirstScreen(benchmark::State &state)
{
    DesktopSession desktop;
    if (!desktop.isReady()) {
        state.SkipWithError("no X server with openbox");
        return;
    }
    QTemporaryDir folder;
    writeDocument(folder.filePath(QStringLiteral("big.md")));
    QProcess owner;
    owner.setProcessEnvironment(environment(desktop));
    owner.setWorkingDirectory(folder.path());
    owner.start(brevix, { QStringLiteral("big.md") });
    secondsUntilPainted(desktop, QStringLiteral("big.md"), QElapsedTimer());
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("big%1.md").arg(n++);
        QFile::copy(folder.filePath(QStringLiteral("big.md")), folder.filePath(name));
        QProcess process;
        process.setProcessEnvironment(environment(desktop));
        process.setWorkingDirectory(folder.path());
        QElapsedTimer timer;
        timer.start();
        process.start(brevix, { name });
        state.SetIterationTime(secondsUntilPainted(desktop, name, timer));
        process.waitForFinished(5000);
    }
    owner.terminate();
    owner.waitForFinished(5000);
}
BENCHMARK(BM_SecondFileToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
