// Saving an edited RTF keeps what was not edited: tables, lists, styles,
// fields, pictures and page breaks, checked by our reader and LibreOffice.
#include "core/office/richdocument.h"
#include "core/office/rtfreader.h"
#include "core/office/rtfwriter.h"
#include "tests/core/office/richfixtures.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Gives four characters in the fixed order top, left, bottom, right, with a dash for a side that
// draws nothing. A side counts only if it has both a width above 0 and a style other than none,
// since either one alone draws no line. A cell with all sides but the top gives "-lbr".
QString borders(const QTextTableCellFormat &f)
{
    QString out;
    out += f.topBorder() > 0 && f.topBorderStyle() != QTextFrameFormat::BorderStyle_None ? u't' : u'-';
    out += f.leftBorder() > 0 && f.leftBorderStyle() != QTextFrameFormat::BorderStyle_None ? u'l' : u'-';
    out += f.bottomBorder() > 0 && f.bottomBorderStyle() != QTextFrameFormat::BorderStyle_None ? u'b' : u'-';
    out += f.rightBorder() > 0 && f.rightBorderStyle() != QTextFrameFormat::BorderStyle_None ? u'r' : u'-';
    return out;
}

// Builds a line such as "P break list2/-2 [text] images=1", leaving out the break and list parts
// when they do not apply. The expected strings in the tests below are matched whole, so any change
// to the wording or spacing here has to be made there too.
QString blockLine(const QTextBlock &block)
{
    QString line = QStringLiteral("P");
    const QTextBlockFormat format = block.blockFormat();
    // The policy is a set of flags, so the bit is masked out rather than compared; a block that
    // also breaks after itself still counts.
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        line += QStringLiteral(" break");
    if (const QTextList *list = block.textList())
        line += QStringLiteral(" list%1/%2").arg(list->format().indent()).arg(int(list->format().style()));
    // Qt stores an inline picture as one object replacement character in the block's text. Those
    // characters are taken out of the shown text and counted instead, so "Picture: " followed by
    // one picture becomes "[Picture: ] images=1". text() returns a copy, so remove() leaves the
    // document and the count after it untouched.
    line += QStringLiteral(" [%1] images=%2")
                .arg(block.text().remove(QChar::ObjectReplacementCharacter))
                .arg(block.text().count(QChar::ObjectReplacementCharacter));
    return line;
}

// One line per paragraph, table and cell: what a reader of the file sees.
QStringList structure(const QTextDocument &document)
{
    QStringList lines;
    QTextFrame *root = document.rootFrame();
    // The root frame's iterator stands on either a child frame or a block. Cells are therefore not
    // visited as top-level paragraphs, and a child frame that is not a table adds no line, because
    // currentBlock() is invalid there.
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (const QTextTable *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            lines << QStringLiteral("T %1x%2").arg(table->rows()).arg(table->columns());
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    // cellAt() returns the same cell for every grid position a merged cell covers.
                    // Only its top left position is listed: a cell at 0,0 spanning 1x2 comes back
                    // for 0,1 as well, but with column() 0, and is skipped there.
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    QStringList text;
                    // A cell holds one block or more. The bound is inclusive because in an empty
                    // cell the block's position equals lastPosition(); with a plain less-than the
                    // cell would lose its "P []" entry.
                    for (QTextBlock block = cell.firstCursorPosition().block(); block.isValid() && block.position() <= cell.lastPosition();
                         block = block.next())
                        text << blockLine(block);
                    // The leading space sets cell lines apart from top-level ones, and the cell's
                    // paragraphs are joined with a bar. A cell holding "f" and "g" reads " C 2,2
                    // span 1x1 ---- P [f] images=0|P [g] images=0".
                    lines << QStringLiteral(" C %1,%2 span %3x%4 %5 %6")
                                 .arg(r)
                                 .arg(c)
                                 .arg(cell.rowSpan())
                                 .arg(cell.columnSpan())
                                 .arg(borders(cell.format().toTableCellFormat()), text.join(u'|'));
                }
            }
        } else if (it.currentBlock().isValid()) {
            lines << blockLine(it.currentBlock());
        }
    }
    return lines;
}

