/*
 * Builds the production objects that the analytics facade runs on and reads the application's
 * identifier and build from a JSON resource. A problem with that resource shows up as empty
 * strings rather than as an error.
 */
#include "app/analytics/analyticsenvironment.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/updates/appupdatemanager.h"
#include "core/base/settingsfile.h"
#include "platform/analytics/analyticsserviceclient.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolvane {

namespace {

constexpr auto manifestPath = ":/tolvane/Info.json";

QJsonObject readManifest()
{
    // Not a user path: a resource.
    QFile file(QString::fromLatin1(manifestPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Malformed JSON gives a null document whose object is empty, so callers see the same result
    // as for a resource that cannot be opened.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A manifest entry when it is a string, else empty.
QString manifestString(const QJsonObject &manifest, const char *key)
{
    return manifest.value(QLatin1String(key)).toString();
}

// The update manager's setting, read when the facade publishes its user properties.
class SharedUpdateChecks : public AutomaticUpdateChecks
{
public:
    // Asks the manager on each call and caches nothing, so constructing this adapter does not
    // touch the shared manager.
    bool automaticallyChecksForUpdates() const override { return AppUpdateManager::shared().automaticallyChecksForUpdates(); }
};

} // namespace

AnalyticsEnvironment AnalyticsEnvironment::standard()
{
    const QJsonObject manifest = readManifest();
    AnalyticsEnvironment environment;
    environment.client = std::make_shared<platform::AnalyticsServiceClient>(settingsfile::path());
    environment.clock = std::make_shared<SystemAnalyticsClock>();
    environment.settings = applicationSettings();
    environment.configurationFile = QStringLiteral(":/tolvane/") + QLatin1String(platform::AnalyticsClient::configurationFileName);
    // An empty identifier makes the service's configureClient fail, and an empty build never
    // equals a recorded target build.
    environment.bundleIdentifier = manifestString(manifest, "CFBundleIdentifier");
    environment.runningBuild = manifestString(manifest, "CFBundleVersion");
    environment.spacePreview = std::make_shared<InterceptorSpacePreviewReadiness>();
    environment.updateChecks = std::make_shared<SharedUpdateChecks>();
    return environment;
}

} // namespace tolvane
