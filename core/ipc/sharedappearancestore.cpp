#include "core/ipc/sharedappearancestore.h"

#include "core/files/savefile.h"
#include "core/files/userfile.h"
#include "core/ipc/applicationgroup.h"
#include "core/base/logging.h"
#include "core/base/settingsfile.h"
#include "core/ipc/notificationcenter_p.h"
#include "core/tolvaneconfig.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

TOLVANE_CORE_LOGGING_CATEGORY(lcAppearance, "Appearance")

namespace tolvane {

namespace {

const auto themeKey = QStringLiteral("shared.appearance.theme");
const auto fontSizeKey = QStringLiteral("shared.appearance.fontSize");
const auto updatedAtKey = QStringLiteral("shared.appearance.updatedAt");
const auto fileName = QStringLiteral("appearance.json");

std::optional<QString> appearanceFilePath()
{
    const std::optional<QString> container = applicationGroupContainer();
    if (!container)
        return std::nullopt;
    return *container + QLatin1Char('/') + fileName;
}

bool isJsonInteger(const QJsonValue &value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::isfinite(number) && std::trunc(number) == number && std::abs(number) <= double(std::numeric_limits<int>::max());
}

// The decoded file, or the reason it cannot be used.
std::optional<SharedAppearance> decodeAppearance(const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString() : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue theme = object.value(QLatin1String("canvasTheme"));
    const QJsonValue fontSize = object.value(QLatin1String("fontSize"));
    const QJsonValue updatedAt = object.value(QLatin1String("updatedAt"));
    if (!theme.isString() || !isJsonInteger(fontSize) || !updatedAt.isDouble()) {
        *error = QStringLiteral("canvasTheme, fontSize or updatedAt missing or of the wrong type");
        return std::nullopt;
    }
    return SharedAppearance { theme.toString(), fontSize.toInt(), updatedAt.toDouble() };
}

// Far more than the few keys the file holds.
constexpr qint64 maximumAppearanceFileSize = 65536;

std::optional<SharedAppearance> readAppearanceFile()
{
    const std::optional<QString> path = appearanceFilePath();
    if (!path || !QFile::exists(*path))
        return std::nullopt;
    QString error;
    std::optional<SharedAppearance> appearance;
    // A pipe or a device in the file's place is refused, not waited on; the
    // next save puts a file there.
    try {
        appearance = decodeAppearance(UserFile(*path).read(maximumAppearanceFileSize), &error);
    } catch (const FileError &failure) {
        error = failure.detail();
    }
    if (!appearance)
        qCCritical(lcAppearance, "Cannot read shared appearance: %s", qUtf8Printable(error));
    return appearance;
}

void writeAppearanceFile(const QString &path, const SharedAppearance &appearance)
{
    const QJsonObject object {
        { QStringLiteral("canvasTheme"), appearance.canvasTheme },
        { QStringLiteral("fontSize"), appearance.fontSize },
        { QStringLiteral("updatedAt"), appearance.updatedAt },
    };
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !commitSaveFile(file))
        qCCritical(lcAppearance, "Cannot save shared appearance: %s", qUtf8Printable(file.errorString()));
}

// The process's own copy, from the settings in memory.
std::optional<SharedAppearance> readDefaultsAppearance()
{
    const QVariant theme = settingsfile::value(themeKey);
    if (theme.metaType().id() != QMetaType::QString)
        return std::nullopt;
    bool sizeOk = false;
    const int size = settingsfile::value(fontSizeKey).toInt(&sizeOk);
    const bool inRange = sizeOk && size >= SharedAppearance::minimumFontSize && size <= SharedAppearance::maximumFontSize;
    return SharedAppearance { theme.toString(), inRange ? size : 15, settingsfile::value(updatedAtKey).toDouble() };
}

// Kept in memory at once; the settings file's writer writes it.
void writeDefaultsAppearance(const SharedAppearance &appearance)
{
    settingsfile::setValue(themeKey, appearance.canvasTheme);
    settingsfile::setValue(fontSizeKey, appearance.fontSize);
    settingsfile::setValue(updatedAtKey, appearance.updatedAt);
}

double now()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

} // namespace

struct SharedAppearanceStore::State : std::enable_shared_from_this<State>
{
    explicit State(PreviewScope scope) : scope(scope) { }

    // The file's path as found when the value was saved, none without a container.
    struct PendingFile
    {
        std::optional<QString> path;
        SharedAppearance appearance;
        // Whether the value came from the other process, for this process's observers.
        bool fromRequest = false;
    };

    // The file is written on the settings file's writer, after the settings
    // queued before it; once it is in place for the extension to read, the
    // observers of a requested change are called and the update is posted, on
    // the GUI thread. A value saved while a write is queued takes its place.
    void writeFileAndAnnounce(const SharedAppearance &appearance, bool fromRequest)
    {
        {
            std::lock_guard guard(lock);
            pendingFile = PendingFile { appearanceFilePath(), appearance, fromRequest };
            if (std::exchange(fileWriteQueued, true))
                return;
        }
        settingsfile::enqueue([self = shared_from_this()] { return self->writePendingFile(); });
    }

