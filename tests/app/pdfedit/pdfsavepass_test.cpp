/*
 * Checks the step that completes a freshly written PDF: finalizeSavedData changes the byte array
 * it is given in place, using the document as shown and a list of page edits. Small PDFs are built
 * in memory or with qpdf, opened through openShown, and then either passed straight to
 * finalizeSavedData or saved through pdfSavedData, which starts from the shown document instead of
 * given bytes. The results are compared byte by byte, reopened to read their page text, or handed
 * to other PDF tools. Tests that need a command line tool report themselves as skipped when it is
 * not installed.
 */
#include "app/pdfedit/pdfsavepass.h"

#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdferasepipeline.h"
#include "app/pdfedit/pdfreaderror.h"
#include "platform/pdf/pdfpagebytes.h"
#include "tests/app/pdfedit/pdfeditfiles.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane;
using namespace tolvane::pdfedittest;
using PDFContentStreamEraser::finalizeSavedData;
using PDFContentStreamEraser::TextEdit;

namespace {

// An empty result means that the work threw nothing, so comparing with a case also fails when no
// error comes. Exceptions of other types are not caught here and reach the test framework.
std::optional<PDFReadErrorCase> errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const PDFReadError &error) {
        return error.errorCase();
    }
    return std::nullopt;
}

// Page n of the sample starts with "Page n needle", and page 2 goes on with "NEEDLE Needle"; the
// expected texts below rely on this.
QByteArray samplePages(int pages)
{
    pdfsample::Options options;
    options.pages = pages;
    return pdfsample::document(options);
}

// A drawing of new text for a page of the sample's size.
QByteArray drawing(const QString &text)
{
    return qtPage(QSizeF(200, 100), text, QPointF(10, 20), 10);
}

