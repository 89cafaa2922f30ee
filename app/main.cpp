#include "app/session/appreferences.h"
#include "core/base/localization.h"
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The web views' schemes must be known before the application object exists.
    tolvane::WebEngineLocalImageHandler::registerScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevix"));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    // The language chosen in the settings takes effect at this start.
    tolvane::installTranslations(app, tolvane::toRaw(tolvane::currentAppLanguage()));
    return 0;
}
