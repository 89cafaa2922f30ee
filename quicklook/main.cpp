#include "core/base/localization.h"
#include "core/base/logging.h"
#include "core/base/logrules.h"
#include "platform/appearance/appearance.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesandbox.h"
#include "quicklook/quicklookdocument.h"
#include "quicklook/quicklookdump.h"
#include "quicklook/quicklookpreviewcontroller.h"
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcQuickLookEntry, TOLVANE_IDENTIFIER_PREFIX ".app.quicklook.Preview", QtInfoMsg)

namespace {

int usage()
{
    std::fputs("usage: BrevixQuickLook --dump FILE | --show FILE\n", stderr);
    return 2;
}

QUrl fileArgument(const char *argument)
{
    return QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(argument)).absoluteFilePath());
}

} // namespace

int main(int argc, char **argv)
{
    // Diagnostics only when asked for (BREVIX_DEBUG or QT_LOGGING_RULES).
    tolvane::installDefaultLogRules();
    const bool dump = argc == 3 && std::strcmp(argv[1], "--dump") == 0;
    const bool show = argc == 3 && std::strcmp(argv[1], "--show") == 0;
    // --dump draws nothing, so it needs no display.
    if (dump && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tolvane::platform::configureWebEngineSandbox();
    // The web views' schemes must be known before the application object exists.
    tolvane::WebEngineLocalImageHandler::registerScheme();
    tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrevixQuickLook"));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    tolvane::installTranslations(app);

    if (dump) {
        const tolvane::QuickLookDocument document = tolvane::QuickLookDocument::load(fileArgument(argv[2]));
        const QByteArray json = QJsonDocument(tolvane::dumpQuickLookDocument(document)).toJson(QJsonDocument::Compact);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    if (show) {
        qCWarning(lcQuickLookEntry, "Showing a preview without the sandbox (development window)");
        // Light or dark as the desktop prefers.
        tolvane::platform::Appearance::shared();
        tolvane::QuickLookPreviewController controller;
        controller.view()->setWindowTitle(QFileInfo(QString::fromLocal8Bit(argv[2])).fileName());
        controller.view()->show();
        controller.preparePreviewOfFile(fileArgument(argv[2]), [](bool) { });
        return app.exec();
    }
    if (argc > 1)
        return usage();
    return 0;
}
