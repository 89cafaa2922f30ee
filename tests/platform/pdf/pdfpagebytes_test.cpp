/*
 * Checks the functions that read and write PDF bytes: copies of one page, whole documents put
 * together from page placements, page contents, highlights and the search for signatures. Most
 * tests build a file from object bodies, open it with PdfDocument, write it and open the result
 * again to compare page count, text, outline, links and rotation. Where the command line tools are
 * installed, several results are also read by qpdf, mutool, pdfinfo or pdftotext, so that the
 * engine is not the only judge of its own output. In the files built by hand a body's place in the
 * list is its object number, counted from 1.
 */
#include "platform/pdf/pdfpagebytes.h"

#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpagesize.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace tolvane;
using namespace tolvane::platform;

namespace {

// Each page carries the text "Page <n> needle", counted from 1, which later tells the pages of a
// written file apart.
QByteArray samplePages(int pages)
{
    pdfsample::Options options;
    options.pages = pages;
    return pdfsample::document(options);
}

// A page whose Contents is the given entry, over objects 4 and 5.
QByteArray pageWith(const QByteArray &contents)
{
    // Objects 1 to 3 are the catalog, the page tree and the page. Object 4 decodes to "0 g" and
    // object 5 to "1 g", and a caller can name object 1 to get a reference that is not a stream.
    return pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] " + contents + " >>", pdfsample::stream("0 g"), pdfsample::stream("1 g") });
}

} // namespace

// A free entry's generation has five digits and may be at most 65535. Writing 65535 over 65536
// keeps the length, so every offset in the file stays right.
TEST(PdfPageBytes, FreeEntriesOfTheNewestTableAreRepairedInPlace)
{
    const QByteArray older = "xref\n0 1\n0000000000 65536 f \ntrailer\n<< >>\n";
    QByteArray bytes = "%PDF-1.4\n" + older;
    // The offset of the word xref of the newest table, which startxref names below. Everything
    // before it, the older table included, must come through unchanged.
    const qsizetype start = bytes.size();
    bytes += "xref\n0 3\n0000000000 65536 f \n0000000009 00000 n \n0000000004 65536 f \ntrailer\n<< /Size 3 >>\nstartxref\n" + QByteArray::number(start)
        + "\n%%EOF\n";
    const QByteArray before = bytes;
    repairWrittenFreeEntries(bytes);
    ASSERT_EQ(bytes.size(), before.size());
    EXPECT_EQ(bytes.left(start), before.left(start)) << "an older table stays";
    // The newest table has two free entries, for objects 0 and 2, and both are changed, not just
    // the head of the list.
    EXPECT_EQ(bytes.mid(start).count("65535 f"), 2);
    EXPECT_EQ(bytes.mid(start).count("65536"), 0);

    // No classic table at the startxref offset: nothing changes.
    QByteArray stream = "%PDF-1.5\n1 0 obj << /Type /XRef >> stream 0000000000 65536 f endstream\nstartxref\n9\n%%EOF\n";
    const QByteArray kept = stream;
    // Offset 9 is the first byte after the nine of the header line, where object 1 begins and not
    // the word xref. The same digits inside the stream must therefore be left alone.
    repairWrittenFreeEntries(stream);
    EXPECT_EQ(stream, kept);
}

TEST(PdfPageBytes, EveryWriteOfTheEngineHasAValidFreeListHead)
{
    const QByteArray file = samplePages(3);
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(file);
    ASSERT_TRUE(document);
    const std::optional<QByteArray> single = pdfSinglePageBytes(*document, 1);
    const std::optional<QByteArray> whole = pdfWriteDocument(*document, { { document, 0 }, { document, 1 }, { document, 2 } });
    const QByteArray resized = withPageSize(file, QSizeF(300, 200));
    const std::pair<const char *, std::optional<QByteArray>> rows[] = { { "one page", single }, { "whole", whole }, { "resized", resized } };
    for (const auto &[name, bytes] : rows) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(bytes && !bytes->isEmpty());
        // The newline in front keeps the search from matching the end of "startxref", which also
        // ends in "xref" and a newline and comes later in the file.
        const qsizetype table = bytes->lastIndexOf("\nxref\n");
        ASSERT_GE(table, 0);
        EXPECT_FALSE(bytes->contains("65536 f"));
        // The head of the free list, read from a file it is 65535.
        EXPECT_TRUE(bytes->indexOf("0000000000 65535 f") > table || std::string_view(name) == "one page") << bytes->mid(table, 60).toStdString();
        // The stricter check: an engine that quietly repairs a file would also open one with wrong
        // offsets.
        EXPECT_TRUE(pdfOpensWithoutRepair(*bytes));
    }
    EXPECT_EQ(PdfDocument::open(*single)->pageCount(), 1);
    EXPECT_EQ(PdfDocument::open(*whole)->pageCount(), 3);
}

TEST(PdfPageBytes, ASinglePageKeepsItsCoordinates)
{
    pdfsample::Options options;
    options.pages = 1;
    QByteArray file = pdfsample::document(options);
    // The box is given by its corners, so 712 - 100 by 992 - 200 makes 612 by 792, starting at
    // (100, 200). The new text is four characters longer than the old one, so what follows no
    // longer stands where the file's offsets say, and the open has to cope with that.
    file.replace("/MediaBox [0 0 200 100]", "/MediaBox [100 200 712 992]");
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(file);
    ASSERT_EQ(document->mediaBox(0), QRectF(100, 200, 612, 792));
    const std::optional<QByteArray> single = pdfSinglePageBytes(*document, 0);
    ASSERT_TRUE(single);
    // A copy moved to the origin would give QRectF(0, 0, 612, 792), and marks placed by page
    // coordinates would land in the wrong spot.
    EXPECT_EQ(PdfDocument::open(*single)->mediaBox(0), QRectF(100, 200, 612, 792));
}

TEST(PdfPageBytes, APageFromAnotherDocumentReplacesOneInTheWrite)
{
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(samplePages(3));
    pdfsample::Options options;
    options.pages = 1;
    options.magentaFirstPage = true;
    const std::shared_ptr<PdfDocument> other = PdfDocument::open(pdfsample::document(options));
    const std::optional<QByteArray> written = pdfWriteDocument(*base, { { base, 0 }, { other, 0 }, { base, 2 } });
    ASSERT_TRUE(written);
    const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
    ASSERT_EQ(reopened->pageCount(), 3);
    // The other file has a single page, so its text says "Page 1" although it stands second here.
    // Finding "Page 2" would mean the base's own page was kept.
    EXPECT_TRUE(reopened->pageText(1)->text.contains(QStringLiteral("Page 1 needle")));
    EXPECT_TRUE(reopened->pageText(2)->text.contains(QStringLiteral("Page 3 needle")));
    // The list of placements is the whole result: a page of the base that is not in it is left
    // out.
    const std::optional<QByteArray> shorter = pdfWriteDocument(*base, { { base, 2 } });
    ASSERT_TRUE(shorter);
    EXPECT_EQ(PdfDocument::open(*shorter)->pageCount(), 1);
    EXPECT_TRUE(PdfDocument::open(*shorter)->pageText(0)->text.contains(QStringLiteral("Page 3")));
}

