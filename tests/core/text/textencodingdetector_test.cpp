#include "core/text/textencodingdetector.h"

#include "core/files/fileerror.h"
#include "core/base/previewscope.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QByteArray bytesOf(const char *data, size_t size)
{
    return QByteArray(data, qsizetype(size));
}

#define BYTES(literal) bytesOf(literal, sizeof(literal) - 1)

QString utf16(const char16_t *units, qsizetype size)
{
    return QStringView(units, size).toString();
}

struct DecodeCase
{
    const char *label;
    QByteArray input;
    const char *encodingName;
    QString text;
    QByteArray mark;
};

void PrintTo(const DecodeCase &row, std::ostream *os)
{
    *os << row.label;
}

const DecodeCase decodeCases[] = {
    { "empty", {}, "UTF-8", {}, {} },
    { "ascii", "plain text\n", "UTF-8", QStringLiteral("plain text\n"), {} },
    { "utf8", "caf\xC3\xA9 \xE2\x82\xAC", "UTF-8", QStringLiteral(u"café €"), {} },
    { "utf8_mark", "\xEF\xBB\xBFhi\r\n", "UTF-8 (BOM)", QStringLiteral("hi\r\n"), "\xEF\xBB\xBF" },
    { "utf8_mark_twice", "\xEF\xBB\xBF\xEF\xBB\xBFx", "UTF-8 (BOM)", QStringLiteral(u"\uFEFFx"), "\xEF\xBB\xBF" },
    { "utf16le_mark",
        BYTES("\xFF\xFE"
              "A\0\xAC\x20"),
        "UTF-16 LE", QStringLiteral(u"A€"), "\xFF\xFE" },
    { "utf16be_mark",
        BYTES("\xFE\xFF"
              "\0A\xD8\x3D\xDE\x00"),
        "UTF-16 BE", QStringLiteral(u"A😀"), "\xFE\xFF" },
    { "utf32le_mark_read_as_utf16le", BYTES("\xFF\xFE\0\0A\0\0\0"), "UTF-16 LE", utf16(u"\0A\0", 3), "\xFF\xFE" },
    { "utf16be_mark_odd_body", BYTES("\xFE\xFF\0A\0"), "ISO-8859-1", utf16(u"þÿ\0A\0", 5), {} },
    { "utf16le_mark_unpaired_surrogate",
        BYTES("\xFF\xFE\x00\xD8"
              "A\0"),
        "ISO-8859-1", utf16(u"ÿþ\0ØA\0", 6), {} },
    { "gb18030_also_valid_big5", "\xD6\xD0\xCE\xC4", "GB18030", QStringLiteral(u"中文"), {} },
    { "gb18030_four_byte", "\x94\x39\xFC\x36", "GB18030", QStringLiteral(u"😀"), {} },
    // Bytes only Windows code page 950 adds to Big5 are not Big5.
    { "lone_80_is_not_big5", "\xA4\xA4\xA4\xE5\x80", "ISO-8859-1", QStringLiteral(u"\u00A4\u00A4\u00A4\u00E5\u0080"), {} },
    { "lone_ff_is_not_big5", "x\xFF", "ISO-8859-1", QStringLiteral(u"x\u00FF"), {} },
    { "latin1", "caf\xE9", "ISO-8859-1", QStringLiteral(u"café"), {} },
    { "overlong_utf8_is_not_utf8", "\xC0\xAF", "GB18030", QStringLiteral(u"蜡"), {} },
    // High bytes that decode as double-byte text only through rare characters
    // next to Latin letters are Latin-1; real Chinese text keeps its encoding.
    { "latin1_german", "L\xE4nder: Baden-W\xFCrttemberg, Th\xFCringen\nStra\xDF" "e, Gr\xF6\xDF" "e, \xC4pfel, \xD6l, \xDC" "bung\n", "ISO-8859-1", QStringLiteral(u"Länder: Baden-Württemberg, Thüringen\nStraße, Größe, Äpfel, Öl, Übung\n"), {} },
    { "latin1_french", "Fran\xE7ois Pinard, H\xE9l\xE8ne: d\xE9j\xE0 cr\xE9\xE9" "e, o\xF9 est la gare ? \xC7" "a va tr\xE8s bien.\n", "ISO-8859-1", QStringLiteral(u"François Pinard, Hélène: déjà créée, où est la gare ? Ça va très bien.\n"), {} },
    { "latin1_name_in_english", "Thanks to Fran\xE7ois for the patch.\n", "ISO-8859-1", QStringLiteral(u"Thanks to François for the patch.\n"), {} },
    { "gb18030_chinese", "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\xA3\xAC\xD5\xE2\xCA\xC7\xD2\xBB\xB8\xF6\xB2\xE2\xCA\xD4\xA1\xA3\xB1\xE0\xC2\xEB\xBC\xEC\xB2\xE2\xD3\xA6\xB5\xB1\xB1\xA3\xC1\xF4\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4\xA1\xA3\n", "GB18030", QStringLiteral(u"中文文本，这是一个测试。编码检测应当保留简体中文。\n"), {} },
    { "gb18030_comment_in_code", "int main() { return 0; } // \xB7\xB5\xBB\xD8\xD6\xB5\n", "GB18030", QStringLiteral(u"int main() { return 0; } // 返回值\n"), {} },
    { "big5_chinese", "\xA4\xA4\xA4\xE5\xB4\xFA\xB8\xD5\xA1" "A\xB3o\xACO\xA4@\xAD\xD3\xC1" "c\xC5\xE9\xA4\xA4\xA4\xE5\xAA\xBA\xC0\xC9\xAE\xD7\xA1" "C\xBBO\xC6W\xAA\xBA\xAA" "B\xA4\xCD\xAD\xCC\xA6n\xA1" "C\n", "Big5", QStringLiteral(u"中文測試，這是一個繁體中文的檔案。臺灣的朋友們好。\n"), {} },
    // Latin text with Windows-1252's quotation marks at 80 to 9F.
    { "windows1252_quotes", "don\x92t say \x93" "caf\xE9\x94, \x96 Fran\xE7ois\n", "Windows-1252", QStringLiteral(u"don’t say “café”, – François\n"), {} },
    { "big5_readme", "README: \xA5\xBB\xB5{\xA6\xA1\xA8\xCF\xA5\xCE GPL \xB1\xC2\xC5v\xA1" "A\xBD\xD0\xB0\xD1\xBE\\ COPYING \xC0\xC9\xAE\xD7\xA1" "C\n", "Big5", QStringLiteral(u"README: 本程式使用 GPL 授權，請參閱 COPYING 檔案。\n"), {} },
};

