#include "core/office/xlsxparser.h"

#include "tests/core/office/officefixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

const QByteArray worksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const QByteArray chartsheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet";

struct SheetSpec
{
    QByteArray name;
    QByteArray id;
    QByteArray type = worksheetType;
    QByteArray target;
    // Worksheet part to put where target points from xl/, unless empty.
    QByteArray part;
};

QByteArray worksheet(const QByteArray &sheetData)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + sheetData + "</sheetData></worksheet>";
}

std::vector<Part> workbookParts(const std::vector<SheetSpec> &sheets, const std::optional<QByteArray> &shared = std::nullopt)
{
    QByteArray book = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray links = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<Part> parts;
    int number = 0;
    for (const SheetSpec &sheet : sheets) {
        book += "<sheet name=\"" + sheet.name + "\" sheetId=\"" + QByteArray::number(++number) + "\" r:id=\"" + sheet.id + "\"/>";
        if (!sheet.target.isEmpty())
            links += "<Relationship Id=\"" + sheet.id + "\" Type=\"" + sheet.type + "\" Target=\"" + sheet.target + "\"/>";
        if (!sheet.part.isEmpty())
            parts.emplace_back(sheet.target.startsWith('/') ? sheet.target.mid(1) : "xl/" + sheet.target, sheet.part);
    }
    parts.emplace_back("xl/workbook.xml", book + "</sheets></workbook>");
    parts.emplace_back("xl/_rels/workbook.xml.rels", links + "</Relationships>");
    if (shared)
        parts.emplace_back("xl/sharedStrings.xml", *shared);
    return parts;
}

XLSXParser openParts(const std::vector<Part> &parts, PreviewScope scope = PreviewScope::application)
{
    return XLSXParser::open(QUrl::fromLocalFile(writePackage(parts)), scope);
}

const QByteArray oneCell = worksheet("<row r=\"1\"><c><v>1</v></c></row>");

TEST(XLSXParser, OpensTabsInWorkbookOrderWithTheirMemberPaths)
{
    const XLSXParser book = openParts(workbookParts(
        {
            { "Second", "rId2", worksheetType, "worksheets/sheet2.xml", oneCell },
            { "Chart", "rId3", chartsheetType, "chartsheets/sheet1.xml", "<chartsheet/>" },
            { "Orphan", "rId9", worksheetType, "", "" },
            { "First &amp; Best", "rId1", worksheetType, "/xl/worksheets/sheet1.xml", oneCell },
        },
        "<sst><si><t>unused</t></si></sst>"));
    EXPECT_EQ(book.tabs(),
        (std::vector<XLSXParser::Tab> { { QStringLiteral("Second"), QStringLiteral("xl/worksheets/sheet2.xml") },
            { QStringLiteral("First & Best"), QStringLiteral("xl/worksheets/sheet1.xml") } }));
}

TEST(XLSXParser, SheetsResolveSharedStringsAndGetFreshIds)
{
    const XLSXParser book = openParts(workbookParts({ { "S", "rId1", worksheetType, "worksheets/sheet1.xml",
                                                        worksheet("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1</v></c><c t=\"s\"><v>0</v></c></row>") } },
        "<sst><si><t>zero</t></si><si><r><t>o</t></r><r><t>ne</t></r></si></sst>"));
    const XLSXParser::Sheet first = book.sheet(book.tabs().front());
    const XLSXParser::Sheet second = book.sheet(book.tabs().front());
    EXPECT_NE(first.id(), second.id());
    EXPECT_FALSE(first.id().isNull());
    for (const XLSXParser::Sheet *sheet : { &first, &second }) {
        EXPECT_EQ((*sheet)(1, 1), u"one");
        EXPECT_EQ((*sheet)(1, 2), u"zero");
        EXPECT_EQ(sheet->rowCount(), 2);
        EXPECT_EQ(sheet->columnCount(), 3);
        EXPECT_TRUE(sheet->isComplete());
    }
}

