// Arbitrary text through the Markdown renderer: raw markup never passes
// through, and every live link has an allowed target.
#include "core/text/markdownrenderer.h"

#include <QString>

#include <cstdlib>

using tolvane::MarkdownRenderer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString markdown = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString html = MarkdownRenderer::convertMarkdownToHTML(markdown);
    if (html.contains(QLatin1String("<script"), Qt::CaseInsensitive))
        std::abort();
    const QLatin1String hrefStart("<a href=\"");
    for (qsizetype at = html.indexOf(hrefStart); at >= 0; at = html.indexOf(hrefStart, at + 1)) {
        const qsizetype start = at + hrefStart.size();
        const qsizetype end = html.indexOf(QLatin1Char('"'), start);
        if (end < 0 || !MarkdownRenderer::isAllowedLinkTarget(QStringView(html).sliced(start, end - start)))
            std::abort();
    }
    (void)MarkdownRenderer::renderHTMLDocument(markdown, markdown.left(32), size % 2 == 0);
    return 0;
}