// The read result is a temporary that lasts until structure() has returned, and the returned lines
// are strings of their own, so nothing refers to the document afterwards.
QStringList structureOf(const QByteArray &rtf)
{
    return structure(*RtfReader::read(rtf, PreviewScope::application).text);
}

// Looks at the same fixed path that convert() starts, so an office installed elsewhere on the
// search path does not count and the tests that need one are skipped.
bool haveOffice()
{
    return QFile::exists(QStringLiteral("/usr/bin/soffice"));
}

// LibreOffice converts input in folder to the format; the output's path.
QString convert(const QString &folder, const QString &input, const QString &format, const QStringList &filter = {})
{
    // The profile lives inside the caller's folder, so the run neither touches the user's own
    // office settings nor gets handed over to an office already running on them. Calls with the
    // same folder share that profile and run one after the other, since each waits for its
    // process.
    QProcess office;
    office.start(QStringLiteral("/usr/bin/soffice"),
        QStringList { QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString() }
            + filter + QStringList { QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), folder + QStringLiteral("/out"), input });
    // False means the process failed to start or did not finish within 120 seconds. The empty path
    // then makes readAll() return nothing, so a failed conversion shows up in the caller's check
    // of the content.
    if (!office.waitForFinished(120000))
        return {};
    // The path is worked out from the input's name and the format, not read back from the office,
    // and its existence is left to the caller to check. For "saved.rtf" and "txt:Text
    // (encoded):UTF8" the base is "saved", the part before the first colon is "txt", and the
    // result is out/saved.txt.
    const QString base = QFileInfo(input).completeBaseName();
    const QString extension = format.section(u':', 0, 0);
    return folder + QStringLiteral("/out/") + base + u'.' + extension;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers assert
// on the content before they compare it.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The %1 stands for the picture's base64 data and is filled in by the test, so no other percent
// sign followed by a digit may be added here. The table fills a 3 x 3 grid with seven cells: the
// first row has one cell over two columns, and "A2 tall" takes up the first column of both rows
// below it.
const char *sampleHtml = R"(<html><body>
<h1>Title heading</h1>
<p>Intro paragraph.</p>
<table border="1" cellspacing="0" cellpadding="2">
<tr><td colspan="2">A1 merged</td><td>C1</td></tr>
<tr><td rowspan="2">A2 tall</td><td>B2</td><td>C2</td></tr>
<tr><td>B3</td><td><b>C3</b></td></tr>
</table>
<ul><li>one</li><li>two<ul><li>two.a</li><li>two.b</li></ul></li><li>three</li></ul>
<ol><li>first</li><li>second</li></ol>
<p>Picture: <img src="data:image/png;base64,%1" width="40" height="30"></p>
<p style="page-break-before: always">After break.</p>
</body></html>)";