TEST(PdfPageBytes, ContentsAsTheEngineDecodesThem)
{
    // A single stream comes back as it is, the streams of an array each with a newline after them,
    // so that tokens of two streams cannot run together. Those newlines count towards the limit:
    // three times "0 g" is 9 bytes and would fit into 10, with the newlines it is 12. A page
    // without contents is read as empty, which is not an error, and a failed read gives no bytes,
    // not even those of the streams before the bad one.
    const struct
    {
        const char *name;
        QByteArray contents;
        qint64 limit;
        PdfPageContents::Status status;
        QByteArray bytes;
    } rows[] = {
        { "one stream", "/Contents 4 0 R", 1000, PdfPageContents::read, "0 g" },
        { "an array", "/Contents [4 0 R 5 0 R]", 1000, PdfPageContents::read, "0 g\n1 g\n" },
        { "none", "", 1000, PdfPageContents::read, "" },
        { "not a stream", "/Contents [4 0 R 1 0 R]", 1000, PdfPageContents::unreadable, "" },
        { "past the limit", "/Contents [4 0 R 4 0 R 4 0 R]", 10, PdfPageContents::tooLarge, "" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<PdfDocument> document = PdfDocument::open(pageWith(row.contents));
        ASSERT_TRUE(document);
        const PdfPageContents read = pdfPageContents(*document, 0, row.limit);
        EXPECT_EQ(read.status, row.status);
        EXPECT_EQ(read.bytes, row.bytes);
    }
}

TEST(PdfPageBytes, ARepairedFileDoesNotCountAsOpened)
{
    QByteArray file = samplePages(1);
    EXPECT_TRUE(pdfOpensWithoutRepair(file));
    QByteArray moved = file;
    // The spaces push object 1 and what follows it three bytes on, while the table still holds the
    // old offsets.
    moved.insert(moved.indexOf("1 0 obj"), "   ");
    EXPECT_FALSE(pdfOpensWithoutRepair(moved)) << "offsets off by three need a repair";
    EXPECT_FALSE(pdfOpensWithoutRepair("not a PDF"));
}

TEST(PdfPageBytes, APageKeepsItsAnnotationsThroughTheWrites)
{
    pdfsample::Options options;
    options.pages = 2;
    options.hostileLinks = true;
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(pdfsample::document(options));
    ASSERT_EQ(base->links(0).size(), 7);
    // The one-page copy an erase works on draws its annotations; of the links
    // only those to web and mail addresses can work there, and no object of
    // another page comes with them.
    const std::optional<QByteArray> single = pdfSinglePageBytes(*base, 0);
    ASSERT_TRUE(single);
    QStringList uris;
    // Four of the page's seven links are left in the copy, each with an address. The comparison
    // below checks their order too.
    for (const PdfDocument::Link &link : PdfDocument::open(*single)->links(0))
        uris.append(link.uri);
    EXPECT_EQ(uris,
        QStringList({ QStringLiteral("https://example.org/a"), QStringLiteral("mailto:someone@example.org"), QStringLiteral("file:///etc/passwd"),
            QStringLiteral("javascript:alert(1)") }));
    EXPECT_FALSE(single->contains("Page 2 needle"));
    // The lookahead keeps the page tree's /Pages from counting, so exactly one page object may be
    // in the copy.
    EXPECT_EQ(QString::fromLatin1(*single).count(QRegularExpression(QStringLiteral("/Type ?/Page(?!s)"))), 1) << single->toStdString();
    QByteArray edited = *single;
    // Both texts have the same length, so the stream's length and the offsets in the file still
    // hold and the edited copy opens like the copy it came from.
    edited.replace("(Page 1 needle)", "(Page 1 edited)");
    const std::shared_ptr<PdfDocument> page = PdfDocument::open(edited);
    ASSERT_TRUE(page);
    // Written back in its place, the page has the new content and its own links.
    PdfPagePlacement copy { page, 0 };
    // Names the page of the base that the copy stands for. Through it the written page gets back
    // the seven links of that page, although the copy itself holds four.
    copy.replaces = 0;
    const std::optional<QByteArray> written = pdfWriteDocument(*base, { copy, { base, 1 } });
    ASSERT_TRUE(written);
    const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
    EXPECT_EQ(reopened->links(0).size(), 7);
    EXPECT_TRUE(reopened->pageText(0)->text.contains(QStringLiteral("Page 1 edited")));
    EXPECT_TRUE(pdfOpensWithoutRepair(*written));
}

namespace {

// Five pages ("Page <n> needle"); an outline with "Three" on page 3 holding
// "Three A" (page 3, through a named destination) and "Three B" (page 4);
// a link on page 1, the open action and a named destination to page 3. With
// lastPageLinked, page 5 holds a web link and page 2 a link to page 5.
QByteArray outlinedPages(bool lastPageLinked = false)
{
    // The references below are fixed numbers, so the order of the bodies matters: 1 the catalog, 2
    // the page tree, 3 the font, then page and contents in turn from 4 to 13, 14 the link, 15 the
    // outline, 16 to 20 its items, 21 the names. Page n is object 2 + 2n: page 3 is object 8, page
    // 4 is 10, page 5 is 12.
    QList<QByteArray> bodies;
    QByteArray kids;
    for (int i = 0; i < 5; ++i)
        kids += QByteArray::number(4 + 2 * i) + " 0 R ";
    bodies << "<< /Type /Catalog /Pages 2 0 R /Outlines 15 0 R /Names << /Dests 21 0 R >> /OpenAction [8 0 R /Fit] >>";
    bodies << "<< /Type /Pages /Kids [" + kids + "] /Count 5 /MediaBox [0 0 200 100] >>";
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // Two bodies a round, the page and its contents: page i of the loop is object 4 + 2i and its
    // contents 5 + 2i.
    for (int i = 0; i < 5; ++i) {
        bodies << "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 3 0 R >> >> /Contents " + QByteArray::number(5 + 2 * i) + " 0 R"
                + (i == 0 ? " /Annots [14 0 R]" : "") + (lastPageLinked && i == 1 ? " /Annots [23 0 R]" : "")
                + (lastPageLinked && i == 4 ? " /Annots [22 0 R]" : "") + " >>";
        bodies << pdfsample::stream("BT /F1 12 Tf 10 70 Td (Page " + QByteArray::number(i + 1) + " needle) Tj ET");
    }
    bodies << "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /Dest [8 0 R /Fit] >>";
    // The count takes in the open children: three items at the top and two under "Three".
    bodies << "<< /First 16 0 R /Last 20 0 R /Count 5 >>";
    bodies << "<< /Title (One) /Parent 15 0 R /Next 17 0 R /Dest [4 0 R /Fit] >>";
    // A destination with a point and a zoom, unlike the /Fit ones, so a test can see whether a
    // write keeps them when the page is replaced.
    bodies << "<< /Title (Three) /Parent 15 0 R /Prev 16 0 R /Next 20 0 R /First 18 0 R /Last 19 0 R /Count 2 /Dest [8 0 R /XYZ 0 100 0] >>";
    bodies << "<< /Title (Three A) /Parent 17 0 R /Next 19 0 R /A << /S /GoTo /D (three) >> >>";
    bodies << "<< /Title (Three B) /Parent 17 0 R /Prev 18 0 R /Dest [10 0 R /Fit] >>";
    bodies << "<< /Title (Five) /Parent 15 0 R /Prev 17 0 R /Dest (five) >>";
    // The keys of a name tree must be in order, since readers may search it by halves: (five)
    // comes before (three).
    bodies << "<< /Names [(five) [12 0 R /Fit] (three) [8 0 R /Fit]] >>";
    // These go last, as objects 22 and 23, so that the numbers of the bodies before them are the
    // same with and without them.
    if (lastPageLinked) {
        bodies << "<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] /A << /S /URI /URI (https://example.org/left) >> >>";
        bodies << "<< /Type /Annot /Subtype /Link /Rect [0 0 20 20] /Dest [12 0 R /Fit] >>";
    }
    return pdfsample::assemble(bodies);
}

// One string for the whole outline: a dash for each level, the title, and the page counted from 0.
// "Three A", one level down on page 3, becomes "-Three A@2".
QString outlineOf(PdfDocument &document)
{
    QStringList items;
    for (const PdfDocument::OutlineItem &item : document.outline())
        items << QString(item.depth, QLatin1Char('-')) + item.title + QLatin1Char('@') + QString::number(item.page);
    return items.join(QLatin1Char(' '));
}

// Writes bytes into dir under name; its path, empty when it could not be written.
QString writtenFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    // The file is closed, and what it buffered written out, when it goes out of scope on return,
    // so a tool started with the path reads all of it.
    QFile file(path);
    return dir.isValid() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

QByteArray runTool(const QString &program, const QStringList &arguments, int &exitCode)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that did not start, crashed or took more than a minute gives -1, which no check for
    // exit code 0 can take for success. The exit code is looked at only once the process has ended
    // normally.
    exitCode = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The error output follows the standard output, so a failed check can print the tool's
    // complaint, and a search for a warning finds it in either.
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// The first of the tools that is not installed; empty when all are.
QString missingTool(std::initializer_list<const char *> tools)
{
    for (const char *tool : tools)
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QLatin1String(tool);
    return {};
}

// Bytes written into dir under name for the system's readers, which qpdf
// --check passes; its path, empty when it could not be written.
QString checkedFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = writtenFile(dir, name, bytes);
    if (path.isEmpty())
        return {};
    int exitCode = -1;
    const QByteArray check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), path }, exitCode);
    // An expectation, not an assertion: gtest's assertions return without a value and cannot stand
    // in a function that returns one. A failed check is reported and the path still handed back.
    EXPECT_EQ(exitCode, 0) << check.constData();
    return path;
}

} // namespace

