#pragma once

#include <QUrl>

#include <optional>

namespace tolvane {

// Locates the framework's folder of web pages, scripts and style sheets,
// "MarkdownAssets", which lies beside the TolvaneCore library itself. The
// application and the extension load the same library, so both find the same
// files. Nothing is cached; every call may run on any thread.
class MarkdownAssetBundle
{
public:
    MarkdownAssetBundle() = delete;

    // File URL of the folder that holds the loaded TolvaneCore library.
    static QUrl bundle();

    // The "MarkdownAssets" folder of bundle(), or nothing when it is missing.
    static std::optional<QUrl> assetsDirectoryURL();
    // The folder's "markdown_viewer.html"; only the path, the file may be missing.
    static std::optional<QUrl> viewerHTMLURL();
    // The folder's "markdown_editor.html"; only the path, the file may be missing.
    static std::optional<QUrl> editorHTMLURL();

    // The same lookups in a given bundle folder.
    static std::optional<QUrl> assetsDirectoryURL(const QUrl &bundle);
    static std::optional<QUrl> viewerHTMLURL(const QUrl &bundle);
    static std::optional<QUrl> editorHTMLURL(const QUrl &bundle);
};

} // namespace tolvane
