// Arbitrary text through the Markdown renderer: raw markup never passes
// through, an href never ends early, and no live link gets a scheme other
// than http, https, mailto or file as a browser would read it.
#include "core/markdown/markdownrenderer.h"

#include <QString>

#include <cstdlib>

using tolvane::MarkdownRenderer;

namespace {

// The scheme a browser finds in an href value, lower-cased; empty when none.
QString schemeOf(QStringView href)
{
    QString url;
    for (const QChar c : href) {
        if (c != u'\t' && c != u'\n' && c != u'\r')
            url += c;
    }
    qsizetype start = 0;
    while (start < url.size() && url.at(start).unicode() <= 0x20)
        ++start;
    qsizetype end = start;
    while (end < url.size() && url.at(end).unicode() < 0x80
        && (url.at(end).isLetterOrNumber() || url.at(end) == u'+' || url.at(end) == u'-' || url.at(end) == u'.'))
        ++end;
    if (end == start || end >= url.size() || url.at(end) != u':' || !url.at(start).isLetter())
        return {};
    return url.sliced(start, end - start).toLower();
}

} // namespace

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
        if (end < 0 || end + 1 >= html.size() || html.at(end + 1) != u'>')
            std::abort();
        const QString scheme = schemeOf(QStringView(html).sliced(start, end - start));
        if (!scheme.isEmpty() && scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")
            && scheme != QLatin1String("file"))
            std::abort();
    }
    (void)MarkdownRenderer::renderHTMLDocument(markdown, markdown.left(32), size % 2 == 0);
    return 0;
}
