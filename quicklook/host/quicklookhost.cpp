/*
 * Runs previews in a bubblewrap sandbox and answers the D-Bus calls that show and close them.
 * QuickLookHost::ShowFile() turns the URI into a path, and show() gathers what the sandbox may
 * reach, makes the channel and hands both to a new PreviewSession. The session owns the process,
 * the descriptors and the staging folder; it passes incoming packets through its gate and reports
 * back through completed() and ended(). The host has at most one current session, but a dismissed
 * one lives on until its process is gone. That is why the handlers compare their session with
 * m_session before they change the host's state.
 */
#include "quicklook/host/quicklookhost.h"

#include "core/files/pathname.h"
#include "core/ipc/applicationgroup.h"
#include "core/ipc/notificationcenter_p.h"
#include "core/ipc/previewimagerequest.h"
#include "core/ipc/quicklookbridge.h"
#include "core/ipc/trustedsenders.h"
#include "core/tolvaneconfig.h"
#include "platform/dbus/relayframe.h"
#include "quicklook/host/previewwatch.h"
#include "platform/sandbox/previewlimits.h"
#include "platform/sandbox/previewsandbox.h"
#include "platform/sandbox/seccompfilter.h"
#include "platform/userfiles/userfileopen.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQuickLookHost, TOLVANE_IDENTIFIER_PREFIX ".quicklook.host.Host", QtInfoMsg)

namespace tolvane {

namespace {

// What a link leads to as a text path; nothing when its bytes are not UTF-8.
std::optional<QString> resolvedTextPath(const QString &requested)
{
    // A path that cannot be resolved is kept as it was given. The bytes are checked before they
    // become a QString, because decoding would replace invalid ones and yield the name of another
    // file.
    const QByteArray native = QFile::encodeName(requested);
    char *resolved = ::realpath(native.constData(), nullptr);
    const QByteArray target = resolved ? QByteArray(resolved) : native;
    std::free(resolved);
    if (!QByteArrayView(target).isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(target);
}

QString notTextMessage()
{
    return QStringLiteral("The file's name is not UTF-8; it is not shown");
}

static_assert(std::string_view(TOLVANE_IDENTIFIER_PREFIX ".QuickLook") == std::string_view("io.brevix.QuickLook"), "the bus interface in quicklookhost.h follows the prefix");

// The descriptor number of the channel inside the sandbox, and of the system
// call filter in bwrap's process (bwrap reads and closes it).
constexpr int previewFd = 3;
constexpr int filterFd = 4;
// Both the time a dismissed preview has to leave by itself before it is killed, and the longest
// the session's destructor waits for a killed process.
constexpr int killDelayMs = 1000;
// How often the host measures a preview's memory and tasks.
constexpr std::chrono::milliseconds watchInterval { 250 };

// The folder of the framework's library: the installation's, or the build tree's.
QString frameworkLibraryFolder()
{
    // The address of a function in the library tells which file it was loaded from.
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&defaultTrustedSenderExecutables), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
}

// What the sandbox is given as the installation: the executable's folder, the lib folder beside it
// if there is one, and the framework's own folder if it is not already listed.
QStringList installationFolders()
{
    QStringList folders { QCoreApplication::applicationDirPath() };
    const QString lib = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
    if (QFileInfo(lib).isDir())
        folders << lib;
    const QString framework = frameworkLibraryFolder();
    if (!framework.isEmpty() && !folders.contains(framework))
        folders << framework;
    return folders;
}

} // namespace

// Takes over hostFd, childFd and filter and closes them itself. The process starts at once, or
// when the desktop access has settled; until then m_childFd and m_filterFd stay open.
PreviewSession::PreviewSession(const QString &file, const QString &bwrap, const QStringList &arguments, int hostFd, int childFd, int filter, HandoffScope scope,
    std::unique_ptr<PreviewDesktopAccess> access, QObject *parent)
    : QObject(parent), m_file(file), m_access(std::move(access)), m_childFd(childFd), m_filterFd(filter), m_fd(hostFd), m_gate(std::move(scope))
{
    m_process.setProgram(bwrap);
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, so it keeps to plain descriptor calls.
    m_process.setChildProcessModifier([childFd, filter] {
        // Only these descriptors cross into bwrap; the others are close-on-exec.
        // The filter is first moved out of the channel's way.
        const int from = filter == previewFd ? ::fcntl(filter, F_DUPFD_CLOEXEC, filterFd + 1) : filter;
        // dup2 clears close-on-exec on the copy it makes, but does nothing when both numbers are
        // the same; the flag then has to be cleared by hand.
        if (childFd == previewFd)
            ::fcntl(previewFd, F_SETFD, 0);
        else
            ::dup2(childFd, previewFd);
        if (from == filterFd)
            ::fcntl(filterFd, F_SETFD, 0);
        else
            ::dup2(from, filterFd);
    });
    // The bound is recorded before ended() is emitted, because the host's handler reads it. One
    // recorded earlier by endForBound() is kept.
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (const std::optional<QString> bound = status == QProcess::NormalExit ? boundOfExit(exitCode) : std::nullopt; bound && m_exceeded.isEmpty()) {
            m_exceeded = *bound;
            qCWarning(lcQuickLookHost).noquote() << "A preview went over its" << m_exceeded << "and ended";
        }
        closeChannel();
        removeStaging();
        if (!m_ended) {
            m_ended = true;
            Q_EMIT ended();
        }
    });
    // QProcess emits no finished() when the program could not be started, so the end is reported
    // here; after other errors finished() still follows or the process goes on. The signal is
    // queued because start() may run inside the constructor, before anyone has connected to
    // ended().
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcQuickLookHost) << "The sandbox did not start:" << m_process.errorString();
        closeChannel();
        if (!m_ended) {
            m_ended = true;
            QMetaObject::invokeMethod(this, &PreviewSession::ended, Qt::QueuedConnection);
        }
    });
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PreviewSession::readFrames);
    auto *watch = new QTimer(this);
    // Measures from the process that was started down through its descendants. Between two
    // measurements a preview can pass a bound unnoticed by this timer.
    connect(watch, &QTimer::timeout, this, [this] {
        if (!isRunning())
            return;
        if (const std::optional<QString> bound = tolvane::exceededBound(previewUsage(pid_t(m_process.processId()))))
            endForBound(*bound);
    });
    watch->start(watchInterval);
    // Counted from the session's creation, so the wait for the desktop access is part of it.
    QTimer::singleShot(platform::PreviewLimits::showWithin, this, [this] {
        if (!hasCompleted() && !m_dismissed)
            endForBound(QStringLiteral("time bound of ") + QString::number(platform::PreviewLimits::showWithin.count()) + QStringLiteral(" s to show"));
    });
    if (m_access && !m_access->hasSettled())
        connect(m_access.get(), &PreviewDesktopAccess::settled, this, &PreviewSession::start);
    else
        start();
}

