/*
 * Runs an update cycle from fetching the feed to installing and relaunching. Network replies and
 * worker futures drive it: each finished step reports to the driver, and the driver's answer
 * starts the next. Callbacks carry the number of their cycle and check that it is still alive,
 * since a driver or delegate call may end it at any point. One reply runs at a time, and m_refusal
 * records why the updater itself aborted it. Verified and unpacked updates are kept in m_prepared,
 * so a later cycle can install one without a new download.
 */
#include "platform/update/networkupdater.h"

#include "platform/platformlogging.h"
#include "platform/update/updatesignature.h"
#include "platform/workerpool.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcUpdater, "Updates")

namespace tolvane::platform {

namespace {

// The outcome of a blocking step: the path it produced, or why it failed.
struct StepResult
{
    QString path;
    // To be tested before path is used: prepare() may have filled in the path already when
    // checkOwnFolder() refuses it.
    std::optional<UpdateError> error;
};

UpdateError networkError(int code, const QString &detail)
{
    return UpdateError(UpdateErrorDomain::network, code, QStringLiteral("update.error.network"), detail);
}

// A file name for the download that keeps the archive's kind and nothing else of the address.
QString downloadName(const QUrl &url)
{
    // A path ending in "App (1).tar.gz" gives "App__1_.tar.gz". An empty name or one with a
    // leading dot is replaced below.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = QFileInfo(url.path()).fileName();
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("update.tar");
    return name;
}

// Size, signature, unpacking and the shape of the result, in this order. Any thread.
StepResult prepare(const QString &archive, const AppcastItem &item, const QByteArray &publicKey, const QString &staging,
    const UpdateInstallation &installation, const std::function<void(const QString &, const QString &)> &extract)
{
    StepResult result;
    try {
        // Comes before anything is unpacked, so the extractor sees only an archive that passed
        // this check.
        verifyArchive(archive, item.length, item.signature, publicKey);
        // Emptied first so that files of an earlier unpacking cannot mix with the new ones.
        QDir(staging).removeRecursively();
        if (!QDir().mkpath(staging))
            throw UpdateError(UpdateErrorCode::extractFailed, QStringLiteral("update.error.extract"), QStringLiteral("cannot create the staging folder"));
        // The extractor is supplied from outside and may throw other exceptions. They are turned
        // into UpdateError here because the outer handler catches nothing else.
        try {
            extract(archive, staging);
        } catch (const UpdateError &) {
            throw;
        } catch (const std::exception &error) {
            throw UpdateError(UpdateErrorCode::extractFailed, QStringLiteral("update.error.extract"), QString::fromUtf8(error.what()));
        }
        result.path = stagedApplication(staging, installation);
        // Refused before it is offered: an update would delete what is not Brevix's.
        checkOwnFolder(installation, result.path);
    } catch (const UpdateError &error) {
        result.error = error;
        QDir(staging).removeRecursively();
    }
    // The archive is not needed any more, whatever happened.
    QFile::remove(archive);
    return result;
}

// Returns a refusal as a value, so that it reaches the updater through the future like the outcome
// of prepare().
StepResult installStep(const QString &application, const UpdateInstallation &installation)
{
    StepResult result;
    try {
        installStagedApplication(application, installation);
    } catch (const UpdateError &error) {
        result.error = error;
    }
    return result;
}

} // namespace

NetworkSoftwareUpdater::NetworkSoftwareUpdater(
    NetworkUpdaterEnvironment environment, SoftwareUpdaterDelegate &delegate, UpdateUserDriver &driver, QObject *parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_delegate(delegate)
    , m_driver(driver)
{
    // Under this policy a redirect waits until redirectAllowed is emitted, which get() does for
    // https targets only.
    m_network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    m_network.setStrictTransportSecurityEnabled(true);
}

NetworkSoftwareUpdater::~NetworkSoftwareUpdater()
{
    dropReply();
}

// Must succeed before a cycle can begin; a second call after that does nothing. The configuration
// and the install location are checked before the cache is touched, and a failed start can be
// tried again.
std::optional<UpdateError> NetworkSoftwareUpdater::start()
{
    if (m_started)
        return std::nullopt;
    if (m_env.configuration.feedUrl.scheme() != QLatin1String("https") || m_env.configuration.publicKey.size() != 32)
        return UpdateError(UpdateErrorCode::feedUnreadable, QStringLiteral("update.error.not_configured"), QStringLiteral("no https feed or key"));
    try {
        checkInstallLocation(m_env.installation);
    } catch (const UpdateError &error) {
        return error;
    }
    if (!QDir().mkpath(m_env.cacheDirectory))
        return UpdateError(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"), QStringLiteral("cannot create the cache folder"));
    // Leftovers of an earlier run are never installed: their checks happened in that run.
    QDir(downloadFolder()).removeRecursively();
    QDir(stagingFolder()).removeRecursively();
    m_started = true;
    return std::nullopt;
}

bool NetworkSoftwareUpdater::automaticallyChecksForUpdates() const
{
    // Without a settings store, or without a stored value, the answer is true.
    return !m_env.settings || m_env.settings->value(QLatin1String(automaticChecksKey), true).toBool();
}

void NetworkSoftwareUpdater::setAutomaticallyChecksForUpdates(bool enabled)
{
    if (m_env.settings)
        m_env.settings->setValue(QLatin1String(automaticChecksKey), enabled);
}

void NetworkSoftwareUpdater::beginCycle(bool userInitiated)
{
    if (!m_started)
        return;
    // Only one cycle runs at a time. A user who asks again is shown the current one, while an
    // automatic check is dropped quietly.
    if (m_session) {
        if (userInitiated)
            m_driver.showUpdateInFocus();
        return;
    }
    m_session = true;
    // Each cycle has its own number, so an answer the driver gives late is not taken for one about
    // a newer cycle.
    const quint64 cycle = ++m_cycle;
    if (userInitiated)
        m_driver.showUserInitiatedUpdateCheck([this, cycle] { cancel(cycle); });
    // The driver may have cancelled from inside the call above, in which case no request may go
    // out.
    if (!alive(cycle))
        return;
    QNetworkReply *reply = get(m_env.configuration.feedUrl);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received) {
        // Stops an oversized feed while it is still arriving. The reason is recorded before the
        // abort, because aborting leads to feedFinished(), which reads it.
        if (received > feedLimit && m_refusal == Refusal::none) {
            m_refusal = Refusal::oversizedFeed;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, cycle] { feedFinished(cycle); });
}

// Starts the one transfer that may run, dropping an earlier one and its refusal reason. Callers
// connect their own handlers to the returned reply.
QNetworkReply *NetworkSoftwareUpdater::get(const QUrl &url)
{
    dropReply();
    m_refusal = Refusal::none;
    QNetworkRequest request(url);
    QSslConfiguration tls = m_env.tls.value_or(QSslConfiguration::defaultConfiguration());
    // Set after the supplied configuration is taken over, so that no configuration can switch
    // certificate checks off.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(m_env.timeoutMs);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply *reply = m_network.get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (target.scheme() == QLatin1String("https")) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        m_refusal = Refusal::insecureRedirect;
        reply->abort();
    });
    return reply;
}

