/*
 * Keeps a cached status and error message in step with the autostart entry and signals only real
 * changes. The service turns the entry's failures into exceptions, which the manager catches: the
 * switch shows the reason, the automatic path drops it. Both paths share one stored flag; once it
 * is set, automatic registration only refreshes.
 */
#include "app/session/launchatloginmanager.h"

#include "app/session/installlocation.h"
#include "app/session/settingsstore.h"
#include "core/files/fileerror.h"
#include "core/tolvaneconfig.h"
#include "platform/userfiles/userfileopen.h"

#include <QCoreApplication>

namespace tolvane {

namespace {

const auto autoRequestedKey = QStringLiteral("pref.launchAtLogin.autoRequested");

QString entryFileName()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".Brevix.desktop");
}

} // namespace

AutostartLoginItemService::AutostartLoginItemService() : AutostartLoginItemService(QCoreApplication::applicationFilePath())
{ }

AutostartLoginItemService::AutostartLoginItemService(const QString &executablePath) : m_entry(entryFileName(), QStringLiteral("Brevix"), executablePath)
{ }

LoginItemStatus AutostartLoginItemService::status() const
{
    return m_entry.isEnabled() ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
}

std::optional<QString> AutostartLoginItemService::problem() const
{
    QString why;
    if (platform::holdsNoStandIn(m_entry.entryPath(), platform::UserFileKind::regularFile, &why))
        return std::nullopt;
    return why;
}

void AutostartLoginItemService::registerItem()
{
    QString error;
    if (!m_entry.enable(&error))
        throw FileError(FileErrorCode::fileWriteUnknown, error);
}

void AutostartLoginItemService::unregisterItem()
{
    QString error;
    if (!m_entry.disable(&error))
        throw FileError(FileErrorCode::fileWriteUnknown, error);
}

LaunchAtLoginManager &LaunchAtLoginManager::shared()
{
    // The service comes first because the manager borrows it and queries it while being
    // constructed. The first call needs an existing application object, for the executable path
    // and as the manager's parent.
    static AutostartLoginItemService service;
    static LaunchAtLoginManager *const manager = new LaunchAtLoginManager(
        service, [] { return isInTransientInstallLocation(); }, qApp);
    return *manager;
}

LaunchAtLoginManager::LaunchAtLoginManager(LoginItemService &service, std::function<bool()> isTransient, QObject *parent)
    : QObject(parent), m_service(service), m_isTransient(std::move(isTransient)), m_status(service.status()), m_errorMessage(service.problem())
{ }

bool LaunchAtLoginManager::autoRequested()
{
    return applicationSettings()->boolValue(autoRequestedKey);
}

void LaunchAtLoginManager::setAutoRequested()
{
    applicationSettings()->setValue(autoRequestedKey, true);
}

void LaunchAtLoginManager::setStatus(LoginItemStatus status)
{
    if (status == m_status)
        return;
    // Stored before the signal, so a slot that reads status() sees the new value.
    m_status = status;
    Q_EMIT statusChanged();
}

void LaunchAtLoginManager::setErrorMessage(std::optional<QString> message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void LaunchAtLoginManager::refresh()
{
    // When the item is not enabled and the service reports no problem, the old message stays, so a
    // failed switch's reason survives a refresh.
    setStatus(m_service.status());
    if (m_status == LoginItemStatus::enabled)
        setErrorMessage(std::nullopt);
    else if (std::optional<QString> problem = m_service.problem())
        setErrorMessage(std::move(problem));
}

void LaunchAtLoginManager::setEnabled(bool enabled)
{
    // Set for switching off and for failed attempts too, so a later launch does not register
    // against the user's choice.
    setAutoRequested();
    setErrorMessage(std::nullopt);
    try {
        if (enabled)
            m_service.registerItem();
        else
            m_service.unregisterItem();
    } catch (const TolvaneError &error) {
        setErrorMessage(error.description());
    }
    // Read back rather than derived from the argument: after a failed enable the status still
    // tells what the entry holds.
    setStatus(m_service.status());
}

void LaunchAtLoginManager::autoRegisterIfNeeded()
{
    // A transient location leaves the flag unset, so a later launch from a proper one can still
    // register.
    if (autoRequested() || (m_isTransient && m_isTransient())) {
        refresh();
        return;
    }
    // An entry that is already enabled uses up the automatic attempt; if it is removed later, it
    // is not added again.
    if (m_service.status() == LoginItemStatus::enabled) {
        setAutoRequested();
        refresh();
        return;
    }
    try {
        m_service.registerItem();
    } catch (const TolvaneError &) {
        setErrorMessage(std::nullopt);
    }
    setStatus(m_service.status());
    // A failed registration leaves the flag unset, so the next call tries again.
    if (m_status == LoginItemStatus::enabled || m_status == LoginItemStatus::requiresApproval)
        setAutoRequested();
}

} // namespace tolvane