TEST(PdfPageBytes, RearrangedPagesAreWrittenWithTheOutlineFollowing)
{
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(outlinedPages());
    ASSERT_TRUE(base);
    ASSERT_EQ(outlineOf(*base), QStringLiteral("One@0 Three@2 -Three A@2 -Three B@3 Five@4"));
    pdfsample::Options options;
    options.pages = 2;
    const std::shared_ptr<PdfDocument> other = PdfDocument::open(pdfsample::document(options));

    struct Case
    {
        const char *name;
        std::vector<PdfPagePlacement> pages;
        QStringList texts;
        QString outline;
    };
    // The outline has to follow the page and not the position. In "moved" page 3 goes to index 1,
    // so both entries that lead to it change from @2 to @1, the one through a named destination
    // too, while "Three B" on page 4 keeps @3. Pages appended from another file must not disturb
    // the entries at all.
    const std::vector<Case> cases {
        { "moved", { { base, 0 }, { base, 2 }, { base, 1 }, { base, 3 }, { base, 4 } }, { "Page 1", "Page 3", "Page 2", "Page 4", "Page 5" },
            "One@0 Three@1 -Three A@1 -Three B@3 Five@4" },
        { "appended", { { base, 0 }, { base, 1 }, { base, 2 }, { base, 3 }, { base, 4 }, { other, 0 }, { other, 1 } },
            { "Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Page 1", "Page 2" }, "One@0 Three@2 -Three A@2 -Three B@3 Five@4" },
        { "rotated", { { base, 0 }, { base, 1 }, { base, 2, 90 }, { base, 3 }, { base, 4 } }, { "Page 1", "Page 2", "Page 3", "Page 4", "Page 5" },
            "One@0 Three@2 -Three A@2 -Three B@3 Five@4" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> written = pdfWriteDocument(*base, c.pages);
        ASSERT_TRUE(written);
        const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
        ASSERT_TRUE(reopened);
        ASSERT_EQ(reopened->pageCount(), int(c.texts.size()));
        for (int i = 0; i < reopened->pageCount(); ++i)
            EXPECT_TRUE(reopened->pageText(i)->text.contains(c.texts[i])) << i;
        EXPECT_EQ(outlineOf(*reopened), c.outline);
        // In each case index 2 is looked at: in "rotated" it holds the turned page and must say
        // 90, in the others no rotation is given and 0 is expected.
        EXPECT_EQ(reopened->rotation(2), c.pages[2].rotation.value_or(0));
    }
}

TEST(PdfPageBytes, ADeletedPageIsGoneFromTheWrittenFile)
{
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(outlinedPages());
    ASSERT_TRUE(base);
    const std::optional<QByteArray> written = pdfWriteDocument(*base, { { base, 0 }, { base, 1 }, { base, 3 }, { base, 4 } });
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->contains("Page 3 needle"));
    // Shows that page text can be read in the raw bytes; if the contents were compressed, the
    // search for page 3 above would find nothing whether the page was there or not.
    EXPECT_TRUE(written->contains("Page 4 needle"));
    const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->pageCount(), 4);
    // The items of the page go; their children take their place.
    EXPECT_EQ(outlineOf(*reopened), QStringLiteral("One@0 Three B@2 Five@3"));
    // The only link of page 1 led to the deleted page, so it goes with it.
    EXPECT_TRUE(reopened->links(0).isEmpty());

    // The checks above need no tools and have run by now; a skip loses only the ones below.
    if (const QString tool = missingTool({ "qpdf", "mutool" }); !tool.isEmpty())
        GTEST_SKIP() << qPrintable(tool) << " missing";
    QTemporaryDir dir;
    const QString path = checkedFile(dir, QStringLiteral("deleted.pdf"), *written);
    ASSERT_FALSE(path.isEmpty());
    int exitCode = -1;
    // The outline as another reader sees it, which also reports a destination it cannot find.
    const QByteArray outline = runTool(QStringLiteral("mutool"), { QStringLiteral("show"), path, QStringLiteral("outline") }, exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(outline.contains("Three B")) << outline.constData();
    EXPECT_FALSE(outline.contains("Three A"));
    EXPECT_FALSE(outline.contains("not found")) << outline.constData();
    // These tools are optional: without them the test goes on with mutool.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QByteArray info = runTool(QStringLiteral("pdfinfo"), { path }, exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b")))) << info.constData();
        const QByteArray text = runTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }, exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_FALSE(text.contains("Page 3"));
        EXPECT_TRUE(text.contains("Page 4 needle"));
    }
    const QString clean = dir.filePath(QStringLiteral("clean.pdf"));
    // With -d mutool unpacks the streams, so that text in a compressed stream would show in the
    // search below.
    runTool(QStringLiteral("mutool"), { QStringLiteral("clean"), QStringLiteral("-d"), path, clean }, exitCode);
    ASSERT_EQ(exitCode, 0);
    QFile cleaned(clean);
    ASSERT_TRUE(cleaned.open(QIODevice::ReadOnly));
    const QByteArray decoded = cleaned.readAll();
    EXPECT_FALSE(decoded.contains("Page 3 needle"));
    // Page 5 must be found, or the failed search for page 3 would prove nothing.
    EXPECT_TRUE(decoded.contains("Page 5 needle"));
}

