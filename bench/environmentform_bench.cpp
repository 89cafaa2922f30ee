// The environment views on a generated 5,000-line file: the viewer's rows
// built and painted once after the parse (goal: 100 ms), and one keystroke in
// the form, from EnvironmentEditor::update to the rows brought up to date and
// painted (goal: 16 ms of GUI-thread time). Run with QT_QPA_PLATFORM=offscreen.
#include "app/data/environmentform.h"
#include "app/session/documentsession.h"
#include "core/text/environmententry.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/textviews/environmenteditor.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "environmentform_bench";
    static char *argv[] = { name, nullptr };
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

QString generatedEnvironment(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line) {
        if (line % 10 == 0)
            text += QStringLiteral("# section %1\n").arg(line);
        else if (line % 10 == 5)
            text += QStringLiteral("\n");
        else
            text += QStringLiteral("export KEY_%1=\"value-%1-secret\"\n").arg(line);
    }
    return text;
}

void BM_ViewerFirstScreen(benchmark::State &state)
{
    application();
    const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(generatedEnvironment(5000), false);
    for (auto _ : state) {
        EnvironmentRows rows(entries, EnvironmentRows::Disclosure { [](qint64) { return false; }, [](qint64) {} }, [](const QString &, bool) {});
        rows.resize(800, 600);
        benchmark::DoNotOptimize(rows.grab());
    }
}
BENCHMARK(BM_ViewerFirstScreen)->Unit(benchmark::kMillisecond);

void BM_FormKeystroke(benchmark::State &state)
{
    application();
    EnvironmentEditor editor(EnvironmentEntry::parse(generatedEnvironment(5000), false));
    DocumentSession session;
    EnvironmentForm form(editor, session);
    form.resize(800, 600);
    form.show();
    QApplication::processEvents();
    const qint64 id = editor.document().rows().at(1).id;
    QString text = editor.document().rows().at(1).label;
    for (auto _ : state) {
        text += QLatin1Char('X');
        editor.update(id, true, text);
        form.repaint();
    }
}
BENCHMARK(BM_FormKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
