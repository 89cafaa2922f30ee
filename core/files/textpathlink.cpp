#include "core/files/textpathlink.h"

#include "core/files/pathname.h"

#include <QDir>
#include <QFile>

#include <filesystem>

#include <unistd.h>

namespace tolvane {

std::unique_ptr<TextPathLink> TextPathLink::create(const QUrl &file)
{
    if (!file.isLocalFile() || hasTextPath(file))
        return nullptr;
    const QByteArray target = nativePath(cleanedFileUrl(file));
    const qsizetype slash = target.lastIndexOf('/');
    if (!target.startsWith('/') || slash + 1 >= target.size())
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
}

} // namespace tolvane
