#pragma once

#include "shared-views/chrome/readingcanvastheme.h"

#include <QSizeF>
#include <QUrl>

#include <optional>

namespace tolvane {

// What the shell reads and writes of the application's preferences.
class ShellPreferences
{
public:
    virtual ~ShellPreferences() = default;
    virtual bool hasCompletedOnboarding() const = 0;
    virtual void setHasCompletedOnboarding(bool value) = 0;
    virtual void addRecentFile(const QUrl &url) = 0;
    virtual void setMarkdownCanvasTheme(ReadingCanvasTheme theme) = 0;
    virtual void setMarkdownFontSize(int size) = 0;
    // The size a preview window was last resized to; none before the first.
    virtual std::optional<QSizeF> standaloneWindowSize() const = 0;
    virtual void setStandaloneWindowSize(const QSizeF &size) = 0;
};

class AppPreferences;

// The application's preferences as the shell sees them.
class AppShellPreferences : public ShellPreferences
{
public:
    explicit AppShellPreferences(AppPreferences &preferences) : m_preferences(preferences) { }
    bool hasCompletedOnboarding() const override;
    void setHasCompletedOnboarding(bool value) override;
    void addRecentFile(const QUrl &url) override;
    void setMarkdownCanvasTheme(ReadingCanvasTheme theme) override;
    void setMarkdownFontSize(int size) override;
    std::optional<QSizeF> standaloneWindowSize() const override;
    void setStandaloneWindowSize(const QSizeF &size) override;

private:
    AppPreferences &m_preferences;
};

} // namespace tolvane
