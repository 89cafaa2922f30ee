#pragma once

#include "app/analytics/analyticsvalues.h"

#include <QObject>
#include <QString>

namespace tolvane {

// An update the feed offers.
struct AvailableUpdate
{
    QString version;

    bool operator==(const AvailableUpdate &) const = default;
};

// The state of the pending update, as the badge draws it.
struct AppUpdatePhase
{
    enum class Kind {
        upToDate,
        available,
        installing,
        requiresApplicationsFolder,
        failed,
        retryableFailure,
        idle,
        checking,
    };

    Kind kind = Kind::idle;
    // available, installing and retryableFailure.
    AvailableUpdate update;
    // available: the update is downloaded and ready to install.
    bool readyToInstall = false;
    // retryableFailure.
    QString message;

    static AppUpdatePhase upToDate() { return { Kind::upToDate }; }
    static AppUpdatePhase available(AvailableUpdate update, bool ready) { return { Kind::available, std::move(update), ready }; }
    static AppUpdatePhase installing(AvailableUpdate update) { return { Kind::installing, std::move(update) }; }
    static AppUpdatePhase requiresApplicationsFolder() { return { Kind::requiresApplicationsFolder }; }
    static AppUpdatePhase failed() { return { Kind::failed }; }
    static AppUpdatePhase retryableFailure(AvailableUpdate update, QString message)
    {
        return { Kind::retryableFailure, std::move(update), false, std::move(message) };
    }
    static AppUpdatePhase idle() { return { Kind::idle }; }
    static AppUpdatePhase checking() { return { Kind::checking }; }

    bool operator==(const AppUpdatePhase &) const = default;
};

// What the update badge observes and asks to act: the application's update
// manager implements it. phaseChanged fires only when the phase really changes.
class AppUpdatePhaseSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual AppUpdatePhase phase() const = 0;
    // The badge's main button.
    virtual void performUpdateAction(bool fromQuickPanel, AnalyticsSurface surface) = 0;
    // The badge's dismiss button.
    virtual void dismissUpdateBanner(AnalyticsSurface surface) = 0;

Q_SIGNALS:
    void phaseChanged();
};

} // namespace tolvane
