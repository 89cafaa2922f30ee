#include "core/office/xlsxparser.h"

#include "tests/core/office/officefixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

const QByteArray sheetPath = "xl/worksheets/sheet1.xml";

QByteArray worksheet(const QByteArray &sheetData)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + sheetData + "</sheetData></worksheet>";
}

XLSXParser::Contents readPart(const QByteArray &part, const std::vector<QString> &shared = {}, PreviewScope scope = PreviewScope::application,
    std::stop_token stop = {})
{
    const ZipArchive archive = openPackage({ { sheetPath, part } }, scope);
    return XLSXParser::readSheet(QString::fromUtf8(sheetPath), shared, archive, stop);
}

// "row,column=text" for every stored cell, then "WxH".
QStringList dump(const XLSXParser::Contents &contents)
{
    QStringList lines;
    for (const XLSXParser::Row &row : contents.rows) {
        for (const XLSXParser::Cell &cell : row.cells)
            lines << QStringLiteral("%1,%2=%3").arg(row.index).arg(cell.column).arg(cell.text);
    }
    lines << QStringLiteral("%1x%2").arg(contents.width).arg(contents.height);
    return lines;
}

const std::vector<QString> threeStrings { QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two") };

struct CellCase
{
    const char *name;
    QByteArray sheetData;
    // The dump, or the error key alone.
    QStringList expected;
    PreviewScope scope = PreviewScope::application;
};

class XLSXReaderCells : public testing::TestWithParam<CellCase>
{
};

TEST_P(XLSXReaderCells, GiveTheTextsAViewerShows)
{
    const CellCase &c = GetParam();
    QStringList result;
    const QString failure = failureOf([&] { result = dump(readPart(worksheet(c.sheetData), threeStrings, c.scope)); });
    if (failure != u"<none>")
        result = QStringList { failure };
    EXPECT_EQ(result, c.expected) << worksheet(c.sheetData).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Worksheets, XLSXReaderCells,
    testing::Values(
        CellCase { "row_without_number_follows_previous", "<row r=\"3\"><c><v>1</v></c></row><row><c><v>2</v></c></row>", { "2,0=1", "3,0=2", "1x4" } },
        CellCase { "first_row_without_number_is_row_1", "<row><c><v>1</v></c></row>", { "0,0=1", "1x1" } },
        CellCase { "inferred_row_takes_first_reference", "<row><c r=\"C10\"><v>1</v></c><c r=\"D10\"><v>2</v></c></row>", { "9,2=1", "9,3=2", "4x10" } },
        CellCase { "inferred_row_later_cell_must_agree", "<row><c r=\"C10\"><v>1</v></c><c r=\"D11\"><v>2</v></c></row>", { "sheet.invalid" } },
        CellCase { "reference_disagrees_with_row", "<row r=\"6\"><c r=\"B7\"><v>1</v></c></row>", { "sheet.invalid" } },
        CellCase { "cells_without_reference_fill_columns", "<row r=\"1\"><c><v>a</v></c><c><v>b</v></c><c r=\"E1\"><v>e</v></c><c><v>f</v></c></row>",
            { "0,0=a", "0,1=b", "0,4=e", "0,5=f", "6x1" } },
        CellCase { "xfd_accepted", "<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>", { "0,16383=1", "16384x1" } },
        CellCase { "xfe_refused", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", { "sheet.invalid" } },
        CellCase { "thirty_letters_refused", "<row r=\"1\"><c r=\"" + QByteArray(30, 'A') + "1\"/></row>", { "sheet.invalid" } },
        CellCase { "forty_digits_refused", "<row r=\"1\"><c r=\"A" + QByteArray(40, '1') + "\"/></row>", { "sheet.invalid" } },
        CellCase { "forty_digit_row_refused", "<row r=\"" + QByteArray(40, '9') + "\"/>", { "sheet.invalid" } },
        CellCase { "digits_only_reference_refused", "<row r=\"1\"><c r=\"1\"/></row>", { "sheet.invalid" } },
        CellCase { "a0_refused", "<row r=\"1\"><c r=\"A0\"/></row>", { "sheet.invalid" } },
        CellCase { "row_past_last_refused", "<row r=\"1048577\"/>", { "sheet.invalid" } },
        CellCase { "last_row_accepted", "<row r=\"1048576\"><c r=\"A1048576\"><v>x</v></c></row>", { "1048575,0=x", "1x1048576" } },
        CellCase { "lower_case_reference_refused", "<row r=\"1\"><c r=\"a1\"/></row>", { "sheet.invalid" } },
        CellCase { "letters_without_number_refused", "<row r=\"1\"><c r=\"B\"/></row>", { "sheet.invalid" } },
        CellCase { "row_zero_refused", "<row r=\"0\"/>", { "sheet.invalid" } },
        CellCase { "row_number_not_decimal", "<row r=\"1x\"/>", { "sheet.invalid" } },
        CellCase { "row_number_with_plus_sign", "<row r=\"+2\"><c r=\"A+2\"><v>p</v></c></row>", { "1,0=p", "1x2" } },
        CellCase { "column_past_xfd_without_reference", "<row r=\"1\"><c r=\"XFD1\"/><c/></row>", { "sheet.invalid" } },
        CellCase { "shared_string_index", "<row r=\"1\"><c t=\"s\"><v>2</v></c><c t=\"s\"><v>+0</v></c></row>", { "0,0=two", "0,1=zero", "2x1" } },
        CellCase { "shared_string_past_table", "<row r=\"1\"><c t=\"s\"><v>3</v></c></row>", { "sheet.invalid" } },
        CellCase { "shared_string_negative", "<row r=\"1\"><c t=\"s\"><v>-1</v></c></row>", { "sheet.invalid" } },
        CellCase { "shared_string_empty", "<row r=\"1\"><c t=\"s\"/></row>", { "sheet.invalid" } },
        CellCase { "shared_string_not_a_number", "<row r=\"1\"><c t=\"s\"><v> 1</v></c></row>", { "sheet.invalid" } },
        CellCase { "quick_look_drops_far_cell_unexamined", "<row r=\"2000\"><c t=\"s\"><v>3</v></c></row><row r=\"1\"><c r=\"BM1\" t=\"s\"><v>9</v></c></row>",
            { "65x2000" }, PreviewScope::quickLook },
        CellCase { "quick_look_keeps_corner_cell", "<row r=\"1000\"><c r=\"BL1000\"><v>k</v></c></row>", { "999,63=k", "64x1000" }, PreviewScope::quickLook },
        CellCase { "booleans", "<row r=\"1\"><c t=\"b\"><v>0</v></c><c t=\"b\"><v>true</v></c><c t=\"b\"/><c t=\"b\"><v>1</v></c></row>",
            { "0,0=FALSE", "0,1=TRUE", "0,2=FALSE", "0,3=TRUE", "4x1" } },
        CellCase { "formula_without_cached_value", "<row r=\"1\"><c><f>SUM(A1:A3)</f></c><c><f>SUM(A1:A3)</f><v>6</v></c></row>",
            { "0,0==SUM(A1:A3)", "0,1=6", "2x1" } },
        CellCase { "numbers_keep_their_digits", "<row r=\"1\"><c><v>0.30000000000000004</v></c><c s=\"1\"><v>45000</v></c><c><v>1E-3</v></c></row>",
            { "0,0=0.30000000000000004", "0,1=45000", "0,2=1E-3", "3x1" } },
        CellCase { "error_and_string_formula", "<row r=\"1\"><c t=\"e\"><v>#DIV/0!</v></c><c t=\"str\"><f>A1&amp;\"x\"</f><v>ax</v></c></row>",
            { "0,0=#DIV/0!", "0,1=ax", "2x1" } },
        CellCase { "empty_cell_widens_only", "<row r=\"1\"><c r=\"A1\"><v>a</v></c><c r=\"F1\"/></row>", { "0,0=a", "6x1" } },
        CellCase { "row_of_empty_cells_counts_in_height", "<row r=\"1\"><c><v>a</v></c></row><row r=\"5\"><c/><c><v></v></c></row>", { "0,0=a", "2x5" } },
        CellCase { "inline_rich_text_joined", "<row r=\"1\"><c t=\"inlineStr\"><is><r><t>one </t></r><r><t>two</t></r><r><t xml:space=\"preserve\"> three</t></r></is></c></row>",
            { "0,0=one two three", "1x1" } },
        CellCase { "inline_phonetic_dropped", "<row r=\"1\"><c t=\"inlineStr\"><is><t>base</t><rPh sb=\"0\" eb=\"1\"><t>reading</t></rPh></is></c></row>",
            { "0,0=base", "1x1" } },
        CellCase { "inline_string_beside_cached_value", "<row r=\"1\"><c t=\"inlineStr\"><is><t>1.</t></is><v>1.0</v></c><c t=\"inlineStr\"><v>9</v><is><t></t></is></c></row>",
            { "0,0=1.", "2x1" } },
        CellCase { "leading_byte_order_mark_kept", "<row r=\"1\"><c t=\"inlineStr\"><is><t>\xEF\xBB\xBF\xEF\xBB\xBFi</t></is></c><c t=\"str\"><v>\xEF\xBB\xBFv</v></c></row>",
            { "0,0=\xEF\xBB\xBF\xEF\xBB\xBFi", "0,1=\xEF\xBB\xBFv", "2x1" } },
        CellCase { "later_duplicate_cell_wins", "<row r=\"1\"><c r=\"B1\"><v>first</v></c><c r=\"A1\"><v>a</v></c><c r=\"B1\"><v>second</v></c></row>",
            { "0,0=a", "0,1=second", "2x1" } },
        CellCase { "later_duplicate_row_wins", "<row r=\"2\"><c><v>old</v></c><c><v>gone</v></c></row><row r=\"1\"><c><v>top</v></c></row><row r=\"2\"><c><v>new</v></c></row>",
            { "0,0=top", "1,0=new", "2x2" } },
        CellCase { "prefixed_elements", "<x:row r=\"1\"><x:c r=\"B1\" t=\"b\"><x:v>1</x:v></x:c></x:row>", { "0,1=TRUE", "2x1" } },
        CellCase { "entities_and_whitespace_in_values", "<row r=\"1\"><c t=\"str\"><v>  a&amp;b&#10;</v></c></row>", { "0,0=  a&b\n", "1x1" } },
        CellCase { "cdata_not_captured", "<row r=\"1\"><c t=\"str\"><v>a<![CDATA[b]]></v></c></row>", { "0,0=a", "1x1" } },
        CellCase { "no_rows", "", { "0x0" } },
        CellCase { "cell_before_any_row_refused", "<c r=\"A1\"/>", { "sheet.invalid" } },
        CellCase { "truncated", "<row r=\"1\"><c><v>1</v></c", { "sheet.invalid" } }),
    [](const testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

TEST(XLSXReader, ReadsSharedStringsWithRunsAndPhonetics)
{
    const QByteArray part = "<sst xmlns=\"urn:s\"><si><t>plain</t></si>"
                            "<si><r><rPr><b/></rPr><t>bo</t></r><r><t>ld</t></r><r><t xml:space=\"preserve\"> end </t></r></si>"
                            "<si><t>\xE6\xBC\xA2</t><rPh sb=\"0\" eb=\"1\"><t>\xE3\x81\x8B\xE3\x82\x93</t></rPh></si>"
                            "<si><rPh sb=\"0\" eb=\"1\"><t>only</t></rPh></si>"
                            "<si><t>&lt;&#x263A;&gt;</t><t><![CDATA[x]]></t></si></sst>";
    const XLSXParser::Contents contents = readPart(part);
    EXPECT_EQ(contents.strings,
        (std::vector<QString> { QStringLiteral("plain"), QStringLiteral("bold end "), QString::fromUtf8("\xE6\xBC\xA2"), QString(), QString::fromUtf8("<\xE2\x98\xBA>") }));
}

TEST(XLSXReader, ReadsSheetEntriesOfTheWorkbook)
{
    const QByteArray part = "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/>"
                            "<sheet name=\"Two\" id=\"plain\"/><sheet name=\"Lost\" x:id=\"rId3\"/><sheet r:id=\"rId4\"/>"
                            "<s:sheet name=\"A &amp; B\" r:id=\"rId5\" id=\"ignored\"/></sheets></workbook>";
    const XLSXParser::Contents contents = readPart(part);
    const std::vector<std::pair<QString, QString>> expected { { QStringLiteral("One"), QStringLiteral("rId1") }, { QStringLiteral("Two"), QStringLiteral("plain") },
        { QStringLiteral("A & B"), QStringLiteral("rId5") } };
    EXPECT_EQ(contents.names, expected);
}

QByteArray sheetEntries(int count)
{
    QByteArray part = "<workbook><sheets>";
    for (int i = 0; i < count; ++i)
        part += "<sheet name=\"S" + QByteArray::number(i) + "\" r:id=\"rId" + QByteArray::number(i) + "\"/>";
    return part + "</sheets></workbook>";
}

QByteArray sharedStrings(int count)
{
    QByteArray part = "<sst>";
    part.reserve(count * 16 + 16);
    for (int i = 0; i < count; ++i)
        part += "<si><t>" + QByteArray::number(i) + "</t></si>";
    return part + "</sst>";
}

// count cell elements, 16,000 to a row.
QByteArray emptyCells(int count)
{
    QByteArray data;
    for (int left = count; left > 0; left -= 16000)
        data += "<row>" + QByteArray("<c/>").repeated(std::min(left, 16000)) + "</row>";
    return worksheet(data);
}

struct LimitCase
{
    const char *name;
    QByteArray part;
    // Error key in the Quick Look scope, then in the application scope.
    const char *quickLook;
    const char *application;
};

class XLSXReaderLimits : public testing::TestWithParam<LimitCase>
{
};

TEST_P(XLSXReaderLimits, HoldPerScope)
{
    const LimitCase &c = GetParam();
    EXPECT_EQ(failureOf([&] { readPart(c.part, {}, PreviewScope::quickLook); }), QString::fromUtf8(c.quickLook));
    EXPECT_EQ(failureOf([&] { readPart(c.part, {}, PreviewScope::application); }), QString::fromUtf8(c.application));
}

INSTANTIATE_TEST_SUITE_P(Counts, XLSXReaderLimits,
    testing::Values(LimitCase { "sheet_entries_256", sheetEntries(256), "<none>", "<none>" },
        LimitCase { "sheet_entries_257", sheetEntries(257), "sheet.invalid", "<none>" },
        LimitCase { "shared_strings_100000", sharedStrings(100000), "<none>", "<none>" },
        LimitCase { "shared_strings_100001", sharedStrings(100001), "sheet.invalid", "<none>" },
        LimitCase { "cells_2000000", emptyCells(2000000), "<none>", "<none>" },
        LimitCase { "cells_2000001", emptyCells(2000001), "sheet.invalid", "sheet.invalid" }),
    [](const testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST(XLSXReader, SharedStringCountPastTheApplicationScopeFails)
{
    EXPECT_EQ(failureOf([&] { readPart(sharedStrings(2000001)); }), u"sheet.invalid");
}

TEST(XLSXReader, PartSizeLimitFollowsTheScope)
{
    QByteArray part = worksheet("<row r=\"1\"><c><v>1</v></c></row>");
    part.insert(part.indexOf("<worksheet"), "<!--" + QByteArray((12 << 20) + 1 - part.size() - 7, ' ') + "-->");
    ASSERT_EQ(part.size(), (12 << 20) + 1);
    EXPECT_EQ(failureOf([&] { readPart(part, {}, PreviewScope::quickLook); }), u"limit");
    EXPECT_EQ(dump(readPart(part, {}, PreviewScope::application)), QStringList({ "0,0=1", "1x1" }));
}

TEST(XLSXReader, DeflateBombSheetEndsAtTheLimit)
{
    // About 200 MiB of cells that deflate to a few hundred KiB; the central
    // directory declares a small size, so only the inflated bytes can tell.
    const QByteArray row = "<row><c><v>0</v></c></row>";
    const QByteArray part = worksheet(row.repeated((200 << 20) / row.size()));
    ZipMember member = deflatedFile(sheetPath, part);
    member.centralBytes = 1000;
    const QString path = test::makeTempDir() + QStringLiteral("/bomb.xlsx");
    test::writeFile(path, buildZip({ member }).bytes);
    for (const PreviewScope scope : { PreviewScope::quickLook, PreviewScope::application }) {
        const ZipArchive archive(path, scope);
        EXPECT_EQ(failureOf([&] { XLSXParser::readSheet(QString::fromUtf8(sheetPath), {}, archive); }), u"limit");
    }
}

struct HostileCase
{
    const char *name;
    QByteArray part;
};

class XLSXReaderHostileParts : public testing::TestWithParam<HostileCase>
{
};

TEST_P(XLSXReaderHostileParts, EndInTheInvalidKey)
{
    for (const PreviewScope scope : { PreviewScope::quickLook, PreviewScope::application })
        EXPECT_EQ(failureOf([&] { readPart(GetParam().part, threeStrings, scope); }), u"sheet.invalid");
}

QByteArray laughs()
{
    QByteArray part = "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i)
        part += "<!ENTITY a" + QByteArray::number(i) + " \"" + ("&a" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";").repeated(10) + "\">";
    return part + "]><worksheet><sheetData><row r=\"1\"><c t=\"str\"><v>&a9;</v></c></row></sheetData></worksheet>";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, XLSXReaderHostileParts,
    testing::Values(HostileCase { "billion_laughs", laughs() },
        HostileCase { "external_entity", "<!DOCTYPE w [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><worksheet><sheetData><row><c t=\"str\"><v>&e;</v></c></row></sheetData></worksheet>" },
        HostileCase { "nesting_100000", "<worksheet>" + QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000) + "</worksheet>" },
        HostileCase { "truncated_shared_strings", "<sst><si><t>abc</t></si><si><t>de" },
        HostileCase { "truncated_workbook", "<workbook><sheets><sheet name=\"a\" r:id=\"rId1\"/>" },
        HostileCase { "truncated_worksheet", worksheet("<row r=\"1\"><c><v>1</v></c></row>").chopped(10) },
        HostileCase { "not_xml", "PK\x03\x04 not a part" }),
    [](const testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.name); });

TEST(XLSXReader, CancellationEndsTheReadWithTheCancellationError)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { readPart(worksheet("<row><c><v>1</v></c></row>"), {}, PreviewScope::application, stop.get_token()); }), u"cancelled");
}

// Cancels from inside the parse, at the first cell; the read must not report sheet.invalid.
TEST(XLSXReader, CancellationDuringTheParseIsNotReportedAsInvalid)
{
    const ZipArchive archive = openPackage({ { sheetPath, worksheet(QByteArray("<row><c><v>1</v></c></row>").repeated(100000)) } });
    std::stop_source stop;
    std::atomic<bool> started = false;
    std::thread canceller([&] {
        while (!started)
            std::this_thread::yield();
        stop.request_stop();
    });
    const QString failure = failureOf([&] {
        for (int i = 0; i < 1000; ++i) {
            started = true;
            XLSXParser::readSheet(QString::fromUtf8(sheetPath), {}, archive, stop.get_token());
        }
    });
    canceller.join();
    EXPECT_EQ(failure, u"cancelled");
}

} // namespace
