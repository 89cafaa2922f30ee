#include "platform/gio/urlschemehandler.h"

#include "platform/gio/defaultapplications.h"

#include <gio/gio.h>

namespace tolvane::platform {

bool hasDefaultHandlerForScheme(const QString &scheme)
{
    if (!standInAmongApplicationFiles().isEmpty())
        return false;
    GAppInfo *info = g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!info)
        return false;
    g_object_unref(info);
    return true;
}

} // namespace tolvane::platform
