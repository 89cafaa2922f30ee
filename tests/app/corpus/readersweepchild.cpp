// Runs one file through category detection and every reader and renderer that
// claims its kind, in both scopes, the way the viewers call them:
//   app_corpus_readersweep_child FILE
// Prints one line per reader. Exits 0 when each reader gave its result or one
// of our error types, 3 when one threw anything else; a crash or a hang is
// the parent's to see, and so is memory: the script engine reserves far more
// address space than it uses, so no address-space limit can bound it here.

#include "app/image/imagedecoding.h"
#include "core/base/previewscope.h"
#include "core/base/tolvaneerror.h"
#include "core/data/delimitedtable.h"
#include "core/data/structuredvalue.h"
#include "core/files/filecategory.h"
#include "core/files/fileinfosummary.h"
#include "core/files/pathname.h"
#include "core/highlight/sourcehighlighter.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/inspectors/archiveinspector.h"
#include "core/markdown/markdownrenderer.h"
#include "core/office/pptxparser.h"
#include "core/office/richdocument.h"
#include "core/office/xlsxparser.h"
#include "core/text/environmententry.h"
#include "core/text/loglines.h"
#include "core/text/textsource.h"
#include "platform/pdf/pdfdocument.h"
#include "shared-views/textviews/textformat.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QTransform>

#include <cstdio>
#include <functional>
#include <typeinfo>

using namespace tolvane;