// A LibreOffice RTF with a bordered 3 x 3 table with merged cells, nested
// bullets, a numbered list, heading styles, a picture and a page break,
// edited by typing " X", is the same document after the save.
TEST(RtfRoundTrip, LibreOfficeDocumentKeepsWhatWasNotEdited)
{
    if (!haveOffice())
        GTEST_SKIP() << "soffice is not installed";
    const QString folder = test::makeTempDir();
    const QString html = QString::fromLatin1(sampleHtml).arg(QString::fromLatin1(fixtures::pngOf(4, 3).toBase64()));
    test::writeFile(folder + QStringLiteral("/sample.html"), html.toUtf8());
    // The import filter is named so that the HTML is loaded as a text document of the word
    // processor, which can then be stored as RTF.
    const QString source = convert(folder, folder + QStringLiteral("/sample.html"), QStringLiteral("rtf"), { QStringLiteral("--infilter=HTML (StarWriter)") });
    const QByteArray original = readAll(source);
    // Also catches a failed conversion: an empty path or a missing file reads as an empty array,
    // which lacks the prefix. The test stops here because all that follows needs the file.
    ASSERT_TRUE(original.startsWith("{\\rtf")) << source.toStdString();

    const RichDocument document = RichDocument::read(QUrl::fromLocalFile(source), PreviewScope::application);
    // Taken before the edit, and used twice: the checks below prove that the reader understood the
    // file, and the expected result of the save is derived from it. Without those checks, a reader
    // that lost the table would lose it on both sides and the comparison would still hold.
    const QStringList before = structure(*document.text());
    EXPECT_TRUE(document.unkept().isEmpty()) << document.unkept().join(u',').toStdString();
    // What the file holds, read as such.
    EXPECT_TRUE(before.contains(QStringLiteral("T 3x3"))) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral(" C 0,0 span 1x2 tlbr P [A1 merged] images=0"))) << before.join(u'\n').toStdString();
    // The cell has no top border of its own, because the line above it belongs to the first row's
    // cells, as "tlbr" there shows.
    EXPECT_TRUE(before.contains(QStringLiteral(" C 1,0 span 2x1 -lbr P [A2 tall] images=0"))) << before.join(u'\n').toStdString();
    // The number before the slash is the list's indent: 2 for the nested bullets, 1 for an outer
    // list. The style is put in from Qt's enum, so the test does not depend on its numeric values.
    EXPECT_TRUE(before.contains(QStringLiteral("P list2/%1 [two.a] images=0").arg(int(QTextListFormat::ListDisc))));
    EXPECT_TRUE(before.contains(QStringLiteral("P list1/%1 [second] images=0").arg(int(QTextListFormat::ListDecimal))));
    EXPECT_TRUE(before.contains(QStringLiteral("P break [After break.] images=0")));
    EXPECT_TRUE(before.contains(QStringLiteral("P [Picture: ] images=1")));

    // The edit is made on a clone, so the document still holds the text as read when write() is
    // handed the edited copy.
    std::unique_ptr<QTextDocument> edited(document.text()->clone());
    QTextCursor cursor(edited->find(QStringLiteral("Intro paragraph.")));
    ASSERT_FALSE(cursor.isNull());
    // find() returns the match as a selection, and insertText() would replace it. Clearing the
    // selection leaves the cursor at the end of the match, so the text becomes "Intro paragraph.
    // X".
    cursor.clearSelection();
    cursor.insertText(QStringLiteral(" X"));
    const QString saved = folder + QStringLiteral("/saved.rtf");
    document.write(*edited, QUrl::fromLocalFile(saved));
    const QByteArray written = readAll(saved);

    // One line is changed and the whole list is compared, so a paragraph, span, border or list
    // level that differs anywhere else fails the test.
    QStringList expected = before;
    expected.replaceInStrings(QStringLiteral("[Intro paragraph.]"), QStringLiteral("[Intro paragraph. X]"));
    EXPECT_EQ(structureOf(written), expected);
    // The structure lines say nothing about styles or about how lists, merges and pictures are
    // stored, so the written bytes are searched for the RTF words that carry them. For example,
    // \clvmgf starts a vertical merge and \clvmrg continues it.
    for (const char *kept :
        { "\\stylesheet", "\\listtable", "\\listoverridetable", "\\clvmgf", "\\clvmrg", "\\clbrdrt", "\\ls1\\ilvl1", "\\pngblip", "\\pagebb", "Heading 1;" })
        EXPECT_TRUE(written.contains(kept)) << kept;
    // A second save of the saved file changes nothing.
    const RichDocument again = RichDocument::read(QUrl::fromLocalFile(saved), PreviewScope::application);
    // Byte equality is asked for here, not between the first save and the original, because the
    // writer may word the same content differently from the program that made the file. Its own
    // output, read and written again, has to come out identical. The attributes carry what the
    // text document alone does not hold.
    EXPECT_EQ(RtfWriter::write(*again.text(), again.attributes()), written);

    // LibreOffice reads the same text from both, but for the edit.
    const QString originalText = QString::fromUtf8(readAll(convert(folder, source, QStringLiteral("txt:Text (encoded):UTF8"))));
    const QString savedText = QString::fromUtf8(readAll(convert(folder, saved, QStringLiteral("txt:Text (encoded):UTF8"))));
    // Two failed conversions would both give empty text and compare equal, so the original's text
    // has to be there first.
    ASSERT_FALSE(originalText.isEmpty());
    // replace() changes the string it is called on, hence the copy of the constant original.
    EXPECT_EQ(savedText, QString(originalText).replace(QStringLiteral("Intro paragraph."), QStringLiteral("Intro paragraph. X")));
}

