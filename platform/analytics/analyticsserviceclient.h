#pragma once

#include "platform/analytics/analyticsclient.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <mutex>

class QFile;

namespace tolvane::platform {

class AnalyticsUploader;
struct AnalyticsOutbox;

// The application's own analytics client. It sends nothing unless the endpoint setting holds an
// https URL; then it posts what it is given to that URL. A JSON-lines sink file, named by a
// setting or an environment variable (which wins), records every event and user property it
// would send, one JSON object a line. Both are read once, when the client is configured.
class AnalyticsServiceClient : public AnalyticsClient
{
public:
    static constexpr const char *endpointSetting = "analytics.client.endpoint";
    static constexpr const char *sinkFileSetting = "analytics.client.sinkFile";
    static constexpr const char *sinkFileEnvironment = "BREVIX_ANALYTICS_SINK";

    // settingsFile: an INI file to read the settings from, here; empty for the application's settings.
    // Create the client on a thread with an event loop (the GUI thread): uploads run there.
    explicit AnalyticsServiceClient(const QString &settingsFile = {});
    ~AnalyticsServiceClient() override;

    bool hasConfiguredDefaultInstance() const override;
    std::optional<AnalyticsClientOptions> createOptions(const QString &configurationFile) const override;
    void configure(const AnalyticsClientOptions &options) override;
    void logEvent(const QString &name, const std::optional<QMap<QString, QString>> &parameters) override;
    void setUserProperty(const QString &value, const QString &name) override;

    // The endpoint uploads go to; empty when none is set or the setting was refused.
    QUrl endpoint() const;

private:
    void record(QJsonObject entry);
    void openSink(const QString &path);
    void scheduleUpload(const QJsonObject &entry);

    // The endpoint and sink settings as read at construction.
    QString m_endpointSetting;
    QString m_sinkSetting;
    mutable std::mutex m_mutex;
    bool m_configured = false;
    AnalyticsClientOptions m_options;
    QUrl m_endpoint;
    std::unique_ptr<QFile> m_sink;
    // Records waiting for the next upload; shared with the queued upload calls.
    std::shared_ptr<AnalyticsOutbox> m_outbox;
    AnalyticsUploader *m_uploader = nullptr; // deleted later on its own thread
};

} // namespace tolvane::platform
