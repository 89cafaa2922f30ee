#include "core/files/localization.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrevixQuickLook"));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    tolvane::installTranslations(app);
    return 0;
}
