// Opening through classic cross-reference tables with every limit, resolving
// objects, and decoding streams.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfinflate.h"
#include "app/pdfedit/pdfreaderror.h"
#include "core/base/localization.h"
#include "tests/app/pdfedit/pdftestfiles.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <zlib.h>

#include <memory>
#include <optional>

using namespace tolvane;
using namespace tolvane::pdftest;

namespace {

std::optional<PDFReadErrorCase> errorOf(auto &&work)
{
    try {
        work();
    } catch (const PDFReadError &error) {
        return error.errorCase();
    }
    return std::nullopt;
}

PDFToken refTo(qint64 number, qint64 generation = 0)
{
    PDFToken token;
    token.kind = PDFToken::Kind::ref;
    token.ref = { number, generation };
    return token;
}

const QByteArray entry1 = "0000000009 00000 n \n";

struct OpenRow
{
    const char *name;
    QByteArray table;
    QByteArray trailer;
    std::optional<PDFReadErrorCase> error;
};

TEST(PDFByteDocument, OpensOnlyTablesAndTrailersWithinTheLimits)
{
    const QByteArray root = " /Root 1 0 R";
    const OpenRow rows[] = {
        { "standard table", "0 2\n0000000000 65535 f \n" + entry1, "<< /Size 2" + root + " >>", std::nullopt },
        { "Size just above the largest number", "1 1\n" + entry1, "<< /Size 2" + root + " >>", std::nullopt },
        { "Size equal to the largest number", "1 1\n" + entry1, "<< /Size 1" + root + " >>", PDFReadErrorCase::syntax },
        { "no entries and Size 1", "0 0\n", "<< /Size 1" + root + " >>", std::nullopt },
        { "no entries and Size 0", "0 0\n", "<< /Size 0" + root + " >>", PDFReadErrorCase::syntax },
        { "Size at the largest allowed", "0 0\n", "<< /Size 2147483647" + root + " >>", std::nullopt },
        { "Size past the largest allowed", "0 0\n", "<< /Size 2147483648" + root + " >>", PDFReadErrorCase::syntax },
        { "Size not an integer", "0 0\n", "<< /Size 2.0" + root + " >>", PDFReadErrorCase::syntax },
        { "no Size", "0 0\n", "<<" + root + " >>", PDFReadErrorCase::syntax },
        { "generation at 65535", "1 1\n0000000009 65535 n \n", "<< /Size 2" + root + " >>", std::nullopt },
        { "generation past 65535", "1 1\n0000000009 65536 n \n", "<< /Size 2" + root + " >>", PDFReadErrorCase::syntax },
        { "negative generation", "1 1\n0000000009 -1 n \n", "<< /Size 2" + root + " >>", PDFReadErrorCase::syntax },
        { "entry type other than n or f", "1 1\n0000000009 00000 x \n", "<< /Size 2" + root + " >>", PDFReadErrorCase::syntax },
        { "offset not an integer", "1 1\n9.0 00000 n \n", "<< /Size 2" + root + " >>", PDFReadErrorCase::syntax },
        { "single spaces and comments", "0 2 % two\n0 65535 f 9 0 % one\n n\n", "<< /Size 2" + root + " >>", std::nullopt },
        { "first number at the largest integer", "9223372036854775807 0\n", "<< /Size 1" + root + " >>", std::nullopt },
        { "first plus count overflowing", "9223372036854775807 1\n" + entry1, "<< /Size 1" + root + " >>", PDFReadErrorCase::syntax },
        { "negative first number", "-1 0\n", "<< /Size 1" + root + " >>", PDFReadErrorCase::syntax },
        { "negative count", "0 -1\n", "<< /Size 1" + root + " >>", PDFReadErrorCase::syntax },
        { "count past the file length", "0 100000\n", "<< /Size 1" + root + " >>", PDFReadErrorCase::syntax },
        { "count not an integer", "0 x\n", "<< /Size 1" + root + " >>", PDFReadErrorCase::syntax },
        { "table ends in an entry", "0 3\n0000000000 65535 f \n" + entry1, "<< /Size 3" + root + " >>", PDFReadErrorCase::syntax },
        { "in-use offset at the last byte", "1 1\n@last 00000 n \n", "<< /Size 2" + root + " >>", std::nullopt },
        { "in-use offset at the file length", "1 1\n@length 00000 n \n", "<< /Size 2" + root + " >>", PDFReadErrorCase::invalidReference },
        { "negative in-use offset", "1 1\n-1 00000 n \n", "<< /Size 2" + root + " >>", PDFReadErrorCase::invalidReference },
        { "free entry with any offset", "0 2\n99999999999 65535 f \n" + entry1, "<< /Size 2" + root + " >>", std::nullopt },
        { "Root not a reference", "0 0\n", "<< /Size 1 /Root 1 >>", PDFReadErrorCase::syntax },
        { "no Root", "0 0\n", "<< /Size 1 >>", PDFReadErrorCase::syntax },
        { "Encrypt of any value", "0 0\n", "<< /Size 1" + root + " /Encrypt null >>", PDFReadErrorCase::syntax },
        { "trailer malformed", "0 0\n", "<< /Size 1" + root, PDFReadErrorCase::syntax },
        { "trailer not a dictionary", "0 0\n", "[ /Size 1 ]", PDFReadErrorCase::syntax },
        { "Prev as a reference ends the chain", "0 0\n", "<< /Size 1" + root + " /Prev 5 0 R >>", std::nullopt },
        { "Prev as a real ends the chain", "0 0\n", "<< /Size 1" + root + " /Prev 12.0 >>", std::nullopt },
        { "Prev naming the same section", "0 0\n", "<< /Size 1" + root + " /Prev @xref >>", PDFReadErrorCase::syntax },
        { "Prev negative", "0 0\n", "<< /Size 1" + root + " /Prev -1 >>", PDFReadErrorCase::syntax },
        { "Prev at the file length", "0 0\n", "<< /Size 1" + root + " /Prev @length >>", PDFReadErrorCase::syntax },
        { "Prev at an object header", "0 0\n", "<< /Size 1" + root + " /Prev 9 >>", PDFReadErrorCase::unsupportedStream },
    };
    for (const OpenRow &row : rows) {
        SCOPED_TRACE(row.name);
        // Placeholders are numbers of the same width, filled in once the length is known.
        QByteArray table = row.table;
        QByteArray trailer = row.trailer;
        table.replace("@last", "@@@@@@@@@@");
        table.replace("@length", "##########");
        trailer.replace("@length", "##########");
        trailer.replace("@xref", "&&&&&&&&&&");
        QByteArray file = withTable(table, trailer);
        const QByteArray last = QByteArray::number(file.size() - 1).rightJustified(10, '0');
        const QByteArray length = QByteArray::number(file.size()).rightJustified(10, '0');
        const QByteArray xref = QByteArray::number(file.indexOf("xref\n")).rightJustified(10, '0');
        file.replace("@@@@@@@@@@", last).replace("##########", length).replace("&&&&&&&&&&", xref);
        const auto error = errorOf([&] { PDFByteDocument document(file); });
        EXPECT_EQ(error, row.error);
    }
}

TEST(PDFByteDocument, StartXRefMustNameAnXrefKeywordInsideTheFile)
{
    const QByteArray good = buildFile({ "<< /Type /Catalog >>" });
    const qsizetype xref = good.indexOf("xref\n");
    const auto withStart = [&](const QByteArray &value) {
        QByteArray file = good.left(good.lastIndexOf("startxref")) + "startxref\n" + value + "\n%%EOF\n";
        return errorOf([&] { PDFByteDocument document(file); });
    };
    EXPECT_EQ(withStart(QByteArray::number(xref)), std::nullopt);
    EXPECT_EQ(withStart("-1"), PDFReadErrorCase::syntax);
    EXPECT_EQ(withStart(QByteArray::number(good.size() + 100)), PDFReadErrorCase::syntax);
    EXPECT_EQ(withStart(QByteArray::number(firstObjectOffset)), PDFReadErrorCase::unsupportedStream);
    EXPECT_EQ(withStart(QByteArray::number(xref + 5)), PDFReadErrorCase::unsupportedStream);
    EXPECT_EQ(withStart("x"), PDFReadErrorCase::syntax);
    EXPECT_EQ(errorOf([&] { PDFByteDocument document(good.left(xref)); }), PDFReadErrorCase::syntax);
}

// Two sections: the newer one moves object 1, frees object 2 and carries
// Encrypt only in the older trailer.
TEST(PDFByteDocument, TheNewestSectionWinsAndOlderTrailersOnlyLink)
{
    QByteArray file("%PDF-1.4\n");
    const qsizetype old1 = file.size();
    file += "1 0 obj\n<< /Old true >>\nendobj\n";
    const qsizetype old2 = file.size();
    file += "2 0 obj\n(two)\nendobj\n";
    const qsizetype oldXref = file.size();
    file += "xref\n0 3\n0000000000 65535 f \n" + QByteArray::number(old1).rightJustified(10, '0') + " 00000 n \n"
        + QByteArray::number(old2).rightJustified(10, '0') + " 00000 n \ntrailer\n<< /Size 3 /Root 1 0 R /Encrypt 9 0 R >>\n";
    const qsizetype new1 = file.size();
    file += "1 0 obj\n<< /New true >>\nendobj\n";
    const qsizetype newXref = file.size();
    file += "xref\n1 2\n" + QByteArray::number(new1).rightJustified(10, '0') + " 00000 n \n0000000000 00001 f \ntrailer\n<< /Size 3 /Root 1 0 R /Prev "
        + QByteArray::number(oldXref) + " >>\nstartxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    PDFByteDocument document(file);
    EXPECT_EQ(document.xref(), newXref);
    EXPECT_EQ(document.size(), 3);
    EXPECT_EQ(document.offsets().value(PDFRef { 1, 0 }), new1);
    EXPECT_FALSE(document.offsets().contains(PDFRef { 2, 0 }));
    EXPECT_TRUE(document.resolve(refTo(1))->entry("New"));
    EXPECT_EQ(errorOf([&] { document.resolve(refTo(2)); }), PDFReadErrorCase::invalidReference);
}

TEST(PDFByteDocument, ResolvesExactReferencesOnceAndChecksTheHeader)
{
    QByteArray file = buildFile({ "<< /Type /Catalog /Next 2 0 R >>", "3 0 R", "(three)", "(four)" });
    // Object 5's entry points at object 4's header; object 6 names a generation the table lacks.
    const qsizetype four = file.indexOf("4 0 obj");
    const qsizetype xref = file.indexOf("xref\n");
    QByteArray table = "xref\n0 6\n0000000000 65535 f \n";
    for (const char *header : { "1 0 obj", "2 0 obj", "3 0 obj", "4 0 obj" })
        table += QByteArray::number(file.indexOf(header)).rightJustified(10, '0') + " 00000 n \n";
    table += QByteArray::number(four).rightJustified(10, '0') + " 00000 n \n";
    file = file.left(xref) + table + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    PDFByteDocument document(file);
    PDFToken word;
    word.text = "12";
    EXPECT_EQ(document.resolve(word)->text, "12");
    EXPECT_FALSE(document.resolve(std::nullopt));
    const std::optional<PDFToken> two = document.resolve(refTo(2));
    ASSERT_EQ(two->kind, PDFToken::Kind::ref);
    EXPECT_EQ(two->ref, (PDFRef { 3, 0 }));
    EXPECT_EQ(document.resolve(refTo(3))->text, "three");
    EXPECT_EQ(document.objects().size(), 2);
    EXPECT_EQ(document.resolve(refTo(3))->start, document.objects().value(PDFRef { 3, 0 }).start);
    EXPECT_EQ(document.objects().size(), 2);
    EXPECT_EQ(errorOf([&] { document.resolve(refTo(5)); }), PDFReadErrorCase::invalidReference);
    EXPECT_EQ(errorOf([&] { document.resolve(refTo(4, 1)); }), PDFReadErrorCase::invalidReference);
    EXPECT_EQ(errorOf([&] { document.resolve(refTo(9)); }), PDFReadErrorCase::invalidReference);
    EXPECT_EQ(document.resolve(refTo(4))->text, "four");
}

QByteArray zlibOf(const QByteArray &data)
{
    return *zlibCompress(data);
}

// A zlib stream that needs a preset dictionary.
QByteArray withDictionary(const QByteArray &data)
{
    z_stream stream {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    deflateSetDictionary(&stream, reinterpret_cast<const Bytef *>("abcdef"), 6);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

struct StreamRow
{
    const char *name;
    QByteArray body; // object 2
    std::optional<QByteArray> decoded;
    std::optional<PDFReadErrorCase> error = std::nullopt;
};

TEST(PDFByteDocument, DecodesUnfilteredAndSingleFlateStreamsOnly)
{
    const QByteArray text = "BT /F1 12 Tf (Hello) Tj ET";
    const QByteArray packed = zlibOf(text);
    const StreamRow rows[] = {
        { "unfiltered", streamBody({}, text), text },
        { "indirect Length", "<< /Length 3 0 R >>\nstream\n" + text + "\nendstream", text },
        { "CR alone after stream", "<< /Length 26 >>\nstream\r" + text + "\nendstream", text },
        { "CR LF after stream", "<< /Length 26 >>\nstream\r\n" + text + "\nendstream", text },
        { "space after stream", "<< /Length 26 >>\nstream \n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "no stream keyword", "<< /Length 26 >>\nstrea\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length counting the end of line", "<< /Length 27 >>\nstream\n" + text + "\nendstream", text + "\n" },
        { "Length ending inside the data", "<< /Length 20 >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length ending inside the keyword", "<< /Length 29 >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length absent", "<< >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length negative", "<< /Length -1 >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length a real", "<< /Length 26.0 >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length past the end of the file", "<< /Length 99999 >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::syntax },
        { "Length unresolvable", "<< /Length 9 0 R >>\nstream\n" + text + "\nendstream", std::nullopt, PDFReadErrorCase::invalidReference },
        { "F entry on an unfiltered stream", streamBody("/F (data.bin)", text), std::nullopt, PDFReadErrorCase::syntax },
        { "F entry on a Flate stream", streamBody("/Filter /FlateDecode /F null", packed), std::nullopt, PDFReadErrorCase::syntax },
        { "unfiltered Length 0", streamBody({}, {}), QByteArray() },
        { "Filter null", streamBody("/Filter null", text), text },
        { "Flate", streamBody("/Filter /FlateDecode", packed), text },
        { "Flate in an array", streamBody("/Filter [/FlateDecode]", packed), text },
        { "Flate through a reference", streamBody("/Filter 4 0 R", packed), text },
        { "Flate Length 0", streamBody("/Filter /FlateDecode", {}), std::nullopt, PDFReadErrorCase::compression },
        { "Flate with a byte after the data", streamBody("/Filter /FlateDecode", packed + "\n"), std::nullopt, PDFReadErrorCase::compression },
        { "Flate truncated", streamBody("/Filter /FlateDecode", packed.chopped(3)), std::nullopt, PDFReadErrorCase::compression },
        { "preset dictionary", streamBody("/Filter /FlateDecode", withDictionary(text)), std::nullopt, PDFReadErrorCase::compression },
        { "empty filter array", streamBody("/Filter []", text), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "two filters", streamBody("/Filter [/FlateDecode /FlateDecode]", packed), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "Flate and ASCII85", streamBody("/Filter [/FlateDecode /ASCII85Decode]", packed), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "abbreviated name", streamBody("/Filter /Fl", packed), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "other filter", streamBody("/Filter /ASCIIHexDecode", "41>"), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "null in the array", streamBody("/Filter [null]", text), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "Predictor 1", streamBody("/Filter /FlateDecode /DecodeParms << /Predictor 1 >>", packed), text },
        { "Predictor 2", streamBody("/Filter /FlateDecode /DecodeParms << /Predictor 2 >>", packed), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "Predictor 12", streamBody("/Filter /FlateDecode /DecodeParms << /Predictor 12 >>", packed), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "Predictor not an integer", streamBody("/Filter /FlateDecode /DecodeParms << /Predictor /Up >>", packed), text },
        { "parameter array without Predictor", streamBody("/Filter /FlateDecode /DecodeParms [<< /Columns 4 >>]", packed), text },
        { "parameter array with Predictor 12", streamBody("/Filter /FlateDecode /DecodeParms [<< /Predictor 12 >>]", packed), std::nullopt,
            PDFReadErrorCase::unsupportedStream },
        { "empty parameter array", streamBody("/Filter /FlateDecode /DecodeParms []", packed), text },
        { "parameters through a reference", streamBody("/Filter /FlateDecode /DecodeParms 5 0 R", packed), std::nullopt, PDFReadErrorCase::unsupportedStream },
        { "parameters unresolvable", streamBody("/Filter /FlateDecode /DecodeParms 9 0 R", packed), std::nullopt, PDFReadErrorCase::invalidReference },
    };
    for (const StreamRow &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray file = buildFile({ "<< /Type /Catalog >>", row.body, "26", "/FlateDecode", "<< /Predictor 12 >>" });
        PDFByteDocument document(file);
        const std::optional<PDFToken> dictionary = document.resolve(refTo(2));
        if (row.error) {
            EXPECT_EQ(errorOf([&] { document.streamBytes(*dictionary); }), row.error);
        } else {
            EXPECT_EQ(document.streamBytes(*dictionary), *row.decoded);
        }
    }
}

TEST(PDFInflate, LimitsOutputAndInputAndReportsWhatItConsumed)
{
    const QByteArray exact(qsizetype(pdfInflateOutputLimit), 'a');
    const QByteArray packedExact = zlibOf(exact);
    const std::optional<QByteArray> atLimit = inflateAll(packedExact);
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->size(), exact.size());
    EXPECT_FALSE(inflateAll(zlibOf(exact + 'a')));

    const QByteArray packed = zlibOf("some text to pack");
    const auto prefix = inflatePrefix(packed + "\nendstream");
    ASSERT_TRUE(prefix);
    EXPECT_EQ(prefix->first, "some text to pack");
    EXPECT_EQ(prefix->second, packed.size());
    EXPECT_FALSE(inflateAll(packed + "\n"));
    EXPECT_FALSE(inflatePrefix(QByteArray()));
    EXPECT_FALSE(inflatePrefix(QByteArray::fromHex("789c")));
    EXPECT_FALSE(inflatePrefix(withDictionary("abc")));
    // Never read: the length alone is refused.
    const char one = 'x';
    EXPECT_FALSE(inflatePrefix(QByteArrayView(&one, qsizetype(pdfInflateInputLimit) + 1)));
}

// The keys of the error cases have texts in the application's string tables.
TEST(PDFReadError, EveryKeyHasATextInTheApplication)
{
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString &path : QString::fromLatin1(APP_QM_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (!path.endsWith(QLatin1String("/pdfedit.qm")))
            continue;
        auto translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator->load(path));
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    }
    ASSERT_EQ(translators.size(), 1u);
    for (const PDFReadErrorCase value : allPDFReadErrorCases) {
        const PDFReadError error(value);
        SCOPED_TRACE(error.what());
        EXPECT_NE(error.description(), error.key());
        EXPECT_FALSE(error.description().isEmpty());
    }
    for (const auto &translator : translators)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace
