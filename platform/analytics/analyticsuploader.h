#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

namespace tolvane::platform {

// Posts JSON bodies to an https endpoint from the thread it lives on; fire and forget.
class AnalyticsUploader : public QObject
{
    Q_OBJECT

public:
    explicit AnalyticsUploader(QObject *parent = nullptr);
    ~AnalyticsUploader() override;

    // Refuses any URL that is not https. Call on the uploader's thread.
    void post(const QUrl &endpoint, const QByteArray &body);

private:
    QNetworkAccessManager *m_network = nullptr;
};

} // namespace tolvane::platform
