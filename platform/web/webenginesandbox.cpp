#include "platform/web/webenginesandbox.h"

#include "platform/platformlogging.h"

#include <QtGlobal>

#include <unistd.h>

namespace tolvane::platform {

namespace {

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcWebSandbox, "WebSandbox")

} // namespace

void configureWebEngineSandbox()
{
    if (::geteuid() != 0)
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qCWarning(lcWebSandbox) << "Running as root: the web engine's sandbox is off";
}

} // namespace tolvane::platform
