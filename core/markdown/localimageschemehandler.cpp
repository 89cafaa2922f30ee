#include "core/markdown/localimageschemehandler.h"

#include "core/files/localimagedata.h"
#include "core/base/logging.h"
#include "core/ipc/quicklookbridge.h"
#include "platform/workerpool.h"

#include <QDir>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QUrlQuery>
#include <QtConcurrent>

TOLVANE_CORE_LOGGING_CATEGORY(lcLocalImage, "LocalImage")

namespace tolvane {

namespace {

// The first "path" item of the query, decoded; nothing without one.
std::optional<QString> requestedPath(const QUrl &url)
{
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QUrlQuery query(url);
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name == QLatin1String("path"))
            return value.isEmpty() ? std::nullopt : std::optional(value);
    }
    return std::nullopt;
}

QByteArray mimeTypeForPath(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QByteArrayLiteral("application/octet-stream");
    return type.name().toLatin1();
}

// Percent-decoding that fails, as it should, on a broken escape or on bytes
// that are not UTF-8.
std::optional<QString> removingPercentEncoding(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = utf8.indexOf('%'); i >= 0; i = utf8.indexOf('%', i + 1)) {
        if (i + 2 >= utf8.size() || !isxdigit(uchar(utf8[i + 1])) || !isxdigit(uchar(utf8[i + 2])))
            return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArray::fromPercentEncoding(utf8));
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// Removes "." and ".." segments; ".." above the root stays at the root,
// which cleanPath leaves in place.
QString standardizedPath(const QString &path)
{
    QString clean = QDir::cleanPath(path);
    while (clean == QLatin1String("/..") || clean.startsWith(QLatin1String("/../")))
        clean = clean.size() == 3 ? QStringLiteral("/") : clean.mid(3);
    return clean;
}

QUrl standardizedFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(standardizedPath(path));
}

} // namespace

// Cleared by the handler's destructor, so that a late answer from a worker
// thread or the application is dropped instead of reaching a deleted handler.
struct LocalImageSchemeHandler::Link
{
    std::mutex lock;
    LocalImageSchemeHandler *handler = nullptr;

    template<typename Call> void post(Call call)
    {
        std::lock_guard guard(lock);
        if (handler)
            QMetaObject::invokeMethod(
                handler, [handler = handler, call = std::move(call)] { call(*handler); }, Qt::QueuedConnection);
    }
};

QByteArray LocalImageSchemeHandler::scheme()
{
    return QByteArrayLiteral("glim-local");
}

LocalImageSchemeHandler::Environment LocalImageSchemeHandler::processEnvironment()
{
    return {
        currentPreviewScope(),
        [](const QString &path) { return readLocalImageData(path); },
        [](const QString &absolutePath, ImageCompletion completion) { QuickLookBridge::shared().fetchImageDataViaHost(absolutePath, std::move(completion)); },
    };
}

LocalImageSchemeHandler::LocalImageSchemeHandler(QObject *parent) : LocalImageSchemeHandler(processEnvironment(), parent)
{ }

