/*
 * Gathers what one sandboxed preview gets of the desktop: a private folder, an X11 display with
 * its authority file, and a proxied accessibility bus. make() creates the folder first because the
 * authorization and the proxy are given paths in it, and returns null when the folder or an
 * acceptable authorization cannot be had. fill() then hands the results to the sandbox's paths.
 */
#include "quicklook/host/previewdesktopaccess.h"

#include "core/tolvaneconfig.h"
#include "platform/sandbox/accessibilitybusproxy.h"
#include "platform/sandbox/previewsandbox.h"
#include "platform/sandbox/untrusteddisplay.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPreviewDesktop, TOLVANE_IDENTIFIER_PREFIX ".quicklook.host.Desktop", QtInfoMsg)

namespace tolvane {

QString PreviewDesktopAccess::trustedDisplaySetting()
{
    return QStringLiteral("Sandbox/WithoutXSecurityPreviewsMayReadAndControlEveryWindow");
}

PreviewDesktopAccess::PreviewDesktopAccess(const QString &folderTemplate) : m_folder(folderTemplate)
{ }

std::unique_ptr<PreviewDesktopAccess> PreviewDesktopAccess::make(const Desktop &desktop, QString *reason)
{
    std::unique_ptr<PreviewDesktopAccess> access(new PreviewDesktopAccess(desktop.parentFolder + QStringLiteral("/brevix-preview-XXXXXX")));
    if (!access->m_folder.isValid()) {
        if (reason)
            *reason = QStringLiteral("Cannot make the preview's private folder");
        return nullptr;
    }
    // A display for which x11SocketPath() gives nothing is no failure: m_display stays empty and
    // the preview goes on without one.
    if (!desktop.display.isEmpty() && !platform::x11SocketPath(desktop.display).isEmpty()) {
        QString why;
        access->m_authorization = platform::UntrustedDisplayAuthorization::create(desktop.display, access->m_folder.path(), &why);
        if (access->m_authorization) {
            access->m_authorityFile = access->m_authorization->authorityFile();
        } else if (desktop.trustedDisplayAllowed) {
            // The user's own authority file lifts the limits of an untrusted client, so it is used
            // only when the setting allows it and never silently.
            qCWarning(lcPreviewDesktop).noquote() << why << "- previews get the user's own display access, as" << trustedDisplaySetting() << "allows";
            access->m_authorityFile = desktop.userAuthority;
        } else {
            if (reason)
                *reason = why + QStringLiteral("; previews are not shown (setting %1 would show them, able to read and control every window)")
                                    .arg(trustedDisplaySetting());
            return nullptr;
        }
        access->m_display = desktop.display;
    }
    if (!desktop.accessibilityBus.isEmpty() && QFileInfo(platform::AccessibilityBusProxy::executable()).isExecutable()) {
        access->m_proxy = new platform::AccessibilityBusProxy(desktop.accessibilityBus, access->m_folder.path() + QStringLiteral("/accessibility-bus"), access.get());
        connect(access->m_proxy, &platform::AccessibilityBusProxy::settled, access.get(), &PreviewDesktopAccess::settled);
    } else if (!desktop.accessibilityBus.isEmpty()) {
        // Unlike a missing authorization, this costs the preview only its accessibility bus.
        qCWarning(lcPreviewDesktop) << "No xdg-dbus-proxy: previews get no accessibility bus";
    }
    return access;
}

PreviewDesktopAccess::~PreviewDesktopAccess()
{
    // As a child the proxy would be deleted only in ~QObject, after the members. Deleting it here
    // ends it while m_folder, which holds its socket path, still exists.
    delete m_proxy;
}

void PreviewDesktopAccess::fill(platform::PreviewSandboxPaths &paths) const
{
    paths.display = m_display;
    paths.xauthority = m_authorityFile;
    paths.privateFolder = m_folder.path();
    if (m_proxy)
        paths.accessibilityBus = QStringLiteral("unix:path=") + m_proxy->socket();
}

bool PreviewDesktopAccess::hasSettled() const
{
    // Without a proxy there is nothing to wait for and no settled() to forward, so ask this before
    // waiting for the signal.
    return !m_proxy || m_proxy->hasSettled();
}

} // namespace tolvane
