/*
 * Joins the group identifier to the generic data location by string alone; creating or checking
 * the folder is left to callers.
 */
#include "core/ipc/applicationgroup.h"

#include "core/tolvaneconfig.h"

#include <QStandardPaths>

namespace tolvane {

std::optional<QString> applicationGroupContainer()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return std::nullopt;
    return data + QStringLiteral("/" TOLVANE_APP_GROUP_ID);
}

} // namespace tolvane
