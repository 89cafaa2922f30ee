#include "platform/gio/openwithentries.h"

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

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

std::optional<DesktopEntry> entryOf(GAppInfo *app)
{
    if (!app || !G_IS_DESKTOP_APP_INFO(app))
        return std::nullopt;
    DesktopEntry entry;
    entry.id = fromUtf8(g_app_info_get_id(app));
    entry.path = fromUtf8(g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app)));
    entry.displayName = fromUtf8(g_app_info_get_display_name(app));
    entry.executable = fromUtf8(g_app_info_get_executable(app));
    if (GIcon *icon = g_app_info_get_icon(app)) {
        gchar *text = g_icon_to_string(icon);
        entry.icon = fromUtf8(text);
        g_free(text);
    }
    return entry;
}

} // namespace

std::optional<DesktopEntry> defaultEntryForType(const QString &mimeType)
{
    if (!standInAmongApplicationFiles().isEmpty())
        return std::nullopt;
    const QByteArray type = mimeType.toUtf8();
    const AppInfoPtr app(g_app_info_get_default_for_type(type.constData(), FALSE));
    return entryOf(app.get());
}

std::vector<DesktopEntry> entriesForType(const QString &mimeType)
{
    const QByteArray type = mimeType.toUtf8();
    std::vector<DesktopEntry> entries;
    if (!standInAmongApplicationFiles().isEmpty())
        return entries;
    GList *list = g_app_info_get_all_for_type(type.constData());
    for (GList *item = list; item; item = item->next) {
        if (std::optional<DesktopEntry> entry = entryOf(G_APP_INFO(item->data)))
            entries.push_back(*entry);
    }
    g_list_free_full(list, g_object_unref);
    return entries;
}

std::optional<DesktopEntry> entryForId(const QString &desktopId)
{
    if (!standInAmongApplicationFiles().isEmpty())
        return std::nullopt;
    const QByteArray id = desktopId.toUtf8();
    const AppInfoPtr app(G_APP_INFO(g_desktop_app_info_new(id.constData())));
    return entryOf(app.get());
}

bool launchEntry(const QString &path, const QUrl &file, QString *error)
{
    if (const QString why = standInAmongApplicationFiles(); !why.isEmpty()) {
        *error = why;
        return false;
    }
    const QByteArray filename = path.toUtf8();
    const AppInfoPtr app(G_APP_INFO(g_desktop_app_info_new_from_filename(filename.constData())));
    if (!app) {
        *error = QStringLiteral("no application at ") + path;
        return false;
    }
    const QByteArray uri = file.toEncoded();
    GFile *target = g_file_new_for_uri(uri.constData());
    GList *files = g_list_append(nullptr, target);
    GError *failure = nullptr;
    const bool launched = g_app_info_launch(app.get(), files, nullptr, &failure);
    g_list_free_full(files, g_object_unref);
    if (!launched) {
        *error = failure ? fromUtf8(failure->message) : QStringLiteral("the application did not start");
        if (failure)
            g_error_free(failure);
    }
    return launched;
}

} // namespace tolvane::platform
