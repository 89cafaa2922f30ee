#include "app/session/appreferences.h"
#include "app/session/settingsstore.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/panelframe.h"
#include "core/base/localization.h"
#include "core/files/pathname.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/tolvaneconfig.h"
#include "platform/activation/activationpolicy.h"
#include "platform/appearance/appearance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>
#include <QThreadPool>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <string_view>

Q_LOGGING_CATEGORY(lcPreferences, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Preferences", QtInfoMsg)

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

QThreadPool &settingsWriter();

void finishSettingsWrites()
{
    settingsWriter().waitForDone();
}

// Settings are written on a thread of their own, in order: a write locks and
// flushes the file, which takes long on a busy disk.
QThreadPool &settingsWriter()
{
    static QThreadPool *const pool = [] {
        auto *writer = new QThreadPool;
        writer->setMaxThreadCount(1);
        // What is queued is written before the application ends: at quit, and
        // when the application object goes without one, while the names the
        // settings file is found by are still there.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [writer] { writer->waitForDone(); });
        qAddPostRoutine(finishSettingsWrites);
        return writer;
    }();
    return *pool;
}

// A queued change: the key and its new value, none for a removal.
struct SettingChange
{
    QString key;
    std::optional<QVariant> value;
};

// Changes queued while a write runs go out together in the next one. Until
// they are on disk, reads take them from here: the file is the writer's.
struct PendingWrites
{
    QMutex mutex;
    std::vector<SettingChange> changes;
    // Every change queued and not yet written, newest last; cleared once the writer is idle.
    QHash<QString, std::optional<QVariant>> unwritten;
    int inFlight = 0;
    bool scheduled = false;
    // The writer's own: whether its last write failed, so that a failure is said once.
    bool failing = false;
};

PendingWrites &pendingWrites()
{
    static PendingWrites *const pending = new PendingWrites;
    return *pending;
}

// The GUI thread's report of a failed write; empty once a write succeeded.
QString &lastWriteFailure()
{
    static QString failure;
    return failure;
}

QList<AppPreferences *> &livePreferences()
{
    static QList<AppPreferences *> live;
    return live;
}

// The settings file the application's QSettings uses, found once.
const QString &settingsFilePath()
{
    static const QString path = QSettings().fileName();
    return path;
}

// Gives file a modification time after time, when it has none later already.
void laterThan(const QString &file, const QDateTime &time)
{
    if (!time.isValid() || QFileInfo(file).lastModified() > time)
        return;
    QFile touched(file);
    if (!touched.open(QIODevice::ReadWrite) || !touched.setFileTime(time.addMSecs(1), QFileDevice::FileModificationTime))
        qCWarning(lcPreferences).noquote() << "Cannot set the time of" << file;
}

// Writes changes into the settings file without holding the lock that the
// application's QSettings objects read under: they go into a copy made under
// the file's lock file, which then replaces the file. Returns why that failed.
QString writeChanges(const QString &path, const std::vector<SettingChange> &changes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(path);
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return QStringLiteral("cannot lock %1").arg(path);
    const QString copy = path + QStringLiteral(".writing");
    QFile::remove(copy);
    if (QFile::exists(path) && !QFile::copy(path, copy))
        return QStringLiteral("cannot copy %1").arg(path);
    // QSettings takes a file whose size and time it has seen as read already:
    // every copy, and every file that replaces the settings file, gets a later time.
    static QDateTime lastCopy;
    laterThan(copy, lastCopy);
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (const SettingChange &change : changes) {
            if (change.value)
                settings.setValue(change.key, *change.value);
            else
                settings.remove(change.key);
        }
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(copy);
            return QStringLiteral("cannot write %1").arg(copy);
        }
    }
    lastCopy = QFileInfo(copy).lastModified();
    laterThan(copy, QFileInfo(path).lastModified());
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(copy).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(copy);
        return QStringLiteral("cannot replace %1: %2").arg(path, QString::fromStdString(error.message()));
    }
    return {};
}

void reportWriteResult(const QString &failure)
{
    QMetaObject::invokeMethod(
        qApp,
        [failure] {
            if (std::exchange(lastWriteFailure(), failure) == failure)
                return;
            for (AppPreferences *preferences : std::as_const(livePreferences()))
                Q_EMIT preferences->settingsWriteFailureChanged();
        },
        Qt::QueuedConnection);
}

void writeSettings(SettingChange change)
{
    const QString &path = settingsFilePath();
    PendingWrites &pending = pendingWrites();
    QMutexLocker lock(&pending.mutex);
    pending.unwritten.insert(change.key, change.value);
    pending.changes.push_back(std::move(change));
    ++pending.inFlight;
    if (std::exchange(pending.scheduled, true))
        return;
    settingsWriter().start([&pending, path] {
        std::vector<SettingChange> changes;
        {
            QMutexLocker lock(&pending.mutex);
            changes.swap(pending.changes);
            pending.scheduled = false;
        }
        const QString failure = writeChanges(path, changes);
        bool report = false;
        {
            QMutexLocker lock(&pending.mutex);
            pending.inFlight -= int(changes.size());
            if (pending.inFlight == 0)
                pending.unwritten.clear();
            report = std::exchange(pending.failing, !failure.isEmpty()) != !failure.isEmpty();
        }
        if (!failure.isEmpty() && report)
            qCWarning(lcPreferences).noquote() << "Settings were not saved:" << failure;
        if (report)
            reportWriteResult(failure.isEmpty() ? QString() : path);
    });
}