void PreviewSession::start()
{
    // m_childFd is open only until the first start, so a second call does nothing, such as
    // settled() arriving after dismiss() has already come through here.
    if (m_childFd < 0)
        return;
    if (m_dismissed) {
        // Dismissed while its access was made: it never runs.
        QMetaObject::invokeMethod(this, [this] {
            if (!m_ended) {
                m_ended = true;
                Q_EMIT ended();
            }
        }, Qt::QueuedConnection);
    } else {
        // The fork has happened when this returns, so the host's copies can be closed below. If
        // the host kept the preview's end of the channel open, it would not see the channel close
        // when the preview ends.
        m_process.start();
    }
    ::close(std::exchange(m_childFd, -1));
    ::close(std::exchange(m_filterFd, -1));
}

// The first bound passed is the one reported. It is stored before the kill, and a killed process
// does not end with NormalExit, so the finished handler leaves it in place.
void PreviewSession::endForBound(const QString &bound)
{
    if (!m_exceeded.isEmpty() || !isRunning())
        return;
    m_exceeded = bound;
    qCWarning(lcQuickLookHost).noquote() << "A preview went over its" << bound << "and is ended";
    // bwrap's own child dies with it, and with that child every process of the preview.
    m_process.kill();
}

PreviewSession::~PreviewSession()
{
    // The descriptors below are still open only if start() did not run. The staging folder goes
    // last, after the process has ended or the wait has run out.
    closeChannel();
    if (m_childFd >= 0)
        ::close(m_childFd);
    if (m_filterFd >= 0)
        ::close(m_filterFd);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(killDelayMs);
    }
    removeStaging();
}

// Without this call the session has no staging: its image requests are dropped in readFrames() and
// removeStaging() does nothing.
void PreviewSession::setImageStaging(const QString &document, const QString &preview, const QString &folder)
{
    m_document = document;
    m_preview = preview;
    m_stagingFolder = folder;
}

