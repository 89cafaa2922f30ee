// Loads one HTML file in a web view and quits once the page has set its title
// to "done" and a while has passed: "isolated" in an IsolatedWebPage confined
// to the file's folder, "plain" in an ordinary profile and page without any of
// our protections. Used by the tests whose engine switches hold for a whole
// process.

#include "platform/web/isolatedwebpage.h"
#include "platform/web/webengineflags.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>
#include <memory>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const bool isolated = qstrcmp(argv[1], "isolated") == 0;
    if (isolated)
        tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    tolvane::platform::appendWebEngineFlags({ QStringLiteral("--disable-gpu") });
    QApplication app(argc, argv);
    const QFileInfo file(QString::fromLocal8Bit(argv[2]));

    std::unique_ptr<QWebEngineProfile> profile = isolated ? tolvane::platform::IsolatedWebPage::makeIsolatedProfile() : std::make_unique<QWebEngineProfile>();
    auto view = std::make_unique<QWebEngineView>();
    QWebEnginePage *page = nullptr;
    if (isolated) {
        auto *isolatedPage = new tolvane::platform::IsolatedWebPage(profile.get(), view.get());
        isolatedPage->setContentRules(std::make_shared<const tolvane::platform::LocalContentRules>(
            tolvane::platform::LocalContentRules::forRoot(QUrl::fromLocalFile(file.absolutePath() + QLatin1Char('/')), false)));
        page = isolatedPage;
    } else {
        page = new QWebEnginePage(profile.get(), view.get());
    }
    view->setPage(page);
    view->resize(400, 300);
    view->show();
    bool ending = false;
    QObject::connect(page, &QWebEnginePage::titleChanged, &app, [&](const QString &title) {
        if (title != QLatin1String("done") || std::exchange(ending, true))
            return;
        // What the page set going needs a moment to reach the wire.
        QTimer::singleShot(2500, &app, &QCoreApplication::quit);
    });
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    page->load(QUrl::fromLocalFile(file.absoluteFilePath()));
    const int status = app.exec();
    view.reset();
    profile.reset();
    return status;
}