TEST(XLSXParser, SheetsOfOneWorkbookReadAtOnceFromManyThreads)
{
    QByteArray data;
    for (int row = 1; row <= 2000; ++row)
        data += "<row><c t=\"s\"><v>" + QByteArray::number(row % 3) + "</v></c><c><v>" + QByteArray::number(row) + "</v></c></row>";
    const XLSXParser book = openParts(workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", worksheet(data) } },
        "<sst><si><t>zero</t></si><si><t>one</t></si><si><t>two</t></si></sst>"));
    std::vector<std::thread> threads;
    std::atomic<int> good = 0;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            for (int k = 0; k < 5; ++k) {
                const XLSXParser::Sheet sheet = book.sheet(book.tabs().front());
                if (sheet.rowCount() == 2000 && sheet(1999, 1) == u"2000" && sheet(1999, 0) == u"two" && sheet(0, 0) == u"one")
                    ++good;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(good, 40);
}

TEST(XLSXParser, WorkbookWithoutSharedStringsOpens)
{
    const XLSXParser book = openParts(workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", oneCell },
        { "B", "rId2", worksheetType, "worksheets/b.xml", worksheet("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>") } }));
    ASSERT_EQ(book.tabs().size(), 2u);
    EXPECT_EQ(book.sheet(book.tabs()[0])(0, 0), u"1");
    // A shared-string cell has nothing to refer to; the other tab stays readable.
    EXPECT_EQ(failureOf([&] { book.sheet(book.tabs()[1]); }), u"sheet.invalid");
    EXPECT_EQ(book.sheet(book.tabs()[0])(0, 0), u"1");
}