void PreviewSession::removeStaging()
{
    // An empty path makes QDir stand for the current directory, so without this check a session
    // that has no staging would delete that directory's contents.
    if (!m_stagingFolder.isEmpty())
        QDir(m_stagingFolder).removeRecursively();
}

bool PreviewSession::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

// May be called any number of times; m_fd is -1 once it is closed. The notifier goes before the
// descriptor, so that it does not watch a number the system may already have given to something
// else.
void PreviewSession::closeChannel()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
}

// Returns without waiting; ended() follows once the process is gone. The flag is set first because
// start() and the host's ended handler both depend on it.
void PreviewSession::dismiss()
{
    m_dismissed = true;
    // The end of the channel is the preview's disappearance.
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
    closeChannel();
    // Still waiting for its desktop access: start() now closes the two descriptors and queues
    // ended() without running anything.
    if (m_childFd >= 0 && m_access) {
        start();
        return;
    }
    // A preview that leaves by itself in time takes the timer with it, since the timer is a child
    // of the session and the session is deleted after ended().
    if (!m_killTimer && isRunning()) {
        m_killTimer = new QTimer(this);
        m_killTimer->setSingleShot(true);
        connect(m_killTimer, &QTimer::timeout, this, [this] { m_process.kill(); });
        m_killTimer->start(killDelayMs);
    }
}

// Does nothing once the channel is closed. The host's end is non-blocking, so a preview that does
// not read cannot hold the host up; a frame it does not take is logged and not sent again.
void PreviewSession::relay(const QString &name, const QString &object)
{
    if (m_fd >= 0 && !platform::sendRelayFrame(m_fd, platform::RelayFrame::notification(name, object)))
        qCWarning(lcQuickLookHost) << "A preview did not take" << name;
}

void PreviewSession::readFrames()
{
    // One packet per wake-up: the notifier fires again while more are queued.
    const platform::RelayPacket packet = platform::receiveRelayFrame(m_fd);
    using Status = platform::RelayPacket::Status;
    // Nothing was waiting after all; the channel stays open.
    if (packet.status == Status::wouldBlock)
        return;
    // Only the channel ends here; the session itself ends when its process finishes.
    if (packet.status == Status::closed || packet.status == Status::failed) {
        closeChannel();
        return;
    }
    switch (m_gate.take(packet)) {
    case PreviewFrameGate::Action::post:
        if (packet.frame.name == QuickLookBridge::imageRequestNotification()) {
            // The application stages only what the shown document names, into this preview's folder.
            if (m_preview.isEmpty())
                break;
            // The document and the preview's identifier come from the host and not from the frame,
            // so a preview can only ask for images on behalf of its own document and folder.
            notificationCenter().post(packet.frame.name, QString::fromUtf8(PreviewImageRequest { packet.frame.object, m_document, m_preview }.toJson()));
            break;
        }
        notificationCenter().post(packet.frame.name, packet.frame.object);
        break;
    case PreviewFrameGate::Action::complete:
        Q_EMIT completed();
        break;
    case PreviewFrameGate::Action::drop:
        break;
    }
}

QuickLookHost::QuickLookHost(QObject *parent) : QObject(parent)
{
    removeLeftStagings();
    for (const QString &name : PreviewFrameGate::relayedNames()) {
        QPointer<QuickLookHost> self(this);
        // The observer only queues the work, so relay() runs on the application's thread whichever
        // thread the notification arrives on. The host may be gone by the time the queued call
        // runs, hence the QPointer.
        const QUuid token = notificationCenter().addObserver(name, std::nullopt, [self, name](const QString &object) {
            QMetaObject::invokeMethod(
                qApp,
                [self, name, object] {
                    if (self)
                        self->relay(name, object);
                },
                Qt::QueuedConnection);
        });
        if (token.isNull())
            qCWarning(lcQuickLookHost) << "Cannot pass" << name << "on to previews";
        m_observers << token;
    }
}

