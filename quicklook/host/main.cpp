// BrevixQuickLookHost: owns io.brevix.QuickLook on the session bus and shows
// each requested file in a sandboxed BrevixQuickLook. "--show FILE" shows one
// file without the bus name and ends with its preview, with status 1 when the
// preview ended before it was shown.
#include "core/base/logrules.h"
#include "quicklook/host/quicklookhost.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    tolvane::installDefaultLogRules();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("BrevixQuickLookHost"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brevix.io"));

    tolvane::QuickLookHost host;
    if (argc == 3 && std::strcmp(argv[1], "--show") == 0) {
        // The preview opens its file by a text path: a name decoded with a loss is another file's.
        if (!QByteArrayView(argv[2]).isValidUtf8()) {
            std::fputs("BrevixQuickLookHost: the file's name is not UTF-8; it is not shown\n", stderr);
            return 1;
        }
        const QString path = QFileInfo(QString::fromUtf8(argv[2])).absoluteFilePath();
        if (!QFileInfo::exists(path)) {
            std::fputs("BrevixQuickLookHost: no such file\n", stderr);
            return 1;
        }
        bool failed = false;
        QString reason;
        const QString error = host.show(
            path, QString(),
            [&failed](const QString &answer) {
                if (answer.isEmpty())
                    return;
                std::fprintf(stderr, "BrevixQuickLookHost: %s\n", answer.toUtf8().constData());
                failed = true;
            },
            &reason);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "BrevixQuickLookHost: %s%s%s\n", error.toUtf8().constData(), reason.isEmpty() ? "" : ": ", reason.toUtf8().constData());
            return 1;
        }
        QObject::connect(&host, &tolvane::QuickLookHost::previewEnded, &app, &QCoreApplication::quit);
        const int status = app.exec();
        return failed ? 1 : status;
    }
    if (argc != 1) {
        std::fputs("usage: BrevixQuickLookHost [--show FILE]\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(tolvane::QuickLookHost::objectPath(), &host, QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties)) {
        std::fputs("BrevixQuickLookHost: no session bus\n", stderr);
        return 1;
    }
    if (!bus.registerService(tolvane::QuickLookHost::serviceName())) {
        std::fputs("BrevixQuickLookHost: the service runs already\n", stderr);
        return 1;
    }
    return app.exec();
}