// Word and OpenDocument files reach the reader as converted RTF: their tables
// and lists are tables and lists too, not lines of tab-separated text.
TEST(RtfRoundTrip, ConvertedOpenDocumentTablesAreTables)
{
    // Both are needed: convert() runs the office directly to make the input file, while reading
    // that file goes through the document class, which has a tool of its own to run.
    if (!haveOffice() || !QFile::exists(RichDocument::sandboxTool()))
        GTEST_SKIP() << "soffice or the sandbox is not installed";
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/table.html"),
        "<html><body><table border=\"1\"><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>"
        "<ul><li>one</li><li>two</li></ul></body></html>");
    const QString odt = convert(folder, folder + QStringLiteral("/table.html"), QStringLiteral("odt"), { QStringLiteral("--infilter=HTML (StarWriter)") });
    // convert() returns the path it expects without looking for the file, so this is where a
    // failed conversion is noticed.
    ASSERT_TRUE(QFile::exists(odt));
    const RichDocument document = RichDocument::read(QUrl::fromLocalFile(odt), PreviewScope::application);
    const QStringList lines = structure(*document.text());
    EXPECT_TRUE(lines.contains(QStringLiteral("T 2x2"))) << lines.join(u'\n').toStdString();
    // The row above draws the border between the rows.
    EXPECT_TRUE(lines.contains(QStringLiteral(" C 1,1 span 1x1 -lbr P [d] images=0"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("P list1/%1 [two] images=0").arg(int(QTextListFormat::ListDisc)))) << lines.join(u'\n').toStdString();
}