class DecodeTable : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeTable, FindsEncodingTextAndMark)
{
    const DecodeCase &row = GetParam();
    const auto decoded = TextEncodingDetector::decode(row.input);
    EXPECT_EQ(decoded.encodingName().toStdString(), row.encodingName);
    EXPECT_EQ(decoded.text(), row.text);
    EXPECT_EQ(decoded.byteOrderMark(), row.mark);
}

TEST_P(DecodeTable, UnchangedTextEncodesToTheSameBytes)
{
    const DecodeCase &row = GetParam();
    const auto decoded = TextEncodingDetector::decode(row.input);
    EXPECT_EQ(decoded.encode(decoded.text()), row.input);
}

INSTANTIATE_TEST_SUITE_P(TextEncodingDetector, DecodeTable, ::testing::ValuesIn(decodeCases), [](const auto &info) { return std::string(info.param.label); });

TEST(TextEncodingDetector, MarkBytesThatFallThroughStayInTheText)
{
    // EF BB BF followed by invalid UTF-8: the trial decodes see the whole input.
    const QByteArray input("\xEF\xBB\xBF\xFF");
    const auto decoded = TextEncodingDetector::decode(input);
    EXPECT_EQ(decoded.encodingName(), QStringLiteral("ISO-8859-1"));
    EXPECT_TRUE(decoded.byteOrderMark().isEmpty());
    EXPECT_EQ(decoded.text(), QString::fromLatin1(input));
}

TEST(TextEncodingDetector, TypedAccentIsSavedInTheLatin1TheFileWasReadIn)
{
    const QByteArray input("Stra\xDF" "e, L\xE4nder\n");
    const auto decoded = TextEncodingDetector::decode(input);
    EXPECT_EQ(decoded.encode(decoded.text() + QStringLiteral(u"é")), input + "\xE9");
}

TEST(TextEncodingDetector, Windows1252KeepsItsSignsAndRefusesWhatItLacks)
{
    const auto decoded = TextEncodingDetector::decode("\x93quoted\x94 caf\xE9s");
    ASSERT_EQ(decoded.encodingName(), QStringLiteral("Windows-1252"));
    EXPECT_EQ(decoded.encode(decoded.text() + QStringLiteral(u" 5 € — ok")), QByteArray("\x93quoted\x94 caf\xE9s 5 \x80 \x97 ok"));
    EXPECT_THROW((void)decoded.encode(QStringLiteral(u"中")), FileError);
}

// DEL (7F) is a control character, not one of Windows-1252's signs at 80
// to 9F, which the Latin test once looked it up among (out of bounds).
TEST(TextEncodingDetector, ADeleteAmongWindowsSignsIsNoLatinText)
{
    for (const QByteArray &input : { QByteArray("A\xA3=$\x7F\x0C\x9F"), QByteArray("\x93quoted\x94 caf\xE9s\x7F") }) {
        SCOPED_TRACE(input.toHex().toStdString());
        const auto decoded = TextEncodingDetector::decode(input);
        EXPECT_NE(decoded.encodingName(), QStringLiteral("Windows-1252"));
        EXPECT_EQ(decoded.encode(decoded.text()), input);
    }
}

