#include "core/base/settingsfile.h"

#include "core/base/logging.h"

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

// Whether the settings file can be read without waiting: a pipe or a device
// in its place would hold the read, and the start, for ever.
bool readsAtOnce(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// Reads the file under the changes not yet written. Called with the state's mutex held.
void loadLocked(State &shared)
{
    QHash<QString, QVariant> values;
    // The organization's file beside it is read too, as a fallback.
    const QString organizationFile = QFileInfo(filePath()).absolutePath() + QStringLiteral(".conf");
    if (readsAtOnce(filePath()) && readsAtOnce(organizationFile)) {
        const QSettings settings;
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
    } else {
        qCWarning(lcSettings).noquote() << "The settings file is not a file, so the settings start from their defaults:" << filePath();
    }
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
    QFile touched(file);
    if (!touched.open(QIODevice::ReadWrite) || !touched.setFileTime(time.addMSecs(1), QFileDevice::FileModificationTime))
        qCWarning(lcSettings).noquote() << "Cannot set the time of" << file;
}

// Writes changes into the settings file without holding the lock that other
// QSettings objects read under: they go into a copy made under the file's lock
// file, which then replaces the file. Returns why that failed.
QString writeChanges(const QString &path, const std::vector<Entry> &changes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(path);
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return QStringLiteral("cannot lock %1").arg(path);
    // A settings file that is a link to a file (kept with the user's other
    // settings, say) stays a link: the file it leads to is replaced.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.isFile() ? info.canonicalFilePath() : path;
    const QString copy = target + QStringLiteral(".writing");
    QFile::remove(copy);
    // What is not a file in the settings file's place is replaced, not read.
    if (QFile::exists(path) && readsAtOnce(path) && !QFile::copy(path, copy))
        return QStringLiteral("cannot copy %1").arg(path);
    // QSettings takes a file whose size and time it has seen as read already:
    // every copy, and every file that replaces the settings file, gets a later time.
    static QDateTime lastCopy;
    laterThan(copy, lastCopy);
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (const Entry &change : changes) {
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
    std::filesystem::rename(QFile::encodeName(copy).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error) {
        QFile::remove(copy);
        return QStringLiteral("cannot replace %1: %2").arg(path, QString::fromStdString(error.message()));
    }
    return {};
}

void writeBatch(const QString &path, std::vector<Entry> &changes)
{
    if (changes.empty())
        return;
    State &shared = state();
    const QString failure = writeChanges(path, changes);
    bool report = false;
    std::function<void(const QString &)> handler;
    {
        QMutexLocker lock(&shared.mutex);
        shared.inFlight -= int(changes.size());
        if (shared.inFlight == 0)
            shared.unwritten.clear();
        report = std::exchange(shared.failing, !failure.isEmpty()) != !failure.isEmpty();
        handler = shared.resultHandler;
    }
    changes.clear();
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

} // namespace tolvane::settingsfile