void writeValue(const QString &key, const QVariant &value)
{
    writeSettings({ key, value });
}

// A setting as the last change made to it says, or as the file has it: never
// waits for the writer.
QVariant storedValue(const QString &key)
{
    {
        PendingWrites &pending = pendingWrites();
        QMutexLocker lock(&pending.mutex);
        if (const auto found = pending.unwritten.constFind(key); found != pending.unwritten.cend())
            return found->value_or(QVariant());
    }
    return QSettings().value(key);
}

QString pathOf(const QUrl &url)
{
    return url.toLocalFile();
}

class PreferencesSettingsStore final : public SettingsStore
{
public:
    QVariant value(const QString &key) const override { return storedValue(key); }
    void setValue(const QString &key, const QVariant &value) override { writeValue(key, value); }
    void remove(const QString &key) override { writeSettings({ key, std::nullopt }); }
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
    return QString::fromUtf8(languageNames[static_cast<std::size_t>(option)]);
}

AppLanguageOption currentAppLanguage()
{
    const QStringList languages = readStringArray(storedValue(languagesKey));
    if (languages.isEmpty())
        return AppLanguageOption::system;
    return appLanguageOptionFromRaw(languages.constFirst()).value_or(AppLanguageOption::system);
}

QUrl standardizedFileURL(const QString &path)
{
    return QUrl::fromLocalFile(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

void AppPreferences::waitForSettingsWrites()
{
    settingsWriter().waitForDone();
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

AppPreferences::AppPreferences(SharedAppearanceStore &store, QObject *parent) : QObject(parent), m_store(store), m_launchedLanguage(currentAppLanguage())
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

    const SharedAppearance shared = m_store.load();
    m_markdownCanvasTheme = readingCanvasThemeFromRaw(shared.canvasTheme).value_or(ReadingCanvasTheme::swiss);
    m_markdownFontSize = shared.fontSize;

    QList<QUrl> recent;
    for (const QString &path : readStringArray(storedValue(recentFilesKey))) {
        if (!path.isEmpty())
            recent << standardizedFileURL(path);
    }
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
    m_store.removeObserver(m_observerToken);
}

void AppPreferences::setHasCompletedOnboarding(bool value)
{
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
    if (option == AppLanguageOption::system)
        writeSettings({ languagesKey, std::nullopt });
    else
        writeSettings({ languagesKey, QStringList { toRaw(option) } });
    if (std::exchange(m_appLanguage, option) != option)
        Q_EMIT appLanguageChanged();
}

void AppPreferences::setMarkdownCanvasTheme(ReadingCanvasTheme theme)
{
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

void AppPreferences::saveSharedAppearance()
{
    // The store clamps the size and stamps the time.
    m_store.save({ toRaw(m_markdownCanvasTheme), SharedAppearance::clampedFontSize(m_markdownFontSize), 0 });
}

void AppPreferences::setRecentFileURLs(const QList<QUrl> &given)
{
    // The list is stored as text: a name that is not UTF-8 would come back as another file's.
    QList<QUrl> urls = given;
    urls.removeIf([](const QUrl &url) { return !hasTextPath(url); });
    QStringList paths;
    for (const QUrl &url : urls)
        paths << pathOf(url);
    writeValue(recentFilesKey, paths);
    if (std::exchange(m_recentFileURLs, urls) != urls)
        Q_EMIT recentFileURLsChanged();
}

void AppPreferences::addRecentFile(const QUrl &url)
{
    if (!hasTextPath(url))
        return;
    const QUrl standardized = standardizedFileURL(pathOf(url));
    QList<QUrl> urls = m_recentFileURLs;
    urls.removeIf([&](const QUrl &entry) { return pathOf(entry) == pathOf(standardized); });
    urls.prepend(standardized);
    if (urls.size() > maximumRecentFiles)
        urls.resize(maximumRecentFiles);
    setRecentFileURLs(urls);
}

void AppPreferences::removeRecentFile(const QUrl &url)
{
    if (!hasTextPath(url))
        return;
    const QString path = pathOf(standardizedFileURL(pathOf(url)));
    QList<QUrl> urls = m_recentFileURLs;
    urls.removeIf([&](const QUrl &entry) { return pathOf(entry) == path; });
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
    QList<QUrl> existing = m_recentFileURLs;
    existing.removeIf([](const QUrl &url) { return !QFileInfo::exists(pathOf(url)); });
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
    m_isApplyingExternalSync = true;
    if (const std::optional<ReadingCanvasTheme> theme = readingCanvasThemeFromRaw(appearance.canvasTheme); theme && *theme != m_markdownCanvasTheme)
        setMarkdownCanvasTheme(*theme);
    if (appearance.fontSize != m_markdownFontSize)
        setMarkdownFontSize(appearance.fontSize);
    m_isApplyingExternalSync = false;
}

} // namespace tolvane
