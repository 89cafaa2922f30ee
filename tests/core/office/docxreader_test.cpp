/*
 * Checks how DocxReader turns WordprocessingML into a QTextDocument. Most tests give a piece of
 * body XML to readDocx, which wraps it in a small package and reads that, then compare plain text,
 * a dump of the formats or the Qt table and list objects. Input that has to be refused goes
 * through failureOf, which yields the error's code as text. Two tests build their own package, one
 * for numbering and one through python-docx.
 */
#include "core/office/docxreader.h"

#include "tests/core/office/officefixtures.h"
#include "tests/core/office/richfixtures.h"

#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

const QByteArray packageRels = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>)";

// Shared by the packages of readDocx. rImg leads to a picture inside the package, while rFar is
// marked External and aims at the local machine, so a test can tell an embedded picture from a
// linked one.
const QByteArray documentRels = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rSt" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rImg" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/pic.png"/>
<Relationship Id="rFar" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="http://127.0.0.1:9/x.png" TargetMode="External"/>
</Relationships>)";

// Declares the prefixes w, r, mc, a and wp that the tests use. The closing tags are added whatever
// content holds, so an element left open there makes the XML malformed.
QByteArray body(const QByteArray &content)
{
    return R"(<?xml version="1.0"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"
 xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"
 xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><w:body>)"
        + content + "</w:body></w:document>";
}

// Without a sheet no styles.xml is written, yet documentRels still links to it. The tests that
// pass none therefore also rely on the reader accepting a link to an absent part.
std::unique_ptr<QTextDocument> readDocx(const QByteArray &content, const QByteArray &styles = {})
{
    std::vector<fixtures::Part> parts = { { "_rels/.rels", packageRels }, { "word/_rels/document.xml.rels", documentRels },
        { "word/document.xml", body(content) }, { "word/media/pic.png", fixtures::pngOf(8, 8) } };
    if (!styles.isEmpty())
        parts.push_back({ "word/styles.xml", styles });
    return DocxReader::read(fixtures::openPackage(parts));
}

// Reads and drops the document; what counts is the error that reading throws.
QString failureOf(const QByteArray &content, const QByteArray &styles = {})
{
    return fixtures::failureOf([&] { readDocx(content, styles); });
}

QByteArray styles(const QByteArray &content)
{
    return R"(<?xml version="1.0"?><w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)" + content + "</w:styles>";
}

TEST(DocxReader, ResolvesDefaultsStylesAndDirectFormats)
{
    // Each layer overrides the one below: document defaults, then the default style, then the
    // basedOn chain, then the character style, then the run itself. Sizes are in half points, so
    // 22, 24 and 40 stand for 11, 12 and 20 pt.
    const QByteArray sheet
        = styles(R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Calibri"/><w:sz w:val="22"/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:rPr><w:sz w:val="24"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Base"><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:i/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading"><w:basedOn w:val="Base"/><w:rPr><w:b/><w:color w:val="FF0000"/><w:sz w:val="40"/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Strong"><w:rPr><w:u w:val="single"/></w:rPr></w:style>)");
    const auto document = readDocx(R"(<w:p><w:pPr><w:pStyle w:val="Heading"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>
<w:p><w:r><w:t xml:space="preserve">plain </w:t></w:r><w:r><w:rPr><w:rStyle w:val="Strong"/><w:strike/></w:rPr><w:t>marked</w:t></w:r>
<w:r><w:rPr><w:b w:val="0"/><w:rFonts w:ascii="Courier"/></w:rPr><w:tab/><w:t>x</w:t><w:br/><w:t>y</w:t></w:r></w:p>)",
        sheet);
    // Title takes bold, red and 20 pt from Heading, italic and centring from Base, and Calibri
    // from the defaults. The second paragraph names no style, so Normal's 12 pt beats the default
    // 11. The line break becomes U+2028, which keeps x and y in one block.
    EXPECT_EQ(fixtures::dumpFormats(*document),
        QStringLiteral("C|Title<b,i,20,Calibri,#ff0000>\n"
                       "L|plain <12,Calibri>marked<u,s,12,Calibri>\tx\u2028y<12,Courier>"));
}