void QuickLookHost::removeLeftStagings()
{
    // Left by a host that did not end cleanly; no preview runs yet.
    const std::optional<QString> cache = QuickLookBridge::shared().imageCacheDirectory();
    if (!cache)
        return;
    for (const QFileInfo &entry : QDir(*cache).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Only a folder named exactly as show() names them is removed: a UUID in lower case
        // without braces. A name with braces also parses, but it differs from the text written
        // back. Links are passed over, so nothing outside the cache is reached.
        const QUuid preview = QUuid::fromString(entry.fileName());
        if (!entry.isSymLink() && !preview.isNull() && preview.toString(QUuid::WithoutBraces) == entry.fileName())
            QDir(entry.filePath()).removeRecursively();
    }
}

// The observers go first, so no new notification is queued for a host that is going away. Deleting
// a session kills its process and may wait up to killDelayMs.
QuickLookHost::~QuickLookHost()
{
    for (const QUuid &token : m_observers)
        notificationCenter().removeObserver(token);
    delete m_session;
}

QString QuickLookHost::serviceName()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".QuickLook");
}

// The service name with its dots as slashes: "io.brevix.QuickLook" gives "/io/brevix/QuickLook".
QString QuickLookHost::objectPath()
{
    return QLatin1Char('/') + serviceName().replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString QuickLookHost::sandboxUnavailableError()
{
    return serviceName() + QStringLiteral(".Error.SandboxUnavailable");
}

QString QuickLookHost::invalidUriError()
{
    return serviceName() + QStringLiteral(".Error.InvalidUri");
}

QString QuickLookHost::previewFailedError()
{
    return serviceName() + QStringLiteral(".Error.PreviewFailed");
}

// Gives the cleaned absolute path of an existing local file, links not resolved; show() resolves
// them later.
std::optional<QString> QuickLookHost::localFileOfUri(const QString &uri)
{
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.query().isNull() || !url.fragment().isNull())
        return std::nullopt;
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return std::nullopt;
    // Asked before decoding, which would lose bytes that are not UTF-8.
    if (!hasTextPath(url))
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    // An encoded null character would cut the path short in the system calls that take it later.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return QDir::cleanPath(info.absoluteFilePath());
}

// The number after the prefix is hexadecimal: "x11:1a2b" gives 6699. Any other kind of handle, an
// unreadable number or 0 gives nothing, and the preview is then started without a window to belong
// to.
std::optional<quint64> QuickLookHost::x11Window(const QString &windowHandle)
{
    if (!windowHandle.startsWith(QLatin1String("x11:")))
        return std::nullopt;
    bool ok = false;
    const quint64 id = windowHandle.mid(4).toULongLong(&ok, 16);
    if (!ok || id == 0)
        return std::nullopt;
    return id;
}

bool QuickLookHost::isVisible() const
{
    return m_visible;
}

