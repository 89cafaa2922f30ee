#pragma once

#include "app/launcher/instanceforwarding.h"
#include "app/session/relauncher.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QThread;

namespace tolvane {

// What a second start hands to the running instance.
struct OpenRequest
{
    QList<QUrl> urls;
    QString workingDirectory;
    QString startupId;
};

// One Brevix per session: the first process owns the bus name and serves
// Open(as uris, s workingDirectory, s startupId); a later one forwards its
// arguments there (InstanceForwarding) and exits. Calls are accepted only from Brevix's own
// executable, checked on the service's own thread; accepted requests reach
// the GUI thread through a queued call.
class SingleInstanceService : public QObject, public InstanceNameGuard
{
    Q_OBJECT

public:
    static QString busName();
    static QString objectPath();
    static QString interfaceName();
    // The answer a forwarding process waits for, at most.
    static constexpr int forwardTimeoutMs = InstanceForwarding::timeoutMs;

    enum class Claim { owner, taken, noBus };

    // Asks the bus for the name in one step (never queued, never replacing), so
    // that of two processes starting together exactly one wins.
    static Claim claim();

    // The arguments as absolute file URLs, keeping URLs of the application schemes
    // and file URLs; relative paths resolve against workingDirectory. Both are
    // bytes as the system gave them, so that every name keeps its own file.
    static QStringList forwardedArguments(const QList<QByteArray> &arguments, const QByteArray &workingDirectory);

    // Sends the request to the owner and waits for its answer; false with the reason in error.
    static bool forward(const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error);

    // The start of a process that found the name taken: hands the request to
    // the owner; when the owner turns out to have ended, claims the name again
    // (a few times, against another start winning it meanwhile). True when this
    // process now owns the name and opens the request itself; false when
    // exitStatus says how the process ends, with the reason on standard error.
    static bool forwardOrClaim(const QStringList &uris, const QString &workingDirectory, const QString &startupId, int *exitStatus);

    // The fast path of a later start, before any window-system connection: when
    // the name already has an owner, forwards over a private connection and
    // returns the exit status; nothing when no instance runs (the caller then
    // claims the name itself, which settles any race).
    static std::optional<int> forwardIfRunning(const QStringList &uris, const QString &workingDirectory, const QString &startupId);

    // The checked form of an incoming call, or nothing when nothing in it may be acted on.
    static std::optional<OpenRequest> validatedRequest(const QStringList &uris, const QString &workingDirectory, const QString &startupId);

    using OpenHandler = std::function<void(const OpenRequest &)>;

    // handler runs on the thread that creates the service.
    SingleInstanceService(const QStringList &trustedExecutables, OpenHandler handler, QObject *parent = nullptr);
    ~SingleInstanceService() override;

    // Serves the object on the session bus; the name must be owned already.
    bool start();

    // For a relaunch: gives the name up so that a new process can own it;
    // false when this process still owns it.
    bool releaseName() override;
    // Takes the name back after a relaunch failed to start.
    bool reclaimName() override;

private:
    friend class SingleInstanceEndpoint;
    // From the service thread: hands request to the owning thread.
    void deliver(const OpenRequest &request);

    OpenHandler m_handler;
    QThread *m_thread = nullptr;
    QObject *m_endpoint = nullptr;
};

} // namespace tolvane
