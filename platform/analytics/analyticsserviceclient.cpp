/*
 * Records analytics events as JSON, appending them to an optional local sink file and posting them
 * in batches to an optional https endpoint. The constructor reads the settings, the first
 * configure call fixes the options and opens the outputs, and anything recorded earlier is
 * dropped. Events and user properties both pass through record, which writes the sink at once and
 * leaves the upload to a call queued on the uploader. The client's mutex guards its configuration
 * and sink, and the outbox has its own mutex because the queued call shares it.
 */
#include "platform/analytics/analyticsserviceclient.h"

#include "platform/analytics/analyticsuploader.h"
#include "platform/platformlogging.h"
#include "platform/userfiles/userfileopen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcAnalyticsClient, "Analytics")

namespace tolvane::platform {

// Held through a shared pointer by the client and by each queued upload, so a pending upload can
// still use it after the client is gone.
struct AnalyticsOutbox
{
    std::mutex mutex;
    QJsonArray records;
    bool uploadScheduled = false;
};

namespace {

// The file a default QSettings reads, found without opening it (a QSettings
// reads its file as it is made).
QString defaultSettingsFile()
{
    // Follows the fallbacks QSettings has for its own path. Organization "Org" and application
    // "App" give Org/App.conf below the user's configuration folder.
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QCoreApplication::organizationDomain();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organization + u'/' + QCoreApplication::applicationName()
        + QStringLiteral(".conf");
}

// Null where something other than a file stands at the path: a pipe there
// would hold the read for ever.
std::unique_ptr<QSettings> openSettings(const QString &given)
{
    const QString file = given.isEmpty() ? defaultSettingsFile() : given;
    if (!holdsNoStandIn(file))
        return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// A missing entry and one that is not a string both give an empty string, which createOptions
// treats as absent.
QString stringEntry(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// An endpoint is taken only when it is an absolute https URL with a host.
QUrl acceptedEndpoint(const QString &text)
{
    // No endpoint is a normal setup that turns uploads off, so it passes without a warning.
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qCWarning(lcAnalyticsClient) << "Ignoring the analytics endpoint: only https URLs are accepted";
        return {};
    }
    return url;
}

QString sinkPath(const QSettings *settings)
{
    // The environment variable wins over the setting and works even when the settings could not be
    // opened and the pointer is null.
    const QByteArray fromEnvironment = qgetenv(AnalyticsServiceClient::sinkFileEnvironment);
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return settings ? settings->value(QLatin1String(AnalyticsServiceClient::sinkFileSetting)).toString() : QString();
}

QByteArray uploadBody(const AnalyticsClientOptions &options, const QJsonArray &records)
{
    QJsonObject body;
    body.insert(QStringLiteral("application_id"), options.applicationId);
    body.insert(QStringLiteral("sender_id"), options.senderId);
    body.insert(QStringLiteral("bundle_id"), options.bundleId);
    body.insert(QStringLiteral("records"), records);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

AnalyticsServiceClient::AnalyticsServiceClient(const QString &settingsFile)
    : m_outbox(std::make_shared<AnalyticsOutbox>()), m_uploader(new AnalyticsUploader)
{
    // Read once here, at start: the settings file is the preferences writer's afterwards.
    const auto settings = openSettings(settingsFile);
    // Without settings the endpoint stays empty, so nothing is uploaded. Only the strings are
    // kept; the QSettings object goes away when the constructor ends.
    if (settings)
        m_endpointSetting = settings->value(QLatin1String(endpointSetting)).toString();
    m_sinkSetting = sinkPath(settings.get());
}

AnalyticsServiceClient::~AnalyticsServiceClient()
{
    // Deletion is left to the event loop of the thread the uploader lives in, since it may be
    // running a queued upload at this moment.
    m_uploader->deleteLater();
}

bool AnalyticsServiceClient::hasConfiguredDefaultInstance() const
{
    std::lock_guard lock(m_mutex);
    return m_configured;
}

std::optional<AnalyticsClientOptions> AnalyticsServiceClient::createOptions(const QString &configurationFile) const
{
    const std::optional<QByteArray> text = readUserFile(configurationFile, 1 << 20);
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*text);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    AnalyticsClientOptions options { stringEntry(object, applicationIdEntry), stringEntry(object, senderIdEntry), stringEntry(object, bundleIdEntry) };
    // All three entries are required, so a partly filled file counts as no configuration.
    if (options.applicationId.isEmpty() || options.senderId.isEmpty() || options.bundleId.isEmpty())
        return std::nullopt;
    return options;
}

void AnalyticsServiceClient::configure(const AnalyticsClientOptions &options)
{
    const QUrl endpoint = acceptedEndpoint(m_endpointSetting);
    const QString &sink = m_sinkSetting;
    std::lock_guard lock(m_mutex);
    // The first call wins; a later one changes neither the options nor the outputs.
    if (m_configured)
        return;
    m_configured = true;
    m_options = options;
    m_endpoint = endpoint;
    if (!sink.isEmpty())
        openSink(sink);
}

void AnalyticsServiceClient::logEvent(const QString &name, const std::optional<QMap<QString, QString>> &parameters)
{
    QJsonObject entry { { QStringLiteral("type"), QStringLiteral("event") }, { QStringLiteral("name"), name } };
    // An absent map leaves the key out, while an empty map is written as an empty object, so the
    // two stay distinguishable.
    if (parameters) {
        QJsonObject values;
        for (auto it = parameters->cbegin(); it != parameters->cend(); ++it)
            values.insert(it.key(), it.value());
        entry.insert(QStringLiteral("parameters"), values);
    }
    record(std::move(entry));
}

void AnalyticsServiceClient::setUserProperty(const QString &value, const QString &name)
{
    record(QJsonObject { { QStringLiteral("type"), QStringLiteral("user_property") }, { QStringLiteral("name"), name }, { QStringLiteral("value"), value } });
}

QUrl AnalyticsServiceClient::endpoint() const
{
    std::lock_guard lock(m_mutex);
    return m_endpoint;
}

void AnalyticsServiceClient::record(QJsonObject entry)
{
    // Stamped before the lock is taken, so waiting for another thread does not shift the recorded
    // time.
    entry.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    std::lock_guard lock(m_mutex);
    if (!m_configured)
        return;
    if (m_sink) {
        // One compact object per line. The flush hands each record to the system right away
        // instead of leaving it in the file object's buffer.
        m_sink->write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
        m_sink->flush();
    }
    if (!m_endpoint.isEmpty())
        scheduleUpload(entry);
}

void AnalyticsServiceClient::openSink(const QString &path)
{
    auto sink = std::make_unique<QFile>(path);
    // On failure the sink stays null and record skips it, so uploads go on without the file.
    if (!sink->open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcAnalyticsClient) << "Cannot open the analytics sink file";
        qCDebug(lcAnalyticsClient) << "Sink file:" << path << sink->errorString();
        return;
    }
    m_sink = std::move(sink);
}

// Records gathered until the uploader's thread runs again go out in one request.
void AnalyticsServiceClient::scheduleUpload(const QJsonObject &entry)
{
    // Runs with the client's mutex already held, so the order is client first, outbox second. The
    // queued call takes only the outbox mutex and cannot deadlock with it.
    std::lock_guard outboxLock(m_outbox->mutex);
    m_outbox->records.append(entry);
    // If three events arrive before the queued call runs, the first one queues it and the other
    // two only join the array, giving one request with three records.
    if (m_outbox->uploadScheduled)
        return;
    m_outbox->uploadScheduled = true;
    // The lambda captures copies and no client pointer, so it does not depend on the client's
    // lifetime. Having the uploader as context means the call is discarded if the uploader is
    // destroyed first.
    QMetaObject::invokeMethod(
        m_uploader,
        [uploader = m_uploader, outbox = m_outbox, endpoint = m_endpoint, options = m_options] {
            QJsonArray records;
            {
                std::lock_guard lock(outbox->mutex);
                // Taking the records and clearing the flag under one lock ensures that a record
                // added afterwards queues a new upload. Were the flag cleared later, such a record
                // could be left waiting in the outbox.
                records.swap(outbox->records);
                outbox->uploadScheduled = false;
            }
            // The lock is released by now, so threads that record events do not wait while the
            // body is built and posted.
            uploader->post(endpoint, uploadBody(options, records));
        },
        Qt::QueuedConnection);
}

} // namespace tolvane::platform
