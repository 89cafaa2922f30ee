/*
 * Finds out which applications open the MIME types of a group and records this application as
 * their handler. All desktop access goes through the two functions of the workspace, which can be
 * replaced through the constructor. Reading and writing meet in the recommendation path:
 * allowsRecommendation judges one type, isRecommended combines the answers for a group, and
 * setAsDefault then writes the group's types one by one. No answer is cached, so each query asks
 * the workspace again.
 */
#include "core/defaultapps/defaultappmanager.h"

#include "core/base/localization.h"
#include "core/tolvaneconfig.h"
#include "platform/gio/defaultapplications.h"

#include <QStringList>

namespace tolvane {

namespace {

// Adapts the platform functions to the workspace's contract. In particular, it turns a false
// result with an error text into the DefaultAppError that the callers of setAsDefault expect.
DefaultAppManager::Workspace desktopWorkspace()
{
    DefaultAppManager::Workspace workspace;
    workspace.applicationForType = [](const QString &mimeType) -> std::optional<DefaultAppManager::Application> {
        const std::optional<platform::DesktopApplication> app = platform::defaultApplicationForType(mimeType);
        if (!app)
            return std::nullopt;
        return DefaultAppManager::Application { app->id, app->name };
    };
    workspace.setDefaultApplication = [](const QString &desktopId, const QString &mimeType) {
        QString error;
        if (!platform::setDefaultApplicationForType(desktopId, mimeType, &error))
            throw DefaultAppError(error);
    };
    return workspace;
}

} // namespace

DefaultAppManager &DefaultAppManager::shared()
{
    // Process-lifetime singleton: made on first use, destroyed at exit.
    static DefaultAppManager manager(desktopWorkspace(), applicationDesktopId());
    return manager;
}

DefaultAppManager::DefaultAppManager(Workspace workspace, QString ownDesktopId) : m_workspace(std::move(workspace)), m_ownDesktopId(std::move(ownDesktopId))
{ }

QString DefaultAppManager::applicationDesktopId()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".Brevix.desktop");
}

const QSet<QString> &DefaultAppManager::basicSystemApplications()
{
    // Compared with whole desktop ids, so an entry needs its exact spelling and the ".desktop"
    // suffix to match.
    static const QSet<QString> applications = {
        // GNOME
        QStringLiteral("org.gnome.TextEditor.desktop"),
        QStringLiteral("org.gnome.gedit.desktop"),
        QStringLiteral("org.gnome.eog.desktop"),
        QStringLiteral("org.gnome.Loupe.desktop"),
        QStringLiteral("org.gnome.Evince.desktop"),
        QStringLiteral("org.gnome.Totem.desktop"),
        QStringLiteral("org.gnome.Rhythmbox3.desktop"),
        QStringLiteral("org.gnome.FileRoller.desktop"),
        // Xfce
        QStringLiteral("org.xfce.mousepad.desktop"),
        QStringLiteral("org.xfce.ristretto.desktop"),
        QStringLiteral("org.xfce.Parole.desktop"),
        QStringLiteral("xarchiver.desktop"),
        QStringLiteral("atril.desktop"),
        // KDE Plasma
        QStringLiteral("org.kde.kwrite.desktop"),
        QStringLiteral("org.kde.gwenview.desktop"),
        QStringLiteral("org.kde.okular.desktop"),
        QStringLiteral("org.kde.dragonplayer.desktop"),
        QStringLiteral("org.kde.elisa.desktop"),
        QStringLiteral("org.kde.ark.desktop"),
    };
    return applications;
}

DefaultAppManager::Association DefaultAppManager::association(const ManagedFileTypeGroup &group) const
{
    // One entry per distinct handler; an empty id stands for "nothing opens it".
    QStringList ids;
    std::optional<Application> only;
    for (const QString &type : group.contentTypes) {
        const std::optional<Application> app = m_workspace.applicationForType(type);
        // An application without an id is told apart by its name; otherwise it would look like a
        // type that nothing opens.
        const QString id = app ? (app->id.isEmpty() ? app->name : app->id) : QString();
        if (!ids.contains(id))
            ids.append(id);
        // Keeps the last application found. It is read only when ids has a single entry, and then
        // all the applications found share that id or name.
        if (app)
            only = app;
    }
    // A type without a handler counts as an entry too: one type opened by X and one by nothing
    // give two entries, X and the empty id, and so the mixed label.
    if (ids.size() >= 2)
        return { localizedString("settings.mixed_apps"), false };
    // A single entry may also be the empty id of types that nothing opens. In that case only is
    // unset and the code goes on to the "no app" label, as it does for a group without types.
    if (ids.size() == 1 && only)
        return { only->name, !only->id.isEmpty() && only->id == m_ownDesktopId };
    return { localizedString("settings.no_app"), false };
}

bool DefaultAppManager::allowsRecommendation(const QString &mimeType) const
{
    const std::optional<Application> app = m_workspace.applicationForType(mimeType);
    // Nothing opens this type, so taking it over displaces no application.
    if (!app)
        return true;
    // Without an id the application can be matched neither with this one nor with the stock list,
    // so it is treated as the user's own choice.
    if (app->id.isEmpty())
        return false;
    return app->id == m_ownDesktopId || basicSystemApplications().contains(app->id);
}

bool DefaultAppManager::isRecommended(const ManagedFileTypeGroup &group) const
{
    switch (group.recommendationPolicy) {
    case ManagedFileTypeGroup::RecommendationPolicy::always:
        return true;
    case ManagedFileTypeGroup::RecommendationPolicy::optional:
        return false;
    case ManagedFileTypeGroup::RecommendationPolicy::whenBasicSystemDefault:
        break;
    }
    // One type held by another application is enough to rule out the whole group. A group without
    // types passes, and setAsDefault then has nothing to do for it.
    for (const QString &type : group.contentTypes) {
        if (!allowsRecommendation(type))
            return false;
    }
    return true;
}

void DefaultAppManager::setAsDefault(const ManagedFileTypeGroup &group) const
{
    for (const QString &type : group.contentTypes)
        m_workspace.setDefaultApplication(m_ownDesktopId, type);
}

void DefaultAppManager::setAsDefaultForRecommendedTypes() const
{
    // Each group is judged just before it is set, after the groups ahead of it have been recorded.
    // An exception from setAsDefault ends the loop, so later groups stay untouched.
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        if (isRecommended(group))
            setAsDefault(group);
    }
}

void DefaultAppManager::setAsDefaultForAllCoreTypes() const
{
    // Ignores the recommendation policy, so groups marked optional are set as well, and handlers
    // outside the stock list are replaced. It stops at the first exception, like the loop above.
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups())
        setAsDefault(group);
}

} // namespace tolvane
