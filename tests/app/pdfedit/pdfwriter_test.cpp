// The object writer and the incremental update: dictionary rewrites, new
// streams, copies between documents (long reference chains included), the
// appended section, and files checked by qpdf, mutool and pdftotext.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfinflate.h"
#include "app/pdfedit/pdfreaderror.h"
#include "fuzz/pdfincrementalsteps.h"
#include "tests/app/pdfedit/pdftestfiles.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane;
using namespace tolvane::pdftest;

namespace {

// Runs work and gives the case of the PDFReadError it throws, or nullopt when it returns normally.
// A test can then compare the exact case in one EXPECT_EQ, and an error that never came shows up
// as nullopt. Exceptions of other types are not caught here and fail the calling test.
std::optional<PDFReadErrorCase> errorOf(auto &&work)
{
    try {
        work();
    } catch (const PDFReadError &error) {
        return error.errorCase();
    }
    return std::nullopt;
}

// Makes a reference token without parsing: refTo(3) stands for "3 0 R". Kind and ref are set and
// the other fields keep their defaults, which is enough for resolve and copyValue.
PDFToken refTo(qint64 number, qint64 generation = 0)
{
    PDFToken token;
    token.kind = PDFToken::Kind::ref;
    token.ref = { number, generation };
    return token;
}

// Kept entries are copied as the file spells them, so the two spaces in "/Rotate  90" survive,
// while the line break between entries becomes one space. Each kept entry is followed by a space,
// then come the extra entries and " >>", which explains the double space before the closing
// brackets in the expected texts.
TEST(PDFObjectWriter, RewritesDictionariesFromTheFilesOwnEntryText)
{
    const QByteArray file = buildFile({ "<< /Type /Catalog >>", "<< /Type /Page\n   /Rotate  90 /Contents 3 0 R /MediaBox [0 0 612 792] >>" });
    PDFByteDocument document(file);
    const PDFToken page = *document.resolve(refTo(2));
    EXPECT_EQ(document.rewriteDictionary(page, { "Contents", "Rotate", "MediaBox" }, "/Contents 9 0 R "), "<< /Type /Page /Contents 9 0 R  >>");
    EXPECT_EQ(document.rewriteDictionary(page, { "Contents" }, {}), "<< /Type /Page /Rotate  90 /MediaBox [0 0 612 792]  >>");
    // The MediaBox value is an array, and a token that is not a dictionary is refused rather than
    // rewritten.
    EXPECT_EQ(errorOf([&] { document.rewriteDictionary(*page.entry("MediaBox"), {}, {}); }), PDFReadErrorCase::syntax);
    PDFToken copied = page;
    // The token holds its dictionary through a shared pointer, so the dictionary is cloned first.
    // Resetting keyStart through the copied token alone would alter page as well.
    auto dictionary = std::make_shared<PDFDictionary>(*page.dictionary);
    dictionary->entries.front().second.keyStart.reset();
    copied.dictionary = dictionary;
    EXPECT_EQ(errorOf([&] { document.rewriteDictionary(copied, {}, {}); }), PDFReadErrorCase::syntax);
    // The entry without a position is Type, the first one. Dropping it means its text is never
    // needed, so the same dictionary that failed just above can now be rewritten.
    EXPECT_EQ(document.rewriteDictionary(copied, { "Type" }, {}), "<< /Rotate  90 /Contents 3 0 R /MediaBox [0 0 612 792]  >>");
}

// New objects are numbered from the document's size, which is the highest number plus one: two
// objects give size 3, so the streams become 3 and 4. The first stream is 14 bytes and stays
// plain, the second is 1400 bytes of repeated text and gets a FlateDecode filter.
TEST(PDFObjectWriter, AddsStreamsCompressedOnlyWhenThatIsShorter)
{
    PDFByteDocument document(buildFile({ "<< /Type /Catalog >>", streamBody("/Filter /ASCIIHexDecode /DecodeParms << >> /DL 4 /Name /Keep", "41>") }));
    EXPECT_EQ(document.size(), 3);
    const PDFRef small = document.addStream("q 1 0 0 1 Q\n12");
    EXPECT_EQ(small, (PDFRef { 3, 0 }));
    EXPECT_EQ(document.updates().at(small), "<< /Length 14  >>\nstream\nq 1 0 0 1 Q\n12\nendstream");

    const QByteArray content = QByteArray("BT /F1 12 Tf (repeated text) Tj ET\n").repeated(40);
    // Object 2 supplies the base dictionary. Its Filter, DecodeParms, DL and Length describe the
    // old data and must not reach the new stream, where they would make readers decode it wrongly;
    // Name says nothing about the encoding and is kept.
    const PDFRef big = document.addStream(content, *document.resolve(refTo(2)), QByteArray("<< /Font << >> >>"), QByteArray("[0 0 10 10]"));
    EXPECT_EQ(big, (PDFRef { 4, 0 }));
    const QByteArray body = document.updates().at(big);
    // The marker "\nstream\n" is 8 bytes long and the closing "\nendstream" is 10, so the slice
    // below holds exactly the packed data. The Length entry is then compared with the size of that
    // slice.
    const qsizetype dataStart = body.indexOf("\nstream\n") + 8;
    const QByteArray packed = body.mid(dataStart, body.size() - dataStart - 10);
    EXPECT_EQ(body.left(dataStart),
        "<< /Name /Keep /Length " + QByteArray::number(packed.size())
            + " /Filter /FlateDecode /Type /XObject /Subtype /Form /FormType 1 /BBox [0 0 10 10] /Resources << /Font << >> >> >>\nstream\n");
    EXPECT_TRUE(body.endsWith("\nendstream"));
    EXPECT_EQ(inflateAll(packed), content);

    // A copied object takes the next number after the stream.
    QHash<PDFRef, PDFRef> renumbering;
    PDFByteDocument other(buildFile({ "<< /Type /Catalog >>", "(x)" }));
    // Streams and copied objects draw on the same number sequence. After streams 3 and 4 the copy
    // gets 5, and the size moves on to 6.
    EXPECT_EQ(document.copyValue(refTo(2), other, renumbering), "5 0 R");
    EXPECT_EQ(document.size(), 6);
}

// The first call passes the resolved font dictionary, not a reference, so its text is returned
// directly. On the way source object 3 becomes 2, the reference back to font 2 becomes 3, and the
// stream 4 stays 4. Source object 5 is not copied, because the indirect Length is replaced by the
// plain number 3.
TEST(PDFObjectWriter, CopiesEachReachableObjectOnceAndStreamsWithTheirData)
{
    // Font 2 and its descriptor 3 refer to each other; 4 is a stream with an indirect Length.
    PDFByteDocument source(buildFile({ "<< /Type /Catalog >>", "<< /Type /Font /FontDescriptor 3 0 R /Name (F) >>",
        "<< /Type /FontDescriptor /Font 2 0 R /FontFile 4 0 R >>", "<< /Length 5 0 R /Filter /FlateDecode >>\nstream\nRAW\nendstream", "3" }));
    PDFByteDocument target(buildFile({ "<< /Type /Catalog >>" }));
    QHash<PDFRef, PDFRef> renumbering;
    EXPECT_EQ(target.copyValue(*source.resolve(refTo(2)), source, renumbering), "<< /Type /Font /FontDescriptor 2 0 R /Name (F) >>");
    EXPECT_EQ(renumbering.size(), 3);
    EXPECT_EQ(target.updates().size(), 3u);
    EXPECT_EQ(target.updates().at({ 2, 0 }), "<< /Type /FontDescriptor /Font 3 0 R /FontFile 4 0 R >>");
    EXPECT_EQ(target.updates().at({ 3, 0 }), "<< /Type /Font /FontDescriptor 2 0 R /Name (F) >>");
    EXPECT_EQ(target.updates().at({ 4, 0 }), "<< /Filter /FlateDecode /Length 3 >>\nstream\nRAW\nendstream");
    // The same map is passed again, so font 2 is found under its new number 3 and nothing is
    // written twice. The map belongs to one pair of source and target; it is what keeps the cycle
    // between font and descriptor finite.
    EXPECT_EQ(target.copyValue(refTo(2), source, renumbering), "3 0 R");
    EXPECT_EQ(target.updates().size(), 3u);
    EXPECT_EQ(target.copyValue(*source.resolve(refTo(1)), source, renumbering), "<< /Type /Catalog >>");

    // Four objects that cannot be copied: 2 points to an object 7 the file does not have, 3 claims
    // far more data than there is, 4 lacks a Length and has text on the line of its stream
    // keyword, and 5 has a negative Length.
    PDFByteDocument broken(buildFile({ "<< /Type /Catalog >>", "[ 7 0 R ]", "<< /Length 99999 >>\nstream\nabc\nendstream", "<< >>\nstream abc\nendstream",
        "<< /Length -1 >>\nstream\nabc\nendstream" }));
    for (const auto &[number, error] : { std::pair { 2, PDFReadErrorCase::invalidReference }, std::pair { 3, PDFReadErrorCase::syntax },
             std::pair { 4, PDFReadErrorCase::syntax }, std::pair { 5, PDFReadErrorCase::syntax } }) {
        SCOPED_TRACE(number);
        // Each round starts with an empty map, so numbers noted during a failed copy cannot affect
        // the next one.
        QHash<PDFRef, PDFRef> fresh;
        EXPECT_EQ(errorOf([&] { target.copyValue(refTo(number), broken, fresh); }), error);
    }
}

// Each object names the next: copying the first reaches all of them.
TEST(PDFObjectWriter, CopiesALongChainOfReferencesWithoutExhaustingTheStack)
{
    // Object 1 is the catalog, objects 2 to 199999 each point to the next, and 200000 ends the
    // chain. A copy that called itself once per reference would nest about 200000 deep, so
    // copyValue has to work through the objects without such recursion.
    constexpr int count = 200000;
    QList<QByteArray> bodies { "<< /Type /Catalog >>" };
    for (int i = 2; i < count; ++i)
        bodies.append("<< /Next " + QByteArray::number(i + 1) + " 0 R >>");
    bodies.append("<< /End true >>");
    PDFByteDocument source(buildFile(bodies));
    PDFByteDocument target(buildFile({ "<< /Type /Catalog >>" }));
    QHash<PDFRef, PDFRef> renumbering;
    EXPECT_EQ(target.copyValue(refTo(2), source, renumbering), "2 0 R");
    // Everything except the source's catalog is copied, which makes 199999 objects. The target
    // also starts with one object, so the copies happen to keep their source numbers.
    EXPECT_EQ(target.updates().size(), std::size_t(count - 1));
    EXPECT_EQ(target.updates().at({ 2, 0 }), "<< /Next 3 0 R >>");
    EXPECT_EQ(target.updates().at({ count, 0 }), "<< /End true >>");
}

TEST(PDFIncrementalUpdate, AppendsOneSectionThatLinksBack)
{
    // The old trailer carries entries that must not be repeated in the new one: XRefStm and Prev
    // belong to the old section. Root, Info and ID have to be carried over unchanged.
    const QByteArray file = buildFile(
        { "<< /Type /Catalog >>", "(2)", "(3)", "(4)", "(5)", "(6)", "(7)", "(8)", "(9)" }, "/Root 1 0 R /Info 2 0 R /XRefStm 99 /Prev 5 0 R /ID [<01> <02>]");
    PDFByteDocument document(file);
    // Without changes the result is the input itself, byte for byte, with no empty section added.
    EXPECT_EQ(document.incrementalUpdate(), file);
    document.updates()[{ 3, 0 }] = "(three)";
    EXPECT_EQ(document.addStream("xy"), (PDFRef { 10, 0 }));
    const QByteArray written = document.incrementalUpdate();
    // Writing does not use up the pending updates, so a second call gives the same bytes.
    EXPECT_EQ(document.incrementalUpdate(), written);
    ASSERT_TRUE(written.startsWith(file));
    // The appended part begins with a line break, so object 3 starts one byte after the end of the
    // old file. The offsets of object 10 and of the table follow by adding the lengths of the
    // texts before them.
    const qint64 at3 = file.size() + 1;
    const QByteArray object3 = "3 0 obj\n(three)\nendobj\n";
    const qint64 at10 = at3 + object3.size();
    const QByteArray object10 = "10 0 obj\n<< /Length 2  >>\nstream\nxy\nendstream\nendobj\n";
    const qint64 xref = at10 + object10.size();
    // Objects 3 and 10 are not neighbours, so the table needs two subsections, "3 1" and "10 1".
    // Offsets are padded to ten digits because classic table entries have a fixed width. Size is
    // 11, one more than the highest number, and Prev holds the offset of the old table.
    const QByteArray expected = "\n" + object3 + object10 + "xref\n3 1\n" + QByteArray::number(at3).rightJustified(10, '0') + " 00000 n \n10 1\n"
        + QByteArray::number(at10).rightJustified(10, '0') + " 00000 n \ntrailer\n<< /Root 1 0 R /Info 2 0 R /ID [<01> <02>] /Size 11 /Prev "
        + QByteArray::number(document.xref()) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    EXPECT_EQ(written.mid(file.size()), expected);

    // Reading the result back shows that both sections work together: 3 and 10 come from the new
    // table, and the untouched objects are still found at their old offsets through Prev.
    PDFByteDocument reopened(written);
    EXPECT_EQ(reopened.size(), 11);
    EXPECT_EQ(reopened.xref(), xref);
    EXPECT_EQ(reopened.trailer().entry("Prev")->intValue(), document.xref());
    EXPECT_FALSE(reopened.trailer().entry("XRefStm"));
    EXPECT_EQ(reopened.resolve(refTo(3))->text, "three");
    EXPECT_EQ(reopened.streamBytes(*reopened.resolve(refTo(10))), "xy");
    for (qint64 number : { 1, 2, 4, 9 })
        EXPECT_EQ(reopened.offsets().value({ number, 0 }), document.offsets().value({ number, 0 })) << number;
}

// Size may reach 2147483647, the largest signed 32-bit value, but not pass it. Starting from
// 2147483646, the first stream takes that number and raises Size to the limit. The next stream,
// and a copied object too, would need a number beyond it and are refused.
TEST(PDFIncrementalUpdate, RefusesNewObjectsPastTheLargestSize)
{
    QByteArray file = withTable("0 0\n", "<< /Size 2147483646 /Root 1 0 R >>");
    PDFByteDocument document(file);
    EXPECT_EQ(document.addStream("a"), (PDFRef { 2147483646, 0 }));
    EXPECT_EQ(errorOf([&] { document.addStream("b"); }), PDFReadErrorCase::syntax);
    QHash<PDFRef, PDFRef> renumbering;
    EXPECT_EQ(errorOf([&] { document.copyValue(refTo(1), document, renumbering); }), PDFReadErrorCase::syntax);
    // The refused calls leave the document usable: the one accepted stream can still be written
    // and read back.
    EXPECT_EQ(PDFByteDocument(document.incrementalUpdate()).size(), 2147483647);
}

// ---- Files checked by the peers.

struct ToolRun
{
    // Stays -1 when the program does not start, does not finish in time or crashes, so a
    // comparison with 0 covers those cases too.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to two minutes. If the wait fails, the result keeps its defaults with empty output, and
// the QProcess destructor kills a program that is still running. The exit code is read only after
// a normal exit, since it means nothing after a crash.
ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// All three tools must be on the PATH; if one is missing the calling tests skip, even where they
// use fewer of them.
bool havePeers()
{
    for (const char *tool : { "qpdf", "pdftotext", "mutool" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

// qpdf --check passes: exit 0 and no warning.
::testing::AssertionResult qpdfAccepts(const QString &path)
{
    const ToolRun check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), path });
    if (check.exitCode != 0 || check.out.contains("WARNING") || check.err.contains("WARNING"))
        return ::testing::AssertionFailure() << "qpdf --check " << path.toStdString() << ": " << check.out.toStdString() << check.err.toStdString();
    return ::testing::AssertionSuccess();
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a one-page PDF with known text and returns its path. Ending the painter completes the
// document, so the file can be read as soon as the function returns.
QString qtWrittenFile(const QString &dir)
{
    const QString path = dir + QStringLiteral("/qt.pdf");
    QPdfWriter writer(path);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    painter.drawText(QPointF(200, 400), QStringLiteral("Original page text"));
    painter.end();
    return path;
}

// The page of the file gets new content and resources: its text becomes line.
QByteArray replacePageText(const QByteArray &input, const QByteArray &line)
{
    // Walks from the trailer through Root and Pages to the first entry of Kids, which must be a
    // page itself and not a further tree node. The line goes between parentheses as it is, so it
    // must not hold unbalanced parentheses or backslashes.
    PDFByteDocument document(input);
    const PDFToken catalog = *document.resolve(document.trailer().entry("Root"));
    const PDFToken pages = *document.resolve(catalog.entry("Pages"));
    PDFToken pageRef = pages.entry("Kids")->elements->front();
    const PDFToken page = *document.resolve(pageRef);
    const PDFRef content = document.addStream("BT /FB 24 Tf 72 400 Td (" + line + ") Tj ET\n");
    const QByteArray resources = "<< /Font << /FB << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >> >> >>";
    // The rewritten page is stored under its existing reference, so Kids needs no change: the
    // newer table entry hides the old page. That is why pageRef is kept unresolved above.
    document.updates()[pageRef.ref]
        = document.rewriteDictionary(page, { "Contents", "Resources" }, "/Contents " + QByteArray::number(content.number) + " 0 R /Resources " + resources);
    return document.incrementalUpdate();
}

TEST(PDFIncrementalUpdate, UpdatesReadBackThroughQpdfMutoolAndPdftotext)
{
    if (!havePeers())
        GTEST_SKIP() << "qpdf, pdftotext or mutool missing";
    const QString dir = test::makeTempDir();
    const QString qt = qtWrittenFile(dir);
    const QString rewritten = dir + QStringLiteral("/qpdf.pdf");
    ASSERT_EQ(run(QStringLiteral("qpdf"), { qt, rewritten }).exitCode, 0);
    // Two updates already, then a third.
    const QString twice = dir + QStringLiteral("/twice.pdf");
    // The inner call's output is the input of the outer one, so this file has three sections: the
    // original and two updates.
    test::writeFile(twice, replacePageText(replacePageText(readAll(qt), "First update"), "Second update"));

    const struct
    {
        const char *name;
        QString path;
        // Number of tables linked through Prev in the input; one edit must add exactly one.
        int sectionsBefore;
    } inputs[] = { { "QPdfWriter file", qt, 1 }, { "qpdf rewrite", rewritten, 1 }, { "file with two updates", twice, 3 } };
    for (const auto &input : inputs) {
        SCOPED_TRACE(input.name);
        ASSERT_TRUE(qpdfAccepts(input.path));
        const QByteArray before = readAll(input.path);
        const QByteArray after = replacePageText(before, "Brevix edited line");
        ASSERT_TRUE(after.startsWith(before));
        const QString out = dir + QStringLiteral("/out-") + QFileInfo(input.path).fileName();
        test::writeFile(out, after);
        EXPECT_TRUE(qpdfAccepts(out));
        const ToolRun text = run(QStringLiteral("pdftotext"), { out, QStringLiteral("-") });
        EXPECT_EQ(text.exitCode, 0);
        // Standard error has to be empty as well, because pdftotext can complain about a damaged
        // file and still exit with 0.
        EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString();
        // pdftotext ends a page with a form feed, which trimmed() removes along with the line
        // breaks. Equality also shows that the earlier page text is gone.
        EXPECT_EQ(text.out.trimmed(), "Brevix edited line");
        const ToolRun trailer = run(QStringLiteral("mutool"), { QStringLiteral("show"), out, QStringLiteral("trailer") });
        EXPECT_EQ(trailer.exitCode, 0);
        EXPECT_TRUE(trailer.out.contains("/Prev " + QByteArray::number(*startXRefOffset(before)))) << trailer.out.toStdString();
        // Every section is reached from the newest through Prev.
        qint64 sections = 0;
        // Starts at the newest table, finds the "trailer" keyword after it, skips its 7 letters
        // and parses the dictionary. Prev leads to the next older table, and a trailer without
        // Prev ends the loop. The file with two updates counts 4 here, its 3 earlier sections plus
        // the new one.
        for (std::optional<qint64> at = startXRefOffset(after); at;) {
            ++sections;
            PDFScanner scanner(after, after.indexOf("trailer", *at) + 7);
            const std::optional<PDFToken> prev = scanner.parseObject(0).entry("Prev");
            at = prev ? prev->intValue() : std::nullopt;
        }
        EXPECT_EQ(sections, input.sectionsBefore + 1);
    }
}

// Both files are refused by the constructor, before an edit can begin, and with different cases:
// unsupportedStream for object streams and syntax for encryption.
TEST(PDFByteDocument, RefusesObjectStreamsAndEncryptedFilesMadeByQpdf)
{
    if (!havePeers())
        GTEST_SKIP() << "qpdf missing";
    const QString dir = test::makeTempDir();
    const QString qt = qtWrittenFile(dir);
    const QString streams = dir + QStringLiteral("/objstm.pdf");
    const QString encrypted = dir + QStringLiteral("/encrypted.pdf");
    ASSERT_EQ(run(QStringLiteral("qpdf"), { QStringLiteral("--object-streams=generate"), qt, streams }).exitCode, 0);
    ASSERT_EQ(run(QStringLiteral("qpdf"),
                  { QStringLiteral("--encrypt"), QStringLiteral("u"), QStringLiteral("o"), QStringLiteral("256"), QStringLiteral("--"), qt, encrypted })
                  .exitCode,
        0);
    EXPECT_EQ(errorOf([&] { PDFByteDocument document(readAll(streams)); }), PDFReadErrorCase::unsupportedStream);
    EXPECT_EQ(errorOf([&] { PDFByteDocument document(readAll(encrypted)); }), PDFReadErrorCase::syntax);
}

// Corpora and fixtures go through the incremental-update edit; every output
// of an input that qpdf accepts is accepted too, and pdftotext reads it
// quietly where it read the input so.
TEST(PDFIncrementalUpdate, ReplayedCorporaAndFixturesStayValidForQpdf)
{
    if (!havePeers())
        GTEST_SKIP() << "qpdf or pdftotext missing";
    const QString dir = test::makeTempDir();
    // Names the output files and also counts the inputs that got as far as the qpdf comparison.
    int checked = 0;
    for (const QString &root : { QStringLiteral(FUZZ_CORPUS_DIR), QStringLiteral(TOLVANE_FIXTURES_DIR "/pdf") }) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The corpus folder is searched as a whole, so paths without a part that starts with
            // "pdf" are skipped. Paths below the fixtures folder pass, as that root ends in
            // "/pdf".
            if (!path.contains(QLatin1String("/pdf")))
                continue;
            SCOPED_TRACE(path.toStdString());
            const QByteArray input = readAll(path);
            pdfsteps::Outcome outcome;
            try {
                outcome = pdfsteps::applyIncrementalSteps(input);
            } catch (const PDFReadError &) {
                // An input the reader refuses has no output to compare. Other exceptions are not
                // caught and fail the test.
                continue;
            }
            // Checked before qpdf is asked, so the steps must report no problem even for inputs
            // that qpdf itself rejects.
            EXPECT_EQ(outcome.problem, QByteArray());
            if (!qpdfAccepts(path))
                continue;
            const QString out = dir + QStringLiteral("/") + QString::number(checked++) + QStringLiteral(".pdf");
            test::writeFile(out, outcome.written);
            EXPECT_TRUE(qpdfAccepts(out));
            // A file whose page tree lies to pdftotext (a forged count) stays so.
            const ToolRun before = run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
            if (before.exitCode != 0 || !before.err.isEmpty())
                continue;
            const ToolRun text = run(QStringLiteral("pdftotext"), { out, QStringLiteral("-") });
            EXPECT_EQ(text.exitCode, 0);
            EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString();
        }
    }
    // Without this the test would pass with nothing checked, for instance if both folders were
    // empty or each input was skipped.
    EXPECT_GT(checked, 0);
}

} // namespace
