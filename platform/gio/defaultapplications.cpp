#include "platform/gio/defaultapplications.h"

#include "platform/platformlogging.h"
#include "platform/userfiles/userfileopen.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace tolvane::platform {

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcPlatformGio, "DefaultApplications")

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

void addDirs(QStringList &dirs, const char *const *more, const char *suffix)
{
    for (; more && *more; ++more)
        dirs << QString::fromLocal8Bit(*more) + QLatin1String(suffix);
}

// A desktop entry below folder that is not a file: GIO reads the entry an
// association names by its path, so a pipe or a device there holds it too.
QString standInAmongDesktopEntries(const QString &folder)
{
    QDirIterator it(folder, { QStringLiteral("*.desktop") }, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A stat never waits; only what is neither file nor missing is opened to be named.
        QString why;
        if (!it.fileInfo().isFile() && !holdsNoStandIn(path, UserFileKind::regularFile, &why))
            return why;
    }
    return {};
}

} // namespace

// GIO opens these by path, and a pipe or a device in the place of one would
// hold its thread for ever: each is checked through the user-file opener first.
QString standInAmongApplicationFiles()
{
    QStringList dirs { QString::fromLocal8Bit(g_get_user_config_dir()) };
    addDirs(dirs, g_get_system_config_dirs(), "");
    QStringList entryDirs { QString::fromLocal8Bit(g_get_user_data_dir()) + QStringLiteral("/applications") };
    addDirs(entryDirs, g_get_system_data_dirs(), "/applications");
    dirs << entryDirs;
    QStringList names;
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        names << desktop.toLower() + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list") << QStringLiteral("defaults.list") << QStringLiteral("mimeinfo.cache");
    for (const QString &dir : dirs) {
        for (const QString &name : names) {
            QString why;
            if (!holdsNoStandIn(dir + u'/' + name, UserFileKind::regularFile, &why))
                return why;
        }
    }
    for (const QString &dir : entryDirs) {
        if (QString why = standInAmongDesktopEntries(dir); !why.isEmpty())
            return why;
    }
    return {};
}

std::optional<DesktopApplication> defaultApplicationForType(const QString &mimeType)
{
    if (const QString why = standInAmongApplicationFiles(); !why.isEmpty()) {
        qCWarning(lcPlatformGio) << "The default applications cannot be read: an association file is not a file";
        qCDebug(lcPlatformGio).noquote() << why;
        return std::nullopt;
    }
    const QByteArray type = mimeType.toUtf8();
    const AppInfoPtr app(g_app_info_get_default_for_type(type.constData(), FALSE));
    if (!app)
        return std::nullopt;
    return DesktopApplication { fromUtf8(g_app_info_get_id(app.get())), fromUtf8(g_app_info_get_name(app.get())) };
}

bool setDefaultApplicationForType(const QString &desktopId, const QString &mimeType, QString *error)
{
    if (const QString why = standInAmongApplicationFiles(); !why.isEmpty()) {
        *error = why;
        return false;
    }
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
