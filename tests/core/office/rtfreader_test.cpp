/*
 * Feeds RTF byte strings straight to RtfReader::read and checks the text, formats, tables,
 * pictures and page attributes that come out. Two suites are driven by rows: RtfReaderText
 * compares plain text, and RtfReaderHostile expects malformed or excessive input to fail as
 * "rich.unreadable". Formats are compared through the one-line-per-block dump of the shared
 * fixtures, and pictures by counting image characters. Input and attachments both come from
 * memory, so no files are involved.
 */
#include "core/office/rtfreader.h"

#include "tests/core/office/officefixtures.h"
#include "tests/core/office/richfixtures.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextTable>

#include <gtest/gtest.h>

#include <zlib.h>

namespace tolvane {
namespace {

QString plainText(const QByteArray &rtf)
{
    return RtfReader::read(rtf, PreviewScope::application).text->toPlainText();
}

// Shows formats next to the text they apply to, so one string comparison covers both where a
// format starts and where it ends.
QString formats(const QByteArray &rtf)
{
    return fixtures::dumpFormats(*RtfReader::read(rtf, PreviewScope::application).text);
}

// One case of the text suites. The name becomes part of the test's name, so it must be unique
// within its suite and hold just letters, digits and underscores.
struct TextRow
{
    const char *name;
    QByteArray rtf;
    // Paragraph ends and \line breaks both appear as \n here, because toPlainText turns either
    // into a newline.
    QString text;
};

class RtfReaderText : public testing::TestWithParam<TextRow>
{
};

TEST_P(RtfReaderText, DecodesCharacters)
{
    EXPECT_EQ(plainText(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, RtfReaderText,
    testing::Values(TextRow { "ansi_escape", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}", QStringLiteral("caf\u00e9") },
        TextRow { "code_page_1251", "{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}", QStringLiteral("\u0410\u0431") },
        TextRow { "font_charset_overrides_code_page", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\f1 \\'c0\\f0 \\'c0}",
            QStringLiteral("\u0410\u00c0") },
        TextRow { "shift_jis_double_byte", "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset128 Gothic;}}\\f1 \\'82\\'a0}", QStringLiteral("\u3042") },
        TextRow { "gbk_double_byte", "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset134 Song;}}\\f1 \\'c4\\'e3}", QStringLiteral("\u4f60") },
        TextRow { "unicode_with_fallback", "{\\rtf1 \\u8364?x}", QStringLiteral("\u20acx") },
        TextRow { "uc2_skips_two", "{\\rtf1\\uc2 \\u8364 ab c}", QStringLiteral("\u20ac c") },
        TextRow { "uc_skips_hex_bytes", "{\\rtf1\\uc1 \\u233\\'e9 x}", QStringLiteral("\u00e9 x") },
        TextRow { "negative_unicode", "{\\rtf1 \\u-4064?}", QStringLiteral("\uf020") },
        TextRow { "symbol_font_bullet", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1 \\'b7}", QStringLiteral("\u2022") },
        TextRow { "symbol_private_use_bullet", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1 \\u-3913?}", QStringLiteral("\u2022") },
        TextRow { "symbol_greek", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1 abg}", QStringLiteral("\u03b1\u03b2\u03b3") },
        TextRow { "wingdings_private_use_bullets", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Wingdings;}}\\f1 \\u-3988?\\u-3929?\\u-3880?\\u-3978?}",
            QStringLiteral("\u25cf\u25aa\u27a2\u2756") },
        TextRow { "wingdings_plain_codes", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Wingdings;}}\\f1 l\\'a7\\'d8v}", QStringLiteral("\u25cf\u25aa\u27a2\u2756") },
        TextRow { "old_style_list_marker", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\pntext\\f1 \\'b7\\tab}item}", QStringLiteral("\u2022\titem") },
        TextRow { "surrogate_pair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("\xf0\x9f\x98\x80") },
        TextRow { "huge_uc_is_clamped", "{\\rtf1\\uc2147483647 \\u8364 abc}", QStringLiteral("\u20ac") },
        TextRow { "escaped_specials", "{\\rtf1 a\\{b\\}c\\\\d}", QStringLiteral("a{b}c\\d") },
        TextRow { "paragraphs_and_tabs", "{\\rtf1 one\\tab two\\par three\\line four}", QStringLiteral("one\ttwo\nthree\nfour") },
        TextRow { "ignorable_destination", "{\\rtf1 a{\\*\\generator Hidden;}{\\*\\unknownthing x}b}", QStringLiteral("ab") },
        TextRow { "info_skipped", "{\\rtf1{\\info{\\title T}{\\author A}}body}", QStringLiteral("body") },
        TextRow { "field_result_only", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://x\"}{\\fldrslt link}}}", QStringLiteral("link") },
        TextRow { "object_result_only", "{\\rtf1 {\\object\\objemb{\\*\\objdata 0102ff}{\\result shown}}}", QStringLiteral("shown") },
        TextRow { "object_data_without_star", "{\\rtf1 {\\object{\\objdata 41}{\\result r}}}", QStringLiteral("r") },
        TextRow { "header_footer_skipped", "{\\rtf1 {\\header H}{\\footer F}body}", QStringLiteral("body") },
        TextRow { "bin_skips_raw_bytes", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b}", QStringLiteral("ab") },
        TextRow { "missing_last_brace", "{\\rtf1 open", QStringLiteral("open") },
        // A "{\\*" group names its destination first; without it, it is skipped whole.
        TextRow { "starred_group_without_its_word", "{\\rtf1 a{\\*stray\\generator W;}{\\*{\\x y}lost}{\\*\\'41lost}b}", QStringLiteral("ab") },
        // Text before a group's destination word is the destination's.
        TextRow { "text_before_the_destination_word", "{\\rtf1{x\\fonttbl{\\f0 Times;}}{y\\*\\generator W;}{z\\info{\\title T}}body}", QStringLiteral("body") },
        TextRow { "empty_starred_group_ends_there", "{\\rtf1 a{\\*}{\\b c}d}", QStringLiteral("acd") },
        TextRow { "unicode_skip_ends_at_a_group", "{\\rtf1\\uc1 \\u8364{\\*\\generator W;}b}", QStringLiteral("\u20acb") },
        // A section break ends a paragraph, but adds none right after a \\par.
        TextRow { "section_break_after_a_paragraph", "{\\rtf1 a\\par\\sect b\\sect c}", QStringLiteral("a\nb\nc") },
        TextRow { "symbol_default_font_for_undefined_number", "{\\rtf1\\deff0{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f5 a}", QStringLiteral("\u03b1") }),
    [](const testing::TestParamInfo<TextRow> &info) { return std::string(info.param.name); });

// A frame's text (a shape's \shptxt, as LibreOffice writes text frames) is
// read where the shape is anchored, in paragraphs of its own; the shape's
// properties are not text.
INSTANTIATE_TEST_SUITE_P(Frames, RtfReaderText,
    testing::Values(TextRow { "frame_at_its_anchor",
                        "{\\rtf1 \\pard Body\\par \\pard{\\shp{\\*\\shpinst\\shpleft0\\shpright100{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn wzName}{\\sv "
                        "Shape1}}{\\shptxt\\pard\\ql Frame one\\par second\\par\\pard}}}after}",
                        QStringLiteral("Body\nFrame one\nsecond\nafter") },
        TextRow { "frame_inside_a_paragraph", "{\\rtf1 a{\\shp{\\*\\shpinst{\\shptxt b}}}c}", QStringLiteral("a\nb\nc") },
        TextRow { "frame_in_a_shape_field", "{\\rtf1 {\\field{\\*\\fldinst SHAPE }{\\fldrslt{\\shp{\\*\\shpinst{\\shptxt\\pard in field\\par\\pard}}}}}after}",
            QStringLiteral("in field\nafter") },
        TextRow { "picture_shape_inside_a_frame",
            "{\\rtf1 {\\shp{\\*\\shpinst{\\shptxt\\pard Name{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 00}}}}}\\par\\pard}}}end}",
            QStringLiteral("Name\nend") },
        TextRow { "stand_in_of_a_framed_shape_skipped", "{\\rtf1 {\\shp{\\*\\shpinst{\\shptxt\\pard frame\\par\\pard}}{\\shprslt copy\\par}}end}",
            QStringLiteral("frame\nend") },
        TextRow { "stand_in_of_a_shape_without_text_read", "{\\rtf1 {\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv x}}}{\\shprslt stand-in}}end}",
            QStringLiteral("stand-inend") }),
    [](const testing::TestParamInfo<TextRow> &info) { return std::string(info.param.name); });

// A frame anchored in a cell adds its paragraphs to that cell; the table keeps its cells.
TEST(RtfReader, ReadsAFrameAnchoredInACellIntoThatCell)
{
    // The frame holds its own \cell and \row. These must not close the outer cell or row, or "d"
    // would land in the wrong place and the table would change shape.
    const QByteArray rtf = "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a{\\shp{\\*\\shpinst{\\shptxt\\pard b\\par\\pard c\\cell\\row}}}\\cell"
                           "\\pard\\intbl d\\cell\\row\\pard end}";
    const RtfReader::Result result = RtfReader::read(rtf, PreviewScope::application);
    QTextTable *table = nullptr;
    // Keeps the first child frame that is a table; for other frames the cast gives null and the
    // search goes on.
    for (QTextFrame *frame : result.text->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows(), 1);
    ASSERT_EQ(table->columns(), 2);
    // Selects from the first to the last position in the cell, since a cell may hold several
    // paragraphs and has no text of its own to ask for.
    const auto cellText = [&](int column) {
        const QTextTableCell cell = table->cellAt(0, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selection().toPlainText();
    };
    // The frame's paragraphs stand apart from "a", and "c" ends its own paragraph, which leaves an
    // empty one before the cell closes. That accounts for the last newline.
    EXPECT_EQ(cellText(0), QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(cellText(1), QStringLiteral("d"));
    EXPECT_TRUE(result.text->toPlainText().endsWith(QStringLiteral("end")));
}

TEST(RtfReader, ReadsCharacterAndParagraphFormats)
{
    // \fs counts half points, so 24 gives 12 and 40 gives 20. Each format in braces ends with its
    // group, while \b0 switches bold off without one. The colour table starts with an empty entry
    // 0, which makes \cf1 the red one.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}{\\f1 Courier;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 "
                           "a{\\b b}{\\i c}{\\ul d}{\\strike e}{\\f1\\fs40 f}{\\cf1 g}\\par\\pard\\qc h\\par\\pard\\qr\\b i\\b0 j}";
    EXPECT_EQ(formats(rtf),
        QStringLiteral("L|a<12,Helvetica>b<b,12,Helvetica>c<i,12,Helvetica>d<u,12,Helvetica>e<s,12,Helvetica>f<20,Courier>g<12,Helvetica,#ff0000>\n"
                       "C|h<12,Helvetica>\n"
                       "R|i<b,12,Helvetica>j<12,Helvetica>"));
}

TEST(RtfReader, StylesheetStylesApplyByNumber)
{
    // The heading style's 36 half points appear as 18. The Normal style names no size, so its text
    // gets the default of 12 points, and neither bold nor centring carries over from the title.
    const QByteArray rtf = "{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\qc\\b\\fs36 Heading;}}\\pard\\s1 Title\\par\\pard\\s0 body}";
    const QString dump = formats(rtf);
    EXPECT_EQ(dump, QStringLiteral("C|Title<b,18>\nL|body<12>"));
}

TEST(RtfReader, ReportsPaperAndMargins)
{
    // The values are twentieths of a point: 11906 / 20 = 595.3 and 16838 / 20 = 841.9, while
    // margins of 1440 and 720 become 72 and 36.
    const RtfReader::Result result
        = RtfReader::read("{\\rtf1\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt720\\margb720 x}", PreviewScope::application);
    ASSERT_TRUE(result.attributes.paperSize);
    EXPECT_NEAR(result.attributes.paperSize->width(), 595.3, 0.01);
    EXPECT_NEAR(result.attributes.paperSize->height(), 841.9, 0.01);
    ASSERT_TRUE(result.attributes.margins);
    // QMarginsF takes left, top, right, bottom, so the 72s and 36s alternate.
    EXPECT_EQ(*result.attributes.margins, QMarginsF(72, 36, 72, 36));
    // Without paper words the size stays empty instead of being filled with a default, so a caller
    // can tell that the file named none.
    EXPECT_FALSE(RtfReader::read("{\\rtf1 x}", PreviewScope::application).attributes.paperSize);
}

// The shppict's PNG is drawn and its nonshppict fallback skipped; a lone
// metafile is kept as stored data in a box of its own.
TEST(RtfReader, ReadsPngPicturesAndKeepsOtherBlipsAsStoredData)
{
    // Picture data is written as hex digits inside the RTF group.
    const QByteArray png = fixtures::pngOf(4, 3).toHex();
    const QByteArray rtf = "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picwgoal1440\\pichgoal720 " + png + "}}{\\nonshppict{\\pict\\wmetafile8 " + png
        + "}}{\\pict\\emfblip 0102}b}";
    const RtfReader::Result result = RtfReader::read(rtf, PreviewScope::application);
    // The two are the PNG and the lone metafile. A third would mean that the fallback had been
    // read as well.
    EXPECT_EQ(fixtures::imageCount(*result.text), 2);
    EXPECT_EQ(result.text->toPlainText(), QStringLiteral("a\ufffc\ufffcb"));
}

// A PNG that claims 40,000 × 40,000 pixels: only its header is ever looked at.
QByteArray hugePngHeader()
{
    // Builds one PNG chunk: the length of the data alone, the four-letter type, the data, and a
    // checksum over type and data. Both numbers are written high byte first.
    auto chunk = [](const QByteArray &type, const QByteArray &data) {
        QByteArray out;
        const quint32 size = quint32(data.size());
        out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
        out += type + data;
        const QByteArray both = type + data;
        // The checksum is correct, so the chunk cannot be turned down as damaged and the claimed
        // size is what the reader has to judge.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(both.constData()), uInt(both.size())));
        out.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
        return out;
    };
    // Width and height are 9c40 each, which is 40,000. That makes 1.6 billion pixels, or 6.4 GB at
    // four bytes per pixel, from a file of a few dozen bytes.
    QByteArray header = QByteArray::fromHex("00009c4000009c40") + QByteArray::fromHex("0802000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", fixtures::rawDeflate(QByteArray(64, '\0'))) + chunk("IEND", {});
}

TEST(RtfReader, DropsPicturesPastThePixelBound)
{
    const QByteArray rtf = "{\\rtf1 a{\\pict\\pngblip " + hugePngHeader().toHex() + "}b}";
    const RtfReader::Result result = RtfReader::read(rtf, PreviewScope::application);
    // Kept undecoded, drawn as a small box.
    ASSERT_EQ(fixtures::imageCount(*result.text), 1);
    EXPECT_EQ(result.text->toPlainText(), QStringLiteral("a\ufffcb"));
    // Finds the picture's format in the first block. Its name is the key under which the document
    // keeps the image that is drawn in its place.
    QTextImageFormat image;
    for (auto it = result.text->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            image = it.fragment().charFormat().toImageFormat();
    const QImage drawn = result.text->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    EXPECT_LE(qint64(drawn.width()) * drawn.height(), 96 * 96);
}

TEST(RtfReader, ReadsRtfdAttachmentsByName)
{
    const QByteArray png = fixtures::pngOf(5, 5);
    QStringList asked;
    // Stands in for the RTFD folder: it records each name asked for and answers with empty data
    // for a name it does not know.
    const auto attachments = [&](const QString &name) {
        asked << name;
        return name == QStringLiteral("pic one.png") ? png : QByteArray();
    };
    const QByteArray rtf = "{\\rtf1 a{{\\NeXTGraphic pic one.png \\width100 \\height100}\\'ac}b{{\\NeXTGraphic missing.png}\\'ac}c}";
    const RtfReader::Result result = RtfReader::read(rtf, PreviewScope::application, attachments);
    // Names are asked for once each and in document order. The space within "pic one.png" belongs
    // to the name, while the one before \width100 does not.
    EXPECT_EQ(asked, (QStringList { QStringLiteral("pic one.png"), QStringLiteral("missing.png") }));
    // The missing picture leaves nothing between b and c, and the \'ac after each attachment is
    // not taken as text.
    EXPECT_EQ(result.text->toPlainText(), QStringLiteral("a\ufffcbc"));
}

struct HostileRow
{
    const char *name;
    QByteArray rtf;
};

class RtfReaderHostile : public testing::TestWithParam<HostileRow>
{
};

// Reads in the quick-look scope, unlike the text rows. Each case has to end in the ordinary error
// and not in a crash, an endless read or a partial document.
TEST_P(RtfReaderHostile, IsUnreadable)
{
    EXPECT_EQ(fixtures::failureOf([&] { RtfReader::read(GetParam().rtf, PreviewScope::quickLook); }), QStringLiteral("rich.unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Rows, RtfReaderHostile,
    testing::Values(HostileRow { "nested_groups", "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}" },
        HostileRow { "bin_past_32_bits", "{\\rtf1 \\bin4294967295 x}" }, HostileRow { "bin_past_the_end", "{\\rtf1 \\bin100 short}" },
        HostileRow { "unicode_past_32_bits", "{\\rtf1 \\u-99999999999 x}" }, HostileRow { "size_past_32_bits", "{\\rtf1 \\fs99999999999 x}" },
        HostileRow { "unbalanced", "{\\rtf1 {{ x}" }, HostileRow { "not_rtf", "hello" }, HostileRow { "truncated_hex", "{\\rtf1 \\'e" }),
    [](const testing::TestParamInfo<HostileRow> &info) { return std::string(info.param.name); });

TEST(RtfReader, StopsWhenCancelled)
{
    // The stop is requested before the read begins and the input is valid, so the token is the one
    // reason this read can fail.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(fixtures::failureOf([&] { RtfReader::read("{\\rtf1 x}", PreviewScope::application, {}, stop.get_token()); }), QStringLiteral("cancelled"));
}

} // namespace
} // namespace tolvane