// A file that cannot be opened gives an empty array, so the caller has to check for that before
// using the bytes.
QByteArray fixture(const QString &name)
{
    QFile file(test::fixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One missing tool is enough for false, because the test that asks runs all three on every row.
bool haveTools()
{
    for (const char *tool : { "qpdf", "pdftotext", "mutool" })
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

} // namespace

// Pages 2, 0, 2 make two groups. The edits "a" and "c" share page 2 and must keep their order,
// since later drawings are placed after earlier ones.
TEST(PDFSavePass, GroupsEditsByPageInTheirOrder)
{
    const std::vector<TextEdit> edits { { 2, {}, "a" }, { 0, {}, "b" }, { 2, {}, "c" } };
    const auto byPage = PDFContentStreamEraser::groupByPage(edits);
    ASSERT_EQ(byPage.size(), 2u);
    ASSERT_EQ(byPage.at(2).size(), 2u);
    EXPECT_EQ(byPage.at(2)[0].drawing, "a");
    EXPECT_EQ(byPage.at(2)[1].drawing, "c");
    EXPECT_EQ(byPage.at(0)[0].drawing, "b");
}

TEST(PDFSavePass, WithoutEditsOnlyTheNewestTableIsRepaired)
{
    const QByteArray file = samplePages(2);
    const auto shown = openShown(file);
    // An update whose table names object 0 and a deleted object 4 as in use at offset 0.
    QByteArray data = file;
    // The appended table starts where the old file ends, so this one number serves as the new
    // startxref value and as the border between old and new bytes in the checks below.
    const qsizetype xref = data.size();
    data += "xref\n0 1\n0000000000 00000 n \n4 1\n0000000000 00000 n \ntrailer\n<< /Size 8 /Root 1 0 R /Prev " + QByteArray::number(file.lastIndexOf("xref"))
        + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    const QByteArray before = data;
    finalizeSavedData(data, *shown, {});
    // An in-use entry and a free entry have the same length, so the repair can overwrite in place.
    // A change in size would shift the offsets the table holds.
    ASSERT_EQ(data.size(), before.size());
    EXPECT_EQ(data.left(xref), before.left(xref)) << "older tables stay";
    // Both wrong entries, object 0 and object 4, must now be marked free (f) with generation
    // 65535.
    EXPECT_EQ(data.mid(xref).count("0000000000 65535 f"), 2);
    // The first repaired entry stands exactly where the first wrong one stood, so nothing around
    // it has moved.
    EXPECT_EQ(data.indexOf("0000000000 65535 f", xref), before.indexOf("0000000000 00000 n", xref));
    // One marker belongs to the sample and one to the update added above; a third would mean that
    // the pass had appended something.
    EXPECT_EQ(data.count("%%EOF"), 2) << "no update appended";
}

TEST(PDFSavePass, EditsNeedAClassicNewestTableAndPagesTheDocumentHas)
{
    const QByteArray file = samplePages(3);
    const auto shown = openShown(file);
    QByteArray streamed = file;
    // "startxref\n" is ten characters long, so the replacement begins at the digits of the offset.
    // The file then points to byte 9, where no xref table begins.
    streamed.replace(streamed.lastIndexOf("startxref\n") + 10, QByteArray::number(streamed.lastIndexOf("xref")).size(), QByteArray::number(9));
    {
        SCOPED_TRACE("no classic table at startxref");
        QByteArray data = streamed;
        EXPECT_EQ(errorOf([&] {
            finalizeSavedData(data, *shown, { { 0, QRectF(0, 0, 200, 100), drawing(QStringLiteral("x")) } });
        }),
            PDFReadErrorCase::unsupportedStream);
        // The same bytes are accepted when there are no edits: the pass throws nothing and leaves
        // them as they are.
        QByteArray untouched = streamed;
        finalizeSavedData(untouched, *shown, {});
        EXPECT_EQ(untouched, streamed);
    }
    {
        SCOPED_TRACE("a page beyond the document");
        QByteArray data = file;
        // Page indexes start at 0, so three pages allow 0 to 2, and index 5 has no page to attach
        // the drawing to.
        EXPECT_EQ(errorOf([&] {
            finalizeSavedData(data, *shown, { { 5, QRectF(0, 0, 200, 100), drawing(QStringLiteral("x")) } });
        }),
            PDFReadErrorCase::invalidReference);
    }
}

TEST(PDFSavePass, EditsGoIntoOneUpdatePageByPage)
{
    const QByteArray file = samplePages(3);
    const auto shown = openShown(file);
    QByteArray data = file;
    // The edits come as pages 2, 0, 2 to show that neither mixed order nor a repeated page leads
    // to more than one update.
    finalizeSavedData(data, *shown,
        { { 2, QRectF(0, 0, 200, 100), drawing(QStringLiteral("Third")) }, { 0, QRectF(0, 0, 200, 100), drawing(QStringLiteral("First")) },
            { 2, QRectF(0, 0, 200, 100), drawing(QStringLiteral("Again")) } });
    // The written file must remain an unchanged prefix, because an incremental update only adds
    // bytes and the older table's offsets still count from the start.
    ASSERT_TRUE(data.startsWith(file));
    EXPECT_EQ(data.count("%%EOF"), 2) << "one update";
    const auto saved = openShown(data);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(platform::pdfOpensWithoutRepair(data));
    EXPECT_EQ(pageText(*saved->page(0)).simplified(), QStringLiteral("Page 1 needle First"));
    // This page has no edit, so its text must come through untouched.
    EXPECT_EQ(pageText(*saved->page(1)).simplified(), QStringLiteral("Page 2 needle NEEDLE Needle"));
    // Both drawings for this page are kept, in the order they were given.
    EXPECT_EQ(pageText(*saved->page(2)).simplified(), QStringLiteral("Page 3 needle Third Again"));
    PDFByteDocument pdf(data);
    // Looking up the catalog through the trailer shows that the new table also leads back to
    // objects of the older part.
    EXPECT_NO_THROW(pdf.resolve(pdf.trailer().entry("Root")));
}

TEST(PDFSavePass, LostActualTextSpansComeBack)
{
    // Builds the same one-page file with or without the ActualText span. Showing the first and
    // saving the second stands for a write that dropped the span. The objects are numbered from 1
    // in list order: catalog 1, page tree 2, page 3, content 4, font 5. The first free number is
    // therefore 6.
    const auto withSpans = [](bool spans) {
        const QByteArray content = spans ? "BT /F1 12 Tf 10 70 Td /Span << /ActualText (fi) >> BDC (fi) Tj EMC ET" : "BT /F1 12 Tf 10 70 Td (fi) Tj ET";
        return pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>", pdfsample::stream(content),
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>" });
    };
    const auto shown = openShown(withSpans(true));
    {
        SCOPED_TRACE("no new text: one new content stream");
        QByteArray data = withSpans(false);
        finalizeSavedData(data, *shown, {});
        EXPECT_EQ(data.count("%%EOF"), 2);
        // Only the bytes after the original are searched, and the page there must point to the new
        // object 6 instead of content stream 4.
        EXPECT_TRUE(data.mid(withSpans(false).size()).contains("/Contents 6 0 R"));
        PDFByteDocument pdf(data);
        // The reference token is built by hand, as if "6 0 R" had been read from the file.
        const QByteArray content = pdf.streamBytes(*pdf.resolve(std::optional<PDFToken>(PDFToken { PDFToken::Kind::ref, {}, PDFRef { 6, 0 } })));
        EXPECT_TRUE(content.contains("/Span << /ActualText (fi) >> BDC (fi) Tj EMC")) << content.toStdString();
    }
    {
        SCOPED_TRACE("spans still written: left alone");
        // Here the written bytes still hold the span, so there is nothing to restore and the
        // result must be identical.
        QByteArray data = withSpans(true);
        finalizeSavedData(data, *shown, {});
        EXPECT_EQ(data, withSpans(true));
    }
    {
        SCOPED_TRACE("new text and lost spans: the restored content comes first");
        QByteArray data = withSpans(false);
        finalizeSavedData(data, *shown, { { 0, QRectF(0, 0, 200, 100), drawing(QStringLiteral("New")) } });
        // Cutting off the original bytes keeps its own /Contents entry out of the match below.
        const QByteArray update = data.mid(withSpans(false).size());
        const QRegularExpression contents(QStringLiteral("/Contents \\[(\\d+) 0 R (\\d+) 0 R (\\d+) 0 R\\]"));
        const QRegularExpressionMatch match = contents.match(QString::fromLatin1(update));
        ASSERT_TRUE(match.hasMatch()) << update.toStdString();
        PDFByteDocument pdf(data);
        // Takes the object number from the given capture group, 1 to 3 in array order, and returns
        // that stream's bytes.
        const auto streamOf = [&](int slot) {
            return pdf.streamBytes(
                *pdf.resolve(std::optional<PDFToken>(PDFToken { PDFToken::Kind::ref, {}, PDFRef { match.captured(slot).toLongLong(), 0 } })));
        };
        // The three streams run as one content: the first saves the graphics state, the second is
        // the page's restored content, and the third paints the new text as an XObject. With
        // another order the drawing could land under the page or inherit its state.
        EXPECT_EQ(streamOf(1), "q\n");
        EXPECT_TRUE(streamOf(2).contains("/ActualText (fi)"));
        EXPECT_TRUE(streamOf(3).contains("/GlimText0 Do"));
    }
}

TEST(PDFSavePass, EncryptionIsKeptSoASaveWithEditsFailsHonestly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        GTEST_SKIP() << "qpdf missing";
    const QString dir = test::makeTempDir();
    test::writeFile(dir + QStringLiteral("/plain.pdf"), samplePages(2));
    // Starting at -1 makes the check below fail if the process never reports an exit code.
    int exitCode = -1;
    run(QStringLiteral("qpdf"),
        { QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"), QStringLiteral("256"), QStringLiteral("--"), dir + QStringLiteral("/plain.pdf"),
            dir + QStringLiteral("/locked.pdf") },
        &exitCode);
    ASSERT_EQ(exitCode, 0);
    QFile file(dir + QStringLiteral("/locked.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray locked = file.readAll();
    const auto shown = openShown(locked);
    ASSERT_TRUE(shown) << "an owner password alone opens";

    // Erasing works on the grafted page, which is not encrypted.
    const std::shared_ptr<platform::PdfPage> page = shown->page(0);
    const std::optional<PDFContentStreamEraser::Result> erased = PDFContentStreamEraser::erase(*wordBounds(*page, QStringLiteral("needle")), page);
    ASSERT_TRUE(erased);
    // The two moves swap the pages. The erased page goes in at index 0, which pushes the original
    // to index 1, and the second call takes it from there. The document has two pages before and
    // after.
    platform::PdfPageDocument::movePage(*erased->document, 0, *shown, 0);
    platform::PdfPageDocument::movePage(*shown, 1, *erased->document, 0);

    // The whole write keeps the encryption, which the save pass refuses.
    const std::optional<QByteArray> written = pdfDocumentData(*shown);
    ASSERT_TRUE(written);
    // Confirms the precondition of the next check; without /Encrypt in the written bytes, the
    // refusal would have some other cause.
    EXPECT_TRUE(written->contains("/Encrypt"));
    // The error has to come out of pdfSavedData itself, so a caller learns that the edits were not
    // saved.
    EXPECT_EQ(errorOf([&] { pdfSavedData(*shown, { { 0, QRectF(0, 0, 200, 100), drawing(QStringLiteral("New")) } }); }), PDFReadErrorCase::syntax);
}

// Without edits an encrypted file's pages are saved as shown, also when their
// content holds ActualText spans, which the pass would have to read.
TEST(PDFSavePass, AnEncryptedFileWithSpansSavesItsPagesWithoutEdits)
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        GTEST_SKIP() << "qpdf missing";
    const QString dir = test::makeTempDir();
    // Page 3 holds the span and object 6 is a second page without one, so the two texts tell the
    // pages apart after the move below.
    test::writeFile(dir + QStringLiteral("/plain.pdf"),
        pdfsample::assemble({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
            pdfsample::stream("BT /F1 12 Tf 10 70 Td /Span << /ActualText (fi) >> BDC (fi) Tj EMC ( spans) Tj ET"),
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 5 0 R >> >> /Contents 7 0 R >>",
            pdfsample::stream("BT /F1 12 Tf 10 70 Td (Second page) Tj ET") }));
    int exitCode = -1;
    run(QStringLiteral("qpdf"),
        { QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"), QStringLiteral("256"), QStringLiteral("--"), dir + QStringLiteral("/plain.pdf"),
            dir + QStringLiteral("/locked.pdf") },
        &exitCode);
    ASSERT_EQ(exitCode, 0);
    QFile file(dir + QStringLiteral("/locked.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto shown = openShown(file.readAll());
    ASSERT_TRUE(shown);
    // Source and target are the same document, so this puts the second page first and the saved
    // order must differ from the file's.
    platform::PdfPageDocument::movePage(*shown, 1, *shown, 0);

    // Declared outside the assertion because the assignment happens inside the macro and the bytes
    // are needed afterwards.
    QByteArray saved;
    ASSERT_NO_THROW(saved = pdfSavedData(*shown, {}));
    EXPECT_TRUE(saved.contains("/Encrypt"));
    const auto reopened = openShown(saved);
    ASSERT_TRUE(reopened);
    // The pages come back in the shown order, with the moved page first.
    EXPECT_EQ(pageText(*reopened->page(0)).simplified(), QStringLiteral("Second page"));
    EXPECT_EQ(pageText(*reopened->page(1)).simplified(), QStringLiteral("fi spans"));
}

TEST(PDFSavePass, AnObjectStreamFileSavesThroughAWholeWrite)
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        GTEST_SKIP() << "qpdf missing";
    const QString dir = test::makeTempDir();
    test::writeFile(dir + QStringLiteral("/plain.pdf"), samplePages(2));
    int exitCode = -1;
    run(QStringLiteral("qpdf"), { QStringLiteral("--object-streams=generate"), dir + QStringLiteral("/plain.pdf"), dir + QStringLiteral("/streams.pdf") },
        &exitCode);
    ASSERT_EQ(exitCode, 0);
    QFile file(dir + QStringLiteral("/streams.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray streams = file.readAll();
    // Makes sure that qpdf really packed objects into object streams; otherwise the refusal below
    // would test nothing.
    ASSERT_TRUE(streams.contains("/ObjStm"));
    const auto shown = openShown(streams);
    ASSERT_TRUE(shown);
    // Its own bytes end in a cross-reference stream: the pass refuses edits on them.
    QByteArray own = streams;
    EXPECT_EQ(errorOf([&] {
        finalizeSavedData(own, *shown, { { 0, QRectF(0, 0, 200, 100), drawing(QStringLiteral("New")) } });
    }),
        PDFReadErrorCase::unsupportedStream);
    // The engine's whole write has a classic table, so the save goes through.
    const QByteArray saved = pdfSavedData(*shown, { { 0, QRectF(0, 0, 200, 100), drawing(QStringLiteral("New")) } });
    // The old text and the new text are both there, so the page content survived the rewrite along
    // with the edit.
    EXPECT_EQ(pageText(*openShown(saved)->page(0)).simplified(), QStringLiteral("Page 1 needle New"));
}

namespace {

// One glyph as mutool trace reports it: its character and its position on the page.
struct Glyph
{
    QString unicode;
    double x = 0;
    double y = 0;
};

// Runs mutool trace and collects the glyphs in the order they are painted. The pattern expects
// unicode first, then x directly followed by y; attributes between unicode and x are passed over.
// Output without such tags gives an empty list, which the caller has to rule out.
std::vector<Glyph> tracedGlyphs(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("<g unicode=\"([^\"]*)\"[^>]* x=\"([^\"]*)\" y=\"([^\"]*)\""));
    std::vector<Glyph> glyphs;
    const QString trace = QString::fromUtf8(run(QStringLiteral("mutool"), { QStringLiteral("trace"), path }));
    for (const QRegularExpressionMatch &match : pattern.globalMatch(trace))
        glyphs.push_back({ match.captured(1), match.captured(2).toDouble(), match.captured(3).toDouble() });
    return glyphs;
}

} // namespace

TEST(PDFSavePass, AnErasedWordAndItsReplacementSurviveTheOtherReaders)
{
    if (!haveTools())
        GTEST_SKIP() << "qpdf, pdftotext or mutool missing";
    pdfsample::Options options;
    options.pages = 1;
    // Moves the page's origin to (100, 200) and shifts the text by the same amount, from (10, 70)
    // to (110, 270). The word keeps its distance from the corner, while any code that takes the
    // origin as (0, 0) would miss it. The box also grows to 612 by 792.
    QByteArray away = pdfsample::document(options);
    away.replace("/MediaBox [0 0 200 100]", "/MediaBox [100 200 712 992]");
    away.replace("10 70 Td", "110 270 Td");
    const struct
    {
        const char *name;
        QByteArray file;
        QString erased;
        // How far mutool trace may place a kept glyph from where it was.
        double tolerance = 0.001;
    } rows[] = {
        { "a QPdfWriter page", qtPage(QSizeF(300, 200), QStringLiteral("Keep remove these"), QPointF(20, 100)), QStringLiteral("remove") },
        { "a page at (100, 200)", away, QStringLiteral("needle") },
        { "a LibreOffice export", fixture(QStringLiteral("pdf/libreoffice-export.pdf")), QStringLiteral("quick") },
        // Its widths have fractions, which MuPDF reads as whole thousandths:
        // the glyphs after an erased run sit up to that much off in its trace.
        { "a Chromium export", fixture(QStringLiteral("pdf/chromium-export.pdf")), QStringLiteral("quick"), 0.07 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Catches a fixture that could not be read. A failed assertion leaves the whole test, so
        // the later rows do not run.
        ASSERT_FALSE(row.file.isEmpty());
        const QString dir = test::makeTempDir();
        const QString before = dir + QStringLiteral("/before.pdf");
        const QString after = dir + QStringLiteral("/after.pdf");
        test::writeFile(before, row.file);
        const auto shown = openShown(row.file);
        const std::shared_ptr<platform::PdfPage> page = shown->page(0);
        const std::optional<QRectF> word = wordBounds(*page, row.erased);
        ASSERT_TRUE(word);
        const std::optional<PDFContentStreamEraser::Result> erased = PDFContentStreamEraser::erase(*word, page);
        ASSERT_TRUE(erased);
        platform::PdfPageDocument::movePage(*erased->document, 0, *shown, 0);
        platform::PdfPageDocument::movePage(*shown, 1, *erased->document, 0);
        // The drawing's box is at (0, 0); its bounds are normalised with it.
        const QRectF box = *page->source()->mediaBox(page->sourceIndex());
        // The drawing has its own page starting at (0, 0), so the origin of the target box is
        // taken off. In the shifted row, a word at x = 150 would be drawn at x = 50.
        const QPointF at = word->topLeft() - box.topLeft();
        const QByteArray replacement = qtPage(box.size(), QStringLiteral("Fresh"), at, 10);
        const QByteArray saved = pdfSavedData(*shown, { { 0, QRectF(QPointF(0, 0), box.size()), replacement } });
        test::writeFile(after, saved);

        int exitCode = -1;
        // qpdf also returns a nonzero code for mere warnings, so 0 means that it had nothing to
        // report.
        const QByteArray check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), after }, &exitCode);
        EXPECT_EQ(exitCode, 0) << check.toStdString();
        const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), { after, QStringLiteral("-") }));
        EXPECT_TRUE(text.contains(QStringLiteral("Fresh"))) << text.toStdString();
        // The word must be gone from the extracted text, not just painted over. This needs a word
        // that occurs only once in its file.
        EXPECT_FALSE(text.contains(row.erased)) << text.toStdString();
        EXPECT_TRUE(platform::pdfOpensWithoutRepair(saved));

        // Every glyph but the erased ones is where it was; the new ones come on top.
        const std::vector<Glyph> old = tracedGlyphs(before);
        const std::vector<Glyph> now = tracedGlyphs(after);
        ASSERT_FALSE(old.empty());
        // Walks both lists in paint order, and j moves on only after a match. With old glyphs K,
        // r, T and new glyphs K, T, the K matches, r finds T and is skipped, then T matches: two
        // of three. A kept glyph that had moved would hold j back and leave the count too low.
        size_t j = 0;
        size_t matched = 0;
        for (const Glyph &glyph : old) {
            if (j < now.size() && glyph.unicode == now[j].unicode && std::abs(glyph.x - now[j].x) < row.tolerance
                && std::abs(glyph.y - now[j].y) < row.tolerance) {
                ++matched;
                ++j;
            }
        }
        // Counts one glyph per character of the erased word.
        EXPECT_EQ(matched, old.size() - size_t(row.erased.size()));
        // The 5 is the number of glyphs in "Fresh".
        EXPECT_EQ(now.size(), old.size() - size_t(row.erased.size()) + 5);
    }
}
