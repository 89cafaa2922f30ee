#include "core/markdown/markdownassetbundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace tolvane {

namespace {

// Its only use is an address inside the library, for asking where the library lies.
class CoreBundleAnchor
{
public:
    static void anchor() { }
};

const QString assetsFolderName = QStringLiteral("MarkdownAssets");

std::optional<QUrl> assetFile(const QUrl &bundle, const char *name)
{
    const std::optional<QUrl> folder = MarkdownAssetBundle::assetsDirectoryURL(bundle);
    if (!folder)
        return std::nullopt;
    return QUrl::fromLocalFile(QDir(folder->toLocalFile()).filePath(QString::fromLatin1(name)));
}

} // namespace

QUrl MarkdownAssetBundle::bundle()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<const void *>(&CoreBundleAnchor::anchor), &info) != 0 && info.dli_fname && *info.dli_fname)
        return QUrl::fromLocalFile(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath());
    // Only reached when the framework is linked statically into an executable.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath());
}

std::optional<QUrl> MarkdownAssetBundle::assetsDirectoryURL(const QUrl &bundle)
{
    const QString path = QDir(bundle.toLocalFile()).filePath(assetsFolderName);
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

std::optional<QUrl> MarkdownAssetBundle::viewerHTMLURL(const QUrl &bundle)
{
    return assetFile(bundle, "markdown_viewer.html");
}

std::optional<QUrl> MarkdownAssetBundle::editorHTMLURL(const QUrl &bundle)
{
    return assetFile(bundle, "markdown_editor.html");
}

std::optional<QUrl> MarkdownAssetBundle::assetsDirectoryURL()
{
    return assetsDirectoryURL(bundle());
}

std::optional<QUrl> MarkdownAssetBundle::viewerHTMLURL()
{
    return viewerHTMLURL(bundle());
}

std::optional<QUrl> MarkdownAssetBundle::editorHTMLURL()
{
    return editorHTMLURL(bundle());
}

} // namespace tolvane