TEST(TextEncodingDetector, EditedUtf16TextGetsOneMark)
{
    const auto decoded = TextEncodingDetector::decode(BYTES("\xFF\xFE"
                                                            "a\0"));
    EXPECT_EQ(decoded.encode(QStringLiteral("Ab")),
        BYTES("\xFF\xFE"
              "A\0b\0"));
    const auto bigEndian = TextEncodingDetector::decode(BYTES("\xFE\xFF\0a"));
    EXPECT_EQ(bigEndian.encode(QStringLiteral("Ab")), BYTES("\xFE\xFF\0A\0b"));
}

struct EncodeFailureCase
{
    const char *label;
    QByteArray input;
    QString edited;
};

void PrintTo(const EncodeFailureCase &row, std::ostream *os)
{
    *os << row.label;
}

const EncodeFailureCase encodeFailureCases[] = {
    { "latin1_euro", "caf\xE9", QStringLiteral(u"5 €") },
    { "latin1_cjk", "caf\xE9", QStringLiteral(u"中") },
    { "lone_80_read_as_latin1_cjk", "\xA4\xA4\x80", QStringLiteral(u"中") },
    { "utf8_unpaired_surrogate", "x", QString(QChar(0xD800)) },
    { "utf16_unpaired_surrogate",
        BYTES("\xFF\xFE"
              "a\0"),
        QString(QChar(0xDC00)) },
    { "gb18030_unpaired_surrogate", "\xD6\xD0", QString(QChar(0xD83D)) },
};

class EncodeFailureTable : public ::testing::TestWithParam<EncodeFailureCase>
{
};

TEST_P(EncodeFailureTable, RefusesCharactersOutsideTheEncoding)
{
    const auto decoded = TextEncodingDetector::decode(GetParam().input);
    try {
        (void)decoded.encode(GetParam().edited);
        FAIL() << "encoded";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteInapplicableStringEncoding);
        EXPECT_EQ(error.key(), QStringLiteral("file.error.write_inapplicable_encoding"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextEncodingDetector, EncodeFailureTable, ::testing::ValuesIn(encodeFailureCases), [](const auto &info) { return std::string(info.param.label); });

class TextEncodingDetectorFiles : public ::testing::Test
{
protected:
    QString m_dir = test::makeTempDir();
};

TEST_F(TextEncodingDetectorFiles, ReadsAndWritesBack)
{
    const QUrl url = test::writeFile(m_dir + QStringLiteral("/a.txt"), BYTES("\xFE\xFF\0h\0i"));
    const auto decoded = TextEncodingDetector::readText(url);
    EXPECT_EQ(decoded.text(), QStringLiteral("hi"));
    decoded.write(QStringLiteral("ho"), url);
    QFile file(url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), BYTES("\xFE\xFF\0h\0o"));
}

TEST_F(TextEncodingDetectorFiles, FailedEncodeLeavesTheFileAlone)
{
    const QUrl url = test::writeFile(m_dir + QStringLiteral("/latin.txt"), "caf\xE9");
    const auto decoded = TextEncodingDetector::readText(url);
    EXPECT_THROW(decoded.write(QStringLiteral(u"€"), url), FileError);
    QFile file(url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("caf\xE9"));
}

TEST_F(TextEncodingDetectorFiles, MissingFileIsNotFound)
{
    try {
        (void)TextEncodingDetector::readText(QUrl::fromLocalFile(m_dir + QStringLiteral("/missing.txt")));
        FAIL() << "read";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileNoSuchFile);
        EXPECT_EQ(error.key(), QStringLiteral("file.error.no_such_file"));
    }
}

TEST_F(TextEncodingDetectorFiles, WriteIntoMissingFolderFails)
{
    const auto decoded = TextEncodingDetector::decode("x");
    const QString path = m_dir + QStringLiteral("/no/such/folder/x.txt");
    EXPECT_THROW(decoded.write(QStringLiteral("y"), QUrl::fromLocalFile(path)), FileError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TextEncodingDetectorFiles, FileLargerThanMemoryBoundIsRefused)
{
    // A sparse file: its size is far above the bound, its blocks are not there.
    const QString path = m_dir + QStringLiteral("/huge.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(600) * 1024 * 1024));
    file.close();
    EXPECT_THROW((void)TextEncodingDetector::readText(QUrl::fromLocalFile(path)), PreviewLimitError);
}

} // namespace
