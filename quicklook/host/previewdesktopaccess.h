#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tolvane {

namespace platform {
class AccessibilityBusProxy;
class UntrustedDisplayAuthorization;
struct PreviewSandboxPaths;
} // namespace platform

// What one preview reaches of the desktop beyond its files, made before it
// starts and ended with it: the display through an untrusted authorization
// of its own, the accessibility bus through a filtering proxy of its own,
// both in a folder private to the host.
class PreviewDesktopAccess : public QObject
{
    Q_OBJECT

public:
    struct Desktop
    {
        // DISPLAY; none when empty.
        QString display;
        // The user's own XAUTHORITY file: given to the preview only where the
        // X server has no SECURITY extension and trustedDisplayAllowed is set.
        QString userAuthority;
        bool trustedDisplayAllowed = false;
        // AT_SPI_BUS_ADDRESS; none when empty.
        QString accessibilityBus;
        // Where the private folder is made (XDG_RUNTIME_DIR, or the temporary folder).
        QString parentFolder;
    };

    // The settings key that lets previews use the user's own authorization
    // where the X server has no SECURITY extension; its name says what it gives away.
    static QString trustedDisplaySetting();

    // Null with the reason when the display cannot be given safely.
    static std::unique_ptr<PreviewDesktopAccess> make(const Desktop &desktop, QString *reason);
    ~PreviewDesktopAccess() override;

    // Sets the display, Xauthority, private folder and accessibility bus of paths.
    void fill(platform::PreviewSandboxPaths &paths) const;
    // Whether the preview may start: the proxy listens or has failed (the
    // preview then has no accessibility bus). settled() is emitted once, when it becomes so.
    bool hasSettled() const;

Q_SIGNALS:
    void settled();

private:
    explicit PreviewDesktopAccess(const QString &folderTemplate);

    QTemporaryDir m_folder;
    QString m_display;
    QString m_authorityFile;
    std::unique_ptr<platform::UntrustedDisplayAuthorization> m_authorization;
    platform::AccessibilityBusProxy *m_proxy = nullptr;
};

} // namespace tolvane
