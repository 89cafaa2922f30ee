/*
 * Passes each call unchanged to the AppPreferences object given at construction, so callers need
 * only the ShellPreferences interface. Nothing is cached, so reads give whatever that object
 * returns at the time. It is held by reference and must outlive this adapter.
 */
#include "app/shell/shellpreferences.h"

#include "app/session/appreferences.h"

namespace tolvane {

bool AppShellPreferences::hasCompletedOnboarding() const
{
    return m_preferences.hasCompletedOnboarding();
}

void AppShellPreferences::setHasCompletedOnboarding(bool value)
{
    m_preferences.setHasCompletedOnboarding(value);
}

void AppShellPreferences::addRecentFile(const QUrl &url)
{
    m_preferences.addRecentFile(url);
}

void AppShellPreferences::setMarkdownCanvasTheme(ReadingCanvasTheme theme)
{
    m_preferences.setMarkdownCanvasTheme(theme);
}

void AppShellPreferences::setMarkdownFontSize(int size)
{
    m_preferences.setMarkdownFontSize(size);
}

std::optional<QSizeF> AppShellPreferences::standaloneWindowSize() const
{
    return m_preferences.standaloneWindowSize();
}

void AppShellPreferences::setStandaloneWindowSize(const QSizeF &size)
{
    m_preferences.setStandaloneWindowSize(size);
}

} // namespace tolvane
