/*
 * Keeps the application's preferences as members of AppPreferences, filled in the constructor and
 * changed through setters that write the setting and signal a real change. Settings are written
 * through writeSettings, also for users of the SettingsStore, and failed writes are reported back
 * on the GUI thread. The canvas theme and font size are shared through SharedAppearanceStore as
 * well: their setters save to it, and its observer brings outside changes in through
 * applySharedAppearance. Changes to the recent files go through setRecentFileURLs, which keeps the
 * stored list, the file watcher and the member in step.
 */
#include "app/session/appreferences.h"
#include "app/session/settingsstore.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/panelframe.h"
#include "core/base/localization.h"
#include "core/base/settingsfile.h"
#include "core/files/fileidentity.h"
#include "core/files/pathname.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/tolvaneconfig.h"
#include "platform/activation/activationpolicy.h"
#include "platform/appearance/appearance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

#include <utility>

#include <string_view>

#include <sys/stat.h>

namespace tolvane {

namespace {

const auto onboardingKey = QStringLiteral("pref.onboarding.completed");
const auto finderSpaceInterceptKey = QStringLiteral("pref.finderSpaceIntercept");
const auto hideDockIconKey = QStringLiteral("pref.hideDockIcon");
const auto appearanceKey = QStringLiteral("pref.appAppearance");
const auto languagesKey = QStringLiteral("AppleLanguages");
const auto canvasThemeKey = QStringLiteral("pref.markdownCanvasTheme");
const auto fontSizeKey = QStringLiteral("pref.markdownFontSize");
const auto recentFilesKey = QStringLiteral("pref.recentFilePaths");

constexpr std::array<std::string_view, 3> appearanceRaw = { "system", "light", "dark" };
constexpr std::array<std::string_view, 17> languageRaw
    = { "", "en", "zh-Hans", "zh-Hant", "ja", "ko", "de", "fr", "es", "pt-BR", "it", "ar", "ru", "nl", "tr", "pl", "vi" };
// The languages' own names, in the order of the cases; system has none.
constexpr std::array<const char *, 17> languageNames = { nullptr, "English", "简体中文", "繁體中文", "日本語", "한국어", "Deutsch", "Français", "Español",
    "Português (Brasil)", "Italiano", "العربية", "Русский", "Nederlands", "Türkçe", "Polski", "Tiếng Việt" };

// A stored Boolean: true only for a real true (the ini file keeps "true"); anything else is false.
bool readBool(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (value.metaType().id() == QMetaType::QString)
        return value.toString() == QLatin1String("true");
    return false;
}

// A stored array of strings; the ini format gives back a one-element list as a plain string.
QStringList readStringArray(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList();
    if (value.metaType().id() == QMetaType::QString)
        return { value.toString() };
    return {};
}

// The GUI thread's report of a failed write; empty once a write succeeded.
QString &lastWriteFailure()
{
    static QString failure;
    return failure;
}

// The objects that reports are sent to: the constructor adds, the destructor removes. There is no
// lock; reports are queued to the GUI thread, and writeSettings checks its thread before it reads
// the list.
QList<AppPreferences *> &livePreferences()
{
    static QList<AppPreferences *> live;
    return live;
}

// Reports on the GUI thread a write that failed, or one that landed after one failed.
void reportWriteResult(const QString &failure)
{
    QMetaObject::invokeMethod(
        qApp,
        [failure] {
            // The same result twice is told once: after "disk full", another "disk full" returns
            // here, while the empty text of a write that succeeded differs and clears the failure.
            if (std::exchange(lastWriteFailure(), failure) == failure)
                return;
            for (AppPreferences *preferences : std::as_const(livePreferences()))
                Q_EMIT preferences->settingsWriteFailureChanged();
        },
        Qt::QueuedConnection);
}

// Reports on the GUI thread a damaged settings file kept aside.
void reportSetAside(const QString &keptAs)
{
    QMetaObject::invokeMethod(
        qApp,
        [keptAs] {
            for (AppPreferences *preferences : std::as_const(livePreferences()))
                Q_EMIT preferences->settingsFileSetAside(keptAs);
        },
        Qt::QueuedConnection);
}

void writeSettings(const QString &key, const std::optional<QVariant> &value)
{
    static const bool reporting = [] {
        settingsfile::setWriteResultHandler(&reportWriteResult);
        settingsfile::setSetAsideHandler(&reportSetAside);
        return true;
    }();
    Q_UNUSED(reporting);
    if (value)
        settingsfile::setValue(key, *value);
    else
        settingsfile::remove(key);
    // A write from another thread is stored too, but settingWritten is emitted only on the GUI
    // thread, where the list of live objects is read.
    if (qApp && QThread::currentThread() == qApp->thread()) {
        for (AppPreferences *preferences : std::as_const(livePreferences()))
            Q_EMIT preferences->settingWritten();
    }
}

void writeValue(const QString &key, const QVariant &value)
{
    writeSettings(key, value);
}

// A setting as the last change made to it says, or as the file had it when read
// at start: never touches the file.
QVariant storedValue(const QString &key)
{
    return settingsfile::value(key);
}

// Reads the settings file, the one time the preferences touch it, and the language it asks for.
AppLanguageOption languageOfTheSettingsFile()
{
    // Has to come first, as currentAppLanguage reads the loaded values. The constructor calls this
    // from its initialiser list, so the reads in its body find the file loaded as well.
    settingsfile::reload();
    return currentAppLanguage();
}

QString pathOf(const QUrl &url)
{
    return url.toLocalFile();
}

// A recent file as the list keeps it: its own bytes, its folder's links
// resolved, so that one file is one entry whatever URL it came with.
QUrl recentEntry(const QUrl &url)
{
    return FileIdentity::resolved(url).url();
}

// The stored text of an entry: its path, or for a path that is not UTF-8 its
// file URL, whose percent-encoding keeps every byte.
QString storedRecentText(const QUrl &url)
{
    return hasTextPath(url) ? pathOf(url) : QString::fromLatin1(url.toEncoded());
}

// Undoes storedRecentText. An absolute path starts with a slash, so the prefix tells the two forms
// apart: behind it a name such as a%FF.txt is decoded with its byte FF kept, while a plain path
// goes through standardizedFileURL.
QUrl recentFromStoredText(const QString &text)
{
    if (text.startsWith(QLatin1String("file:")))
        return QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
    return standardizedFileURL(text);
}

bool recentFileExists(const QUrl &url)
{
    // stat follows links, so a link whose target is gone counts as missing, as does a file whose
    // folder cannot be searched.
    struct stat status {};
    return ::stat(nativePath(url).constData(), &status) == 0;
}

// Lets other code use the settings through the same helpers, so that its writes are reported and
// signalled too. It does not touch the members of AppPreferences, which keep their values when a
// preference's key is written this way.
class PreferencesSettingsStore final : public SettingsStore
{
public:
    QVariant value(const QString &key) const override { return storedValue(key); }
    void setValue(const QString &key, const QVariant &value) override { writeValue(key, value); }
    void remove(const QString &key) override { writeSettings(key, std::nullopt); }
};

} // namespace

std::shared_ptr<SettingsStore> applicationSettings()
{
    static const auto store = std::make_shared<PreferencesSettingsStore>();
    return store;
}

QString toRaw(AppAppearanceMode mode)
{
    return rawvalue::text(appearanceRaw, mode);
}

std::optional<AppAppearanceMode> appAppearanceModeFromRaw(QStringView raw)
{
    return rawvalue::match<AppAppearanceMode>(appearanceRaw, raw);
}

QString title(AppAppearanceMode mode)
{
    switch (mode) {
    case AppAppearanceMode::system:
        return localizedString("settings.appearance.system");
    case AppAppearanceMode::light:
        return localizedString("settings.appearance.light");
    case AppAppearanceMode::dark:
        return localizedString("settings.appearance.dark");
    }
    return {};
}

void apply(AppAppearanceMode mode)
{
    using Mode = platform::Appearance::Mode;
    platform::Appearance::shared().setMode(mode == AppAppearanceMode::light ? Mode::light : mode == AppAppearanceMode::dark ? Mode::dark : Mode::system);
}

QString toRaw(AppLanguageOption option)
{
    return rawvalue::text(languageRaw, option);
}

std::optional<AppLanguageOption> appLanguageOptionFromRaw(QStringView raw)
{
    return rawvalue::match<AppLanguageOption>(languageRaw, raw);
}

QString displayName(AppLanguageOption option)
{
    if (option == AppLanguageOption::system)
        return localizedString("settings.language.system");
    // The case's number is the index, so languageNames needs an entry for each case in the enum's
    // order; system, whose entry is null, has returned above.
    return QString::fromUtf8(languageNames[static_cast<std::size_t>(option)]);
}

AppLanguageOption currentAppLanguage()
{
    // Only the first entry counts: a list of de and fr gives German. A missing list or an unknown
    // first entry gives system, without trying the next.
    const QStringList languages = readStringArray(storedValue(languagesKey));
    if (languages.isEmpty())
        return AppLanguageOption::system;
    return appLanguageOptionFromRaw(languages.constFirst()).value_or(AppLanguageOption::system);
}

QUrl standardizedFileURL(const QString &path)
{
    // Works on the text alone: with /home/a as the current folder, x/../b.txt becomes
    // /home/a/b.txt. The file need not exist, and links are left as they are.
    return QUrl::fromLocalFile(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

void AppPreferences::waitForSettingsWrites()
{
    settingsfile::waitForWrites();
}

QString AppPreferences::settingsWriteFailure() const
{
    return lastWriteFailure();
}

AppPreferences &AppPreferences::shared()
{
    static AppPreferences *const preferences = new AppPreferences(SharedAppearanceStore::shared(), qApp);
    return *preferences;
}

AppPreferences::AppPreferences(SharedAppearanceStore &store, QObject *parent) : QObject(parent), m_store(store), m_launchedLanguage(languageOfTheSettingsFile())
{
    livePreferences().append(this);
    // Another instance's changes are read back as written, also while they are being written.
    m_hasCompletedOnboarding = readBool(storedValue(onboardingKey));
    m_finderSpaceInterceptEnabled = readBool(storedValue(finderSpaceInterceptKey));
    m_hideDockIcon = readBool(storedValue(hideDockIconKey));
    if (const QVariant appearance = storedValue(appearanceKey); appearance.metaType().id() == QMetaType::QString)
        m_appearanceMode = appAppearanceModeFromRaw(appearance.toString()).value_or(AppAppearanceMode::system);
    m_appLanguage = m_launchedLanguage;
    m_standaloneWindowSize = userSizeFromStored(storedValue(sizeDefaultsKey(PreviewSizeKind::standalone)));

    // The shared store, not the copies under canvasThemeKey and fontSizeKey, decides both values
    // at the start; an unknown theme name gives swiss.
    const SharedAppearance shared = m_store.load();
    m_markdownCanvasTheme = readingCanvasThemeFromRaw(shared.canvasTheme).value_or(ReadingCanvasTheme::swiss);
    m_markdownFontSize = shared.fontSize;

    QList<QUrl> recent;
    for (const QString &path : readStringArray(storedValue(recentFilesKey))) {
        // An empty entry is skipped, because standardizedFileURL would turn it into the current
        // folder.
        if (const QUrl url = path.isEmpty() ? QUrl() : recentFromStoredText(path); url.isLocalFile())
            recent << recentEntry(url);
    }
    // A recent file deleted or renamed while the application runs leaves the list at once.
    m_recentWatcher = new QFileSystemWatcher(this);
    connect(m_recentWatcher, &QFileSystemWatcher::fileChanged, this, [this] { pruneMissingRecentFiles(); });
    connect(m_recentWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { pruneMissingRecentFiles(); });
    // The watcher already exists, so this call also sets its paths. It fills the member that
    // pruneMissingRecentFiles works on, which is why the pruning comes second.
    setRecentFileURLs(recent);
    pruneMissingRecentFiles();

    // The store calls from its delivery thread; the pointer is only read back here.
    const QPointer<AppPreferences> self(this);
    m_observerToken = m_store.addObserver([self](const SharedAppearance &appearance) {
        QMetaObject::invokeMethod(
            qApp,
            [self, appearance] {
                if (self)
                    self->applySharedAppearance(appearance);
            },
            Qt::QueuedConnection);
    });
}

AppPreferences::~AppPreferences()
{
    livePreferences().removeOne(this);
    // A delivery queued before this can still run later; its QPointer is null by then, so it does
    // nothing.
    m_store.removeObserver(m_observerToken);
}

void AppPreferences::setHasCompletedOnboarding(bool value)
{
    // The write comes before the member changes, and on the GUI thread it emits settingWritten; a
    // slot of that signal still reads the old value from the member. An unchanged value is written
    // again, but the change signal is not sent.
    writeValue(onboardingKey, value);
    if (std::exchange(m_hasCompletedOnboarding, value) != value)
        Q_EMIT hasCompletedOnboardingChanged();
}

void AppPreferences::setFinderSpaceInterceptEnabled(bool value)
{
    writeValue(finderSpaceInterceptKey, value);
    if (std::exchange(m_finderSpaceInterceptEnabled, value) != value)
        Q_EMIT finderSpaceInterceptEnabledChanged();
    FinderSpaceInterceptor::shared().setEnabled(value);
}

void AppPreferences::setHideDockIcon(bool value)
{
    writeValue(hideDockIconKey, value);
    if (std::exchange(m_hideDockIcon, value) != value)
        Q_EMIT hideDockIconChanged();
    // Reads m_hideDockIcon, so it has to follow the swap above.
    applyDockIconPolicy();
}

void AppPreferences::setAppearanceMode(AppAppearanceMode mode)
{
    writeValue(appearanceKey, toRaw(mode));
    if (std::exchange(m_appearanceMode, mode) != mode)
        Q_EMIT appearanceModeChanged();
    apply(mode);
}

void AppPreferences::setAppLanguage(AppLanguageOption option)
{
    // System is stored as no key at all, which currentAppLanguage reads back as system; Japanese
    // is stored as a list with the one entry ja.
    if (option == AppLanguageOption::system)
        writeSettings(languagesKey, std::nullopt);
    else
        writeSettings(languagesKey, QStringList { toRaw(option) });
    if (std::exchange(m_appLanguage, option) != option)
        Q_EMIT appLanguageChanged();
}

void AppPreferences::setMarkdownCanvasTheme(ReadingCanvasTheme theme)
{
    // The member is swapped first, because saveSharedAppearance reads it. During
    // applySharedAppearance the value came from the store, so nothing is written back.
    const bool changed = std::exchange(m_markdownCanvasTheme, theme) != theme;
    if (!m_isApplyingExternalSync) {
        writeValue(canvasThemeKey, toRaw(theme));
        saveSharedAppearance();
    }
    if (changed)
        Q_EMIT markdownCanvasThemeChanged();
}

void AppPreferences::setMarkdownFontSize(int size)
{
    const bool changed = std::exchange(m_markdownFontSize, size) != size;
    if (!m_isApplyingExternalSync) {
        writeValue(fontSizeKey, size);
        saveSharedAppearance();
    }
    if (changed)
        Q_EMIT markdownFontSizeChanged();
}

// Theme and size form one record, so a change of either also saves the current value of the other.
void AppPreferences::saveSharedAppearance()
{
    // The store clamps the size and stamps the time.
    m_store.save({ toRaw(m_markdownCanvasTheme), SharedAppearance::clampedFontSize(m_markdownFontSize), 0 });
}

void AppPreferences::setRecentFileURLs(const QList<QUrl> &given)
{
    QList<QUrl> urls = given;
    urls.removeIf([](const QUrl &url) { return !url.isLocalFile(); });
    QStringList stored;
    // A path that is not UTF-8 cannot be watched by its text: its folder is.
    QStringList watched;
    for (const QUrl &url : urls) {
        stored << storedRecentText(url);
        if (hasTextPath(url))
            watched << pathOf(url);
        else if (const QUrl folder = url.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash); hasTextPath(folder))
            watched << pathOf(folder);
    }
    writeValue(recentFilesKey, stored);
    if (m_recentWatcher) {
        // The old paths go first, so that files dropped from the list are no longer watched. Qt
        // warns about an empty list, hence the tests here and before addPaths.
        for (const QStringList &old : { m_recentWatcher->files(), m_recentWatcher->directories() }) {
            if (!old.isEmpty())
                m_recentWatcher->removePaths(old);
        }
        watched.removeDuplicates();
        if (!watched.isEmpty())
            m_recentWatcher->addPaths(watched);
    }
    if (std::exchange(m_recentFileURLs, urls) != urls)
        Q_EMIT recentFileURLsChanged();
}

void AppPreferences::addRecentFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return;
    const QUrl entry = recentEntry(url);
    QList<QUrl> urls = m_recentFileURLs;
    // An entry already listed is taken out before it goes to the front: adding the third of five
    // again leaves five, in the order 3, 1, 2, 4, 5. Only a new file can push the list over the
    // maximum, and then the last entry drops out.
    urls.removeIf([&](const QUrl &listed) { return FileIdentity::of(listed) == FileIdentity::of(entry); });
    urls.prepend(entry);
    if (urls.size() > maximumRecentFiles)
        urls.resize(maximumRecentFiles);
    setRecentFileURLs(urls);
}

void AppPreferences::removeRecentFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return;
    // Resolved in the same way as when it was added, so that a URL through a linked folder still
    // finds its entry.
    const FileIdentity identity = FileIdentity::of(recentEntry(url));
    QList<QUrl> urls = m_recentFileURLs;
    urls.removeIf([&](const QUrl &listed) { return FileIdentity::of(listed) == identity; });
    setRecentFileURLs(urls);
}

