#include "core/files/localization.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevix"));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    tolvane::installTranslations(app);
    return 0;
}
