/*
 * Holds the space bar for the quick panel on an X11 desktop and answers the panel's questions
 * about the file manager. Trust has to be settled first: an asynchronous call to the accessibility
 * bus ends in setTrust, and startTap refuses to grab while m_trusted is false. Keys from the grab
 * are passed on as KeyRouter events with the ticket that claim and decide take. Reports of the
 * active window fill m_active, which frontmost reads, and m_lastFinder, whose window, pid and
 * title serve to read, steer or reactivate the file manager.
 */
#include "app/quickpanel/x11interceptorplatform.h"

#include "platform/previewer/x11windowrequests.h"

#include "app/quickpanel/quickpanellogging.h"
#include "platform/atspi/filemanageraccessibility.h"
#include "platform/gio/applicationlaunch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>

namespace tolvane {

namespace {

const auto a11yService = QStringLiteral("org.a11y.Bus");
const auto a11yPath = QStringLiteral("/org/a11y/bus");

// Activation may have to start the bus launcher first.
constexpr int busCallTimeoutMs = 5000;

// The accessibility settings of Xfce, then of GNOME.
const QStringList accessibilitySettingsApplications {
    QStringLiteral("xfce4-accessibility-settings.desktop"),
    QStringLiteral("gnome-universal-access-panel.desktop"),
};

KeyRouter::Key routedKey(platform::GrabbedKey::Key key)
{
    switch (key) {
    case platform::GrabbedKey::Key::space:
        return KeyRouter::Key::space;
    case platform::GrabbedKey::Key::escape:
        return KeyRouter::Key::escape;
    case platform::GrabbedKey::Key::arrow:
        return KeyRouter::Key::arrow;
    }
    return KeyRouter::Key::other;
}

} // namespace

X11InterceptorPlatform::X11InterceptorPlatform(QObject *parent)
    : InterceptorPlatform(parent)
    , m_facts(platform::readX11SessionFacts())
    , m_settingsWindows([this](const std::vector<qint64> &pids, std::function<void(std::vector<QRect>)> done) {
        platform::findWindowFramesOfProcesses(pids, this, std::move(done));
    })
{
    qRegisterMetaType<KeyRouter::Event>();
    // The reader's thread is ended while the application can still deliver
    // to it: once the application object is gone, the reader's last call
    // never reaches its thread and the process would wait for it for ever.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { m_selectionReader.reset(); });
    connect(&m_grab, &platform::SpaceKeyGrab::keyEvent, this, &X11InterceptorPlatform::handleGrabbed);
    connect(&m_grab, &platform::SpaceKeyGrab::activeWindowChanged, this, &X11InterceptorPlatform::handleActiveWindow);
    connect(&m_grab, &platform::SpaceKeyGrab::grabRefused, this, &InterceptorPlatform::tapRefused);
    if (!m_facts.isX11 || !m_facts.hasXInput22 || !m_facts.hasXTest) {
        qCInfo(lcSpaceInterceptor) << "The space bar cannot be intercepted here: X11" << m_facts.isX11 << "XInput 2.2" << m_facts.hasXInput22
                                   << "XTest" << m_facts.hasXTest;
        // The session facts are read once, so this answer is final: known, and not trusted. No
        // signal is needed, because nothing can be connected yet to an object still in its
        // constructor.
        m_trustKnown = true;
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_busWatcher.setConnection(bus);
    m_busWatcher.addWatchedService(a11yService);
    m_busWatcher.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    connect(&m_busWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { handleStatusChanged(); });
    // Connected by name, so handleStatusChanged has to remain a slot; it takes none of the
    // signal's arguments.
    bus.connect(a11yService, a11yPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
        SLOT(handleStatusChanged()));
    refreshTrust();
}

X11InterceptorPlatform::~X11InterceptorPlatform()
{
    // m_grab is declared before m_active and m_lastFinder and so is destroyed after them; stopping
    // it here ends the grab while the members its handlers write still exist.
    m_grab.stop();
}

void X11InterceptorPlatform::handleStatusChanged()
{
    // Set before the call, because refreshTrust returns early while a check is under way; the flag
    // then waits, and the pending answer makes the announcement.
    m_announceNext = true;
    refreshTrust();
}

void X11InterceptorPlatform::setTrust(bool known, bool trusted, bool announce)
{
    // Going from unknown to known but untrusted is a change too. Both members are set before the
    // signals go out, so a slot reads the new state; the notification is sent even when nothing
    // changed.
    const bool changed = known != m_trustKnown || trusted != m_trusted;
    m_trustKnown = known;
    m_trusted = trusted;
    if (changed)
        Q_EMIT trustChanged();
    if (announce)
        Q_EMIT accessibilityNotification();
}

void X11InterceptorPlatform::refreshTrust()
{
    if (!m_facts.isX11 || !m_facts.hasXInput22 || !m_facts.hasXTest || m_checking)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setTrust(true, false, std::exchange(m_announceNext, false));
        return;
    }
    m_checking = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(a11yService, a11yPath, a11yService, QStringLiteral("GetAddress"));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, busCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        // Cleared before setTrust, so that a slot of trustChanged can ask again at once instead of
        // being turned away by the m_checking test.
        m_checking = false;
        const QDBusPendingReply<QString> reply = *finished;
        // An error, a timeout and an empty address all count as untrusted.
        const bool answered = !reply.isError() && !reply.value().isEmpty();
        setTrust(true, answered, std::exchange(m_announceNext, false));
    });
}