    // On the writer's thread; returns the announcement, for the GUI thread.
    std::function<void()> writePendingFile()
    {
        PendingFile file;
        {
            std::lock_guard guard(lock);
            file = *pendingFile;
            fileWriteQueued = false;
        }
        if (file.path)
            writeAppearanceFile(*file.path, file.appearance);
        {
            std::lock_guard guard(lock);
            if (!fileWriteQueued)
                pendingFile.reset();
        }
        const std::weak_ptr<State> weak = weak_from_this();
        return [weak, file] {
            if (const std::shared_ptr<State> state = weak.lock(); state && file.fromRequest)
                state->notifyObservers(file.appearance);
            notificationCenter().post(updatedNotification(), file.appearance.payloadString());
        };
    }

    // The value on its way to the file, which a read takes in place of the file's.
    std::optional<SharedAppearance> unwrittenFile()
    {
        std::lock_guard guard(lock);
        if (!pendingFile || !pendingFile->path)
            return std::nullopt;
        return pendingFile->appearance;
    }

    void notifyObservers(const SharedAppearance &appearance)
    {
        std::vector<ChangeHandler> handlers;
        {
            std::lock_guard guard(lock);
            for (const auto &[token, handler] : observers)
                handlers.push_back(handler);
        }
        for (const ChangeHandler &handler : handlers)
            handler(appearance);
    }

    void handleRequestSave(const QString &object)
    {
        const std::optional<SharedAppearance> appearance = SharedAppearance::parsePayload(object);
        if (!appearance) {
            qCWarning(lcAppearance) << "Dropped a malformed appearance save request";
            return;
        }
        writeDefaultsAppearance(*appearance);
        writeFileAndAnnounce(*appearance, true);
    }

    void handleUpdated(const QString &object)
    {
        const std::optional<SharedAppearance> appearance = SharedAppearance::parsePayload(object);
        if (!appearance) {
            qCWarning(lcAppearance) << "Dropped a malformed appearance update";
            return;
        }
        writeDefaultsAppearance(*appearance);
        notifyObservers(*appearance);
    }

    const PreviewScope scope;
    // Guards the observers, the listening state and the file on its way.
    std::mutex lock;
    std::map<QUuid, ChangeHandler> observers;
    bool isListening = false;
    QUuid centerToken;
    std::optional<PendingFile> pendingFile;
    bool fileWriteQueued = false;
};

SharedAppearanceStore &SharedAppearanceStore::shared()
{
    // Process-lifetime singleton: made on first use and never destroyed, so that
    // calls made while the process shuts down still find it.
    static SharedAppearanceStore *const store = new SharedAppearanceStore(currentPreviewScope());
    return *store;
}

SharedAppearanceStore::SharedAppearanceStore(PreviewScope scope) : m_state(std::make_shared<State>(scope))
{ }

SharedAppearanceStore::~SharedAppearanceStore()
{
    std::lock_guard guard(m_state->lock);
    if (!m_state->centerToken.isNull())
        notificationCenter().removeObserver(m_state->centerToken);
}

QString SharedAppearanceStore::appGroupID()
{
    return QStringLiteral(TOLVANE_APP_GROUP_ID);
}

QString SharedAppearanceStore::updatedNotification()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".appearance.updated");
}

QString SharedAppearanceStore::requestSaveNotification()
{
    return QStringLiteral(TOLVANE_IDENTIFIER_PREFIX ".appearance.requestSave");
}

SharedAppearance SharedAppearanceStore::load() const
{
    std::optional<SharedAppearance> file = m_state->unwrittenFile();
    if (!file)
        file = readAppearanceFile();
    const std::optional<SharedAppearance> defaults = readDefaultsAppearance();
    if (file && defaults)
        return file->updatedAt >= defaults->updatedAt ? *file : *defaults;
    if (file)
        return *file;
    if (defaults)
        return *defaults;
    return SharedAppearance::defaultValue();
}

void SharedAppearanceStore::save(const SharedAppearance &appearance)
{
    const SharedAppearance saved { appearance.canvasTheme, SharedAppearance::clampedFontSize(appearance.fontSize), now() };
    writeDefaultsAppearance(saved);
    if (m_state->scope == PreviewScope::quickLook) {
        notificationCenter().post(requestSaveNotification(), saved.payloadString());
        return;
    }
    m_state->writeFileAndAnnounce(saved, false);
}

QUuid SharedAppearanceStore::addObserver(ChangeHandler handler)
{
    const QUuid token = QUuid::createUuid();
    std::lock_guard guard(m_state->lock);
    m_state->observers.emplace(token, std::move(handler));
    if (!m_state->isListening) {
        m_state->isListening = true;
        const bool application = m_state->scope == PreviewScope::application;
        const std::weak_ptr<State> weak = m_state;
        m_state->centerToken = notificationCenter().addObserver(
            application ? requestSaveNotification() : updatedNotification(), std::nullopt, [weak, application](const QString &object) {
                if (const std::shared_ptr<State> state = weak.lock())
                    application ? state->handleRequestSave(object) : state->handleUpdated(object);
            });
    }
    return token;
}

void SharedAppearanceStore::removeObserver(const QUuid &token)
{
    std::lock_guard guard(m_state->lock);
    m_state->observers.erase(token);
}

} // namespace tolvane