namespace {

// Three tagged pages; page 2 holds a text field whose widget is in the form,
// and its marked content, an object reference to the widget and a marked-content
// reference are in the structure tree.
QByteArray taggedFormPages()
{
    QList<QByteArray> bodies;
    // The field is listed twice in the form, among its fields and in its calculation order, and
    // both lists have to let go of it when its page is deleted.
    bodies << "<< /Type /Catalog /Pages 2 0 R /MarkInfo << /Marked true >> /StructTreeRoot 13 0 R /AcroForm << /Fields [12 0 R] /CO [12 0 R] >> >>";
    bodies << "<< /Type /Pages /Kids [4 0 R 6 0 R 8 0 R] /Count 3 >>";
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // Pages are objects 4, 6 and 8, each followed by its contents. The page's StructParents number
    // is its key in the parent tree, object 18.
    for (int i = 0; i < 3; ++i) {
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 3 0 R >> >> /Contents "
            + QByteArray::number(5 + 2 * i) + " 0 R /StructParents " + QByteArray::number(i);
        if (i == 1)
            page += " /Annots [10 0 R]";
        bodies << page + " >>";
        bodies << pdfsample::stream("/P << /MCID 0 >> BDC BT /F1 12 Tf 10 70 Td (Tagged page " + QByteArray::number(i + 1) + " words) Tj ET EMC");
    }
    // 10: the widget, 11: its appearance, 12: its field.
    bodies << "<< /Type /Annot /Subtype /Widget /Rect [10 10 120 30] /P 6 0 R /Parent 12 0 R /F 4 /StructParent 3 /AP << /N 11 0 R >> >>";
    bodies << "<< /Type /XObject /Subtype /Form /BBox [0 0 110 20] /Resources << /Font << /F1 3 0 R >> >> /Length 47 >>\nstream\n"
              "BT /F1 10 Tf 2 6 Td (Field on page two) Tj ET\nendstream";
    // The value has the same words as the widget's appearance, so one search of the written file
    // finds either if it was left behind.
    bodies << "<< /FT /Tx /T (secret) /V (Field on page two) /Kids [10 0 R] >>";
    // 13: the root, 14: the document, 15-17: a paragraph a page, 18: the parent tree.
    bodies << "<< /Type /StructTreeRoot /K 14 0 R /ParentTree 18 0 R /ParentTreeNextKey 4 >>";
    bodies << "<< /Type /StructElem /S /Document /P 13 0 R /K [15 0 R 16 0 R 17 0 R] >>";
    bodies << "<< /Type /StructElem /S /P /P 14 0 R /Pg 4 0 R /K 0 >>";
    // The paragraph of page 2 holds its content in three ways: by number, through a reference to
    // the widget, and through a reference that names the page itself. Each of them could keep
    // something of a deleted page in the file.
    bodies << "<< /Type /StructElem /S /P /P 14 0 R /Pg 6 0 R /K [0 << /Type /OBJR /Obj 10 0 R >> << /Type /MCR /Pg 6 0 R /MCID 1 >>] >>";
    bodies << "<< /Type /StructElem /S /P /P 14 0 R /Pg 8 0 R /K 0 >>";
    // Keys 0 to 2 belong to pages and lead to arrays, one element for each marked content number.
    // Key 3 belongs to the widget and leads straight to its element. The next free key is thus 4,
    // as the root says.
    bodies << "<< /Nums [0 [15 0 R] 1 [16 0 R] 2 [17 0 R] 3 16 0 R] >>";
    return pdfsample::assemble(bodies);
}

} // namespace

TEST(PdfPageBytes, ADeletedPageLeavesNeitherItsFormFieldsNorItsStructureBehind)
{
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(taggedFormPages());
    ASSERT_TRUE(base);
    ASSERT_EQ(base->pageCount(), 3);
    // Page 2 is left out, the one with the field and the widget.
    const std::optional<QByteArray> written = pdfWriteDocument(*base, { { base, 0 }, { base, 2 } });
    ASSERT_TRUE(written);
    const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->pageCount(), 2);
    EXPECT_TRUE(reopened->pageText(1)->text.contains(QStringLiteral("Tagged page 3")));

    if (!missingTool({ "qpdf" }).isEmpty())
        GTEST_SKIP() << "qpdf missing";
    QTemporaryDir dir;
    const QString path = checkedFile(dir, QStringLiteral("deleted.pdf"), *written);
    ASSERT_FALSE(path.isEmpty());
    int exitCode = -1;
    const QString dump = dir.filePath(QStringLiteral("dump.pdf"));
    // The qdf form has its streams unpacked and, with object streams disabled, every object in
    // plain sight, so that the byte searches below cover the whole file.
    runTool(QStringLiteral("qpdf"), { QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path, dump }, exitCode);
    ASSERT_EQ(exitCode, 0);
    QFile dumped(dump);
    ASSERT_TRUE(dumped.open(QIODevice::ReadOnly));
    const QByteArray objects = dumped.readAll();
    EXPECT_FALSE(objects.contains("Tagged page 2")) << "the page's content is gone";
    EXPECT_FALSE(objects.contains("Field on page two")) << "so are its field and widget";
    EXPECT_FALSE(objects.contains("/Widget"));
    EXPECT_TRUE(objects.contains("Tagged page 1"));
    EXPECT_TRUE(objects.contains("Tagged page 3"));
    // The structure and the form themselves stay, only what belonged to the deleted page goes.
    EXPECT_TRUE(objects.contains("/StructTreeRoot"));
    EXPECT_TRUE(objects.contains("/AcroForm"));
    // One paragraph for each kept page. The /S /Document element does not match and is not
    // counted.
    EXPECT_EQ(objects.count("/S /P"), 2) << "the paragraphs of the kept pages stay";
}

TEST(PdfPageBytes, AnEditedCopyTakesThePlaceOfItsPageWhereverItMoved)
{
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(outlinedPages());
    ASSERT_TRUE(base);
    // An edited page 3, as the erase makes one, moved to the front.
    const std::optional<QByteArray> single = pdfSinglePageBytes(*base, 2);
    ASSERT_TRUE(single);
    const std::shared_ptr<PdfDocument> copy = PdfDocument::open(*single);
    ASSERT_TRUE(copy);
    PdfPagePlacement edited { copy, 0 };
    // The index in the base, not in the result: the copy stands first in the list below but
    // replaces page 3. Without it nothing would tie the outline entries of page 3 to the copy.
    edited.replaces = 2;
    const std::optional<QByteArray> written = pdfWriteDocument(*base, { edited, { base, 0 }, { base, 1 }, { base, 3 }, { base, 4 } });
    ASSERT_TRUE(written);
    const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->pageCount(), 5);
    EXPECT_TRUE(reopened->pageText(0)->text.contains(QStringLiteral("Page 3 needle")));
    // The entries of page 3 lead to its copy, the named one too.
    EXPECT_EQ(outlineOf(*reopened), QStringLiteral("One@1 Three@0 -Three A@0 -Three B@3 Five@4"));

    if (const QString tool = missingTool({ "qpdf", "mutool" }); !tool.isEmpty())
        GTEST_SKIP() << qPrintable(tool) << " missing";
    QTemporaryDir dir;
    const QString path = checkedFile(dir, QStringLiteral("moved.pdf"), *written);
    ASSERT_FALSE(path.isEmpty());
    int exitCode = -1;
    // Its destination keeps its point and zoom.
    const QByteArray three = runTool(QStringLiteral("mutool"), { QStringLiteral("show"), path, QStringLiteral("trailer/Root/Outlines/First/Next/Dest") }, exitCode);
    // In the path above, First is the item "One" and Next is "Three", the item whose destination
    // has a point and a zoom.
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(three.contains("/XYZ 0 100 0")) << three.constData();
    const QByteArray outline = runTool(QStringLiteral("mutool"), { QStringLiteral("show"), path, QStringLiteral("outline") }, exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(outline.contains("Three A")) << outline.constData();
}