struct Case
{
    // Used as the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    QByteArray rtf;
    QStringList structure;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Case. It makes
// the test's parameter show up as the case's name and not as a dump of its contents.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class RtfRoundTripCases : public testing::TestWithParam<Case>
{
};

// Read as tables, lists and breaks, and the same after writing and reading again.
TEST_P(RtfRoundTripCases, ReadsAndWritesTheStructure)
{
    // The first comparison checks the reader alone against lines written by hand. The second sends
    // the writer's output through the same reader, so when only that one fails, the fault lies in
    // what was written or in reading it back, and the message shows the written RTF.
    const RtfReader::Result read = RtfReader::read(GetParam().rtf, PreviewScope::application);
    EXPECT_EQ(structure(*read.text), GetParam().structure);
    const QByteArray written = RtfWriter::write(*read.text, read.attributes);
    EXPECT_EQ(structureOf(written), GetParam().structure) << written.toStdString();
}

const QByteArray wordList = "{\\fonttbl{\\f0 Times;}{\\f1\\fcharset2 Symbol;}{\\f2 Courier New;}{\\f3\\fcharset2 Wingdings;}}"
                            "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li720}"
                            "{\\listlevel\\levelnfc23{\\leveltext\\'01o;}{\\levelnumbers;}\\f2\\fi-360\\li1440}"
                            "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3929 ?;}{\\levelnumbers;}\\f3\\fi-360\\li2160}\\listid7}"
                            "{\\list\\listtemplateid2{\\listlevel\\levelnfc4{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid8}}"
                            "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}{\\listoverride\\listid8\\listoverridecount0\\ls2}}";

// In the merged case the edges 2000, 4000 and 6000 give three columns; \clmgf with \clmrg yields
// "span 1x2", and \clvmgf with \clvmrg yields "span 2x1". Border words apply to the cell whose
// \cellx follows, so only the first cell gets "t---". A final \par opens one more paragraph, which
// is why some cases end in "P []". \page within text and \pagebb on a paragraph both come out as
// "P break".
INSTANTIATE_TEST_SUITE_P(Rows, RtfRoundTripCases,
    testing::Values(
        Case { "word_merged_cells",
            "{\\rtf1 before\\par\\trowd\\clmgf\\clbrdrt\\brdrs\\brdrw10\\cellx2000\\clmrg\\cellx4000\\clbrdrb\\brdrdb\\brdrw10\\cellx6000"
            "\\pard\\intbl wide\\cell\\cell right\\cell\\row"
            "\\trowd\\clvmgf\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl tall\\cell b\\cell c\\cell\\row"
            "\\trowd\\clvmrg\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl\\cell e\\cell f\\par g\\cell\\row"
            "\\pard after\\par}",
            // The empty block before the table is where the table stands, not a paragraph of the file.
            { QStringLiteral("P [before] images=0"), QStringLiteral("P [] images=0"), QStringLiteral("T 3x3"),
                QStringLiteral(" C 0,0 span 1x2 t--- P [wide] images=0"), QStringLiteral(" C 0,2 span 1x1 --b- P [right] images=0"),
                QStringLiteral(" C 1,0 span 2x1 ---- P [tall] images=0"), QStringLiteral(" C 1,1 span 1x1 ---- P [b] images=0"),
                QStringLiteral(" C 1,2 span 1x1 ---- P [c] images=0"), QStringLiteral(" C 2,1 span 1x1 ---- P [e] images=0"),
                QStringLiteral(" C 2,2 span 1x1 ---- P [f] images=0|P [g] images=0"), QStringLiteral("P [after] images=0"), QStringLiteral("P [] images=0") } },
        Case { "word_nested_symbol_lists",
            "{\\rtf1" + wordList
                + "{\\listtext\\f1 \\'b7\\tab}\\pard\\ls1\\ilvl0 one\\par{\\listtext\\f2 o\\tab}\\pard\\ls1\\ilvl1 sub\\par"
                  "{\\listtext\\f3 \\'a7\\tab}\\pard\\ls1\\ilvl2 deep\\par{\\listtext a)\\tab}\\pard\\ls2\\ilvl0 lettered\\par\\pard plain}",
            { QStringLiteral("P list1/%1 [one] images=0").arg(int(QTextListFormat::ListDisc)),
                QStringLiteral("P list2/%1 [sub] images=0").arg(int(QTextListFormat::ListCircle)),
                QStringLiteral("P list3/%1 [deep] images=0").arg(int(QTextListFormat::ListSquare)),
                QStringLiteral("P list1/%1 [lettered] images=0").arg(int(QTextListFormat::ListLowerAlpha)), QStringLiteral("P [plain] images=0") } },
        // A row the file never ends stops at the first paragraph outside it.
        Case { "unended_row", "{\\rtf1\\trowd\\cellx100\\pard\\intbl a\\pard b}",
            { QStringLiteral("P [] images=0"), QStringLiteral("T 1x1"), QStringLiteral(" C 0,0 span 1x1 ---- P [a] images=0"),
                QStringLiteral("P [b] images=0") } },
        Case { "page_breaks", "{\\rtf1 one\\page two\\par\\pard\\pagebb three\\par}",
            { QStringLiteral("P [one] images=0"), QStringLiteral("P break [two] images=0"), QStringLiteral("P break [three] images=0"),
                QStringLiteral("P [] images=0") } }),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Pictures that cannot be drawn (metafiles), and bitmaps, go back as stored.
TEST(RtfRoundTrip, KeepsPicturesOfEveryKind)
{
    QByteArray dib = QByteArray::fromHex("28000000"
                                         "02000000"
                                         "01000000"
                                         "0100"
                                         "1800"
                                         "00000000"
                                         "08000000"
                                         "00000000"
                                         "00000000"
                                         "00000000"
                                         "00000000");
    dib += QByteArray::fromHex("0000ff"
                               "0000ff"
                               "0000");
    // These groups are searched for byte by byte in the output, so the order of their words, the
    // line break before the metafile's data and the lower-case digits of toHex() all have to
    // survive the save.
    const QByteArray metafile = "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal1440\\pichgoal720\n0100090000036e00000000000000}";
    const QByteArray emf = "{\\pict\\emfblip\\picwgoal720\\pichgoal720 0102030405}";
    const QByteArray bitmap = "{\\pict\\dibitmap0\\picwgoal40\\pichgoal20 " + dib.toHex() + "}";
    const QByteArray rtf = "{\\rtf1 a" + metafile + "b" + emf + "c" + bitmap + "d}";
    const RtfReader::Result read = RtfReader::read(rtf, PreviewScope::application);
    // Each picture takes one U+FFFC in the text, whether it can be drawn or not, which keeps the
    // letters between them in place. The escape takes exactly four hex digits, so the b or c after
    // it is an ordinary letter.
    EXPECT_EQ(read.text->toPlainText(), QStringLiteral("a\ufffcb\ufffcc\ufffcd"));
    const QByteArray written = RtfWriter::write(*read.text, read.attributes);
    EXPECT_TRUE(written.contains(metafile)) << written.toStdString();
    EXPECT_TRUE(written.contains(emf));
    EXPECT_TRUE(written.contains(bitmap));
    // The bitmap is drawn: its pixels are red.
    QImage drawn;
    // All the input is one paragraph, so the first block's fragments hold every picture. The width
    // of 2 picks the bitmap out from the two metafiles, and its image is then fetched from the
    // document's resources under the name in the format.
    for (auto it = read.text->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat() && it.fragment().text() == QString(QChar::ObjectReplacementCharacter) && format.toImageFormat().width() == 2)
            drawn = read.text->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
    }
    // Null means that no fragment matched or that the resource was not an image; the size and
    // pixel checks need a real one.
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), QSize(2, 1));
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::red));
}

