#include "core/base/settingsfile.h"

#include "core/base/logging.h"
#include "core/files/userfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

TOLVANE_CORE_LOGGING_CATEGORY(lcSettings, "Settings")

namespace tolvane::settingsfile {

namespace {

// A queued change (the key and its new value, none for a removal), or a job.
struct Entry
{
    QString key;
    std::optional<QVariant> value;
    Job job;
};

struct State
{
    QMutex mutex;
    // The file as read, under every change made since: what reads return.
    QHash<QString, QVariant> values;
    bool loaded = false;
    // Queued while a write runs; they go out together in the next one.
    std::vector<Entry> queued;
    // Every change queued and not yet written, newest value; cleared once the writer is idle.
    QHash<QString, std::optional<QVariant>> unwritten;
    int inFlight = 0;
    bool scheduled = false;
    // The writer's own: whether its last write failed, so that a failure is said once.
    bool failing = false;
    std::function<void(const QString &)> resultHandler;
    std::function<void(const QString &)> setAsideHandler;
    // What the jobs left for the application's thread, oldest first.
    std::deque<std::function<void()>> afterwards;
};

State &state()
{
    static State *const shared = new State;
    return *shared;
}

// The settings file a default QSettings uses, found once.
const QString &filePath()
{
    static const QString found = path();
    return found;
}

// Runs on the application's thread only, so that what the jobs left runs in order.
void runAfterwards()
{
    State &shared = state();
    for (;;) {
        std::function<void()> next;
        {
            QMutexLocker lock(&shared.mutex);
            if (shared.afterwards.empty())
                return;
            next = std::move(shared.afterwards.front());
            shared.afterwards.pop_front();
        }
        next();
    }
}

QThreadPool &writer();

void finishWrites()
{
    writer().waitForDone();
}

// One thread, in order: a write locks and flushes the file, which takes long on a busy disk.
QThreadPool &writer()
{
    static QThreadPool *const pool = [] {
        auto *thread = new QThreadPool;
        thread->setMaxThreadCount(1);
        // What is queued is written before the application ends: at quit, and
        // when the application object goes without one, while the names the
        // settings file is found by are still there.
        if (qApp) {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [thread] {
                thread->waitForDone();
                runAfterwards();
            });
        }
        qAddPostRoutine(finishWrites);
        return thread;
    }();
    return *pool;
}

// Larger than any settings file the application writes; a bigger one is not read.
constexpr qint64 largestFile = qint64(16) * 1024 * 1024;

// What a settings file holds, read through UserFile: a pipe or a device in its
// place would hold the read, and the start, for ever. Empty when it is missing
// or not a file; unreadable, when given, says a file stands there that could
// not be read (no permission, too large), whose settings a write must not drop.
QByteArray readFile(const QString &path, bool *unreadable = nullptr)
{
    QString error;
    std::optional<QByteArray> bytes = UserFile::tryRead(path, largestFile, &error);
    if (!bytes && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        qCWarning(lcSettings).noquote() << "The settings file cannot be read, so its settings start from their defaults:" << error;
    if (unreadable)
        *unreadable = !bytes && QFileInfo(path).isFile();
    return bytes.value_or(QByteArray());
}

// The values of settings-file text, parsed by QSettings in a private folder;
// of a damaged file, those that could be read.
QHash<QString, QVariant> parse(const QByteArray &bytes)
{
    QHash<QString, QVariant> values;
    if (bytes.isEmpty())
        return values;
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("parsed.conf"));
    QFile written(file);
    if (!folder.isValid() || !written.open(QIODevice::WriteOnly | QIODevice::NewOnly) || written.write(bytes) != bytes.size()) {
        qCWarning(lcSettings) << "Cannot parse the settings: no private folder";
        return values;
    }
    written.close();
    // Not a user path: the private copy just written.
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Reads the file under the changes not yet written. Called with the state's mutex held.
void loadLocked(State &shared)
{
    // The organization's file beside it is read too, as a fallback.
    const QString organizationFile = QFileInfo(filePath()).absolutePath() + QStringLiteral(".conf");
    QHash<QString, QVariant> values = parse(readFile(organizationFile));
    const QHash<QString, QVariant> own = parse(readFile(filePath()));
    for (auto value = own.cbegin(); value != own.cend(); ++value)
        values.insert(value.key(), value.value());
    for (auto change = shared.unwritten.cbegin(); change != shared.unwritten.cend(); ++change) {
        if (change.value())
            values.insert(change.key(), *change.value());
        else
            values.remove(change.key());
    }
    shared.values = std::move(values);
    shared.loaded = true;
}

// Gives file a modification time after time, when it has none later already.
void laterThan(const QString &file, const QDateTime &time)
{
    if (!time.isValid() || QFileInfo(file).lastModified() > time)
        return;
    // Not a user path: the writer's own copy.
    QFile touched(file);
    if (!touched.open(QIODevice::ReadWrite) || !touched.setFileTime(time.addMSecs(1), QFileDevice::FileModificationTime))
        qCWarning(lcSettings).noquote() << "Cannot set the time of" << file;
}

// The name a damaged settings file is kept under beside the new one.
QString setAsideName(const QString &target)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = target + QStringLiteral(".bad-") + stamp;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = target + QStringLiteral(".bad-") + stamp + u'-' + QString::number(n);
    return name;
}

// Writes values into a fresh file at path. Returns whether that is sound.
bool writeSound(const QString &path, const QHash<QString, QVariant> &values)
{
    QFile::remove(path);
    // Not a user path: the writer's own file, beside its copy.
    QSettings sound(path, QSettings::IniFormat);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        sound.setValue(value.key(), value.value());
    sound.sync();
    return sound.status() == QSettings::NoError;
}

struct Written
{
    QString failure;
    // Where a damaged file was kept, when this write set one aside.
    QString setAside;
};

// Writes changes into the settings file without holding the lock that other
// QSettings objects read under: they go into a copy made under the file's lock
// file, which then replaces the file. A file that cannot be read as settings is
// kept beside under another name, and its readable values go on in the new one.
Written writeChanges(const QString &path, const std::vector<Entry> &changes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return { QStringLiteral("cannot create the folder of %1").arg(path), {} };
    // A pipe or a device in the lock file's place would hold the lock's read of
    // it for ever, and every write after it: no lock stands there, so it goes.
    const QString lockPath = path + QStringLiteral(".lock");
    if (!UserFile::isAbsentOr(lockPath, UserFile::Kind::regularFile))
        QFile::remove(lockPath);
    QLockFile lock(lockPath);
    if (!lock.lock())
        return { QStringLiteral("cannot lock %1").arg(path), {} };
    // A settings file that is a link to a file (kept with the user's other
    // settings, say) stays a link: the file it leads to is replaced.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.isFile() ? info.canonicalFilePath() : path;
    const QString copy = target + QStringLiteral(".writing");
    QFile::remove(copy);
    // What is not a file in the settings file's place is replaced, not read;
    // a file that could not be read is kept aside, like a damaged one.
    bool unreadable = false;
    const QByteArray old = readFile(path, &unreadable);
    {
        QFile copied(copy);
        if (!copied.open(QIODevice::WriteOnly | QIODevice::NewOnly) || copied.write(old) != old.size() || !copied.flush())
            return { QStringLiteral("cannot write %1").arg(copy), {} };
    }
    // QSettings takes a file whose size and time it has seen as read already:
    // every copy, and every file that replaces the settings file, gets a later time.
    static QDateTime lastCopy;
    laterThan(copy, lastCopy);
    QString setAside = unreadable ? setAsideName(target) : QString();
    std::optional<QHash<QString, QVariant>> readable;
    {
        // Not a user path: the writer's own copy, made above.
        QSettings settings(copy, QSettings::IniFormat);
        for (const Entry &change : changes) {
            if (change.value)
                settings.setValue(change.key, *change.value);
            else
                settings.remove(change.key);
        }
        settings.sync();
        if (settings.status() == QSettings::FormatError) {
            readable.emplace();
            for (const QString &key : settings.allKeys())
                readable->insert(key, settings.value(key));
        } else if (settings.status() != QSettings::NoError) {
            QFile::remove(copy);
            return { QStringLiteral("cannot write %1").arg(copy), {} };
        }
    }
    // The damaged copy's text goes; a file of another name (QSettings keeps what
    // it read of a name) takes what could be read of it, under the changes.
    QString written = copy;
    if (readable) {
        written = target + QStringLiteral(".repaired");
        const bool sound = writeSound(written, *readable);
        QFile::remove(copy);
        laterThan(written, lastCopy);
        if (!sound) {
            QFile::remove(written);
            return { QStringLiteral("cannot write %1").arg(written), {} };
        }
        setAside = setAsideName(target);
    }
    lastCopy = QFileInfo(written).lastModified();
    laterThan(written, QFileInfo(path).lastModified());
    std::error_code error;
    if (!setAside.isEmpty()) {
        std::filesystem::rename(QFile::encodeName(target).toStdString(), QFile::encodeName(setAside).toStdString(), error);
        if (error && unreadable) {
            // Its settings were never read: they would be lost for good.
            QFile::remove(written);
            return { QStringLiteral("cannot keep aside %1: %2").arg(path, QString::fromStdString(error.message())), {} };
        }
        if (error)
            setAside.clear();
    }
    std::filesystem::rename(QFile::encodeName(written).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error) {
        QFile::remove(written);
        return { QStringLiteral("cannot replace %1: %2").arg(path, QString::fromStdString(error.message())), {} };
    }
    return { {}, setAside };
}

void writeBatch(const QString &path, std::vector<Entry> &changes)
{
    if (changes.empty())
        return;
    State &shared = state();
    const Written written = writeChanges(path, changes);
    const QString &failure = written.failure;
    bool report = false;
    std::function<void(const QString &)> handler;
    std::function<void(const QString &)> setAsideHandler;
    {
        QMutexLocker lock(&shared.mutex);
        shared.inFlight -= int(changes.size());
        if (shared.inFlight == 0)
            shared.unwritten.clear();
        report = std::exchange(shared.failing, !failure.isEmpty()) != !failure.isEmpty();
        handler = shared.resultHandler;
        setAsideHandler = shared.setAsideHandler;
    }
    changes.clear();
    if (!written.setAside.isEmpty()) {
        qCWarning(lcSettings).noquote() << "The settings file could not be read as settings; it is kept as" << written.setAside;
        if (setAsideHandler)
            setAsideHandler(written.setAside);
    }
    if (!failure.isEmpty() && report)
        qCWarning(lcSettings).noquote() << "Settings were not saved:" << failure;
    if (report && handler)
        handler(failure.isEmpty() ? QString() : path);
}

void writeQueued()
{
    State &shared = state();
    std::vector<Entry> entries;
    {
        QMutexLocker lock(&shared.mutex);
        entries.swap(shared.queued);
        shared.scheduled = false;
    }
    const QString &path = filePath();
    std::vector<Entry> changes;
    for (Entry &entry : entries) {
        if (!entry.job) {
            changes.push_back(std::move(entry));
            continue;
        }
        writeBatch(path, changes);
        std::function<void()> then = entry.job();
        if (!then)
            continue;
        {
            QMutexLocker lock(&shared.mutex);
            shared.afterwards.push_back(std::move(then));
        }
        if (qApp)
            QMetaObject::invokeMethod(qApp, &runAfterwards, Qt::QueuedConnection);
        else
            runAfterwards();
    }
    writeBatch(path, changes);
}

void queue(Entry entry)
{
    // Found on the caller's thread, while the names it is found by are set.
    filePath();
    State &shared = state();
    QMutexLocker lock(&shared.mutex);
    if (!entry.job) {
        if (!shared.loaded)
            loadLocked(shared);
        if (entry.value)
            shared.values.insert(entry.key, *entry.value);
        else
            shared.values.remove(entry.key);
        shared.unwritten.insert(entry.key, entry.value);
        ++shared.inFlight;
    }
    shared.queued.push_back(std::move(entry));
    if (std::exchange(shared.scheduled, true))
        return;
    writer().start(&writeQueued);
}

} // namespace

