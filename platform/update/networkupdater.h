#pragma once

#include "platform/update/softwareupdater.h"
#include "platform/update/updateconfiguration.h"
#include "platform/update/updateinstallation.h"
#include "platform/update/updateuserdriver.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QSslConfiguration>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace tolvane::platform {

// What the updater works with.
struct NetworkUpdaterEnvironment
{
    UpdateConfiguration configuration;
    // The running build, compared with the feed's builds.
    QString currentBuild;
    UpdateInstallation installation;
    // Downloads and unpacked updates: $XDG_CACHE_HOME/Brevix/updates.
    QString cacheDirectory;
    // The trust of the https connections; the system's when unset.
    std::optional<QSslConfiguration> tls;
    // Keeps the automatic-check setting.
    std::shared_ptr<QSettings> settings;
    // Unpacks archive into destination, an existing empty folder, keeping every member inside
    // it; throws on any refusal. Blocking: it runs off the GUI thread.
    std::function<void(const QString &archive, const QString &destination)> extract;
    // Starts the installed program and quits this one; false when it could not.
    std::function<bool()> relaunch;
    int timeoutMs = 60000;
};

// The software-update framework over the network: fetches the feed over verified https
// (redirects to https only), downloads the newest build into the cache, checks its size and
// Ed25519 signature before anything else, unpacks it into a staging folder, swaps the
// installation folder for it and relaunches. A failure at any step leaves the installation
// as it was. Every piece of user interface goes through the user driver. GUI thread; the
// blocking steps run on the thread pool.
class NetworkSoftwareUpdater : public QObject, public SoftwareUpdater
{
    Q_OBJECT

public:
    static constexpr auto automaticChecksKey = "update.automaticallyChecks";
    static constexpr qint64 feedLimit = 4194304;

    NetworkSoftwareUpdater(NetworkUpdaterEnvironment environment, SoftwareUpdaterDelegate &delegate, UpdateUserDriver &driver,
        QObject *parent = nullptr);
    ~NetworkSoftwareUpdater() override;

    std::optional<UpdateError> start() override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool enabled) override;
    bool sessionInProgress() const override { return m_session; }
    void checkForUpdatesInBackground() override { beginCycle(false); }
    void checkForUpdates() override { beginCycle(true); }

private:
    struct Prepared
    {
        AppcastItem item;
        QString application; // the unpacked application folder
    };
    enum class Refusal { none, cancelled, insecureRedirect, oversized, oversizedFeed, writeFailed };

    void beginCycle(bool userInitiated);
    bool alive(quint64 cycle) const { return m_session && m_cycle == cycle; }
    QNetworkReply *get(const QUrl &url);
    std::optional<UpdateError> replyError(QNetworkReply *reply, bool download) const;
    void feedFinished(quint64 cycle);
    void foundChoice(quint64 cycle, const AppcastItem &item, UpdateStage stage, UpdateChoice choice);
    void download(quint64 cycle, const AppcastItem &item);
    void downloadFinished(quint64 cycle, const AppcastItem &item);
    void readyToInstall(quint64 cycle);
    void install(quint64 cycle);
    void fail(quint64 cycle, const UpdateError &error);
    void finishCycle(quint64 cycle, const std::optional<UpdateError> &error);
    void cancel(quint64 cycle);
    void dropReply();
    QString downloadFolder() const;
    QString stagingFolder() const;

    NetworkUpdaterEnvironment m_env;
    SoftwareUpdaterDelegate &m_delegate;
    UpdateUserDriver &m_driver;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_download;
    qint64 m_received = 0;
    qint64 m_pendingLength = 0;
    Refusal m_refusal = Refusal::none;
    std::optional<Prepared> m_prepared;
    bool m_started = false;
    bool m_session = false;
    quint64 m_cycle = 0;
};

} // namespace tolvane::platform
