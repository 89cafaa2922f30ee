// Runs the open-with list in this process's XDG folders and prints it:
//   list PATH | default PATH | launch DESKTOP_FILE PATH
#include "app/toolbars/openwithapps.h"

#include <QGuiApplication>

#include <cstdio>

using namespace tolvane;

namespace {

void print(const OpenWithApps::Application &app)
{
    const QString line = app.name + QLatin1Char('\t') + (app.isDefault ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\t') + app.id;
    std::puts(line.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("list") && args.size() == 2) {
        for (const OpenWithApps::Application &entry : OpenWithApps::applications(QUrl::fromLocalFile(args[1])))
            print(entry);
    } else if (command == QLatin1String("default") && args.size() == 2) {
        if (const auto entry = OpenWithApps::defaultApplication(QUrl::fromLocalFile(args[1])))
            print(*entry);
        else
            std::puts("none");
    } else if (command == QLatin1String("launch") && args.size() == 3) {
        QString error;
        std::puts(platform::launchEntry(args[1], QUrl::fromLocalFile(args[2]), &error) ? "ok" : ("error\t" + error.toUtf8()).constData());
    } else {
        std::puts("usage");
        return 2;
    }
    return 0;
}