// Turns the end of a transfer into an error, or nothing on success. Our own refusals come first,
// because an abort also leaves a cancelled error on the reply, and a refused redirect would
// otherwise be reported as a timeout.
std::optional<UpdateError> NetworkSoftwareUpdater::replyError(QNetworkReply *reply, bool download) const
{
    switch (m_refusal) {
    case Refusal::cancelled:
        return UpdateError(UpdateErrorCode::installationCancelled, QStringLiteral("update.error.cancelled"));
    case Refusal::insecureRedirect:
        return UpdateError(UpdateErrorCode::signatureFailed, QStringLiteral("update.error.signature"), QStringLiteral("redirect to a non-https address"));
    case Refusal::oversized:
        return UpdateError(UpdateErrorCode::signatureFailed, QStringLiteral("update.error.signature"), QStringLiteral("larger than the feed says"));
    case Refusal::oversizedFeed:
        return UpdateError(UpdateErrorCode::feedCorrupt, QStringLiteral("update.error.feed_corrupt"), QStringLiteral("feed too large"));
    case Refusal::writeFailed:
        return UpdateError(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"), QStringLiteral("cannot write the download"));
    case Refusal::none:
        break;
    }
    if (reply->error() == QNetworkReply::NoError)
        return std::nullopt;
    // The transfer timeout aborts the reply; nothing else here does.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        return networkError(networkTimedOutCode, reply->errorString());
    // A failed archive is a download error, while a failed feed keeps the network error code.
    if (download)
        return UpdateError(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"), reply->errorString());
    return networkError(reply->error(), reply->errorString());
}

void NetworkSoftwareUpdater::feedFinished(quint64 cycle)
{
    QNetworkReply *reply = m_reply;
    if (!alive(cycle) || !reply)
        return;
    const auto error = replyError(reply, false);
    // Reads one byte more than the limit, which is enough to tell a feed of exactly the allowed
    // size from a larger one. It has to happen before dropReply(), which aborts the reply.
    const QByteArray feed = error ? QByteArray() : reply->read(feedLimit + 1);
    dropReply();
    if (error) {
        fail(cycle, *error);
        return;
    }
    std::optional<AppcastItem> found;
    try {
        if (feed.size() > feedLimit)
            throw UpdateError(UpdateErrorCode::feedCorrupt, QStringLiteral("update.error.feed_corrupt"), QStringLiteral("feed too large"));
        found = newestUpdate(parseAppcast(feed), m_env.currentBuild);
        if (found)
            checkEnclosure(*found);
    } catch (const UpdateError &refused) {
        fail(cycle, refused);
        return;
    }
    if (!found) {
        const UpdateError none(UpdateErrorCode::noUpdateFound, QStringLiteral("update.error.no_update"));
        m_delegate.updaterDidNotFindUpdate(none);
        // The cycle stays open until the driver acknowledges the message, and it then finishes
        // with the same "no update" error that the delegate was given.
        if (alive(cycle))
            m_driver.showUpdateNotFound(none, [this, cycle, none] { finishCycle(cycle, none); });
        return;
    }
    const AppcastItem item = *found;
    m_delegate.updaterDidFindValidUpdate(item);
    if (!alive(cycle))
        return;
    // If build 43 is already prepared and the feed still offers 43, the driver is told it can be
    // installed at once. If the feed now offers 44, the stage is notDownloaded and download()
    // discards 43.
    const UpdateStage stage = m_prepared && m_prepared->item.build == item.build ? UpdateStage::installing : UpdateStage::notDownloaded;
    m_driver.showUpdateFound(item, stage, [this, cycle, item, stage](UpdateChoice choice) { foundChoice(cycle, item, stage, choice); });
}

void NetworkSoftwareUpdater::foundChoice(quint64 cycle, const AppcastItem &item, UpdateStage stage, UpdateChoice choice)
{
    if (!alive(cycle))
        return;
    if (choice == UpdateChoice::dismiss) {
        m_driver.dismissUpdateInstallation();
        finishCycle(cycle, std::nullopt);
        return;
    }
    if (stage == UpdateStage::installing && m_prepared)
        readyToInstall(cycle);
    else
        download(cycle, item);
}

void NetworkSoftwareUpdater::download(quint64 cycle, const AppcastItem &item)
{
    // Forgotten before its folder is deleted, so m_prepared never names an application that is
    // gone.
    m_prepared.reset();
    QDir(stagingFolder()).removeRecursively();
    QDir(downloadFolder()).removeRecursively();
    if (!QDir().mkpath(downloadFolder())) {
        fail(cycle, UpdateError(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"), QStringLiteral("cannot create the download folder")));
        return;
    }
    m_download = std::make_unique<QFile>(QDir(downloadFolder()).filePath(downloadName(item.enclosureUrl)));
    if (!m_download->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_download.reset();
        fail(cycle, UpdateError(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"), QStringLiteral("cannot write the download")));
        return;
    }
    m_received = 0;
    QNetworkReply *reply = get(item.enclosureUrl);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, cycle] {
        if (!alive(cycle) || m_refusal != Refusal::none || !m_download)
            return;
        const QByteArray bytes = reply->readAll();
        m_received += bytes.size();
        // Stops at the first byte beyond the length in the feed, so a server cannot fill the disk.
        // With a length of 100, chunks of 60 and 50 make 110, and the second chunk is not written.
        if (m_received > m_pendingLength) {
            m_refusal = Refusal::oversized;
            // Aborting can run downloadFinished(), which closes m_download, before it returns, so
            // the handler must leave right after it.
            reply->abort();
            return;
        }
        if (m_download->write(bytes) != bytes.size()) {
            m_refusal = Refusal::writeFailed;
            reply->abort();
            return;
        }
        m_driver.showDownloadDidReceiveData(bytes.size());
    });
    connect(reply, &QNetworkReply::finished, this, [this, cycle, item] { downloadFinished(cycle, item); });
    // Set after the request is made but in time, as readyRead arrives only once control is back in
    // the event loop.
    m_pendingLength = item.length;
    m_driver.showDownloadInitiated([this, cycle] { cancel(cycle); });
    if (alive(cycle))
        m_driver.showDownloadDidReceiveExpectedContentLength(item.length);
}

void NetworkSoftwareUpdater::downloadFinished(quint64 cycle, const AppcastItem &item)
{
    QNetworkReply *reply = m_reply;
    if (!alive(cycle) || !reply)
        return;
    // Takes what arrived after the last readyRead. After a refusal the file is going to be
    // removed, so nothing more is written.
    if (m_refusal == Refusal::none && m_download)
        m_download->write(reply->readAll());
    auto error = replyError(reply, true);
    dropReply();
    const QString archive = m_download ? m_download->fileName() : QString();
    // QFile buffers its writes, so a full disk may show only here. An error already found is kept,
    // as it came first.
    if (m_download && !m_download->flush() && !error)
        error = UpdateError(UpdateErrorCode::downloadFailed, QStringLiteral("update.error.download"), QStringLiteral("cannot write the download"));
    // Closes the file before the worker opens the archive.
    m_download.reset();
    if (error) {
        QFile::remove(archive);
        fail(cycle, *error);
        return;
    }
    m_driver.showDownloadDidStartExtractingUpdate();
    if (!alive(cycle))
        return;
    auto *watcher = new QFutureWatcher<StepResult>(this);
    connect(watcher, &QFutureWatcher<StepResult>::finished, this, [this, watcher, cycle, item] {
        watcher->deleteLater();
        // The watcher belongs to the updater's thread, so the result is handled there and the
        // members need no lock.
        const StepResult result = watcher->result();
        if (!alive(cycle))
            return;
        if (result.error) {
            fail(cycle, *result.error);
            return;
        }
        m_driver.showExtractionReceivedProgress(1.0);
        m_prepared = Prepared{ item, result.path };
        if (alive(cycle))
            readyToInstall(cycle);
    });
    // The arguments are copied into the task, so the worker never reaches into the updater.
    watcher->setFuture(QtConcurrent::run(workerPool(), prepare, archive, item, m_env.configuration.publicKey, stagingFolder(), m_env.installation, m_env.extract));
}

// Reached after a fresh download or directly from foundChoice() when the build was prepared
// earlier.
void NetworkSoftwareUpdater::readyToInstall(quint64 cycle)
{
    m_driver.showReadyToInstallAndRelaunch([this, cycle](UpdateChoice choice) {
        if (!alive(cycle))
            return;
        if (choice == UpdateChoice::install) {
            install(cycle);
            return;
        }
        // The prepared update stays for a later cycle.
        m_driver.dismissUpdateInstallation();
        finishCycle(cycle, std::nullopt);
    });
}

void NetworkSoftwareUpdater::install(quint64 cycle)
{
    if (!m_prepared) {
        fail(cycle, UpdateError(UpdateErrorCode::installFailed, QStringLiteral("update.error.install"), QStringLiteral("nothing prepared")));
        return;
    }
    m_driver.showInstallingUpdate(false, {});
    if (!alive(cycle))
        return;
    auto *watcher = new QFutureWatcher<StepResult>(this);
    connect(watcher, &QFutureWatcher<StepResult>::finished, this, [this, watcher, cycle] {
        watcher->deleteLater();
        const StepResult result = watcher->result();
        if (!alive(cycle))
            return;
        if (result.error) {
            // m_prepared is kept after a failed installation, so the next cycle can offer the same
            // build without downloading it again.
            fail(cycle, *result.error);
            return;
        }
        qCInfo(lcUpdater) << "Installed build" << m_prepared->item.build;
        m_prepared.reset();
        QDir(stagingFolder()).removeRecursively();
        QDir(downloadFolder()).removeRecursively();
        // The new build is in place and the folders are gone by now, so an error here concerns the
        // relaunch alone. A missing relaunch function counts as a failure.
        if (!m_env.relaunch || !m_env.relaunch()) {
            fail(cycle, UpdateError(UpdateErrorCode::relaunchFailed, QStringLiteral("update.error.relaunch")));
            return;
        }
        m_driver.showUpdateInstalledAndRelaunched(true, [this, cycle] { finishCycle(cycle, std::nullopt); });
    });
    watcher->setFuture(QtConcurrent::run(workerPool(), installStep, m_prepared->application, m_env.installation));
}

// Shows the error and leaves the cycle open until the driver acknowledges it; only then does
// finishCycle() tell the delegate.
void NetworkSoftwareUpdater::fail(quint64 cycle, const UpdateError &error)
{
    if (!alive(cycle))
        return;
    qCWarning(lcUpdater) << "Update step failed:" << error.code() << error.detail();
    dropReply();
    m_driver.showUpdaterError(error, [this, cycle, error] { finishCycle(cycle, error); });
}

void NetworkSoftwareUpdater::finishCycle(quint64 cycle, const std::optional<UpdateError> &error)
{
    if (!alive(cycle))
        return;
    // Cleared before the delegate is told, so that a new cycle begun from within that call is not
    // turned away.
    m_session = false;
    dropReply();
    m_delegate.updaterDidFinishUpdateCycle(error);
}

void NetworkSoftwareUpdater::cancel(quint64 cycle)
{
    if (!alive(cycle))
        return;
    // While a transfer runs, the abort leads to its finished handler, which reports the
    // cancellation through fail(). Between transfers no handler would follow, so the cycle is
    // closed here.
    if (m_reply) {
        m_refusal = Refusal::cancelled;
        m_reply->abort();
        return;
    }
    m_driver.dismissUpdateInstallation();
    finishCycle(cycle, UpdateError(UpdateErrorCode::installationCancelled, QStringLiteral("update.error.cancelled")));
}

void NetworkSoftwareUpdater::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // The pointer is cleared and the signals are disconnected before the abort, which would
    // otherwise run the finished handler again. Deletion is deferred because this is often called
    // from a handler of the same reply.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

QString NetworkSoftwareUpdater::downloadFolder() const
{
    return QDir(m_env.cacheDirectory).filePath(QStringLiteral("download"));
}

QString NetworkSoftwareUpdater::stagingFolder() const
{
    return QDir(m_env.cacheDirectory).filePath(QStringLiteral("staging"));
}

} // namespace tolvane::platform
