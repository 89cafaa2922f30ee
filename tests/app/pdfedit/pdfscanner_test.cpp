// The scanner: character classes, every object form, the depth limit,
// references, integers, the JPEG skip and the startxref search.
#include "app/pdfedit/pdfreaderror.h"
#include "app/pdfedit/pdfscanner.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane;

namespace {

// Empty when the work finished without throwing. A PDFReadError gives its case, and anything else
// passes through to the test framework.
std::optional<PDFReadErrorCase> errorOf(auto &&work)
{
    try {
        work();
    } catch (const PDFReadError &error) {
        return error.errorCase();
    }
    return std::nullopt;
}

// A compact rendering of a token: w:word n:name s:string r:N/G [..] <<k=v ..>>.
std::string show(const PDFToken &token)
{
    switch (token.kind) {
    case PDFToken::Kind::word:
        return "w:" + token.text.toStdString();
    case PDFToken::Kind::name:
        return "n:" + token.text.toStdString();
    case PDFToken::Kind::string:
        // Hex keeps control bytes and line ends visible, and strings may hold any byte.
        return "s:" + token.text.toHex().toStdString();
    case PDFToken::Kind::ref:
        return "r:" + std::to_string(token.ref.number) + "/" + std::to_string(token.ref.generation);
    case PDFToken::Kind::array: {
        std::string out = "[";
        // Each element is followed by a space, also the last, so two words give "[w:1 w:2 ]" and
        // an empty array gives "[]".
        for (const PDFToken &element : *token.elements)
            out += show(element) + " ";
        return out + "]";
    }
    case PDFToken::Kind::dictionary: {
        std::string out = "<<";
        // The number after @ is the offset where the entry's key starts, or -1 when the value
        // carries none.
        for (const auto &[key, value] : token.dictionary->entries)
            out += key.toStdString() + "=" + show(value) + "@" + std::to_string(value.keyStart.value_or(-1)) + " ";
        return out + ">>";
    }
    }
    return {};
}

// One input with its expected outcome. When error is set, only the error is compared and the other
// expectations are ignored.
struct ObjectRow
{
    const char *name;
    QByteArray input;
    bool references;
    std::string expected; // empty when the parse fails
    std::optional<PDFReadErrorCase> error = std::nullopt;
    // Where the token ends; -1 means that it takes up the whole input.
    qsizetype end = -1;
};

TEST(PDFScanner, ParsesEveryObjectFormAndRefusesMalformedOnes)
{
    // The outermost array is parsed at depth 0, so the 64th sits at depth 63, the deepest allowed.
    // It may be empty, but a value inside it would be at depth 64 and is refused, just like a 65th
    // array.
    const QByteArray deepOk = QByteArray(64, '[') + QByteArray(64, ']');
    const QByteArray deepFull = QByteArray(64, '[') + "0" + QByteArray(64, ']');
    const QByteArray deepPast = QByteArray(65, '[') + QByteArray(65, ']');
    // Spells out what show gives for the nested arrays: the innermost prints "[]", and every array
    // around it adds a space before its own bracket, as in "[[] ]" for two levels.
    std::string deepShown;
    for (int i = 0; i < 64; ++i)
        deepShown += "[";
    for (int i = 0; i < 64; ++i)
        deepShown += i == 0 ? "]" : " ]";
    // Some rows worked out: \0053 takes the three digits 005 and leaves the character 3, giving 05
    // 33. \777 is 511, which modulo 256 is 255, or ff. In <41 4> the missing last digit counts as
    // 0, giving 41 40. In the duplicate key row the second /K starts at byte 6, hence @6. The
    // vertical tab text is split into two literals because a hex escape would otherwise take the
    // following b as another digit.
    const ObjectRow rows[] = {
        { "reference", "1 0 R", true, "r:1/0", std::nullopt, 5 },
        { "object zero is no reference", "0 0 R", true, "w:0", std::nullopt, 1 },
        { "negative number is no reference", "-1 0 R", true, "w:-1", std::nullopt, 2 },
        { "plus sign reference", "+1 0 R", true, "r:1/0", std::nullopt, 6 },
        { "object header", "1 0 obj", true, "w:1", std::nullopt, 1 },
        { "references off", "1 0 R", false, "w:1", std::nullopt, 1 },
        { "R before a delimiter", "1 0 R/X", true, "r:1/0", std::nullopt, 5 },
        { "nested string", "(a(b)c)", true, "s:" + QByteArray("a(b)c").toHex().toStdString() },
        { "escaped bracket", "(a\\)b)", true, "s:" + QByteArray("a)b").toHex().toStdString() },
        { "octal escapes", "(\\101\\60x)", true, "s:" + QByteArray("A0x").toHex().toStdString() },
        { "three octal digits at most", "(\\0053)", true, "s:0533" },
        { "octal modulo 256", "(\\777)", true, "s:ff" },
        { "escaped CR LF continues the line", "(a\\\r\nb)", true, "s:" + QByteArray("ab").toHex().toStdString() },
        { "lone CR becomes LF", "(a\rb)", true, "s:610a62" },
        { "CR LF becomes LF", "(a\r\nb)", true, "s:610a62" },
        { "named escapes", "(\\n\\r\\t\\b\\f\\q)", true, "s:0a0d09080c71" },
        { "unterminated string", "(abc", true, {}, PDFReadErrorCase::syntax },
        { "backslash last", "(abc\\", true, {}, PDFReadErrorCase::syntax },
        { "hex odd digit", "<41 4>", true, "s:4140" },
        { "hex both cases", "<aB>", true, "s:ab" },
        { "hex bad digit", "<4G>", true, {}, PDFReadErrorCase::syntax },
        { "hex comment", "<%>", true, {}, PDFReadErrorCase::syntax },
        { "hex unterminated", "<41", true, {}, PDFReadErrorCase::syntax },
        { "name escape", "/A#42", true, "n:AB" },
        { "name escape space", "/A#20B", true, "n:A B" },
        { "name short escape", "/A#4", true, {}, PDFReadErrorCase::syntax },
        { "name bad escape", "/A#4G", true, {}, PDFReadErrorCase::syntax },
        { "empty name", "/ ", true, "n:", std::nullopt, 1 },
        { "two names", "/a/b", true, "n:a", std::nullopt, 2 },
        { "duplicate key keeps the last", "<</K 1/K 2>>", true, "<<K=w:2@6 >>" },
        { "key without value", "<</K>>", true, {}, PDFReadErrorCase::syntax },
        { "non-name key", "<<1 2>>", true, {}, PDFReadErrorCase::syntax },
        { "single closing bracket", "<</K 1>x", true, {}, PDFReadErrorCase::syntax },
        { "unterminated dictionary", "<</K 1", true, {}, PDFReadErrorCase::syntax },
        { "unterminated array", "[1 2", true, {}, PDFReadErrorCase::syntax },
        { "array of mixed", "[1 0 R (x) /N]", true, "[r:1/0 s:78 n:N ]" },
        { "comments between", "[% c\n1%d\r2]", true, "[w:1 w:2 ]" },
        { "vertical tab is regular",
            "a\x0b"
            "b c",
            true,
            "w:a\x0b"
            "b",
            std::nullopt, 3 },
        { "stray bracket", ")", true, {}, PDFReadErrorCase::syntax },
        { "stray brace", "}", true, {}, PDFReadErrorCase::syntax },
        { "nothing left", "  % only a comment", true, {}, PDFReadErrorCase::syntax },
        { "64 nested arrays at the depth limit", deepOk, true, deepShown },
        { "array at depth 63 holding a value", deepFull, true, {}, PDFReadErrorCase::syntax },
        { "65 nested arrays past the depth limit", deepPast, true, {}, PDFReadErrorCase::syntax },
    };
    for (const ObjectRow &row : rows) {
        SCOPED_TRACE(row.name);
        // Every row gets a new scanner, since parsing moves its position and a failed parse may
        // stop anywhere.
        PDFScanner scanner(row.input, 0, row.references);
        if (row.error) {
            EXPECT_EQ(errorOf([&] { scanner.parseObject(0); }), row.error);
            continue;
        }
        const PDFToken token = scanner.parseObject(0);
        EXPECT_EQ(show(token), row.expected);
        // Holds because no row that parses has white space or a comment before its token.
        EXPECT_EQ(token.start, 0);
        EXPECT_EQ(token.end, row.end < 0 ? row.input.size() : row.end);
        // This matters most where a reference was tried and given up: for "1 0 obj" the scanner
        // must be back at 1, right after the first number, so that the 0 can be read next.
        EXPECT_EQ(scanner.position, token.end);
    }
}

TEST(PDFScanner, DictionaryValuesKnowWhereTheirEntryStarts)
{
    const QByteArray text = "<< /Type /Page\n  /Count 3 >>";
    PDFScanner scanner(text);
    const PDFToken token = scanner.parseObject(0);
    const std::optional<PDFToken> count = token.entry("Count");
    ASSERT_TRUE(count);
    // From the start of the key to the end of the value is exactly the text of one entry, which
    // lets a caller cut out or replace it without touching its neighbours.
    EXPECT_EQ(text.sliced(*count->keyStart, count->end - *count->keyStart), "/Count 3");
    EXPECT_EQ(count->intValue(), 3);
    EXPECT_FALSE(token.entry("Missing"));
    // Asking a token that is not a dictionary, here the word 3, gives nothing instead of failing.
    EXPECT_FALSE(count->entry("Type"));
}

TEST(PDFScanner, IntegersAreWholeSignedDecimalTextsThatFit)
{
    // Both ends of the 64-bit range are read exactly, and one past the upper end gives no value
    // instead of wrapping around. The whole text has to be the number: one optional sign, then at
    // least one digit, with no space, fraction or exponent.
    const struct
    {
        const char *text;
        std::optional<qint64> value;
    } rows[] = {
        { "0", 0 },
        { "+7", 7 },
        { "-12", -12 },
        { "9223372036854775807", INT64_MAX },
        { "-9223372036854775808", INT64_MIN },
        { "9223372036854775808", std::nullopt },
        { "1.0", std::nullopt },
        { "", std::nullopt },
        { "+", std::nullopt },
        { "1e3", std::nullopt },
        { "+-1", std::nullopt },
        { "--1", std::nullopt },
        { " 1", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(pdfInteger(row.text), row.value);
    }
    // A reference has an object number, but it does not count as an integer value.
    PDFToken ref;
    ref.kind = PDFToken::Kind::ref;
    EXPECT_FALSE(ref.intValue());
}

TEST(PDFScanner, NextWordStopsAtDelimitersWithoutTakingThem)
{
    // Byte 5 is the slash, 9 the space after def, 14 the opening bracket, and the text is 16 bytes
    // long.
    PDFScanner scanner(QByteArrayView("  abc/def % x\n(g"), 0, false);
    EXPECT_EQ(scanner.nextWord(), "abc");
    // The slash ends the word before it and is not consumed, so asking again gives an empty word
    // at the same place. A loop over words has to step over the delimiter itself, as the next
    // lines do.
    EXPECT_EQ(scanner.nextWord(), "");
    EXPECT_EQ(scanner.position, 5);
    ++scanner.position;
    EXPECT_EQ(scanner.nextWord(), "def");
    // Skips the space and the comment up to its line end, then stops at the bracket with an empty
    // word.
    EXPECT_EQ(scanner.nextWord(), "");
    // True means that something other than white space is left; at the end of the data it is
    // false.
    EXPECT_TRUE(scanner.skipWhitespace());
    scanner.position = 16;
    EXPECT_FALSE(scanner.skipWhitespace());
}

TEST(PDFScanner, SkipsJPEGDataToItsEndMarker)
{
    // In the first row the segment length 4 covers its own two bytes and aabb. Then ff00 and the
    // restart marker ffd5 are passed over as image data, and the first ffd9 ends at byte 17; the
    // second is left alone. With length 4 in the fourth row, the segment swallows the ffd9, so no
    // end marker remains. A length of 1 could not even cover the length field.
    const struct
    {
        const char *name;
        QByteArray data;
        qsizetype end; // -1 for a syntax error
    } rows[] = {
        { "stuffing and restart markers", QByteArray::fromHex("ffd8ffdb0004aabb1122ff00ffd533ffd9ffd9"), 17 },
        { "fill byte before a marker", QByteArray::fromHex("ffd8ffffd9"), 5 },
        { "segment length counts itself", QByteArray::fromHex("ffd8ffe00002ffd9"), 8 },
        { "segment ending exactly at the end", QByteArray::fromHex("ffd8ffe00004ffd9"), -1 },
        { "segment length below two", QByteArray::fromHex("ffd8ffe00001ffd9"), -1 },
        { "one length byte", QByteArray::fromHex("ffd8ffe000"), -1 },
        { "no start of image", QByteArray::fromHex("ffd9"), -1 },
        { "no end of image", QByteArray::fromHex("ffd80102"), -1 },
        { "0xFF last", QByteArray::fromHex("ffd801ff"), -1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PDFScanner scanner(row.data, 0, false);
        if (row.end < 0) {
            EXPECT_EQ(errorOf([&] { scanner.skipJPEG(); }), PDFReadErrorCase::syntax);
        } else {
            scanner.skipJPEG();
            // The position is just behind the end marker, where reading can continue.
            EXPECT_EQ(scanner.position, row.end);
        }
    }
}

TEST(PDFScanner, StartXRefIsReadFromThe32BytesAfterTheLastKeyword)
{
    // The window rows count from the end of the keyword: 29 spaces and three digits fill the 32
    // bytes exactly, 30 spaces push the 6 out and leave 45, and 32 spaces leave no digit at all.
    const struct
    {
        const char *name;
        QByteArray data;
        std::optional<qint64> offset;
    } rows[] = {
        { "plain", "startxref\n123\n%%EOF", 123 },
        { "last keyword wins", "startxref 5 startxref 7", 7 },
        { "comment first", "startxref %c\n9", 9 },
        { "negative", "startxref -4", -4 },
        { "missing", "startxre 5", std::nullopt },
        { "not an integer", "startxref 1.5", std::nullopt },
        { "digits ending at the window's last byte", "startxref" + QByteArray(29, ' ') + "456", 456 },
        { "digits cut by the window", "startxref" + QByteArray(30, ' ') + "456", 45 },
        { "window of white space only", "startxref" + QByteArray(32, ' ') + "456", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The number comes back as written, even when negative or, like 123 in the first row, past
        // the end of the data. Whoever uses it as a position has to check its range.
        EXPECT_EQ(startXRefOffset(row.data), row.offset);
    }
}

TEST(PDFReadError, CarriesItsCaseItsRawValueAndAKeyNamingTheCase)
{
    // The index in this list is the raw value, so the order has to follow the raw values of the
    // cases.
    const char *keys[] = { "pdfedit.syntax", "pdfedit.unsupported_stream", "pdfedit.invalid_font", "pdfedit.invalid_graphics_state",
        "pdfedit.invalid_reference", "pdfedit.compression" };
    for (int raw = 0; raw < 6; ++raw) {
        // Dereferencing relies on each raw value from 0 to 5 having a case.
        const PDFReadErrorCase value = *pdfReadErrorCaseFromRaw(raw);
        EXPECT_EQ(toRaw(value), raw);
        const PDFReadError error(value);
        EXPECT_EQ(error.errorCase(), value);
        EXPECT_EQ(error.key(), QLatin1String(keys[raw]));
    }
    // The values just outside the range give nothing. A new case with raw value 6 would fail here
    // until the key list and the loop are extended.
    EXPECT_FALSE(pdfReadErrorCaseFromRaw(6));
    EXPECT_FALSE(pdfReadErrorCaseFromRaw(-1));
}

} // namespace