bool X11InterceptorPlatform::startTap()
{
    if (!m_trusted)
        return false;
    // Comes before the grab, so that a failure here leaves no key grabbed.
    if (!platform::FileManagerAccessibility::shared().initialise())
        return false;
    return m_grab.start() == platform::SpaceKeyGrab::StartResult::started;
}

void X11InterceptorPlatform::stopTap()
{
    m_grab.stop();
}

void X11InterceptorPlatform::setWatchesPanelKeys(bool watch)
{
    m_grab.setEscapeGrabbed(watch);
    m_grab.setWatchArrows(watch);
}

void X11InterceptorPlatform::openAccessibilitySettings()
{
    platform::launchDesktopApplication(accessibilitySettingsApplications, this, [this](std::optional<qint64> pid) {
        if (pid)
            m_settingsWindows.addProcess(*pid);
    });
}

Frontmost X11InterceptorPlatform::frontmost() const
{
    // Qt may still call the application active once its last window has closed: only a focused window of ours counts.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive && QGuiApplication::focusWindow())
        return { Frontmost::Kind::self, QCoreApplication::applicationPid() };
    if (!m_active.window)
        return {};
    if (m_active.isFileManager)
        return { Frontmost::Kind::finder, m_active.pid };
    if (m_active.pid == QCoreApplication::applicationPid())
        return { Frontmost::Kind::self, m_active.pid };
    return { Frontmost::Kind::other, m_active.pid };
}

std::optional<QUrl> X11InterceptorPlatform::selectedFinderFileURL(qint64 finderPID)
{
    // The title belongs to one window, so it goes along only when the pid matches. With
    // m_lastFinder at pid 4100, a question about 4200 is asked with an empty title, not with that
    // of another process's window.
    const QString title = m_lastFinder.pid == finderPID ? m_lastFinder.title : QString();
    return platform::FileManagerAccessibility::shared().selectedFilePath(finderPID, title);
}

void X11InterceptorPlatform::readFinderSelection(qint64 finderPID, std::function<void(std::optional<QUrl>)> done)
{
    if (!m_selectionReader)
        m_selectionReader = std::make_unique<platform::FileSelectionReader>();
    const QString title = m_lastFinder.pid == finderPID ? m_lastFinder.title : QString();
    m_selectionReader->read(finderPID, title, [done = std::move(done)](const std::optional<QUrl> &url) { done(url); });
}

std::optional<quint64> X11InterceptorPlatform::selectionChangeCount() const
{
    const platform::FileManagerAccessibility &accessibility = platform::FileManagerAccessibility::shared();
    // No value is not the same as a count of 0: without announcements, an unchanged count would
    // not show that the selection stayed the same.
    if (!accessibility.announcesSelectionChanges())
        return std::nullopt;
    return accessibility.selectionChanges();
}

void X11InterceptorPlatform::checkFileManagerAccess(std::function<void(bool)> answer)
{
    if (!m_selectionReader)
        m_selectionReader = std::make_unique<platform::FileSelectionReader>();
    m_selectionReader->checkFileManager(std::move(answer));
}

bool X11InterceptorPlatform::isTextInputFocused(qint64 finderPID)
{
    return platform::FileManagerAccessibility::shared().isTextInputFocused(finderPID);
}

std::optional<qint64> X11InterceptorPlatform::postKeyToFinder(quint32 keycode)
{
    // The key goes to the file manager window that was active last, which need not be the active
    // one now; the returned pid tells whose window it was.
    if (!m_lastFinder.window || !m_grab.isRunning())
        return std::nullopt;
    m_grab.postKey(keycode, m_lastFinder.window);
    return m_lastFinder.pid;
}

bool X11InterceptorPlatform::activateFinder()
{
    return m_lastFinder.window && platform::activateWindow(m_lastFinder.window);
}

bool X11InterceptorPlatform::moveFinderSelection(qint64 finderPID, int rows)
{
    // A pid of 0 stands for the file manager active last, whose title then matches too. If there
    // has been none, the pid stays 0 and the result is false.
    if (!finderPID)
        finderPID = m_lastFinder.pid;
    const QString title = m_lastFinder.pid == finderPID ? m_lastFinder.title : QString();
    return finderPID && platform::FileManagerAccessibility::shared().moveSelection(finderPID, title, rows);
}

void X11InterceptorPlatform::handleGrabbed(const platform::GrabbedKey &key)
{
    KeyRouter::Event event;
    event.key = routedKey(key.key);
    event.isDown = key.isPress;
    event.keycode = key.keycode;
    event.modifiers = key.modifiers;
    event.autorepeat = key.autorepeat;
    event.own = key.own;
    Q_EMIT keyEvent(event, key.ticket, key.passive);
}

void X11InterceptorPlatform::handleActiveWindow(const platform::ActiveWindow &window)
{
    // Worked out before m_active is overwritten. Going from one file manager window to another
    // counts, and so does coming back from another program; a further report on the same window,
    // for instance with a new title, only refreshes the stored copies.
    const bool activated = window.isFileManager && (window.window != m_active.window || !m_active.isFileManager);
    m_active = window;
    if (window.isFileManager)
        m_lastFinder = window;
    if (activated)
        Q_EMIT fileManagerActivated();
}

} // namespace tolvane