TEST(DocxReader, StyleCycleEnds)
{
    // A and B are based on each other and C on itself, so a walk up basedOn that kept no record or
    // limit would not end.
    const QByteArray sheet = styles(R"(<w:style w:type="paragraph" w:styleId="A"><w:basedOn w:val="B"/><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="B"><w:basedOn w:val="A"/><w:rPr><w:i/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="C"><w:basedOn w:val="C"/></w:style>)");
    const auto document = readDocx(R"(<w:p><w:pPr><w:pStyle w:val="A"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="C"/></w:pPr><w:r><w:t>c</w:t></w:r></w:p>)",
        sheet);
    EXPECT_EQ(document->toPlainText(), QStringLiteral("a\nc"));
    // A's own bold has to survive the broken chain.
    EXPECT_EQ(document->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(DocxReader, LeavesOutDeletedTextInstructionsAndSecondBranches)
{
    // Holds content that must not show: deleted and moved-away text, a field's instruction, the
    // Fallback branch, a footnote mark and a header reference whose id has no relationship.
    // Inserted text, the field's result and the Choice branch stay.
    const auto document = readDocx(R"(<w:p><w:r><w:t>kept</w:t></w:r><w:del><w:r><w:delText>gone</w:delText></w:r></w:del>
<w:ins><w:r><w:t>+new</w:t></w:r></w:ins>
<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText>HYPERLINK "x"</w:instrText></w:r><w:r><w:t>+result</w:t></w:r>
<mc:AlternateContent><mc:Choice Requires="wps"><w:r><w:t>+choice</w:t></w:r></mc:Choice><mc:Fallback><w:r><w:t>+fallback</w:t></w:r></mc:Fallback></mc:AlternateContent>
<w:r><w:footnoteReference w:id="1"/></w:r><w:moveFrom><w:r><w:t>moved</w:t></w:r></w:moveFrom></w:p>
<w:sectPr><w:headerReference r:id="rH"/></w:sectPr>)");
    EXPECT_EQ(document->toPlainText(), QStringLiteral("kept+new+result+choice"));
}

TEST(DocxReader, ReadsTablesWithNestedTables)
{
    const auto document = readDocx(R"(<w:p><w:r><w:t>before</w:t></w:r></w:p>
<w:tbl><w:tblPr/><w:tr><w:tc><w:p><w:r><w:t>a1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b1</w:t></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>inner</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>a2</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>after</w:t></w:r></w:p>)");
    QTextTable *table = nullptr;
    // childFrames lists direct children of the root, so the inner table is not among them. The
    // conditional keeps the first table found.
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    // The second row has a single cell; the count comes from the longer first row.
    EXPECT_EQ(table->columns(), 2);
    const QString text = document->toPlainText();
    for (const char *piece : { "before", "a1", "b1", "inner", "a2", "after" })
        EXPECT_TRUE(text.contains(QLatin1String(piece))) << piece;
    // The inner table sits in the first row, so its text has to come before that of the second.
    EXPECT_LT(text.indexOf(QStringLiteral("inner")), text.indexOf(QStringLiteral("a2")));
}

// Gives null when the body has no top-level table, which callers check with ASSERT_NE before using
// it.
QTextTable *firstTable(const QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

TEST(DocxReader, TablesTakeTheirColumnWidthsFromTheGridElseTheCells)
{
    struct Row
    {
        const char *name;
        QByteArray table;
        QList<QTextLength> widths;
    };
    const QByteArray cells = "<w:tc><w:p/></w:tc><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc>";
    // Widths in dxa are twentieths of a point: 2880 / 20 = 144. Plain pct numbers are fiftieths of
    // a percent: 1250 / 50 = 25, while "40%" is taken as written. In the first case the grid wins
    // over a cell's width of 100. In the second the auto cell says nothing, so column three takes
    // its width from the next row. Widths inside the change records are old values and must not
    // count, which leaves two columns at the variable QTextLength().
    const Row rows[] = {
        { "grid_in_twips",
            "<w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"1440\"/><w:gridCol w:w=\"720\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"100\" "
            "w:type=\"dxa\"/></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>",
            { QTextLength(QTextLength::FixedLength, 144), QTextLength(QTextLength::FixedLength, 72), QTextLength(QTextLength::FixedLength, 36) } },
        { "cell_widths_without_grid",
            "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr><w:p/></w:tc><w:tc><w:tcPr><w:tcW w:w=\"1250\" w:type=\"pct\"/></w:tcPr><w:p/></w:tc>"
            "<w:tc><w:tcPr><w:tcW w:w=\"0\" w:type=\"auto\"/></w:tcPr><w:p/></w:tc></w:tr><w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc><w:tc><w:tcPr><w:tcW "
            "w:w=\"40%\" w:type=\"pct\"/></w:tcPr><w:p/></w:tc></w:tr>",
            { QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::PercentageLength, 25), QTextLength(QTextLength::PercentageLength, 40) } },
        { "short_grid_and_revised_widths_left_out",
            "<w:tblGrid><w:gridCol w:w=\"2880\"/><w:tblGridChange><w:tblGrid><w:gridCol w:w=\"20\"/><w:gridCol w:w=\"20\"/></w:tblGrid></w:tblGridChange></w:tblGrid>"
            "<w:tr><w:tc><w:p/></w:tc><w:tc><w:tcPr><w:tcPrChange><w:tcPr><w:tcW w:w=\"20\"/></w:tcPr></w:tcPrChange></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>",
            { QTextLength(QTextLength::FixedLength, 144), QTextLength(), QTextLength() } },
        { "no_widths", "<w:tr>" + cells + "</w:tr>", { QTextLength(), QTextLength(), QTextLength() } },
    };
    for (const Row &row : rows) {
        // Names the case in a failure message, since all cases share the same checks. A missing
        // table ends the whole test, later cases included.
        SCOPED_TRACE(row.name);
        const auto document = readDocx("<w:tbl>" + row.table + "</w:tbl>");
        QTextTable *table = firstTable(*document);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->columns(), 3);
        EXPECT_EQ(table->format().columnWidthConstraints(), row.widths);
    }
}

TEST(DocxReader, ReadsCellTableParagraphAndRunShading)
{
    // Covers the kinds of shading: clear shows the fill, solid shows the color, nil shows nothing
    // and pct50 mixes the two. Highlights come both from the run and from a character style.
    const QByteArray sheet = styles(R"(<w:style w:type="character" w:styleId="Marked"><w:rPr><w:highlight w:val="green"/></w:rPr></w:style>)");
    const auto document = readDocx(R"(<w:tbl><w:tblPr><w:shd w:val="clear" w:color="auto" w:fill="EEEEEE"/></w:tblPr><w:tr>
<w:tc><w:tcPr><w:tcW w:w="2000"/><w:shd w:val="clear" w:color="auto" w:fill="1F3864"/></w:tcPr><w:p><w:r><w:rPr><w:color w:val="FFFFFF"/></w:rPr><w:t>navy</w:t></w:r></w:p></w:tc>
<w:tc><w:p><w:r><w:t>table</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:shd w:val="nil"/></w:tcPr><w:p><w:r><w:t>none</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:shd w:val="solid" w:color="C00000" w:fill="auto"/></w:tcPr><w:p><w:r><w:t>red</w:t></w:r></w:p></w:tc>
</w:tr></w:tbl>
<w:p><w:pPr><w:shd w:val="clear" w:fill="FFF2CC"/></w:pPr><w:r><w:rPr><w:highlight w:val="yellow"/><w:shd w:val="clear" w:fill="0000FF"/></w:rPr><w:t>lit</w:t></w:r>
<w:r><w:rPr><w:shd w:val="pct50" w:color="000000" w:fill="FFFFFF"/></w:rPr><w:t>half</w:t></w:r><w:r><w:rPr><w:rStyle w:val="Marked"/></w:rPr><w:t>styled</w:t></w:r>
<w:r><w:rPr><w:rStyle w:val="Marked"/><w:highlight w:val="none"/></w:rPr><w:t>cleared</w:t></w:r></w:p>)",
        sheet);
    QTextTable *table = firstTable(*document);
    ASSERT_NE(table, nullptr);
    // Gives an empty string for a cell with no background, because an unset brush would otherwise
    // report black.
    const auto cellFill = [&](int column) {
        const QBrush brush = table->cellAt(0, column).format().background();
        return brush.style() == Qt::NoBrush ? QString() : brush.color().name();
    };
    EXPECT_EQ(cellFill(0), QStringLiteral("#1f3864"));
    EXPECT_EQ(cellFill(1), QStringLiteral("#eeeeee")) << "the table's shading under a cell without its own";
    EXPECT_EQ(cellFill(2), QString()) << "nil clears the table's";
    EXPECT_EQ(cellFill(3), QStringLiteral("#c00000"));

    // The paragraph after the table is the last block of the document.
    QTextBlock paragraph = document->lastBlock();
    EXPECT_EQ(paragraph.blockFormat().background().color().name(), QStringLiteral("#fff2cc"));
    QStringList runs;
    // A fragment is a stretch of text with one format. Neighbouring runs have different
    // backgrounds here, so each comes out as its own entry.
    for (auto it = paragraph.begin(); !it.atEnd(); ++it) {
        const QBrush brush = it.fragment().charFormat().background();
        runs << it.fragment().text() + QLatin1Char('=') + (brush.style() == Qt::NoBrush ? QStringLiteral("none") : brush.color().name());
    }
    // The run's highlight beats its blue shading in "lit". Half black over white gives 127.5 per
    // channel, rounded up to 128, or 80 in hex. A highlight of none removes the one from the
    // style.
    EXPECT_EQ(runs, QStringList({ QStringLiteral("lit=#ffff00"), QStringLiteral("half=#808080"), QStringLiteral("styled=#00ff00"), QStringLiteral("cleared=none") }));
}

