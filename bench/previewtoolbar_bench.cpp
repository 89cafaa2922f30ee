// Relaying the preview header: a window with a CSV file resized from 1400 to
// 400 px in 10-px steps, and the file's unsaved flag toggled, which shows the
// save pills and measures the six toolbar arrangements again. Offscreen; each
// step includes the layout pass of the header.
#include "app/preview/previewheaderbar.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewtoolbar.h"
#include "bench/benchanalytics.h"
#include "tests/app/session/inisettingsstore.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "previewtoolbar_bench";
    static char *argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QApplication &app = *new QApplication(argc, argv);
    return app;
}

struct Fixture
{
    Fixture()
    {
        application();
        AnalyticsEnvironment environment;
        environment.client = std::make_shared<bench::NullAnalyticsClient>();
        environment.clock = std::make_shared<bench::ImmediateAnalyticsClock>();
        environment.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        environment.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
        environment.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
        analytics = std::make_unique<AnalyticsService>(environment);
        analytics->logAppLaunch();
    }

    QUrl write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }

    QTemporaryDir dir;
    std::unique_ptr<AnalyticsService> analytics;
};

struct Header
{
    explicit Header(DocumentSession &session) : bar(session, false)
    {
        PreviewToolbarServices services;
        services.defaultApplication = [](const QUrl &) { return std::optional<OpenWithApps::Application>(); };
        toolbar = new PreviewToolbar(session, services);
        bar.toolbarSlot()->layout()->addWidget(toolbar);
        QObject::connect(&bar, &PreviewHeaderBar::toolbarRoomChanged, toolbar, &PreviewToolbar::setAvailableWidth);
        bar.resize(1400, PreviewHeaderBar::barHeight);
        bar.show();
        toolbar->flush();
        QCoreApplication::processEvents();
    }

    PreviewHeaderBar bar;
    PreviewToolbar *toolbar;
};

void openTable(Fixture &fixture, DocumentSession &session)
{
    const QUrl url = fixture.write(QStringLiteral("people.csv"), "name,age,city\nada,36,Bern\nbob,40,Basel\n");
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    for (int pass = 0; pass < 50 && !session.text()->loaded(); ++pass) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// One step: a new width and the header's layout pass.
void BM_ResizeHeader(benchmark::State &state)
{
    Fixture fixture;
    DocumentSession session(*fixture.analytics);
    openTable(fixture, session);
    Header header(session);
    int width = 1400;
    for (auto _ : state) {
        width = width <= 400 ? 1400 : width - 10;
        header.bar.resize(width, PreviewHeaderBar::barHeight);
        header.bar.layout()->activate();
    }
    state.counters["arrangement"] = header.toolbar->currentArrangement();
}
BENCHMARK(BM_ResizeHeader)->Unit(benchmark::kMicrosecond);

// The unsaved flag flips: the save pills show or hide and the arrangements are measured again.
void BM_ToggleUnsaved(benchmark::State &state)
{
    Fixture fixture;
    DocumentSession session(*fixture.analytics);
    openTable(fixture, session);
    Header header(session);
    bool unsaved = false;
    for (auto _ : state) {
        unsaved = !unsaved;
        session.setHasUnsavedChanges(unsaved);
        QCoreApplication::processEvents();
        header.bar.layout()->activate();
    }
}
BENCHMARK(BM_ToggleUnsaved)->Unit(benchmark::kMicrosecond);

} // namespace
