#pragma once

#include "platform/autostart/autostartentry.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tolvane {

// The registration state of the application's login item. On Linux only
// notRegistered and enabled arise; the other two keep the values of the model.
enum class LoginItemStatus {
    notRegistered = 0,
    enabled = 1,
    requiresApproval = 2,
    notFound = 3,
};

// Where the login item lives. register and unregister throw TolvaneError.
class LoginItemService
{
public:
    virtual ~LoginItemService() = default;
    virtual LoginItemStatus status() const = 0;
    // Why the item cannot be read when something unreadable stands in its place; none otherwise.
    virtual std::optional<QString> problem() const { return std::nullopt; }
    virtual void registerItem() = 0;
    virtual void unregisterItem() = 0;
};

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/io.brevix.Brevix.desktop:
// enabled while it exists without Hidden=true.
class AutostartLoginItemService final : public LoginItemService
{
public:
    // The entry of the running executable.
    AutostartLoginItemService();
    explicit AutostartLoginItemService(const QString &executablePath);

    const platform::AutostartEntry &entry() const { return m_entry; }

    LoginItemStatus status() const override;
    // A pipe, a socket or a device where the entry should be.
    std::optional<QString> problem() const override;
    void registerItem() override;
    void unregisterItem() override;

private:
    platform::AutostartEntry m_entry;
};

// The model behind the launch-at-login switch, and the one automatic
// registration at the first launch from a proper location. GUI thread only.
class LaunchAtLoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tolvane::LoginItemStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    static LaunchAtLoginManager &shared();

    // service is borrowed; isTransient tells whether the executable sits in a transient location.
    LaunchAtLoginManager(LoginItemService &service, std::function<bool()> isTransient, QObject *parent = nullptr);

    LoginItemStatus status() const { return m_status; }
    // The last failed switch's reason; empty when there is nothing to show.
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool hasErrorMessage() const { return m_errorMessage.has_value(); }

    void refresh();
    // The user's switch.
    void setEnabled(bool enabled);
    // Once per launch.
    void autoRegisterIfNeeded();

    // Kept in the application's settings, which only the preferences' writer writes.
    static bool autoRequested();

Q_SIGNALS:
    void statusChanged();
    void errorMessageChanged();

private:
    void setStatus(LoginItemStatus status);
    void setErrorMessage(std::optional<QString> message);
    static void setAutoRequested();

    LoginItemService &m_service;
    std::function<bool()> m_isTransient;
    LoginItemStatus m_status;
    std::optional<QString> m_errorMessage;
};

} // namespace tolvane
