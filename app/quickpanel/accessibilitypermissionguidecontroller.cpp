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
    m_open = true;
    Q_EMIT shown();
}

void AccessibilityPermissionGuideController::close()
{
    m_open = false;
}

} // namespace tolvane
