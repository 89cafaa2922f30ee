#pragma once

// What the PDF benchmarks share: an offscreen application, a wait that
// turns the event loop, generated sample files, a real analytics service
// that sends nothing, and a session with a PDF read into it.

#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "bench/benchanalytics.h"
#include "tests/app/session/inisettingsstore.h"
#include "tests/support/pdfsamples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace tolvane::bench {

// The process's application on the offscreen platform, made on first use.
inline QApplication &offscreenApplication()
{
    static int argc = 1;
    static char name[] = "pdf_bench";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *application = new QApplication(argc, argv);
    return *application;
}

// Turns the event loop until done holds; false after ms milliseconds.
inline bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Writes a generated file of Letter pages ("Page <n> needle" on each) into
// dir under name and returns its path.
inline QString writePdfSample(QTemporaryDir &dir, int pages, const QString &name, bool magentaFirstPage = false)
{
    pdfsample::Options options;
    options.pages = pages;
    options.magentaFirstPage = magentaFirstPage;
    options.width = 612;
    options.height = 792;
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdfsample::document(options));
    return path;
}

// An analytics service that sends nothing and keeps its settings in dir.
inline std::unique_ptr<AnalyticsService> quietAnalytics(QTemporaryDir &dir)
{
    offscreenApplication();
    AnalyticsEnvironment environment;
    environment.client = std::make_shared<NullAnalyticsClient>();
    environment.clock = std::make_shared<ImmediateAnalyticsClock>();
    environment.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    environment.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
    environment.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
    return std::make_unique<AnalyticsService>(environment);
}

// Opens path in session as a window does and waits until its PDF is read.
inline void openPdf(DocumentSession &session, const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    PDFPreviewState::open(url, session);
    waitFor([&] { return session.pdf()->document() != nullptr; });
}

} // namespace tolvane::bench