// Hyperlinks and other fields keep their instruction around their result.
TEST(RtfRoundTrip, KeepsFields)
{
    const QByteArray rtf = "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt here}} now}";
    const RtfReader::Result read = RtfReader::read(rtf, PreviewScope::application);
    EXPECT_EQ(read.text->toPlainText(), QStringLiteral("see here now"));
    const QByteArray written = RtfWriter::write(*read.text, read.attributes);
    // The instruction must come back unchanged, while the result is rewritten as a formatted run,
    // hence the {\plain group that now opens inside \fldrslt.
    EXPECT_TRUE(written.contains("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt {\\plain")) << written.toStdString();
    const RtfReader::Result again = RtfReader::read(written, PreviewScope::application);
    EXPECT_EQ(again.text->toPlainText(), QStringLiteral("see here now"));
    EXPECT_EQ(RtfWriter::write(*again.text, again.attributes), written);
    // A field with a result counts as kept. One whose result is empty is reported instead, as the
    // last row of NamesContentTheWriterDrops shows.
    EXPECT_TRUE(read.attributes.rtf->unkept.isEmpty());
}

// Every run's text and looks, block by block, as the fuzz target's oracle compares them.
QStringList runs(const QTextDocument &document)
{
    // Walks all blocks in document order, those inside table cells included, but does not say
    // which cell a block is in. That is why the test below compares structure() as well.
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Only the horizontal part of the alignment is kept, so vertical flags make no difference.
        QString line = QString::number(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask)) + u'|';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Weight is reduced to bold or not, so demi-bold and bold compare equal. Bold 12 point
            // text "x" in black Times gives "x<1012#000000,Times>": 1 for bold, 0 for not italic,
            // then the size. A run without a colour also reads as #000000, so it matches one set
            // to black.
            line += it.fragment().text() + u'<' + QString::number(f.fontWeight() >= QFont::DemiBold) + QString::number(f.fontItalic())
                + QString::number(f.fontPointSize()) + f.foreground().color().name() + u',' + f.fontFamilies().toStringList().join(u',')
                + (f.isImageFormat() ? QStringLiteral(",image") : QString()) + u'>';
        }
        out << line;
    }
    return out;
}

