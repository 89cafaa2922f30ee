#pragma once

#include "shared-views/chrome/readingcanvastheme.h"
#include "core/base/rawvalue.h"
#include "core/ipc/sharedappearance.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class QFileSystemWatcher;

namespace tolvane {

class SharedAppearanceStore;

// The application's appearance choice.
enum class AppAppearanceMode {
    system,
    light,
    dark,
};

inline constexpr auto allAppAppearanceModes = rawvalue::cases<AppAppearanceMode, 3>();

QString toRaw(AppAppearanceMode mode);
std::optional<AppAppearanceMode> appAppearanceModeFromRaw(QStringView raw);
// The chooser's text, localised.
QString title(AppAppearanceMode mode);
// Installs the mode's palette in the running application.
void apply(AppAppearanceMode mode);

// The interface language choice; the raw value is the code stored under "AppleLanguages".
enum class AppLanguageOption {
    system,
    en,
    zhHans,
    zhHant,
    ja,
    ko,
    de,
    fr,
    es,
    ptBR,
    it,
    ar,
    ru,
    nl,
    tr,
    pl,
    vi,
};

inline constexpr auto allAppLanguageOptions = rawvalue::cases<AppLanguageOption, 17>();

QString toRaw(AppLanguageOption option);
std::optional<AppLanguageOption> appLanguageOptionFromRaw(QStringView raw);
// The language's own name; for system the localised "settings.language.system".
QString displayName(AppLanguageOption option);

// The language that "AppleLanguages" of the application's settings asks for.
AppLanguageOption currentAppLanguage();

// The application's settings model: every preference is stored in the
// application's QSettings under its key, and those that act on the running
// process are applied on assignment. The file is read once, at creation; reads
// come from memory and only a writer thread writes it. Every assignment writes its key and runs its
// effect, also when the value is unchanged; the change signals fire only on change.
// Keeps the reading theme and font size in step with the shared appearance both
// ways, and owns the recent files. GUI thread only.
class AppPreferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasCompletedOnboarding READ hasCompletedOnboarding WRITE setHasCompletedOnboarding NOTIFY hasCompletedOnboardingChanged)
    Q_PROPERTY(bool finderSpaceInterceptEnabled READ finderSpaceInterceptEnabled WRITE setFinderSpaceInterceptEnabled NOTIFY finderSpaceInterceptEnabledChanged)
    Q_PROPERTY(bool hideDockIcon READ hideDockIcon WRITE setHideDockIcon NOTIFY hideDockIconChanged)
    Q_PROPERTY(int markdownFontSize READ markdownFontSize WRITE setMarkdownFontSize NOTIFY markdownFontSizeChanged)
    Q_PROPERTY(QList<QUrl> recentFileURLs READ recentFileURLs WRITE setRecentFileURLs NOTIFY recentFileURLsChanged)

public:
    static constexpr int maximumRecentFiles = 10;

    // The application's instance over SharedAppearanceStore::shared(), created on first use.
    static AppPreferences &shared();
    // Settings are written in the background; this returns once every change made so far is on disk.
    static void waitForSettingsWrites();

    // The settings file that the last write could not save to; empty while writes succeed.
    QString settingsWriteFailure() const;

    // Reads the settings and the shared appearance of store, and observes the store.
    explicit AppPreferences(SharedAppearanceStore &store, QObject *parent = nullptr);
    ~AppPreferences() override;

    AppLanguageOption launchedLanguage() const { return m_launchedLanguage; }

    bool hasCompletedOnboarding() const { return m_hasCompletedOnboarding; }
    void setHasCompletedOnboarding(bool value);

    bool finderSpaceInterceptEnabled() const { return m_finderSpaceInterceptEnabled; }
    void setFinderSpaceInterceptEnabled(bool value);

    bool hideDockIcon() const { return m_hideDockIcon; }
    void setHideDockIcon(bool value);

    AppAppearanceMode appearanceMode() const { return m_appearanceMode; }
    void setAppearanceMode(AppAppearanceMode mode);

    AppLanguageOption appLanguage() const { return m_appLanguage; }
    void setAppLanguage(AppLanguageOption option);

    bool isApplyingExternalSync() const { return m_isApplyingExternalSync; }

    ReadingCanvasTheme markdownCanvasTheme() const { return m_markdownCanvasTheme; }
    void setMarkdownCanvasTheme(ReadingCanvasTheme theme);

    int markdownFontSize() const { return m_markdownFontSize; }
    void setMarkdownFontSize(int size);

    // Newest first, at most ten, no two of one file (by its identity, its
    // folder's links resolved); each a file URL that keeps every byte of its
    // name. Stored as paths, a path that is not UTF-8 as its file URL.
    QList<QUrl> recentFileURLs() const { return m_recentFileURLs; }
    void setRecentFileURLs(const QList<QUrl> &urls);

    void addRecentFile(const QUrl &url);
    void removeRecentFile(const QUrl &url);
    void clearRecentFiles();

    // The size a standalone preview window was last resized to; none before the first.
    std::optional<QSizeF> standaloneWindowSize() const { return m_standaloneWindowSize; }
    void setStandaloneWindowSize(const QSizeF &size);

    // Shows or hides the application in the taskbar, as hideDockIcon says.
    void applyDockIconPolicy();

    // Takes the theme and size of a change that came from the shared appearance,
    // without writing them back. GUI thread; the store's handler hops here.
    void applySharedAppearance(const SharedAppearance &appearance);

Q_SIGNALS:
    void hasCompletedOnboardingChanged();
    void finderSpaceInterceptEnabledChanged();
    void hideDockIconChanged();
    void appearanceModeChanged();
    void appLanguageChanged();
    void markdownCanvasThemeChanged();
    void markdownFontSizeChanged();
    void recentFileURLsChanged();
    // A write failed after writes succeeded, or succeeded after one failed.
    void settingsWriteFailureChanged();
    // A change was handed to the settings file's writer (on the GUI thread).
    void settingWritten();
    // A write found the settings file damaged and kept it aside under keptAs.
    void settingsFileSetAside(const QString &keptAs);

private:
    void pruneMissingRecentFiles();
    void saveSharedAppearance();

    SharedAppearanceStore &m_store;
    QUuid m_observerToken;
    const AppLanguageOption m_launchedLanguage;
    bool m_hasCompletedOnboarding = false;
    bool m_finderSpaceInterceptEnabled = false;
    bool m_hideDockIcon = false;
    AppAppearanceMode m_appearanceMode = AppAppearanceMode::system;
    AppLanguageOption m_appLanguage = AppLanguageOption::system;
    bool m_isApplyingExternalSync = false;
    ReadingCanvasTheme m_markdownCanvasTheme = ReadingCanvasTheme::swiss;
    int m_markdownFontSize = 15;
    QList<QUrl> m_recentFileURLs;
    // Watches the recent files, to drop one that goes.
    QFileSystemWatcher *m_recentWatcher = nullptr;
    std::optional<QSizeF> m_standaloneWindowSize;
};

// A file URL for path: absolute, cleaned with QDir::cleanPath, links not resolved.
QUrl standardizedFileURL(const QString &path);

} // namespace tolvane