TEST(XLSXParser, EmptyWorksheetHasNoExtentAndIsComplete)
{
    const XLSXParser book = openParts(workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", worksheet("") } }));
    const XLSXParser::Sheet sheet = book.sheet(book.tabs().front());
    EXPECT_EQ(sheet.rowCount(), 0);
    EXPECT_EQ(sheet.columnCount(), 0);
    EXPECT_TRUE(sheet.isComplete());
}

TEST(XLSXParser, QuickLookShowsTheFirstThousandRowsAndSixtyFourColumns)
{
    const struct
    {
        const char *name;
        QByteArray data;
        int quickLookRows;
        int quickLookColumns;
        int rows;
        int columns;
    } cases[] = { { "column_65_even_empty", "<row r=\"1\"><c r=\"A1\"><v>a</v></c><c r=\"BM1\"/></row>", 1, 64, 1, 65 },
        { "row_1001_even_empty", "<row r=\"1\"><c><v>a</v></c></row><row r=\"1001\"><c/></row>", 1000, 1, 1001, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writePackage(workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", worksheet(c.data) } }));
        const XLSXParser quickLook = XLSXParser::open(QUrl::fromLocalFile(path), PreviewScope::quickLook);
        const XLSXParser::Sheet small = quickLook.sheet(quickLook.tabs().front());
        EXPECT_EQ(small.rowCount(), c.quickLookRows);
        EXPECT_EQ(small.columnCount(), c.quickLookColumns);
        EXPECT_FALSE(small.isComplete());
        EXPECT_EQ(small(0, 0), u"a");
        const XLSXParser application = XLSXParser::open(QUrl::fromLocalFile(path), PreviewScope::application);
        const XLSXParser::Sheet full = application.sheet(application.tabs().front());
        EXPECT_EQ(full.rowCount(), c.rows);
        EXPECT_EQ(full.columnCount(), c.columns);
        EXPECT_TRUE(full.isComplete());
    }
}

std::vector<SheetSpec> manySheets(int count)
{
    std::vector<SheetSpec> sheets;
    for (int i = 0; i < count; ++i)
        sheets.push_back({ "S" + QByteArray::number(i), "rId" + QByteArray::number(i), worksheetType, "worksheets/s" + QByteArray::number(i) + ".xml", oneCell });
    return sheets;
}

QByteArray sharedStrings(int count)
{
    QByteArray part = "<sst>";
    for (int i = 0; i < count; ++i)
        part += "<si><t>" + QByteArray::number(i) + "</t></si>";
    return part + "</sst>";
}

struct OpenFailureCase
{
    const char *name;
    std::vector<Part> parts;
    const char *quickLook;
    const char *application;
};

class XLSXParserOpenFailures : public testing::TestWithParam<OpenFailureCase>
{
};

TEST_P(XLSXParserOpenFailures, EndTheOpen)
{
    const QString path = writePackage(GetParam().parts);
    for (const auto &[scope, key] : { std::pair { PreviewScope::quickLook, GetParam().quickLook }, std::pair { PreviewScope::application, GetParam().application } }) {
        SCOPED_TRACE(scope == PreviewScope::quickLook ? "quickLook" : "application");
        EXPECT_EQ(failureOf([&] { XLSXParser::open(QUrl::fromLocalFile(path), scope); }), QString::fromUtf8(key)) << rawParts(path);
    }
}

std::vector<Part> withPart(std::vector<Part> parts, const QByteArray &name, const QByteArray &data)
{
    parts.emplace_back(name, data);
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Workbooks, XLSXParserOpenFailures,
    testing::Values(OpenFailureCase { "chart_sheets_only", workbookParts({ { "C", "rId1", chartsheetType, "chartsheets/c.xml", "<chartsheet/>" } }), "sheet.empty", "sheet.empty" },
        OpenFailureCase { "no_sheets", workbookParts({}), "sheet.empty", "sheet.empty" },
        OpenFailureCase { "target_outside_xl", withPart(workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", oneCell }, { "B", "rId2", worksheetType, "/other/b.xml", "" } }), "other/b.xml", oneCell),
            "sheet.bad_path", "sheet.bad_path" },
        OpenFailureCase { "target_not_a_member", workbookParts({ { "A", "rId1", worksheetType, "worksheets/missing.xml", "" } }), "sheet.bad_path", "sheet.bad_path" },
        OpenFailureCase { "target_climbs_out", workbookParts({ { "A", "rId1", worksheetType, "../../../etc/passwd", "" } }), "office.invalid_links", "office.invalid_links" },
        OpenFailureCase { "target_with_scheme", workbookParts({ { "A", "rId1", worksheetType, "file:///etc/passwd", "" } }), "office.invalid_links", "office.invalid_links" },
        OpenFailureCase { "target_bad_escape", workbookParts({ { "A", "rId1", worksheetType, "worksheets/a%zz.xml", "" } }), "office.invalid_links", "office.invalid_links" },
        OpenFailureCase { "sheets_257", workbookParts(manySheets(257)), "sheet.invalid", "<none>" },
        OpenFailureCase { "sheets_256", workbookParts(manySheets(256)), "<none>", "<none>" },
        OpenFailureCase { "shared_strings_past_quick_look_count", workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", oneCell } }, sharedStrings(100001)),
            "sheet.invalid", "<none>" },
        OpenFailureCase { "shared_strings_truncated", workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", oneCell } }, "<sst><si><t>a</t></si><si>"),
            "sheet.invalid", "sheet.invalid" },
        OpenFailureCase { "workbook_with_doctype", { { "xl/workbook.xml", "<!DOCTYPE w [<!ENTITY x \"y\">]><workbook/>" } }, "sheet.invalid", "sheet.invalid" },
        OpenFailureCase { "no_workbook_part", { { "word/document.xml", "<document/>" } }, "archive.unreadable", "archive.unreadable" }),
    [](const testing::TestParamInfo<OpenFailureCase> &info) { return std::string(info.param.name); });

TEST(XLSXParser, FileThatIsNoZipFails)
{
    const QString path = test::makeTempDir() + QStringLiteral("/plain.xlsx");
    test::writeFile(path, "not a zip file at all");
    EXPECT_EQ(failureOf([&] { XLSXParser::open(QUrl::fromLocalFile(path), PreviewScope::application); }), u"archive.unreadable");
}

TEST(XLSXParser, CancelledOpenEndsWithTheCancellationError)
{
    const QString path = writePackage(workbookParts({ { "A", "rId1", worksheetType, "worksheets/a.xml", oneCell } }));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { XLSXParser::open(QUrl::fromLocalFile(path), PreviewScope::application, stop.get_token()); }), u"cancelled");
    const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(path), PreviewScope::application);
    EXPECT_EQ(failureOf([&] { book.sheet(book.tabs().front(), stop.get_token()); }), u"cancelled");
}

// ---- peers ----

const QString peerPython = QStringLiteral("/usr/bin/python3");

QString peerScript()
{
    return test::fixturePath(QStringLiteral("office/openpyxl_peer.py"));
}

QByteArray runPeer(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// Reads path with our reader and with openpyxl and compares every value.
void expectSameAsOpenpyxl(const QString &path)
{
    const QJsonArray expected = QJsonDocument::fromJson(runPeer(peerPython, { peerScript(), QStringLiteral("dump"), path })).array();
    ASSERT_FALSE(expected.isEmpty());
    const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(path), PreviewScope::application);
    ASSERT_EQ(book.tabs().size(), std::size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QJsonObject peer = expected[i].toObject();
        const XLSXParser::Tab &tab = book.tabs()[std::size_t(i)];
        SCOPED_TRACE(tab.name.toStdString());
        EXPECT_EQ(tab.name, peer[QStringLiteral("name")].toString());
        EXPECT_TRUE(tab.id.startsWith(QStringLiteral("xl/")));
        const XLSXParser::Sheet sheet = book.sheet(tab);
        const QJsonArray cells = peer[QStringLiteral("cells")].toArray();
        for (const QJsonValue &value : cells) {
            const QJsonArray cell = value.toArray();
            const int row = cell[0].toInt();
            const int column = cell[1].toInt();
            const QString ours = sheet(row, column);
            SCOPED_TRACE(testing::Message() << XLSXParser::columnName(column).toStdString() << row + 1);
            if (cell[2].toString() == u"n") {
                bool isNumber = false;
                const double number = ours.toDouble(&isNumber);
                EXPECT_TRUE(isNumber) << ours.toStdString();
                EXPECT_EQ(number, cell[3].toDouble());
            } else {
                EXPECT_EQ(ours, cell[3].toString());
            }
        }
        qsizetype stored = 0;
        for (int row = 0; row < sheet.rowCount(); ++row) {
            for (int column = 0; column < sheet.columnCount(); ++column)
                stored += sheet(row, column).isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(stored, cells.size());
    }
    if (testing::Test::HasFailure())
        ADD_FAILURE() << "parts of " << path.toStdString() << ":\n" << rawParts(path);
}

QString openpyxlWorkbook(const QString &folder)
{
    const QString path = folder + QStringLiteral("/openpyxl.xlsx");
    runPeer(peerPython, { peerScript(), QStringLiteral("write"), path });
    return path;
}

TEST(XLSXParserPeers, ReadsWhatOpenpyxlWrites)
{
    const QString path = openpyxlWorkbook(test::makeTempDir());
    ASSERT_TRUE(QFile::exists(path));
    expectSameAsOpenpyxl(path);
}

TEST(XLSXParserPeers, ReadsWhatLibreOfficeWrites)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    const QString folder = test::makeTempDir();
    const QString input = openpyxlWorkbook(folder);
    const QString output = folder + QStringLiteral("/out");
    runPeer(soffice,
        { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(), QStringLiteral("--headless"),
            QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"), output, input },
        240000);
    const QString converted = output + QStringLiteral("/openpyxl.xlsx");
    ASSERT_TRUE(QFile::exists(converted));
    expectSameAsOpenpyxl(converted);
}

} // namespace