// Inputs that once broke a round trip, kept under tests/fixtures/rtf/: the
// structure, text and looks read back the same after a save.
TEST(RtfRoundTrip, FormerFindingsReadBackTheSameRuns)
{
    // The files are listed by name, not gathered from the folder, so a new fixture is tested only
    // once it is added here.
    const char *const findings[] = { "undefined_font_number_changed_font_on_save.rtf", "symbol_font_marker_changed_font_on_save.rtf",
        "row_open_at_the_last_brace_read_past_the_group_stack.rtf", "text_before_the_font_table_changed_font_on_save.rtf",
        "text_in_a_starred_group_without_its_word_saved_twice.rtf", "text_before_a_header_word_saved_twice.rtf",
        "repeated_font_tables_lost_the_first_on_save.rtf", "font_table_in_the_style_sheet_changed_font_on_save.rtf",
        "text_before_a_cell_made_a_table_without_its_anchor.rtf", "table_right_after_a_table_merged_on_save.rtf",
        "cell_edge_past_the_bound_changed_columns_on_save.rtf", "picture_before_the_font_table_changed_font_on_save.rtf",
        "unfonted_text_under_a_symbol_default_font_changed_on_save.rtf", "list_marker_inside_a_picture_kept_the_marker_on_save.rtf",
        "empty_starred_group_skipped_the_next_group.rtf", "repeated_list_tables_lost_the_lists_on_save.rtf" };
    for (const char *name : findings) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(TOLVANE_FIXTURES_DIR "/rtf/") + QLatin1String(name));
        // An assertion, so one missing file ends the whole test and the names after it are not
        // tried.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both reads use the same scope, so that a difference between them comes from the save and
        // not from how the file was read.
        const RtfReader::Result read = RtfReader::read(file.readAll(), PreviewScope::quickLook);
        const QByteArray written = RtfWriter::write(*read.text, read.attributes);
        const RtfReader::Result again = RtfReader::read(written, PreviewScope::quickLook);
        // The second read is compared with the first, not with expected values: this proves that a
        // save changes nothing, not that the first read was right.
        EXPECT_EQ(runs(*again.text), runs(*read.text)) << written.toStdString();
        EXPECT_EQ(structure(*again.text), structure(*read.text)) << written.toStdString();
    }
}

