#pragma once

#include "core/defaultapps/managedfiletypegroup.h"
#include "core/base/tolvaneerror.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tolvane {

// The desktop refused to record Brevix as a default application; the detail is the desktop's message.
class DefaultAppError : public TolvaneError
{
public:
    explicit DefaultAppError(QString detail) : TolvaneError(QStringLiteral("settings.default_app_failed"), std::move(detail)) { }
};

// Reads which application opens each managed group and makes Brevix the
// default for a group. Applications are named by their desktop file id; Brevix
// is "<prefix>.Brevix.desktop". The setting calls block on the desktop's
// configuration file: run them off the GUI thread.
class DefaultAppManager
{
public:
    struct Application
    {
        QString id; // empty when the application has no desktop file id
        QString name;
    };

    struct Association
    {
        QString name;
        bool isDefault = false;
    };

    // How applications are looked up and recorded; the shared manager uses the desktop's (GIO).
    struct Workspace
    {
        std::function<std::optional<Application>(const QString &mimeType)> applicationForType;
        // Throws DefaultAppError.
        std::function<void(const QString &desktopId, const QString &mimeType)> setDefaultApplication;
    };

    static DefaultAppManager &shared();

    DefaultAppManager(Workspace workspace, QString ownDesktopId);

    static QString applicationDesktopId();

    // Desktop ids of the stock viewers of the common Linux desktops (GNOME, Xfce,
    // KDE Plasma): text editor, image viewer, document viewer, video and music
    // players, archive manager.
    static const QSet<QString> &basicSystemApplications();

    // The application a double-click would start for the group's types: one
    // application (isDefault when it is Brevix), "settings.mixed_apps" when the
    // types open differently (some with nothing at all counts as different), or
    // "settings.no_app".
    Association association(const ManagedFileTypeGroup &group) const;

    bool isRecommended(const ManagedFileTypeGroup &group) const;

    // Stops at the first type the desktop refuses and throws its DefaultAppError;
    // the types before it stay changed.
    void setAsDefault(const ManagedFileTypeGroup &group) const;
    void setAsDefaultForRecommendedTypes() const;
    void setAsDefaultForAllCoreTypes() const;

private:
    bool allowsRecommendation(const QString &mimeType) const;

    Workspace m_workspace;
    QString m_ownDesktopId;
};

} // namespace tolvane
