// Opens a URL in the default browser of this process's XDG folders and prints
// "launched", "missing" or "failed<TAB>message".
#include "platform/gio/defaultbrowser.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::puts("usage");
        return 2;
    }
    QString error;
    switch (tolvane::platform::launchInDefaultBrowser(QUrl(args[0]), &error)) {
    case tolvane::platform::BrowserLaunch::launched:
        std::puts("launched");
        break;
    case tolvane::platform::BrowserLaunch::missing:
        std::puts("missing");
        break;
    case tolvane::platform::BrowserLaunch::failed:
        std::puts(("failed\t" + error.toUtf8()).constData());
        break;
    }
    return 0;
}
