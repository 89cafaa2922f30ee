// Rendering of a generated 1 MiB Markdown document, with cmark-gfm (tables,
// strike-through and task lists on) on the same input as a yardstick.
#include "core/markdown/markdownrenderer.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdlib>

namespace {

const QString &oneMiBDocument()
{
    static const QString text = [] {
        const char *const section = "# Section heading\n\n"
                                    "A paragraph with **strong**, *emphasis*, ~~struck~~ text, `code` and a [link](https://example.org/page).\n"
                                    "It continues on a second line with an image ![alt](img/picture.png) and more words.\n\n"
                                    "- [x] done item\n- [ ] open item\n- plain item with *emphasis*\n\n"
                                    "1. first\n2. second\n3. third\n\n"
                                    "> quoted line one\n> quoted line two\n\n"
                                    "| name | value |\n| --- | ---: |\n| alpha | 1 |\n| beta | 2 |\n\n"
                                    "```cpp\nint main() { return 0; }\n```\n\n---\n\n";
        QByteArray bytes;
        while (bytes.size() < (1 << 20))
            bytes += section;
        return QString::fromUtf8(bytes);
    }();
    return text;
}

void BM_MarkdownRenderer_1MiB(benchmark::State &state)
{
    const QString &markdown = oneMiBDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvane::MarkdownRenderer::renderHTMLDocument(markdown, QStringLiteral("bench.md"), false));
    state.SetBytesProcessed(state.iterations() * qint64(markdown.toUtf8().size()));
}
BENCHMARK(BM_MarkdownRenderer_1MiB)->Unit(benchmark::kMillisecond);

void BM_CmarkGfm_1MiB(benchmark::State &state)
{
    cmark_gfm_core_extensions_ensure_registered();
    const QByteArray utf8 = oneMiBDocument().toUtf8();
    for (auto _ : state) {
        cmark_parser *parser = cmark_parser_new(CMARK_OPT_DEFAULT);
        for (const char *name : { "table", "strikethrough", "tasklist" })
            cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
        cmark_parser_feed(parser, utf8.constData(), size_t(utf8.size()));
        cmark_node *document = cmark_parser_finish(parser);
        char *html = cmark_render_html(document, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
        benchmark::DoNotOptimize(html);
        std::free(html);
        cmark_node_free(document);
        cmark_parser_free(parser);
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_CmarkGfm_1MiB)->Unit(benchmark::kMillisecond);

} // namespace