// A group kept verbatim for writing back gives the document no text, so a
// save writes what it holds once: unknown "{\\*" destinations are skipped
// whole, text before a group's destination word is the destination's, and
// every font table goes back, each adding to the ones before as on reading.
TEST(RtfRoundTrip, KeptGroupsGiveTheDocumentNoText)
{
    // The text must hold before and after the save; the fonts are those of the non-blank runs
    // after it, in order.
    struct Row
    {
        const char *name;
        QByteArray rtf;
        QString text;
        QStringList fonts;
    };
    // Two rows pin down how font tables combine. With repeated tables, \f0 from the first and \f1
    // from the second must both still resolve after the save. With a table inside the style sheet,
    // the body has to come back in "Outer", not in "Inner".
    const Row rows[] = {
        { "starred group without its word", "{\\rtf1{\\fonttbl{\\f0 Times;}}{\\*stray\\generator W;}body}", QStringLiteral("body"),
            { QStringLiteral("Times") } },
        { "starred group opening a group", "{\\rtf1{\\fonttbl{\\f0 Times;}}{\\*{\\x y}stray}body}", QStringLiteral("body"), { QStringLiteral("Times") } },
        { "text before the font table word", "{\\rtf1{stray\\fonttbl{\\f0 Times;}}body}", QStringLiteral("body"), { QStringLiteral("Times") } },
        { "text before a header word", "{\\rtf1{\\fonttbl{\\f0 Times;}}{stray\\info{\\title T}}body}", QStringLiteral("body"), { QStringLiteral("Times") } },
        { "repeated font tables", "{\\rtf1{\\fonttbl{\\f0 Times;}}{\\fonttbl{\\f1 Arial;}}{\\f0 one }{\\f1 two}}", QStringLiteral("one two"),
            { QStringLiteral("Times"), QStringLiteral("Arial") } },
        { "font table inside the style sheet", "{\\rtf1{\\stylesheet{{\\fonttbl{\\f0 Inner;}}}}{\\fonttbl{\\f0 Outer;}}body}", QStringLiteral("body"),
            { QStringLiteral("Outer") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RtfReader::Result read = RtfReader::read(row.rtf, PreviewScope::application);
        EXPECT_EQ(read.text->toPlainText(), row.text);
        const QByteArray written = RtfWriter::write(*read.text, read.attributes);
        // One occurrence is the group written back verbatim, and none is accepted too. Two would
        // mean that its text had also entered the body and been saved a second time.
        EXPECT_LE(written.count("stray"), 1) << written.toStdString();
        const RtfReader::Result again = RtfReader::read(written, PreviewScope::application);
        EXPECT_EQ(again.text->toPlainText(), row.text) << written.toStdString();
        // Collected from the document read back, so a font that the save lost or swapped shows up
        // here. Blank runs are left out because their font cannot be seen.
        QStringList fonts;
        for (QTextBlock block = again.text->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().text().trimmed().isEmpty())
                    fonts << it.fragment().charFormat().fontFamilies().toStringList().join(u',');
        EXPECT_EQ(fonts, row.fonts) << written.toStdString();
    }
}

// What the writer cannot write back is named, so the editor can say so.
TEST(RtfRoundTrip, NamesContentTheWriterDrops)
{
    struct Row
    {
        const char *name;
        QByteArray rtf;
        QStringList unkept;
    };
    // The names are compared as an ordered list, so "header" has to come before "section" even
    // though \sect stands first in that input. Position matters for some content: a header or bare
    // shape before the text is kept, while a header after \sect is named. A shape that contains a
    // frame is named once.
    const Row rows[] = {
        { "plain", "{\\rtf1 text}", {} },
        { "header before the text is kept", "{\\rtf1{\\header head}text}", {} },
        { "footnote", "{\\rtf1 text{\\footnote note}}", { QStringLiteral("footnote") } },
        { "header of a later section", "{\\rtf1 text\\sect{\\header head}more}", { QStringLiteral("header"), QStringLiteral("section") } },
        { "object", "{\\rtf1 text{\\object{\\*\\objdata 0102}{\\result r}}}", { QStringLiteral("object") } },
        { "hidden text", "{\\rtf1 text{\\v secret}}", { QStringLiteral("hidden text") } },
        { "hidden text switched off", "{\\rtf1 text{\\v0 shown}}", {} },
        { "shape", "{\\rtf1 text{\\shp{\\*\\shpinst x}}}", { QStringLiteral("shape") } },
        { "shape with a frame", "{\\rtf1 text{\\shp{\\*\\shpinst{\\shptxt frame}}}}", { QStringLiteral("shape") } },
        { "bare shape before the text is kept", "{\\rtf1{\\*\\shpinst{\\shptxt frame}}text}", {} },
        { "field without a result", "{\\rtf1 text{\\field{\\*\\fldinst PAGE}{\\fldrslt }}}", { QStringLiteral("field") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Nothing is written here: the names are ready once the file has been read, so a warning
        // can be given before any save.
        EXPECT_EQ(RtfReader::read(row.rtf, PreviewScope::application).attributes.rtf->unkept, row.unkept);
    }
}

} // namespace
} // namespace tolvane
