#pragma once

#include "app/analytics/analyticsclock.h"
#include "app/session/settingsstore.h"
#include "app/updates/automaticupdatechecks.h"
#include "app/shell/spacepreviewreadiness.h"
#include "platform/analytics/analyticsclient.h"

#include <QString>

#include <memory>

namespace tolvane {

// Everything the analytics facade depends on, so that tests can hand it their own.
struct AnalyticsEnvironment
{
    std::shared_ptr<platform::AnalyticsClient> client;
    std::shared_ptr<AnalyticsClock> clock;
    // The application's user defaults; used on the GUI thread only.
    std::shared_ptr<SettingsStore> settings;
    // The client's configuration file among the application's resources.
    QString configurationFile;
    // The running application's bundle identifier and build ("CFBundleVersion"); empty when unknown.
    QString bundleIdentifier;
    QString runningBuild;
    std::shared_ptr<SpacePreviewReadiness> spacePreview;
    std::shared_ptr<AutomaticUpdateChecks> updateChecks;

    // The application's own: our analytics client, the system clock, the application's settings, the
    // manifest resource, the space-bar interceptor and the update manager.
    static AnalyticsEnvironment standard();
};

} // namespace tolvane
