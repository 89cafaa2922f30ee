#include "platform/gio/defaultapplications.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace tolvane::platform {

namespace {

struct ObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfoPtr = std::unique_ptr<GAppInfo, ObjectUnref>;

struct ErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

std::optional<DesktopApplication> defaultApplicationForType(const QString &mimeType)
{
    const QByteArray type = mimeType.toUtf8();
    const AppInfoPtr app(g_app_info_get_default_for_type(type.constData(), FALSE));
    if (!app)
        return std::nullopt;
    return DesktopApplication { fromUtf8(g_app_info_get_id(app.get())), fromUtf8(g_app_info_get_name(app.get())) };
}

bool setDefaultApplicationForType(const QString &desktopId, const QString &mimeType, QString *error)
{
    const QByteArray id = desktopId.toUtf8();
    const std::unique_ptr<GDesktopAppInfo, ObjectUnref> app(g_desktop_app_info_new(id.constData()));
    if (!app) {
        *error = QStringLiteral("no installed application with the id ") + desktopId;
        return false;
    }
    GError *raw = nullptr;
    const QByteArray type = mimeType.toUtf8();
    if (!g_app_info_set_as_default_for_type(G_APP_INFO(app.get()), type.constData(), &raw)) {
        const std::unique_ptr<GError, ErrorFree> failure(raw);
        *error = failure ? fromUtf8(failure->message) : QStringLiteral("the desktop refused the default application");
        return false;
    }
    return true;
}

} // namespace tolvane::platform
