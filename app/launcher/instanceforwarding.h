#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QDBusConnection;

#include <optional>

namespace tolvane {

// The part of the single-instance service a later start needs: the bus names,
// the arguments as URIs and the Open call to the owner. It uses QtCore and
// QtDBus alone, so that the launcher hands files over without loading the
// application's libraries.
class InstanceForwarding
{
public:
    static QString busName();
    static QString objectPath();
    static QString interfaceName();
    // The answer a forwarding process waits for, at most.
    static constexpr int timeoutMs = 5000;

    // The application's own URL schemes (links that open or edit a file).
    static bool isAppScheme(const QString &scheme);

    // The arguments as absolute file URLs, keeping URLs of the application schemes
    // and file URLs; relative paths resolve against workingDirectory, and are
    // left out when it is not an absolute path. Both are
    // the bytes the system gave: a name that is not UTF-8 keeps each byte,
    // percent-encoded, in its URL.
    static QStringList forwardedArguments(const QList<QByteArray> &arguments, const QByteArray &workingDirectory);
    // The bytes of argv[1..argc) that QCoreApplication decoded into arguments,
    // in order (Qt's own options are gone from both by then).
    static QList<QByteArray> nativeArguments(const QStringList &arguments, int argc, char **argv);
    // The working folder's path as the system gives it, however deep; empty
    // when the system gives none.
    static QByteArray nativeWorkingDirectory();

    // Sends the request to the owner on the session bus and waits for its answer;
    // false with the reason in error.
    static bool forward(const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error);

    enum class Delivery {
        delivered,
        // The owner left the bus without answering: the name may be claimed.
        ownerGone,
        // A live owner refused; the reason is in error.
        refused,
        // A live owner did not answer in time: it is stuck, and a start of its
        // own serves the user better than nothing. The reason is in error.
        unanswered,
    };
    // Sends the request to the name's owner on bus and tells which of these it came to.
    static Delivery handOver(QDBusConnection bus, const QStringList &uris, const QString &workingDirectory, const QString &startupId, QString *error);

    // When the name already has an owner, forwards over a private connection and
    // returns the exit status; nothing when no instance runs, the owner ended
    // before it answered (the caller then claims the name itself, which settles
    // any race) or it did not answer (the caller then runs on its own).
    static std::optional<int> forwardIfRunning(const QStringList &uris, const QString &workingDirectory, const QString &startupId);

    // The launcher's step: plain arguments (no options, which only the full
    // parser knows) go to a running instance; the exit status when they went.
    static std::optional<int> forwardPlainArguments(
        const QList<QByteArray> &arguments, const QByteArray &nativeWorkingDirectory, const QString &workingDirectory, const QString &startupId);
};

} // namespace tolvane