TEST(DocxReader, TextRunsKeepALeadingByteOrderMark)
{
    // EF BB BF is U+FEFF in UTF-8. A decoder that takes a leading one for a signature would drop
    // it from each run. The literals are split before a and b because these are hex digits and
    // would otherwise be read as part of the escape.
    const auto document = readDocx("<w:p><w:r><w:t>\xEF\xBB\xBF\xEF\xBB\xBF" "a</w:t></w:r></w:p><w:p><w:r><w:t>\xEF\xBB\xBF" "b</w:t></w:r></w:p>");
    EXPECT_EQ(document->toPlainText(), QStringLiteral("\uFEFF\uFEFFa\n\uFEFFb"));
}

TEST(DocxReader, DeeplyNestedTablesAreUnreadable)
{
    // Opening and closing tags balance, so the XML is well formed and the depth alone is what has
    // to be refused.
    QByteArray nested;
    for (int i = 0; i < 1000; ++i)
        nested += "<w:tbl><w:tr><w:tc>";
    nested += "<w:p><w:r><w:t>deep</w:t></w:r></w:p>";
    for (int i = 0; i < 1000; ++i)
        nested += "</w:tc></w:tr></w:tbl>";
    EXPECT_EQ(failureOf(nested), QStringLiteral("rich.unreadable"));
    // Seventeen levels must already fail, with the same code as a thousand.
    QByteArray seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen += "<w:tbl><w:tr><w:tc>";
    for (int i = 0; i < 17; ++i)
        seventeen += "</w:tc></w:tr></w:tbl>";
    EXPECT_EQ(failureOf(seventeen), QStringLiteral("rich.unreadable"));
}

