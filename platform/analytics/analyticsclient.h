#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace tolvane::platform {

// What a usage-analytics client is configured with, read from its configuration file.
struct AnalyticsClientOptions
{
    QString applicationId;
    QString senderId;
    QString bundleId;
};

// The usage-analytics service client as the application uses it: five operations, nothing more.
// configure() and hasConfiguredDefaultInstance() are called on the GUI thread, logEvent() and
// setUserProperty() on one delivery thread at a time; implementations are thread-safe.
class AnalyticsClient
{
public:
    // The configuration file the client reads: a JSON object with string entries, among the
    // application's resources.
    static constexpr const char *configurationFileName = "AnalyticsService-Info.json";
    static constexpr const char *applicationIdEntry = "APP_ID";
    static constexpr const char *senderIdEntry = "SENDER_ID";
    static constexpr const char *bundleIdEntry = "BUNDLE_ID";

    virtual ~AnalyticsClient() = default;

    virtual bool hasConfiguredDefaultInstance() const = 0;
    // Options from a configuration file; none when the file cannot be read or lacks an entry.
    virtual std::optional<AnalyticsClientOptions> createOptions(const QString &configurationFile) const = 0;
    virtual void configure(const AnalyticsClientOptions &options) = 0;
    // Parameters absent means the event has none.
    virtual void logEvent(const QString &name, const std::optional<QMap<QString, QString>> &parameters) = 0;
    virtual void setUserProperty(const QString &value, const QString &name) = 0;
};

} // namespace tolvane::platform