TEST(PdfPageBytes, AMergedPageTakesNothingOfThePageThatLeft)
{
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(outlinedPages(true));
    ASSERT_TRUE(base);
    ASSERT_EQ(outlineOf(*base), QStringLiteral("One@0 Three@2 -Three A@2 -Three B@3 Five@4"));
    ASSERT_EQ(base->links(4).size(), 1);
    ASSERT_EQ(base->links(1).size(), 1);
    // The link to watch: index 4 is the deleted page in the base and the merged page in the
    // result, so a link kept by position would lead to the wrong page.
    ASSERT_EQ(base->links(1).front().page, 4);
    pdfsample::Options options;
    options.pages = 1;
    const std::shared_ptr<PdfDocument> other = PdfDocument::open(pdfsample::document(options));
    // The last page deleted and a file merged after the others: the merged
    // page stands where the deleted one stood.
    const struct
    {
        const char *name;
        // Neither row places page 5 of the base, but a merged page takes its position, so both
        // results still have five pages and the page count cannot tell the two apart.
        std::vector<PdfPagePlacement> pages;
    } rows[] = {
        { "merged", { { base, 0 }, { base, 1 }, { base, 2 }, { base, 3 }, { other, 0 } } },
        { "rotated and merged", { { base, 0 }, { base, 1, 90 }, { base, 2 }, { base, 3 }, { other, 0, 180 } } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<QByteArray> written = pdfWriteDocument(*base, row.pages);
        ASSERT_TRUE(written);
        const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
        ASSERT_TRUE(reopened);
        ASSERT_EQ(reopened->pageCount(), 5);
        // The merged file has one page, so its text says "Page 1" at the end of the document.
        EXPECT_TRUE(reopened->pageText(4)->text.contains(QStringLiteral("Page 1 needle")));
        EXPECT_EQ(outlineOf(*reopened), QStringLiteral("One@0 Three@2 -Three A@2 -Three B@3")) << "no entry leads to the merged page";
        for (int i = 0; i < reopened->pageCount(); ++i)
            for (const PdfDocument::Link &link : reopened->links(i)) {
                EXPECT_NE(link.page, 4) << "a link on page " << i + 1 << " leads to the merged page";
                // The web link belonged to page 5 and must not turn up on the page that now stands
                // there, nor on another.
                EXPECT_FALSE(link.uri.contains(QStringLiteral("example.org"))) << link.uri.toStdString() << " on page " << i + 1;
            }
        EXPECT_FALSE(written->contains("example.org/left")) << "the deleted page's link is gone";
        EXPECT_FALSE(written->contains("(five)")) << "so is the named destination to it";
        EXPECT_FALSE(written->contains("Page 5 needle"));
        EXPECT_EQ(reopened->rotation(4), row.pages[4].rotation.value_or(0));
    }
}

// A file the office suite wrote: three pages, links from the first to the
// second (by its outline entry) and the third (by a bookmark), one back from
// the second, a web link on the third, a note with its pop-up on the first.
TEST(PdfPageBytes, AMergedFileKeepsItsOwnLinksAndNotes)
{
    QFile file(test::fixturePath(QStringLiteral("pdf/libreoffice-links-outline-and-note.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::shared_ptr<PdfDocument> merged = PdfDocument::open(file.readAll());
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->pageCount(), 3);
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(samplePages(2));
    ASSERT_TRUE(base);
    // The row "between, reordered and turned" places the merged pages third, first and second of
    // their file at positions 0, 2 and 3; read by merged page, that makes { 2, 3, 0 }.
    const struct
    {
        const char *name;
        std::vector<PdfPagePlacement> pages;
        // Where each page of the merged file stands in the result; -1 for gone.
        std::vector<int> at;
    } rows[] = {
        { "appended", { { base, 0 }, { base, 1 }, { merged, 0 }, { merged, 1 }, { merged, 2 } }, { 2, 3, 4 } },
        { "between, reordered and turned", { { merged, 2 }, { base, 0 }, { merged, 0, 90 }, { merged, 1 } }, { 2, 3, 0 } },
        { "without its second page", { { base, 0 }, { merged, 0 }, { merged, 2 } }, { 1, -1, 2 } },
    };
    QTemporaryDir dir;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<QByteArray> written = pdfWriteDocument(*base, row.pages);
        ASSERT_TRUE(written);
        const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(*written);
        ASSERT_TRUE(reopened);
        // The engine follows each internal link of the merged pages to the copy of its page.
        QList<int> targets;
        // Web links have no page and are passed over, so only links inside the document are
        // compared.
        for (const int page : row.at)
            if (page >= 0)
                for (const PdfDocument::Link &link : reopened->links(page))
                    if (link.page >= 0)
                        targets.append(link.page);
        // Both lists are sorted, as the links are gathered page by page and need not come in the
        // order in which the expected ones are listed.
        std::sort(targets.begin(), targets.end());
        // A link is expected only when both its pages are in the result. For "appended", at { 2,
        // 3, 4 }, the targets are 3, 4 and 2. For "without its second page", at { 1, -1, 2 }, only
        // the link from the first page to the third is left, with target 2.
        QList<int> expected;
        // Page 1 leads to pages 2 and 3, page 2 back to page 1.
        for (const auto &[from, to] : { std::pair(0, 1), std::pair(0, 2), std::pair(1, 0) })
            if (row.at[size_t(from)] >= 0 && row.at[size_t(to)] >= 0)
                expected.append(row.at[size_t(to)]);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(targets, expected);

        if (const QString tool = missingTool({ "qpdf" }); !tool.isEmpty())
            GTEST_SKIP() << qPrintable(tool) << " missing";
        const QString path = checkedFile(dir, QStringLiteral("merged.pdf"), *written);
        ASSERT_FALSE(path.isEmpty());
        int exitCode = -1;
        const QByteArray json = runTool(
            QStringLiteral("qpdf"), { QStringLiteral("--json"), QStringLiteral("--json-key=pages"), QStringLiteral("--json-key=qpdf"), path }, exitCode);
        ASSERT_EQ(exitCode, 0) << json.constData();
        // The JSON starts at the first brace; anything the tool printed before it is dropped.
        const QJsonObject root = QJsonDocument::fromJson(json.mid(json.indexOf('{'))).object();
        // In qpdf's JSON this key holds an array of two: a header first, then the map of all
        // objects.
        const QJsonObject objects = root.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
        // Looks up a reference such as "5 0 R" under the key "obj:5 0 R" and gives its dictionary.
        // A reference that leads nowhere gives an empty one, so the comparisons below fail rather
        // than crash.
        const auto object
            = [&](const QString &reference) { return objects.value(QStringLiteral("obj:") + reference).toObject().value(QStringLiteral("value")).toObject(); };
        // In page order, so that the index of a page in the result finds its object here.
        QStringList pageObjects;
        for (const QJsonValue &page : root.value(QStringLiteral("pages")).toArray())
            pageObjects.append(page.toObject().value(QStringLiteral("object")).toString());
        ASSERT_EQ(pageObjects.size(), qsizetype(row.pages.size()));
        // Every destination of a link on the merged pages names a page of the result.
        int links = 0;
        int notes = 0;
        for (const int page : row.at) {
            if (page < 0)
                continue;
            for (const QJsonValue &reference : object(pageObjects[page]).value(QStringLiteral("/Annots")).toArray()) {
                const QString annotation = reference.toString();
                const QJsonObject dict = object(annotation);
                const QString subtype = dict.value(QStringLiteral("/Subtype")).toString();
                // A link to a page has a destination, whose first entry is the page object. The
                // web link has none and is not counted.
                if (subtype == QStringLiteral("/Link") && dict.contains(QStringLiteral("/Dest"))) {
                    ++links;
                    const QString target = dict.value(QStringLiteral("/Dest")).toArray().at(0).toString();
                    EXPECT_TRUE(pageObjects.contains(target)) << target.toStdString();
                }
                // The note and its pop-up point at each other, on the same page.
                if (subtype == QStringLiteral("/Text")) {
                    ++notes;
                    const QString popup = dict.value(QStringLiteral("/Popup")).toString();
                    ASSERT_FALSE(popup.isEmpty()) << "the note keeps its pop-up";
                    EXPECT_EQ(object(popup).value(QStringLiteral("/Parent")).toString(), annotation);
                    EXPECT_TRUE(object(pageObjects[page]).value(QStringLiteral("/Annots")).toArray().contains(QJsonValue(popup)));
                }
            }
        }
        // The count keeps the check of the targets honest: if every link had been dropped, the
        // loop above would have nothing to complain about.
        EXPECT_EQ(links, int(expected.size()));
        // The note is on the first page of the merged file and goes where that page goes.
        EXPECT_EQ(notes, row.at[0] >= 0 ? 1 : 0);
    }
}

namespace {

// One page whose annotations are the given bodies, objects 5 on; the form
// lists fields (empty for none).
QByteArray pageAnnotated(const QList<QByteArray> &annotations, const QByteArray &fields = "")
{
    // The fixed objects are 1 to 4, so the first body given is object 5, the next 6, and callers
    // write their references by that. Every body is listed in the page's annotations, also one
    // that is only a field or a signature.
    QByteArray references;
    for (qsizetype i = 0; i < annotations.size(); ++i)
        references += QByteArray::number(5 + i) + " 0 R ";
    // The form is always there, if need be with an empty list, so a test can have a widget that
    // the form does not know of.
    QList<QByteArray> bodies { "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + fields + "] >> >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Annots [" + references + "] >>", pdfsample::stream("0 g 10 10 20 20 re f") };
    bodies += annotations;
    return pdfsample::assemble(bodies);
}

// The tree's root is its own first kid; its second is a page with a signed widget.
QByteArray pageTreeWithItself()
{
    // A walk of the tree has to notice that it has met object 2 before, or it never ends. It must
    // then go on to the next kid and not give up, as the signed widget is on the page after the
    // loop, and there is no form that would lead to it.
    return pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Annots [5 0 R] >>", pdfsample::stream("0 g 10 10 20 20 re f"),
        "<< /Type /Annot /Subtype /Widget /FT /Sig /T (Signed) /V 6 0 R /Rect [0 0 0 0] >>",
        "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached /ByteRange [0 0 0 0] /Contents <00> >>" });
}

// One page that the tree counts as two billion.
QByteArray forgedPageCount()
{
    // The count is the largest 32-bit signed integer. A loop over the claimed pages would run two
    // billion times for one real page.
    return pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 2147483647 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Annots [5 0 R] >>", pdfsample::stream("0 g 10 10 20 20 re f"),
        "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents (Note) >>" });
}