TEST(DocxReader, EmbedsPackageImagesAndNeverLinkedOnes)
{
    // The first drawing embeds the package's picture. The second names the external relationship
    // both as link and as embed, and neither way may bring in an image.
    const auto document = readDocx(R"(<w:p><w:r><w:t>a</w:t></w:r><w:r><w:drawing><wp:inline><wp:extent cx="254000" cy="127000"/>
<a:graphic><a:graphicData><a:blip r:embed="rImg"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>
<w:r><w:drawing><wp:inline><a:graphic><a:graphicData><a:blip r:link="rFar" r:embed="rFar"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>
<w:r><w:t>b</w:t></w:r></w:p>)");
    // U+FFFC is the character Qt puts in for an inline object. There is one, so the external
    // drawing leaves no trace between a and b.
    EXPECT_EQ(document->toPlainText(), QStringLiteral("a\ufffcb"));
    // Fragment one is the text "a"; the image is the next.
    QTextBlock::iterator second = document->begin().begin();
    ++second;
    const QTextCharFormat image = second.fragment().charFormat();
    ASSERT_TRUE(image.isImageFormat());
    // The extent is in EMU, 12700 to the point: 254000 / 12700 = 20 and 127000 / 12700 = 10. The
    // picture has 8 x 8 pixels, so the size has to come from the extent.
    EXPECT_EQ(image.toImageFormat().width(), 20);
    EXPECT_EQ(image.toImageFormat().height(), 10);
}

