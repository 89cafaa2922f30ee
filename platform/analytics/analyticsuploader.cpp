/*
 * Sends a JSON body without waiting for the answer and tells the caller nothing of the outcome: a
 * refused endpoint or a failed transfer is only logged.
 */
#include "platform/analytics/analyticsuploader.h"

#include "platform/platformlogging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcAnalyticsUpload, "Analytics")

namespace tolvane::platform {

namespace {

// Counts time in which no bytes move, so a slow upload that keeps moving may last longer.
constexpr int transferTimeoutMs = 30000;

} // namespace

AnalyticsUploader::AnalyticsUploader(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{ }

AnalyticsUploader::~AnalyticsUploader() = default;

void AnalyticsUploader::post(const QUrl &endpoint, const QByteArray &body)
{
    if (endpoint.scheme() != QLatin1String("https")) {
        qCWarning(lcAnalyticsUpload) << "Refusing to upload analytics to a non-https endpoint";
        return;
    }
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Redirects may never leave https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = m_network->post(request, body);
    connect(reply, &QNetworkReply::finished, reply, [reply] {
        if (reply->error() != QNetworkReply::NoError)
            qCInfo(lcAnalyticsUpload) << "Analytics upload failed:" << reply->errorString();
        // Runs after success and failure alike; deleteLater because a reply must not be deleted
        // inside its own signal.
        reply->deleteLater();
    });
}

} // namespace tolvane::platform
