#include "core/base/localization.h"
#include "core/base/logrules.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesandbox.h"
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Diagnostics only when asked for (BREVIX_DEBUG or QT_LOGGING_RULES).
    tolvane::installDefaultLogRules();
    tolvane::platform::configureWebEngineSandbox();
    // The web views' schemes must be known before the application object exists.
    tolvane::WebEngineLocalImageHandler::registerScheme();
    tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrevixQuickLook"));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    tolvane::installTranslations(app);
    return 0;
}
