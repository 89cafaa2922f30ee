#include "platform/gio/defaulthandler.h"

#include "platform/gio/defaultapplications.h"

#include <gio/gio.h>

namespace tolvane::platform {

bool launchDefaultForURI(const QString &uri, QString *error)
{
    if (const QString why = standInAmongApplicationFiles(); !why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    GError *failure = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(uri.toUtf8().constData(), nullptr, &failure);
    if (!ok && error)
        *error = failure ? QString::fromUtf8(failure->message) : QString();
    if (failure)
        g_error_free(failure);
    return ok;
}

} // namespace tolvane::platform
