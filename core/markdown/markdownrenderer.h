#pragma once

#include <QString>
#include <QStringView>

namespace tolvane {

// The framework's own small Markdown-to-HTML converter: a fixed, line-based
// subset without nesting and without raw HTML, rendered into one
// self-contained page whose style follows the light or dark appearance.
// Pure and thread-safe.
class MarkdownRenderer
{
public:
    MarkdownRenderer() = delete;

    // The complete page: head, escaped title, style sheet (with the narrow
    // preview rules when compact) and the converted body.
    static QString renderHTMLDocument(const QString &markdown, const QString &title, bool compact);

    // The body fragment: one HTML block per recognised block, joined by line feeds.
    static QString convertMarkdownToHTML(const QString &markdown);

    // Escapes &, <, > and the double quotation mark.
    static QString escapeHTML(QStringView text);

    // True for link targets (as escaped text) that may become live links:
    // http, https, mailto and file URLs, relative references and in-page
    // anchors, without markup of an earlier inline step in them.
    static bool isAllowedLinkTarget(QStringView target);
    // The same for image sources, which may also use the local-image scheme.
    static bool isAllowedImageSource(QStringView target);

private:
    static bool isAllowedTarget(QStringView target, bool image);
};

} // namespace tolvane