// A form field whose kids are one field twice, depth times over: 2^depth
// paths to its last field.
QByteArray sharedFieldKids(int depth)
{
    // Field i is object 5 + i and names object 6 + i twice as its kid. At a depth of 30 that is 31
    // objects, but 2^30, more than a billion, ways down to the last.
    QList<QByteArray> fields;
    for (int i = 0; i < depth; ++i) {
        const QByteArray kid = QByteArray::number(6 + i) + " 0 R";
        fields.append("<< /T (F" + QByteArray::number(i) + ") /Kids [" + kid + " " + kid + "] >>");
    }
    // The last field is a text field with a value, so the honest answer is that nothing is signed.
    fields.append("<< /T (Last) /FT /Tx /V (Value) >>");
    return pageAnnotated(fields, "5 0 R");
}

} // namespace

TEST(PdfPageBytes, ASignatureIsFoundInTheFormOrOnlyOnItsPage)
{
    // Gives no bytes for a fixture that cannot be read, which the check for empty bytes in the
    // loop turns into a failure of that row.
    const auto fixture = [](const char *name) {
        QFile file(test::fixturePath(QStringLiteral("pdf/") + QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray signature = "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached /ByteRange [0 0 0 0] /Contents <00> >>";
    // A field counts as signed when it has both the signature type and a value; either alone is
    // not enough, as the empty signature widget and the text field with a value show. Type and
    // value may stand on different objects along the chain of parents: in "the field's type two
    // parents up" the widget has the value and object 7 the type. The rows with a circle, a
    // self-holding tree, a forged count or shared kids also check that the search comes to an end.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool isSigned;
    } rows[] = {
        { "a signed field of the form", fixture("signed.pdf"), true },
        { "a signed widget only in a page's annotations", fixture("signature-only-in-page-annotations.pdf"), true },
        { "a widget whose field outside the form is signed",
            pageAnnotated(
                { "<< /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /Parent 6 0 R >>", "<< /FT /Sig /T (Outside) /V 7 0 R /Kids [5 0 R] >>", signature }),
            true },
        { "the field's type two parents up",
            pageAnnotated({ "<< /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /V 8 0 R /Parent 6 0 R >>", "<< /T (Middle) /Parent 7 0 R >>",
                "<< /FT /Sig /T (Top) >>", signature }),
            true },
        { "a signature widget not yet signed", pageAnnotated({ "<< /Type /Annot /Subtype /Widget /FT /Sig /T (Empty) /Rect [0 0 0 0] >>" }), false },
        { "a text field's widget with a value", pageAnnotated({ "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Name) /V (Ada) /Rect [0 0 0 0] >>" }), false },
        { "parents in a circle",
            pageAnnotated({ "<< /Type /Annot /Subtype /Widget /FT /Sig /Rect [0 0 0 0] /Parent 6 0 R >>", "<< /Parent 5 0 R >>" }, "5 0 R"), false },
        { "no signature anywhere", samplePages(2), false },
        { "a page tree that holds itself before the signed page", pageTreeWithItself(), true },
        { "a page count far past the one page", forgedPageCount(), false },
        { "fields that share their kids thirty deep", sharedFieldKids(30), false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.bytes.isEmpty());
        const std::shared_ptr<PdfDocument> document = PdfDocument::open(row.bytes);
        ASSERT_TRUE(document);
        // The search answers yes when it runs out of its budget. The row with shared kids expects
        // no, so it also shows that the search does not spend its budget on the same fields over
        // and over.
        EXPECT_EQ(pdfHasSignedField(*document), row.isSigned);
    }
}

// A file that needs more objects looked at than the search may look at is
// taken as signed: a write over it asks first.
TEST(PdfPageBytes, ASignatureSearchPastItsBudgetTakesTheFileAsSigned)
{
    QList<QByteArray> notes;
    for (int i = 0; i < 40; ++i)
        notes.append("<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents (Note) >>");
    const std::shared_ptr<PdfDocument> document = PdfDocument::open(pageAnnotated(notes));
    ASSERT_TRUE(document);
    EXPECT_FALSE(pdfHasSignedField(*document));
    // Twenty objects do not cover forty notes, so the search stops early. The file has no
    // signature, as the call before shows, yet the answer is yes, because the search cannot rule
    // one out.
    EXPECT_TRUE(pdfHasSignedField(*document, 20));
}

// A page count the tree does not hold sizes nothing in the writes: the
// forged file's page turned in place, joined with a page of another file, or
// highlighted, is written with the pages it holds, and the written file
// claims no more.
TEST(PdfPageBytes, AForgedPageCountIsWrittenAsThePagesTheTreeHolds)
{
    QFile fixture(test::fixturePath(QStringLiteral("pdf/page-count-of-two-billion-over-one-page.pdf")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray forged = fixture.readAll();
    // Makes sure that the fixture still has the forged count; without it the test would pass and
    // check nothing.
    ASSERT_TRUE(forged.contains("/Count 2000000000"));
    // The budget is 64 * 2^20 bytes, 64 MiB: far too little for anything sized by two billion
    // pages, so the open succeeds only if it goes by the pages it finds.
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(forged, std::size_t(64) << 20);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->pageCount(), 1);
    const std::shared_ptr<PdfDocument> other = PdfDocument::open(samplePages(1));
    PdfPageMarks highlight;
    highlight.page = 0;
    // A highlight is a list of rectangles in page coordinates and a colour.
    highlight.highlights.append({ { QRectF(20, 40, 100, 20) }, Qt::yellow });
    const struct
    {
        const char *name;
        QByteArray written;
        int pages;
    } rows[] = {
        { "turned in place", pdfWriteDocument(*base, { { base, 0, 90 } }).value_or(QByteArray()), 1 },
        { "joined with another file's page", pdfWriteDocument(*base, { { base, 0 }, { other, 0 } }).value_or(QByteArray()), 2 },
        { "highlighted", writePdfWithMarks(forged, { highlight }), 1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A write that failed was turned into empty bytes above and is caught here, under the name
        // of its row.
        ASSERT_FALSE(row.written.isEmpty());
        // The forged number may not be left anywhere in the file, not even in an object no longer
        // used.
        EXPECT_FALSE(row.written.contains("2000000000"));
        const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(row.written);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->pageCount(), row.pages);
        EXPECT_TRUE(reopened->pageText(0)->text.contains(QStringLiteral("One real page")));
    }
}

// A page the tree lists twice is two pages, as other readers count it: a
// highlight or a page write keeps all three listed pages.
// A branch whose count is not the pages under it: each page is written
// where the viewer showed it, as other readers read the file.
TEST(PdfPageBytes, ABranchCountingOtherPagesThanItHoldsIsWrittenAsShown)
{
    const QByteArray font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // These pages name no parent, so a writer cannot rely on finding one there.
    const auto pageOf = [](int contents) {
        return "<< /Type /Page /MediaBox [0 0 200 100] /Resources << /Font << /F1 4 0 R >> >> /Contents " + QByteArray::number(contents) + " 0 R >>";
    };
    const auto text = [](const char *words) { return pdfsample::stream(QByteArray("BT /F1 12 Tf 10 50 Td (") + words + ") Tj ET"); };
    // The root, object 2, holds the branch, object 3, and page three, object 9. The branch says it
    // has one page but holds two, objects 5 and 7. Going by the counts, index 1 would be page
    // three and index 2 would be past the end; going by the pages, index 2 is page three.
    const QByteArray file = pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 9 0 R] /Count 3 >>",
        "<< /Type /Pages /Parent 2 0 R /Kids [5 0 R 7 0 R] /Count 1 >>", font, pageOf(6), text("Page one"), pageOf(8), text("Page two"), pageOf(10),
        text("Page three") });
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(file);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->pageCount(), 3);
    const QStringList words { QStringLiteral("Page one"), QStringLiteral("Page two"), QStringLiteral("Page three") };
    for (int page = 0; page < 3; ++page)
        ASSERT_TRUE(base->pageText(page) && base->pageText(page)->text.contains(words[page])) << page;
    PdfPageMarks highlight;
    // The page after the branch, whose index depends on how many pages the branch is taken to
    // have.
    highlight.page = 2;
    highlight.highlights.append({ { QRectF(10, 40, 80, 20) }, Qt::yellow });
    const struct
    {
        const char *name;
        QByteArray written;
    } rows[] = {
        { "highlighted", writePdfWithMarks(file, { highlight }) },
        { "the last page turned", pdfWriteDocument(*base, { { base, 0 }, { base, 1 }, { base, 2, 90 } }).value_or(QByteArray()) },
    };
    QTemporaryDir dir;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.written.isEmpty());
        const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(row.written);
        ASSERT_TRUE(reopened);
        ASSERT_EQ(reopened->pageCount(), 3);
        for (int page = 0; page < 3; ++page)
            EXPECT_TRUE(reopened->pageText(page) && reopened->pageText(page)->text.contains(words[page])) << page;
        // The engine's own checks have run for this row; only the second opinion is passed over.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            continue;
        const QString path = writtenFile(dir, QStringLiteral("%1.pdf").arg(QLatin1String(row.name).left(4)), row.written);
        ASSERT_FALSE(path.isEmpty());
        int exitCode = -1;
        const QString read = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }, exitCode));
        EXPECT_EQ(exitCode, 0);
        // pdftotext ends every page with a form feed, so their number is the number of pages
        // another reader sees.
        EXPECT_EQ(read.count(QLatin1Char('\f')), 3) << qPrintable(read);
        EXPECT_LT(read.indexOf(words[0]), read.indexOf(words[1]));
        EXPECT_LT(read.indexOf(words[1]), read.indexOf(words[2]));
    }
}

