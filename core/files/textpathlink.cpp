#include "core/files/textpathlink.h"

#include "core/files/pathname.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

namespace {

// Each live link's path and the path of the file it leads to, as bytes.
QMutex linksMutex;
QHash<QByteArray, QByteArray> &liveLinks()
{
    static QHash<QByteArray, QByteArray> links;
    return links;
}

} // namespace

std::unique_ptr<TextPathLink> TextPathLink::create(const QUrl &file)
{
    if (!file.isLocalFile() || hasTextPath(file))
        return nullptr;
    const QByteArray target = nativePath(cleanedFileUrl(file));
    const qsizetype slash = target.lastIndexOf('/');
    if (!target.startsWith('/') || slash + 1 >= target.size())
        return nullptr;
    // A link to nothing would read as a file that cannot be opened, not as one that is gone.
    struct stat status {};
    if (::stat(target.constData(), &status) != 0)
        return nullptr;
    // The shown name holds no "/" and, with a byte marked, is never "." or "..".
    const QString name = displayName(QByteArrayView(target).sliced(slash + 1));
    std::unique_ptr<PreviewDirectory> folder;
    try {
        folder = std::make_unique<PreviewDirectory>(QUrl::fromLocalFile(QDir::tempPath()));
    } catch (const std::filesystem::filesystem_error &) {
        return nullptr;
    }
    const QString link = QDir(folder->url().toLocalFile()).filePath(name);
    if (::symlink(target.constData(), QFile::encodeName(link).constData()) != 0)
        return nullptr;
    return std::unique_ptr<TextPathLink>(new TextPathLink(cleanedFileUrl(file), std::move(folder), QUrl::fromLocalFile(link)));
}

TextPathLink::TextPathLink(const QUrl &file, std::unique_ptr<PreviewDirectory> folder, const QUrl &url)
    : m_file(file)
    , m_folder(std::move(folder))
    , m_url(url)
{
    const QMutexLocker lock(&linksMutex);
    liveLinks().insert(nativePath(m_url), nativePath(m_file));
}

TextPathLink::~TextPathLink()
{
    const QMutexLocker lock(&linksMutex);
    liveLinks().remove(nativePath(m_url));
}

QUrl TextPathLink::fileFor(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    // By bytes: an item below a folder's link may itself have a name that is not UTF-8.
    const QByteArray path = nativePath(cleanedFileUrl(url));
    const QMutexLocker lock(&linksMutex);
    for (auto it = liveLinks().cbegin(); it != liveLinks().cend(); ++it) {
        if (path == it.key())
            return fileUrlFromNativePath(it.value());
        if (path.startsWith(it.key() + '/'))
            return fileUrlFromNativePath(it.value() + path.mid(it.key().size()));
    }
    return url;
}

QUrl TextPathLink::folderFor(const QUrl &url)
{
    const QUrl own = url.adjusted(QUrl::RemoveFilename);
    const QUrl file = fileFor(url);
    if (file == url)
        return own;
    const QByteArray path = nativePath(file);
    const QUrl folder = fileUrlFromNativePath(QByteArrayView(path).first(path.lastIndexOf('/') + 1));
    // A folder whose own path is not text cannot be handed on; the link's folder holds the link alone.
    return hasTextPath(folder) ? folder : own;
}

} // namespace tolvane