namespace {

// Counts throws that were not a TolvaneError. It outlives each run call, so main can look at it
// once after the whole sweep.
int g_foreign = 0;

// The reader call is passed as a closure so that building its result, using it and destroying it
// all happen inside the try. A throw ends only this one reader; the next run call still gets the
// same file.
void run(const char *reader, PreviewScope scope, const std::function<QString()> &work)
{
    const char *scopeName = scope == PreviewScope::application ? "application" : "quickLook";
    try {
        const QString outcome = work();
        std::printf("%s %s: ok %s\n", reader, scopeName, qPrintable(outcome));
    } catch (const TolvaneError &error) {
        // This handler stands before the one for std::exception because handlers are tried in
        // order: one of our errors must not reach the branches that count as foreign.
        std::printf("%s %s: error %s\n", reader, scopeName, qPrintable(error.description()));
    } catch (const std::exception &error) {
        ++g_foreign;
        // typeid on a reference to a polymorphic class gives the class really thrown, so the line
        // names, say, the bad_alloc type and not std::exception. The name has the form the
        // compiler uses internally.
        std::printf("%s %s: FOREIGN %s: %s\n", reader, scopeName, typeid(error).name(), error.what());
    } catch (...) {
        ++g_foreign;
        std::printf("%s %s: FOREIGN unknown exception\n", reader, scopeName);
    }
    // Standard output is buffered in blocks when it goes to a pipe. Without the flush, a crash in
    // the next reader would lose the lines of those that had already finished.
    std::fflush(stdout);
}

// The source view highlights the first window of a long text.
constexpr qsizetype highlightWindow = 48000;

// Passes on at most the window: a text of 100,000 units is cut to its first 48,000, while a
// shorter one goes in whole, as left() returns the full string when asked for more than it has.
// The cut counts UTF-16 units, so it can fall inside a surrogate pair.
QString highlight(const QString &text, const QString &language)
{
    const auto tokens = SourceHighlighter::shared().tokens(text.left(highlightWindow), language).result();
    return QString::number(tokens.size()) + QStringLiteral(" tokens");
}

// Reads the text once, hands it to the parser that fits the format found from the URL, and then
// highlights it. The parsers and the highlighter get the same decoded string, so only the first
// run call touches the file.
void readText(const QUrl &url, PreviewScope scope)
{
    // Declared outside the closure so that the result survives it. It is assigned only when the
    // read returns, so an empty optional afterwards means that the read threw.
    std::optional<TextSource> source;
    run("TextSource::read", scope, [&] {
        source = TextSource::read(url);
        return QString::number(source->decoded().text().size()) + QStringLiteral(" units");
    });
    // The failure has already been printed by run, and the parsers below have no text to work on.
    if (!source)
        return;
    const QString text = source->decoded().text();
    // Lower case, so that DATA.JSON is decoded and written like data.json.
    const QString extension = pathExtension(lastPathComponent(url)).toLower();
    switch (textFormat(url)) {
    case TextFormat::table:
        run("DelimitedTable::read", scope, [&] {
            const DelimitedTableReadResult result = DelimitedTable::read(text, url, true, scope);
            Q_UNUSED(result);
            return QString();
        });
        break;
    case TextFormat::structured:
        run("StructuredValue::decode", scope, [&] {
            const StructuredValue value = StructuredValue::decode(text, extension, scope);
            // What a save would write must read back.
            const QString written = value.source(extension);
            // The read-back uses the application scope even when the first decode ran for
            // quickLook. It sits in the same closure, so text that was written but can't be
            // decoded shows up as this reader's failure.
            Q_UNUSED(StructuredValue::decode(written, extension, PreviewScope::application));
            return QString::number(written.size()) + QStringLiteral(" units written");
        });
        break;
    case TextFormat::environment:
        run("EnvironmentEntry::parse", scope, [&] {
            const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(text, false);
            QString written;
            for (const EnvironmentEntry &entry : entries)
                written += entry.serialized();
            // The entries must join up to exactly the input, blank lines and comments included. A
            // mismatch throws a plain runtime_error and not one of our types, so run counts it as
            // foreign and the child exits with 3.
            if (written != text)
                throw std::runtime_error("entries do not write back the text they were read from");
            return QString::number(entries.size()) + QStringLiteral(" entries");
        });
        break;
    case TextFormat::log:
        run("LogLines::read", scope, [&] {
            const LogLines lines = LogLines::read(text, LogLevel::all, {});
            return QString::number(lines.rows.size()) + QStringLiteral(" rows");
        });
        break;
    // These two have no parser to run here; they go straight on to the highlighting below.
    case TextFormat::diff:
    case TextFormat::source:
        break;
    }
    // Highlighting takes no scope, so it runs in one pass only, and only for a URL that a language
    // is found for.
    if (scope == PreviewScope::application) {
        const QString language = SourceHighlighter::language(url);
        if (!language.isEmpty())
            run("SourceHighlighter::tokens", scope, [&] { return highlight(text, language); });
    }
}

// Maps the category to its readers. The switch has no default label, so a compiler that warns
// about unhandled enumerators points here when a category is added.
void readFile(const QUrl &url, FileCategory category, PreviewScope scope)
{
    const QString path = url.toLocalFile();
    switch (category) {
    case FileCategory::markdown:
        readText(url, scope);
        run("MarkdownRenderer::convertMarkdownToHTML", scope, [&] {
            // Reads the file again inside this closure instead of sharing the text from readText.
            // A file that can't be decoded therefore gives two error lines, one for the read and
            // one for the renderer.
            const QString html = MarkdownRenderer::convertMarkdownToHTML(TextSource::read(url).decoded().text());
            return QString::number(html.size()) + QStringLiteral(" units");
        });
        break;
    case FileCategory::html:
    case FileCategory::text:
        readText(url, scope);
        break;
    case FileCategory::image:
        run("decodeImageFile", scope, [&] {
            const DecodedImage decoded = decodeImageFile(path);
            Q_UNUSED(decoded);
            return QString();
        });
        // A run of its own, so that the thumbnail is still tried when the full decode has failed.
        run("ImageProcessingEngine::thumbnail", scope, [&] {
            const QImage image = ImageProcessingEngine::thumbnail(url, 256);
            // A null QImage has width and height 0, so a thumbnail that could not be made prints
            // as 0x0 and still counts as ok.
            return QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
        });
        break;
    case FileCategory::spreadsheet:
        run("XLSXParser", scope, [&] {
            const XLSXParser workbook = XLSXParser::open(url, scope);
            int cells = 0;
            for (const XLSXParser::Tab &tab : workbook.tabs()) {
                // Asks for the sheet of every tab, not just the list of tabs, so one sheet that
                // throws fails the whole line. A sheet of 10 rows and 4 columns adds 40 to the
                // count.
                const XLSXParser::Sheet sheet = workbook.sheet(tab);
                cells += sheet.rowCount() * sheet.columnCount();
            }
            return QString::number(workbook.tabs().size()) + QStringLiteral(" sheets, ") + QString::number(cells) + QStringLiteral(" cells");
        });
        break;
    case FileCategory::presentation:
        run("PPTXParser", scope, [&] {
            const PPTXParser deck = PPTXParser::open(url, scope);
            for (const PPTXParser::Slide &slide : deck.slides())
                Q_UNUSED(deck.render(slide, 480));
            if (scope == PreviewScope::application)
                Q_UNUSED(deck.pdf());
            return QString::number(deck.slides().size()) + QStringLiteral(" slides");
        });
        break;
    case FileCategory::richDocument:
        run("RichDocument::read", scope, [&] {
            const RichDocument document = RichDocument::read(url, scope);
            if (scope == PreviewScope::application)
                Q_UNUSED(RichDocument::pdf(*document.text()));
            return QString::number(document.text()->characterCount()) + QStringLiteral(" characters");
        });
        break;
    case FileCategory::archive:
        run("ArchiveInspector::inspect", scope, [&] {
            const ArchiveInspector archive = ArchiveInspector::inspect(url, scope);
            return QString::number(archive.entries().size()) + QStringLiteral(" entries");
        });
        break;
    case FileCategory::pdf:
        // The PDF reader takes no scope, so a quickLook pass would repeat the same work; it prints
        // no line for that scope.
        if (scope != PreviewScope::application)
            break;
        run("PdfDocument", scope, [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("unreadable");
            const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(file.readAll());
            // A null document is a normal answer for bytes that are no PDF. It is printed as an ok
            // outcome, as is a file that can't be opened, and neither changes the exit status.
            if (!document)
                return QStringLiteral("not a PDF");
            const int pages = document->pageCount();
            // At most the first three pages are read and drawn, which bounds the time for a long
            // document; the line still prints the full page count.
            for (int index = 0; index < std::min(pages, 3); ++index) {
                Q_UNUSED(document->pageText(index));
                const std::optional<QRectF> box = document->mediaBox(index);
                // Without a box there is no size to draw at. The page's text has already been
                // asked for, and the loop goes on to the next page.
                if (!box)
                    continue;
                // Fits the page to 400 pixels across: a box of 200 by 300 gives an image of 400 by
                // 600 and a scale of 2. The lower bound of 1 on the width keeps a box of zero
                // width from dividing by zero.
                QImage target(QSize(400, int(400 * box->height() / std::max(1.0, box->width()))), QImage::Format_RGBA8888_Premultiplied);
                // A QImage made from a size starts with undefined pixels, so it has to be filled
                // before the page is drawn over it.
                target.fill(Qt::white);
                const qreal scale = 400 / std::max(1.0, box->width());
                document->renderPage(index, target, QTransform::fromScale(scale, scale));
            }
            return QString::number(pages) + QStringLiteral(" pages");
        });
        break;
    // No reader is run for these, so only the category and the file summary are printed.
    case FileCategory::video:
    case FileCategory::audio:
    case FileCategory::folder:
    case FileCategory::bundleInfo:
    case FileCategory::font:
    case FileCategory::unknown:
        break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [MEMORY_MIB]\n", argv[0]);
        return 2;
    }
    // Slides and rich text lay out text and draw pictures.
    QApplication application(argc, argv);
    // Made absolute first, so that the URL names the same file however the path was given on the
    // command line.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const FileCategory category = detectFileCategory(url);
    std::printf("category %s\n", qPrintable(toRaw(category)));
    // Runs for every category, including those readFile has no reader for. The scope passed here
    // only labels the printed line.
    run("FileInfoSummary::load", PreviewScope::application, [&] {
        const FileInfoSummary summary = FileInfoSummary::load(url);
        return toRaw(summary.category);
    });
    for (const PreviewScope scope : { PreviewScope::application, PreviewScope::quickLook })
        readFile(url, category, scope);
    return g_foreign ? 3 : 0;
}