TEST(PdfPageBytes, APageListedTwiceIsWrittenAsEachListing)
{
    const QByteArray font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    const auto pageOf = [](int contents) {
        return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 5 0 R >> >> /Contents " + QByteArray::number(contents)
            + " 0 R >>";
    };
    // Object 3 is the first and the third kid, object 6 the second. The two listings share one
    // page object until a write parts them.
    const QByteArray repeated = pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 6 0 R 3 0 R] /Count 3 >>", pageOf(4),
        pdfsample::stream("BT /F1 12 Tf 10 50 Td (Listed twice) Tj ET"), font, pageOf(7), pdfsample::stream("BT /F1 12 Tf 10 50 Td (Listed once) Tj ET") });
    const std::shared_ptr<PdfDocument> base = PdfDocument::open(repeated);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->pageCount(), 3);
    PdfPageMarks highlight;
    // The second listing of object 3, which a writer that looks pages up by object would confuse
    // with the first.
    highlight.page = 2;
    highlight.highlights.append({ { QRectF(10, 40, 80, 20) }, Qt::yellow });
    const struct
    {
        const char *name;
        QByteArray written;
    } rows[] = {
        { "highlighted", writePdfWithMarks(repeated, { highlight }) },
        { "the last page turned", pdfWriteDocument(*base, { { base, 0 }, { base, 1 }, { base, 2, 90 } }).value_or(QByteArray()) },
    };
    QTemporaryDir dir;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.written.isEmpty());
        const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(row.written);
        ASSERT_TRUE(reopened);
        ASSERT_EQ(reopened->pageCount(), 3);
        EXPECT_TRUE(reopened->pageText(0)->text.contains(QStringLiteral("Listed twice")));
        EXPECT_TRUE(reopened->pageText(1)->text.contains(QStringLiteral("Listed once")));
        // The third page must still be there with its text: a writer that keeps each page object
        // once would end up with two pages.
        EXPECT_TRUE(reopened->pageText(2)->text.contains(QStringLiteral("Listed twice")));
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            continue;
        const QString path = writtenFile(dir, QStringLiteral("%1.pdf").arg(QLatin1String(row.name).left(4)), row.written);
        ASSERT_FALSE(path.isEmpty());
        int exitCode = -1;
        const QByteArray info = runTool(QStringLiteral("pdfinfo"), { path }, exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.constData();
    }
}

