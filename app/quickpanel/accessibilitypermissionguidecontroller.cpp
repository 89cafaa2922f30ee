#include "app/quickpanel/accessibilitypermissionguidecontroller.h"

#include <QCoreApplication>

namespace tolvane {

AccessibilityPermissionGuideController &AccessibilityPermissionGuideController::shared()
{
    static AccessibilityPermissionGuideController *const controller = new AccessibilityPermissionGuideController(qApp);
    return *controller;
}

void AccessibilityPermissionGuideController::show(const Mode &mode)
{
    m_mode = mode;
    Q_EMIT shown();
}

} // namespace tolvane
