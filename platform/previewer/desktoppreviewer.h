#pragma once

#include <QDBusConnection>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace tolvane::platform {

// The direction of an arrow typed into the previewer (GtkDirectionType).
enum class PreviewerDirection : quint16 { tabForward = 0, tabBackward = 1, up = 2, down = 3, left = 4, right = 5 };

// The desktop's file previewer (gnome-sushi) on the session bus: ShowFile
// over a parent window without taking the activation, Close, the Visible
// property (announced only by PropertiesChanged) and SelectionEvent. Every
// call is asynchronous; signals count only from the name's current owner.
// When Close fails, the window manager is asked to close the previewer's
// windows. GUI thread.
class DesktopPreviewer : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *defaultService = "org.gnome.NautilusPreviewer";
    static constexpr const char *objectPath = "/org/gnome/NautilusPreviewer";
    static constexpr const char *interfaceName = "org.gnome.NautilusPreviewer2";

    explicit DesktopPreviewer(
        const QDBusConnection &bus = QDBusConnection::sessionBus(), const QString &service = QLatin1String(defaultService), QObject *parent = nullptr);
    ~DesktopPreviewer() override;

    // Owned or activatable on the bus; false until the bus has answered.
    bool isAvailable() const { return m_owned || m_activatable; }
    // Both first questions to the bus (owner, activatable names) have been answered.
    bool hasAnswered() const { return m_answers == 2; }
    bool isVisible() const { return m_visible; }
    // The unique name of the owner, empty when nobody owns the name.
    const QString &owner() const { return m_owner; }

    // Shows url above parentWindow (an X11 window id, 0 for none); a shown
    // previewer switches to url. failed runs when the previewer answers with
    // an error: it could not be started, or it refused the file.
    void showFile(const QUrl &url, quint64 parentWindow, std::function<void()> failed = {});
    void close();

    // What closes the previewer's windows when Close fails: given the
    // owner's process id. By default _NET_CLOSE_WINDOW for each of its windows.
    void setWindowCloser(std::function<void(qint64 pid)> closer) { m_windowCloser = std::move(closer); }

Q_SIGNALS:
    void availabilityChanged();
    void visibilityChanged(bool visible);
    void selectionEvent(tolvane::platform::PreviewerDirection direction);
    // A Close that failed was followed by the window manager's close request.
    void closeFellBack();

private Q_SLOTS:
    void handlePropertiesChanged(const QDBusMessage &message);
    void handleSelectionEvent(const QDBusMessage &message);
    void handleOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

private:
    void setOwner(const QString &owner);
    void setVisible(bool visible);
    void closeWindowsOfOwner();
    bool fromOwner(const QDBusMessage &message) const;
    void watch(const QDBusMessage &call, std::function<void(QDBusPendingCallWatcher &)> done);

    QDBusConnection m_bus;
    QString m_service;
    QDBusServiceWatcher *m_watcher = nullptr;
    QString m_owner;
    bool m_owned = false;
    bool m_activatable = false;
    bool m_visible = false;
    int m_answers = 0;
    std::function<void(qint64)> m_windowCloser;
};

} // namespace tolvane::platform

Q_DECLARE_METATYPE(tolvane::platform::PreviewerDirection)