LocalImageSchemeHandler::LocalImageSchemeHandler(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_link(std::make_shared<Link>())
{
    m_link->handler = this;
}

LocalImageSchemeHandler::~LocalImageSchemeHandler()
{
    std::lock_guard guard(m_link->lock);
    m_link->handler = nullptr;
}

quint64 LocalImageSchemeHandler::start(std::shared_ptr<LocalImageTask> task)
{
    const quint64 id = m_nextTaskId++;
    const std::optional<QString> path = requestedPath(task->requestUrl());
    if (!path || !QDir::isAbsolutePath(*path)) {
        task->fail(FileErrorCode::fileNoSuchFile);
        return id;
    }
    const QString filePath = standardizedPath(*path);
    {
        std::lock_guard guard(m_lock);
        m_activeTasks.emplace(id, std::move(task));
    }
    readImage(id, filePath, mimeTypeForPath(filePath));
    return id;
}

// Reads on the thread pool, so that a large image never holds up the GUI
// thread; the answer comes back to it through the link.
void LocalImageSchemeHandler::readImage(quint64 id, const QString &path, const QByteArray &mimeType) const
{
    (void)QtConcurrent::run(platform::workerPool(), [environment = m_environment, link = m_link, id, path, mimeType] {
        try {
            const QByteArray bytes = environment.readImage(path);
            link->post([id, mimeType, bytes](LocalImageSchemeHandler &handler) { handler.deliver(id, mimeType, bytes); });
        } catch (const FileError &error) {
            qCDebug(lcLocalImage).noquote() << "Direct image read failed:" << error.description();
            // The sandbox holds only some files: one it lacks is absent there,
            // not refused, and the application may still reach it.
            const bool unreachable = error.code() == FileErrorCode::fileReadNoPermission || error.code() == FileErrorCode::fileNoSuchFile;
            if (environment.scope == PreviewScope::quickLook && unreachable) {
                environment.fetchViaHost(path, [link, id, mimeType](std::optional<QByteArray> bytes) {
                    link->post([id, mimeType, bytes](LocalImageSchemeHandler &handler) { handler.deliverHostImage(id, mimeType, bytes); });
                });
                return;
            }
            const FileErrorCode code = error.code();
            link->post([id, code](LocalImageSchemeHandler &handler) { handler.deliverFailure(id, code); });
        } catch (const std::exception &error) {
            qCDebug(lcLocalImage).noquote() << "Direct image read failed:" << error.what();
            link->post([id](LocalImageSchemeHandler &handler) { handler.deliverFailure(id, FileErrorCode::fileReadUnknown); });
        } catch (...) {
            qCDebug(lcLocalImage).noquote() << "Direct image read failed: unknown error";
            link->post([id](LocalImageSchemeHandler &handler) { handler.deliverFailure(id, FileErrorCode::fileReadUnknown); });
        }
    });
}

void LocalImageSchemeHandler::stop(quint64 taskId)
{
    std::lock_guard guard(m_lock);
    m_activeTasks.erase(taskId);
}

std::shared_ptr<LocalImageTask> LocalImageSchemeHandler::takeActive(quint64 id)
{
    std::lock_guard guard(m_lock);
    const auto found = m_activeTasks.find(id);
    if (found == m_activeTasks.end())
        return nullptr;
    std::shared_ptr<LocalImageTask> task = std::move(found->second);
    m_activeTasks.erase(found);
    return task;
}

void LocalImageSchemeHandler::deliver(quint64 id, const QByteArray &mimeType, const QByteArray &bytes)
{
    if (const std::shared_ptr<LocalImageTask> task = takeActive(id))
        task->reply(mimeType, bytes);
}

void LocalImageSchemeHandler::deliverHostImage(quint64 id, const QByteArray &mimeType, const std::optional<QByteArray> &bytes)
{
    const std::shared_ptr<LocalImageTask> task = takeActive(id);
    if (!task)
        return;
    if (!bytes || bytes->isEmpty())
        task->fail(FileErrorCode::fileReadNoPermission);
    else
        task->reply(mimeType, *bytes);
}

void LocalImageSchemeHandler::deliverFailure(quint64 id, FileErrorCode code)
{
    if (const std::shared_ptr<LocalImageTask> task = takeActive(id))
        task->fail(code);
}

std::optional<QUrl> LocalImageSchemeHandler::resolveReference(const QString &reference, const QUrl &documentUrl)
{
    const QString text = reference.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto") || scheme == QLatin1String("tel"))
            return url;
        // A file URL without an absolute path is read as a plain reference.
        if (scheme == QLatin1String("file") && url.path().startsWith(QLatin1Char('/'))) {
            QUrl standardized = url;
            standardized.setPath(standardizedPath(url.path()));
            return standardized;
        }
    }
    const QString path = removingPercentEncoding(text).value_or(text);
    if (path.startsWith(QLatin1String("~/")))
        return standardizedFileUrl(QDir::homePath() + path.mid(1));
    if (path.startsWith(QLatin1Char('/')))
        return standardizedFileUrl(path);
    const QString folder = documentUrl.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash).toLocalFile();
    return standardizedFileUrl(folder + QLatin1Char('/') + path);
}

} // namespace tolvane