// A small file whose branches list each other over and over opens as the
// thousands of pages its bounded walk finds, all one page object.
// Every write of it, in place or rearranged, and the mark writer give each
// page of the result its own object with the root as its one parent, so a
// mark goes on its page only and other readers read every page; the
// copies' work is bounded as the open's walk is: a page whose notes would
// take more copies than that fails the write. The other readers read a
// smaller tree of the same shape: theirs take minutes over tens of
// thousands of pages, as the sanitized build takes over the writes.
TEST(PdfPageBytes, SharedBranchesAreWrittenAsPagesOfTheirOwn)
{
    PdfPageMarks highlight;
    highlight.page = 1;
    highlight.highlights.append({ { QRectF(10, 40, 80, 20) }, Qt::yellow });
    // A tree of width w and three levels lists w * w * w pages: 16 gives 4096 and 8 gives 512,
    // each a little above the least number asked for here.
    const struct
    {
        int wide;
        int fewestPages;
        bool otherReaders;
    } trees[] = { { 16, 4000, false }, { 8, 500, true } };
    QTemporaryDir dir;
    for (const auto &tree : trees) {
        SCOPED_TRACE(tree.wide);
        const QByteArray file = pdfsample::sharedBranches(tree.wide, 3);
        // The file must stay tiny while it opens as thousands of pages, which shows that the pages
        // come from repeated listings and not from objects of their own.
        ASSERT_LT(file.size(), 2000);
        const std::shared_ptr<PdfDocument> base = PdfDocument::open(file, PdfDocument::readerAllocationBudget);
        ASSERT_TRUE(base);
        const int pages = base->pageCount();
        ASSERT_GT(pages, tree.fewestPages);
        // Each page is given the rotation it already has, so nothing turns in this write although
        // every placement sets a value. In the other list only index 2 sets one.
        std::vector<PdfPagePlacement> allButFirst;
        std::vector<PdfPagePlacement> turned;
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                allButFirst.push_back({ base, i, base->rotation(i) });
            turned.push_back({ base, i, i == 2 ? std::optional<int>(90) : std::nullopt });
        }
        // Done before the rows are built, as the second row puts its highlight on the result of
        // this write.
        const std::optional<QByteArray> deleted = pdfWriteDocument(*base, allButFirst);
        ASSERT_TRUE(deleted);
        // Each row says how many pages, highlights and quarter turns the file may have. A shared
        // page object shows up as too few page objects.
        const struct
        {
            const char *name;
            QByteArray written;
            int pages;
            int highlights;
            int turned;
        } rows[] = {
            { "page 1 deleted", *deleted, pages - 1, 0, 0 },
            { "page 1 deleted, then highlighted", writePdfWithMarks(*deleted, { highlight }), pages - 1, 1, 0 },
            { "highlighted as read", writePdfWithMarks(file, { highlight }), pages, 1, 0 },
            { "a page turned in place", pdfWriteDocument(*base, turned).value_or(QByteArray()), pages, 0, 1 },
        };
        // The lookahead keeps /Pages out, and the optional space allows for either way of writing
        // the dictionary.
        const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
        const QRegularExpression highlightObject(QStringLiteral("/Subtype\\s*/Highlight"));
        const QRegularExpression turnedObject(QStringLiteral("/Rotate\\s+90\\b"));
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_FALSE(row.written.isEmpty());
            // Latin-1 maps every byte to one character, so the patterns can be run over the whole
            // file, binary parts included.
            const QString text = QString::fromLatin1(row.written);
            const auto count = [&text](const QRegularExpression &pattern) {
                int found = 0;
                for (QRegularExpressionMatchIterator match = pattern.globalMatch(text); match.hasNext(); match.next())
                    ++found;
                return found;
            };
            EXPECT_EQ(count(pageObject), row.pages) << "each page its own object";
            EXPECT_EQ(count(highlightObject), row.highlights) << "a mark on its page only";
            EXPECT_EQ(count(turnedObject), row.turned);
            const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(row.written, PdfDocument::readerAllocationBudget);
            ASSERT_TRUE(reopened);
            ASSERT_EQ(reopened->pageCount(), row.pages);
            // Only the first and the last page are read, as the text of thousands would take long;
            // a page lost in between shows in the counts above.
            for (const int page : { 0, row.pages - 1 })
                EXPECT_TRUE(reopened->pageText(page) && reopened->pageText(page)->text.contains(QStringLiteral("Shared page"))) << page;
            // A page taken out of its branch must still have its size.
            EXPECT_EQ(reopened->mediaBox(row.pages - 1), QRectF(0, 0, 200, 100));
            if (!tree.otherReaders)
                continue;
            // Unlike in the other tests a tool that is not installed is a failure here, and the
            // remaining rows go on with the engine's checks.
            if (const QString tool = missingTool({ "qpdf", "pdfinfo" }); !tool.isEmpty()) {
                ADD_FAILURE() << tool.toStdString() << " missing";
                continue;
            }
            // Each file is read before the next one is written, so rows whose names begin with the
            // same six letters may write to the same path.
            const QString path = writtenFile(dir, QStringLiteral("%1-%2.pdf").arg(tree.wide).arg(QLatin1String(row.name).left(6)), row.written);
            ASSERT_FALSE(path.isEmpty());
            int exitCode = -1;
            const QByteArray check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), path }, exitCode);
            EXPECT_EQ(exitCode, 0) << check.constData();
            // The words qpdf uses when it meets one page object at two places in the tree.
            EXPECT_FALSE(check.contains("more than once")) << check.constData();
            const QByteArray info = runTool(QStringLiteral("pdfinfo"), { path }, exitCode);
            EXPECT_EQ(exitCode, 0) << info.constData();
            EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(row.pages)))) << info.constData();
        }
    }

    // Thirty notes on the shared page: copies of them for every listing are
    // past the bound, and the writes fail instead.
    const QByteArray noted = pdfsample::sharedBranches(40, 3, 30);
    const std::shared_ptr<PdfDocument> heavy = PdfDocument::open(noted, PdfDocument::readerAllocationBudget);
    ASSERT_TRUE(heavy);
    // With more than 50000 listings of a page with 30 notes, parting them would take over 1.5
    // million copies of notes.
    ASSERT_GT(heavy->pageCount(), 50000);
    // The write fails although only one page is asked for. A failure is an empty optional here and
    // empty bytes from the mark writer.
    EXPECT_FALSE(pdfWriteDocument(*heavy, { { heavy, 1 } }));
    EXPECT_TRUE(writePdfWithMarks(noted, { highlight }).isEmpty());
    // A few listings of a noted page are copied with their notes.
    const QByteArray few = pdfsample::sharedBranches(3, 2, 2);
    const std::shared_ptr<PdfDocument> small = PdfDocument::open(few);
    ASSERT_TRUE(small);
    // Three wide and two deep makes 3 * 3 = 9 listings, each with two notes, well within the
    // bound.
    ASSERT_EQ(small->pageCount(), 9);
    const QByteArray written = writePdfWithMarks(few, { highlight });
    const std::shared_ptr<PdfDocument> reopened = PdfDocument::open(written);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->pageCount(), 9);
    const QList<QList<PdfFileAnnotation>> notes = readPdfAnnotations(*reopened);
    ASSERT_EQ(notes.size(), 9);
    // The highlighted page has its two notes and the highlight, the others just their notes: the
    // mark did not spread to the other listings, and no listing lost its notes.
    for (int page = 0; page < 9; ++page)
        EXPECT_EQ(notes[page].size(), page == 1 ? 3 : 2) << page;
}