QString path()
{
    // The names a default QSettings takes its file's name from.
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QCoreApplication::organizationDomain();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organization + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

void reload()
{
    State &shared = state();
    QMutexLocker lock(&shared.mutex);
    loadLocked(shared);
}

QVariant value(const QString &key)
{
    State &shared = state();
    QMutexLocker lock(&shared.mutex);
    if (!shared.loaded)
        loadLocked(shared);
    return shared.values.value(key);
}

bool contains(const QString &key)
{
    return value(key).isValid();
}

void setValue(const QString &key, const QVariant &value)
{
    queue({ key, value, {} });
}

void remove(const QString &key)
{
    queue({ key, std::nullopt, {} });
}

void enqueue(Job job)
{
    if (job)
        queue({ {}, std::nullopt, std::move(job) });
}

void waitForWrites()
{
    writer().waitForDone();
}

void setWriteResultHandler(std::function<void(const QString &failedFile)> handler)
{
    State &shared = state();
    QMutexLocker lock(&shared.mutex);
    shared.resultHandler = std::move(handler);
}

void setSetAsideHandler(std::function<void(const QString &keptAs)> handler)
{
    State &shared = state();
    QMutexLocker lock(&shared.mutex);
    shared.setAsideHandler = std::move(handler);
}

} // namespace tolvane::settingsfile
