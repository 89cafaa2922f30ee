/*
 * Brings trouble with the settings file to one window: each change records the active window, and
 * later reports are said there, or in the window active by then if it is gone.
 */
#include "app/session/settingssavenotice.h"

#include "core/base/localization.h"

namespace tolvane {

SettingsSaveNotice::SettingsSaveNotice(Surfaces surfaces, QObject *parent) : QObject(parent), m_surfaces(std::move(surfaces)) { }

void SettingsSaveNotice::changeMade()
{
    if (QWidget *window = m_surfaces.activeWindow ? m_surfaces.activeWindow() : nullptr)
        m_changeWindow = window;
}

void SettingsSaveNotice::writeFailureChanged(const QString &failedFile)
{
    const bool failing = !failedFile.isEmpty();
    // The exchange stores the new state before comparing, so a repeated failure stays silent,
    // while a success, silent too, lets the next failure speak.
    if (std::exchange(m_failing, failing) == failing || !failing)
        return;
    sayInChangeWindow(qtTrId("settings.error.not_saved_fmt").arg(failedFile), true);
}

void SettingsSaveNotice::fileSetAside(const QString &keptAs)
{
    sayInChangeWindow(qtTrId("settings.notice.set_aside_fmt").arg(keptAs), false);
}

void SettingsSaveNotice::sayInChangeWindow(const QString &message, bool writeFailure)
{
    // The window of the change may be gone (the onboarding closes as it ends): the one in use then.
    QWidget *window = m_changeWindow ? m_changeWindow.data() : (m_surfaces.activeWindow ? m_surfaces.activeWindow() : nullptr);
    // The exception for windows with their own line covers write failures; a file set aside is
    // said there too.
    if (!window || !m_surfaces.say || (writeFailure && m_surfaces.saysItItself && m_surfaces.saysItItself(window)))
        return;
    m_surfaces.say(window, message);
}

} // namespace tolvane