TEST(DocxReader, MalformedPartsAreUnreadable)
{
    // The wrapper's closing tags meet a w:t that is still open, which is an XML error.
    EXPECT_EQ(failureOf("<w:p><w:r><w:t>open"), QStringLiteral("rich.unreadable"));
    // This package has no _rels/.rels, so nothing tells which part is the main document.
    EXPECT_EQ(fixtures::failureOf([] { DocxReader::read(fixtures::openPackage({ { "other.xml", "<x/>" } })); }), QStringLiteral("rich.unreadable"));
}

// A level whose format is "none" (as on outline-numbered headings) shows no marker.
TEST(DocxReader, ListLevelsWithoutAFormatCarryNoMarker)
{
    // The package is put together by hand because documentRels has no link to a numbering part.
    const QByteArray rels = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rNum" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/>
</Relationships>)";
    // A paragraph's numId leads to a num, which leads to an abstractNum with the levels. Number 1
    // ends at format none and number 2 at decimal.
    const QByteArray numbering = R"(<?xml version="1.0"?><w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="0"><w:numFmt w:val="none"/><w:lvlText w:val=""/></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="2"><w:lvl w:ilvl="0"><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="1"/></w:num><w:num w:numId="2"><w:abstractNumId w:val="2"/></w:num>
</w:numbering>)";
    const QByteArray content = R"(<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr></w:pPr><w:r><w:t>Heading</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="2"/></w:numPr></w:pPr><w:r><w:t>Item</w:t></w:r></w:p>)";
    const auto document = DocxReader::read(fixtures::openPackage({ { "_rels/.rels", packageRels },
        { "word/_rels/document.xml.rels", rels }, { "word/document.xml", body(content) }, { "word/numbering.xml", numbering } }));
    const QTextBlock heading = document->begin();
    ASSERT_EQ(heading.text(), QStringLiteral("Heading"));
    // The text stays, but the paragraph must not join a list, or Qt would draw a marker.
    EXPECT_EQ(heading.textList(), nullptr);
    const QTextBlock item = heading.next();
    ASSERT_EQ(item.text(), QStringLiteral("Item"));
    ASSERT_NE(item.textList(), nullptr);
    EXPECT_EQ(item.textList()->format().style(), QTextListFormat::ListDecimal);
}

// python-docx, a real writer of the format, makes the package.
TEST(DocxReader, ReadsPeerWrittenDocument)
{
    const QString folder = test::makeTempDir();
    const QString path = folder + QStringLiteral("/peer.docx");
    // The Python lines stand at the left edge because indentation has a meaning there. The output
    // path arrives as sys.argv[1].
    const QString script = QStringLiteral(R"(
import sys, docx
from docx.shared import Pt, RGBColor
d = docx.Document()
d.add_heading('Peer title', level=1)
p = d.add_paragraph('plain ')
r = p.add_run('bold'); r.bold = True
r = p.add_run(' red'); r.font.color.rgb = RGBColor(0xff, 0, 0); r.font.size = Pt(15)
d.add_paragraph('first item', style='List Bullet')
d.add_paragraph('second item', style='List Bullet')
t = d.add_table(rows=2, cols=2)
t.cell(0, 0).text = 'c00'; t.cell(1, 1).text = 'c11'
d.save(sys.argv[1])
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    ASSERT_TRUE(python.waitForFinished(60000));
    // Without python3 or the docx module this fails the test; it does not skip it.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const auto document = DocxReader::read(ZipArchive(path, PreviewScope::quickLook));
    const QString text = document->toPlainText();
    for (const char *piece : { "Peer title", "plain bold red", "first item", "second item", "c00", "c11" })
        EXPECT_TRUE(text.contains(QLatin1String(piece))) << piece;
    const QString dump = fixtures::dumpFormats(*document);
    // The dump puts flags before the size, so "<b," means bold comes first, and "<15," in the next
    // check means a run with no flags at 15 pt.
    EXPECT_TRUE(dump.contains(QStringLiteral("bold<b,"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral(" red<15,"))) << dump.toStdString();
    // python-docx marks the two items just with the List Bullet style, so list membership has to
    // be found through the style's numbering. The count of 2 also shows that the heading, the
    // plain paragraph and the table cells stay out of lists.
    int listed = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        listed += block.textList() ? 1 : 0;
    EXPECT_EQ(listed, 2);
}

} // namespace
} // namespace tolvane
