#include "platform/gio/defaultbrowser.h"

#include "platform/gio/defaultapplications.h"

#include <gio/gio.h>

namespace tolvane::platform {

BrowserLaunch launchInDefaultBrowser(const QUrl &url, QString *error)
{
    if (const QString why = standInAmongApplicationFiles(); !why.isEmpty()) {
        if (error)
            *error = why;
        return BrowserLaunch::failed;
    }
    GAppInfo *browser = g_app_info_get_default_for_uri_scheme("https");
    if (!browser)
        return BrowserLaunch::missing;
    const QByteArray uri = url.toEncoded();
    GList uris = { const_cast<char *>(uri.constData()), nullptr, nullptr };
    GError *failure = nullptr;
    const gboolean ok = g_app_info_launch_uris(browser, &uris, nullptr, &failure);
    if (!ok && error)
        *error = failure ? QString::fromUtf8(failure->message) : QString();
    if (failure)
        g_error_free(failure);
    g_object_unref(browser);
    return ok ? BrowserLaunch::launched : BrowserLaunch::failed;
}

} // namespace tolvane::platform