void QuickLookHost::setVisible(bool visible)
{
    // Close() and the end of a session both report false; listeners get a signal only for a real
    // change.
    if (m_visible == visible)
        return;
    m_visible = visible;
    QDBusMessage changed = QDBusMessage::createSignal(objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // The signal's three arguments in their order: the interface, the changed properties with
    // their values, and the properties changed without a value, of which there are none.
    changed << serviceName() << QVariantMap { { QStringLiteral("Visible"), visible } } << QStringList();
    QDBusConnection::sessionBus().send(changed);
}

void QuickLookHost::relay(const QString &name, const QString &object)
{
    if (m_session)
        m_session->relay(name, object);
}

// Returns an error's name, with the cause in reason where there is one, or an empty string once a
// session exists. After an error answered is not called, so the caller has to reply itself;
// otherwise it is called once, later. The two checks before Close() leave a current preview open,
// while any failure after it leaves none shown.
QString QuickLookHost::show(const QString &requested, const QString &windowHandle, Answer answered, QString *reason)
{
    const auto unavailable = [reason](const QString &why) {
        qCWarning(lcQuickLookHost).noquote() << why;
        if (reason)
            *reason = why;
        return sandboxUnavailableError();
    };
    if (!platform::BubblewrapCommand::isUsable())
        return unavailable(QStringLiteral("No usable bubblewrap; previews are not shown unsandboxed"));
    // Built on the first call and kept for the life of the host; each preview gets a descriptor of
    // its own for it further down.
    static const QByteArray filter = platform::previewSeccompProgram();
    if (filter.isEmpty())
        return unavailable(QStringLiteral("No system call filter for the sandbox; previews are not shown without it"));
    Close();

    // The preview gets what the links lead to, at its own path.
    const std::optional<QString> resolved = resolvedTextPath(requested);
    if (!resolved) {
        qCWarning(lcQuickLookHost) << "A file whose name is not UTF-8 is not previewed";
        return invalidUriError();
    }
    const QString &path = *resolved;
    platform::PreviewSandboxPaths paths;
    paths.file = path;
    paths.installation = installationFolders();
    if (const std::optional<QString> group = applicationGroupContainer()) {
        QDir().mkpath(*group);
        paths.groupContainer = *group;
    }
    // A staging folder of its own, seen inside as the whole image cache.
    const QString preview = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (const std::optional<QString> cache = QuickLookBridge::shared().imageCacheDirectory(); cache && !paths.groupContainer.isEmpty()) {
        const QString staging = QuickLookBridge::shared().previewImageDirectory(preview);
        paths.imageCache = *cache;
        QDir().mkpath(*cache);
        // Open to the user alone. If this fails, imageStaging stays empty, the session is told of
        // no staging and its image requests are dropped.
        if (QDir().mkpath(staging) && QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            paths.imageStaging = staging;
        else
            qCWarning(lcQuickLookHost) << "Cannot make a preview's image staging; it gets no staged images";
    }
    paths.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    paths.home = QDir::homePath();
    paths.runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The display and the accessibility bus only through what is made for this preview.
    PreviewDesktopAccess::Desktop desktop;
    desktop.display = qEnvironmentVariable("DISPLAY");
    desktop.userAuthority = qEnvironmentVariable("XAUTHORITY");
    // The usual place of the authority file when the variable does not name one.
    if (desktop.userAuthority.isEmpty() && QFileInfo::exists(paths.home + QStringLiteral("/.Xauthority")))
        desktop.userAuthority = paths.home + QStringLiteral("/.Xauthority");
    // The host's settings file is read only once it is known to be no pipe or
    // device: where QSettings keeps it, found without opening it.
    const QString settingsPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + QCoreApplication::organizationDomain() + u'/'
        + QCoreApplication::applicationName() + QStringLiteral(".conf");
    desktop.trustedDisplayAllowed
        = platform::holdsNoStandIn(settingsPath) && QSettings().value(PreviewDesktopAccess::trustedDisplaySetting()).toBool();
    desktop.accessibilityBus = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    desktop.parentFolder = paths.runtimeDirectory.isEmpty() ? QDir::tempPath() : paths.runtimeDirectory;
    QString why;
    std::unique_ptr<PreviewDesktopAccess> access = PreviewDesktopAccess::make(desktop, &why);
    if (!access)
        return unavailable(why);
    access->fill(paths);
    paths.sessionBus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // Copied only where set, so that an unset variable does not become an empty one inside.
    for (const char *name : { "LANG", "LC_ALL", "LANGUAGE", "BREVIX_LANGUAGE" }) {
        if (qEnvironmentVariableIsSet(name))
            paths.environment << QString::fromLatin1(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    }
    paths.runsAsRoot = ::geteuid() == 0;

    QStringList arguments { QStringLiteral("--preview-fd"), QString::number(previewFd) };
    if (const std::optional<quint64> window = x11Window(windowHandle))
        arguments << QStringLiteral("--transient-for") << QStringLiteral("0x") + QString::number(*window, 16);
    arguments << path;
    // The number the filter has in bwrap's process after the child modifier has run, not its
    // number in the host.
    paths.seccompFd = filterFd;
    // In a scope with memory and task bounds where a user manager runs; else the same bounds as limits inside.
    const QStringList scope = platform::scopeLauncher(paths.runtimeDirectory);
    const QStringList limited = platform::limitedProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/BrevixQuickLook"), arguments, !scope.isEmpty());
    QString program = platform::BubblewrapCommand::executable();
    QStringList bwrapArguments = platform::previewSandbox(paths).arguments(limited.constFirst(), limited.mid(1));
    if (!scope.isEmpty()) {
        // The launcher becomes the program and bwrap one of its arguments: a launcher "L a" gives
        // L with the arguments a, bwrap and then bwrap's own.
        bwrapArguments = scope.mid(1) + QStringList { program } + bwrapArguments;
        program = scope.constFirst();
    }

    const int filterCopy = platform::readableDescriptor(filter);
    int sockets[2];
    // SOCK_SEQPACKET keeps packet boundaries, so one read gives one frame. Close-on-exec keeps
    // both ends out of other programs the host starts.
    if (filterCopy < 0 || ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
        if (filterCopy >= 0)
            ::close(filterCopy);
        // No session owns the staging folder yet, so it is removed here.
        if (!paths.imageStaging.isEmpty())
            QDir(paths.imageStaging).removeRecursively();
        return unavailable(QStringLiteral("Cannot make a preview's channel"));
    }
    ::fcntl(sockets[0], F_SETFL, ::fcntl(sockets[0], F_GETFL) | O_NONBLOCK);
    // Hand-offs name the shown file alone: nothing a preview writes is kept on
    // disk (its writable folders are in memory), so no folder of it is listed.
    HandoffScope handoffScope { path, {} };
    // The session's file() is the name that was asked for, which ShowFile() compares with the next
    // request; the hand-off scope gets the resolved path.
    auto *session = new PreviewSession(requested, program, bwrapArguments, sockets[0], sockets[1], filterCopy, std::move(handoffScope), std::move(access), this);
    // The process may already be running, but frames are read only from the event loop, so none is
    // handled before this is set.
    if (!paths.imageStaging.isEmpty())
        session->setImageStaging(path, preview, paths.imageStaging);
    m_session = session;
    // Answered once: at the first completion, or when the process ends.
    auto answer = std::make_shared<Answer>(std::move(answered));
    // Both handlers below share one answer. It is emptied before it is called, so later calls do
    // nothing.
    auto reply = [answer](const QString &error) {
        if (*answer)
            std::exchange(*answer, Answer())(error);
    };
    connect(session, &PreviewSession::completed, this, [this, session, reply] {
        reply(QString());
        // A session closed or replaced in the meantime may still complete; it must not make the
        // host visible.
        if (m_session == session)
            setVisible(true);
    });
    connect(session, &PreviewSession::ended, this, [this, session, reply] {
        // Only an end that came by itself before the preview was shown is a failure. A preview
        // dismissed before it was shown is answered as a success by the call below, which does
        // nothing if an answer has already gone out.
        if (!session->hasCompleted() && !session->wasDismissed()) {
            if (session->exceededBound().isEmpty())
                qCWarning(lcQuickLookHost) << "A preview ended before it was shown";
            reply(previewFailedError());
        }
        reply(QString());
        // Close() has already cleared m_session, so previewEnded() is emitted only when the
        // current preview ends without having been closed through the host.
        if (m_session == session) {
            m_session = nullptr;
            setVisible(false);
            Q_EMIT previewEnded();
        }
        // Deleted later because this runs inside a signal of the session itself.
        session->deleteLater();
    });
    return {};
}

void QuickLookHost::ShowFile(const QString &uri, const QString &windowHandle, bool closeIfShown)
{
    const std::optional<QString> path = localFileOfUri(uri);
    if (!path) {
        if (calledFromDBus())
            sendErrorReply(invalidUriError(), hasTextPath(QUrl(uri, QUrl::StrictMode)) ? QStringLiteral("Not an existing local file") : notTextMessage());
        return;
    }
    // Asking again for the file already shown closes it, so one shortcut can both open and close a
    // preview.
    if (closeIfShown && m_session && m_session->file() == *path) {
        Close();
        return;
    }
    Answer answered;
    if (calledFromDBus()) {
        // Answered once the preview has shown or failed.
        setDelayedReply(true);
        // The connection and message are copied, since the D-Bus context is valid only during this
        // call and the answer comes later.
        answered = [bus = connection(), request = message()](const QString &error) {
            bus.send(
                error.isEmpty() ? request.createReply() : request.createErrorReply(error, QStringLiteral("The preview ended before it was shown")));
        };
    }
    QString reason;
    const QString error = show(*path, windowHandle, answered, &reason);
    // The reply was delayed, so Qt sends none by itself, and show() has not used answered when it
    // returns an error; without this the caller would wait until its call timed out.
    if (!error.isEmpty() && calledFromDBus())
        connection().send(message().createErrorReply(error, error == invalidUriError() ? notTextMessage() : reason));
}

// Does nothing when no preview is current. m_session is cleared before the dismissal, so the
// session's end is not taken for that of a current preview, and show() can put a new one in its
// place at once.
void QuickLookHost::Close()
{
    if (!m_session)
        return;
    PreviewSession *session = m_session;
    m_session = nullptr;
    setVisible(false);
    // Ended when its process is gone.
    session->dismiss();
}

} // namespace tolvane