void AppPreferences::clearRecentFiles()
{
    setRecentFileURLs({});
}

void AppPreferences::setStandaloneWindowSize(const QSizeF &size)
{
    writeValue(sizeDefaultsKey(PreviewSizeKind::standalone), storedUserSize(size));
    m_standaloneWindowSize = size;
}

void AppPreferences::pruneMissingRecentFiles()
{
    // Entries are only taken out here, so comparing the sizes shows whether any went. A mere
    // change of content also leads here through the watcher, and then leaves the list and the
    // settings untouched.
    QList<QUrl> existing = m_recentFileURLs;
    existing.removeIf([](const QUrl &url) { return !recentFileExists(url); });
    if (existing.size() != m_recentFileURLs.size())
        setRecentFileURLs(existing);
}

void AppPreferences::applyDockIconPolicy()
{
    using Policy = platform::ActivationPolicy::Policy;
    platform::ActivationPolicy::shared().setPolicy(m_hideDockIcon ? Policy::accessory : Policy::regular);
}

void AppPreferences::applySharedAppearance(const SharedAppearance &appearance)
{
    // While the flag is up, the setters change the members and signal but save nothing; otherwise
    // an outside change would be sent back to the store it came from. It has to stay up over both
    // setters. An unknown theme name leaves the current theme in place.
    m_isApplyingExternalSync = true;
    if (const std::optional<ReadingCanvasTheme> theme = readingCanvasThemeFromRaw(appearance.canvasTheme); theme && *theme != m_markdownCanvasTheme)
        setMarkdownCanvasTheme(*theme);
    if (appearance.fontSize != m_markdownFontSize)
        setMarkdownFontSize(appearance.fontSize);
    m_isApplyingExternalSync = false;
}

} // namespace tolvane
