// Runs one default-application command in this process's XDG folders:
//   association GROUP | recommended GROUP | set GROUP | set-recommended
// and prints the result on one line.
#include "core/defaultapps/defaultappmanager.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tolvane;

namespace {

const ManagedFileTypeGroup *groupNamed(const QString &id)
{
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

void print(const QString &line)
{
    std::puts(line.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const ManagedFileTypeGroup *group = args.size() == 2 ? groupNamed(args[1]) : nullptr;
    const DefaultAppManager &manager = DefaultAppManager::shared();
    try {
        if (args.value(0) == QLatin1String("association") && group) {
            const DefaultAppManager::Association association = manager.association(*group);
            print(association.name + QLatin1Char('\t') + (association.isDefault ? QLatin1Char('1') : QLatin1Char('0')));
        } else if (args.value(0) == QLatin1String("recommended") && group) {
            print(manager.isRecommended(*group) ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (args.value(0) == QLatin1String("set") && group) {
            manager.setAsDefault(*group);
            print(QStringLiteral("ok"));
        } else if (args.value(0) == QLatin1String("set-recommended")) {
            manager.setAsDefaultForRecommendedTypes();
            print(QStringLiteral("ok"));
        } else {
            print(QStringLiteral("usage"));
            return 2;
        }
    } catch (const DefaultAppError &error) {
        print(QStringLiteral("error\t") + error.key());
    }
    return 0;
}
