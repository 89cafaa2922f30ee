/*
 * Feeds StructuredValue::decode and firstRecords with JSON, JSON Lines and property lists, and
 * checks the trees or errors that come back. The extension picks the reader and the PreviewScope
 * sets how large a tree may grow. Malformed or too deeply nested input has to end in a FileError,
 * a tree over the budget in a PreviewLimitError, and a requested stop in a CancellationError. Many
 * inputs sit right at a limit, with one case that fits and the next that does not, so a change to
 * a limit shows up here. Small helpers generate the large texts, and binary property lists come
 * from the shared fixtures or are put together byte by byte.
 */
#include "core/data/structuredvalue.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"

#include "tests/core/data/binaryplistfixtures.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>

using namespace tolvane;

namespace {

using Kind = StructuredValue::Kind;

StructuredValue json(const char *text, PreviewScope scope = PreviewScope::application)
{
    return StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), scope);
}

// Lists the keys in stored order and keeps repeats, so a comparison checks sorting and duplicates
// at once.
QStringList keys(const StructuredValue &value)
{
    QStringList out;
    for (const auto &member : value.members())
        out.append(member.first);
    return out;
}

TEST(StructuredValueDecode, TopLevelFragments)
{
    const StructuredValue answer = json("42");
    ASSERT_EQ(answer.kind(), Kind::number);
    EXPECT_EQ(answer.numberValue().kind(), StructuredNumber::Kind::unsignedInteger);
    EXPECT_EQ(json("true").kind(), Kind::boolean);
    // 1 must stay a number and true a boolean; a reader that holds both in one type would mix them
    // up.
    EXPECT_EQ(json("1").kind(), Kind::number);
    EXPECT_EQ(json(" \"x\" ").stringValue(), QStringLiteral("x"));
    EXPECT_EQ(json("null").kind(), Kind::null);
}

TEST(StructuredValueDecode, NumbersKeepTheirKind)
{
    const StructuredValue values = json("[-5, 18446744073709551615, 1.50, 123456789012345678901234567890, -0.25e1]");
    const auto &e = values.elements();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].numberValue(), StructuredNumber::fromInt64(-5));
    // This is 2^64 - 1, the largest value an unsigned 64-bit integer holds. The 30-digit number
    // after next fits no 64-bit type and becomes a decimal with its digits intact.
    EXPECT_EQ(e[1].numberValue(), StructuredNumber::fromUInt64(18446744073709551615ull));
    EXPECT_EQ(e[2].numberValue(), StructuredNumber::fromDouble(1.5));
    EXPECT_EQ(e[3].numberValue().kind(), StructuredNumber::Kind::decimal);
    EXPECT_EQ(e[3].scalar(), QStringLiteral("123456789012345678901234567890"));
    // Equality goes by value: -0.25e1 equals -2.5 and 1.50 equals 1.5, although the scalar text
    // keeps the spelling of the source.
    EXPECT_EQ(e[4].numberValue(), StructuredNumber::fromDouble(-2.5));
    EXPECT_EQ(e[4].scalar(), QStringLiteral("-0.25e1")) << "the text it was read from";
}

TEST(StructuredValueDecode, MembersSortByScalarValues)
{
    EXPECT_EQ(keys(json(R"({"b":1,"a":2,"B":3})")), QStringList({ "B", "a", "b" }));
    // The last key is e, a combining accent and x. Composed, it reads éx and so follows é;
    // compared by its raw characters it would start with a plain e and come before z.
    EXPECT_EQ(keys(json(R"({"é":1,"z":2,"e\u0301x":3,"1":4})")), QStringList({ "1", "z", "\u00e9", "e\u0301x" }))
        << "NFC forms compare: e+combining acute equals é, and é (U+00E9) follows z";
    // In UTF-16 the emoji starts with the surrogate D83D, which is below FFFF, so comparing code
    // units would turn this order around.
    EXPECT_EQ(keys(json(R"({"\ud83d\ude00":1,"\uffff":2})")), QStringList({ "\uffff", "\U0001F600" })) << "scalar order, not UTF-16 order";
    const StructuredValue nested = json(R"({"x":{"d":1,"c":2}})");
    EXPECT_EQ(keys(nested.members().front().second), QStringList({ "c", "d" }));
}

TEST(StructuredValueDecode, RepeatedKeysAreAllKept)
{
    const StructuredValue value = json(R"({"a":1,"b":0,"a":2})");
    ASSERT_EQ(value.members().size(), 3u);
    // Equal keys stay in the order of the source, so the sort has to be stable: the a holding 1
    // comes before the a holding 2.
    EXPECT_EQ(keys(value), QStringList({ "a", "a", "b" }));
    EXPECT_EQ(value.members()[0].second.scalar(), QStringLiteral("1"));
    EXPECT_EQ(value.members()[1].second.scalar(), QStringLiteral("2"));
}

TEST(StructuredValueDecode, SyntaxErrorsAreTheReadersError)
{
    // Besides broken structure, the list has an empty text, a lone surrogate escape, a raw control
    // character, a number too large for a double and a byte that is not UTF-8. All of them must
    // give the same error code.
    const char *bad[] = { "", "{", "[1,]", "{\"a\" 1}", "tru", "[1] 2", "\"\\ud800\"", "\"a\x01\"", "1e400", "\"\xff\"" };
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        try {
            (void)json(text);
            ADD_FAILURE() << "decoded";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::propertyListReadCorrupt);
            EXPECT_FALSE(error.detail().isEmpty());
        }
    }
}

TEST(StructuredValueDecode, DeepNestingIsRefusedNotCrashed)
{
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_THROW((void)StructuredValue::decode(QByteArrayView(deep), QStringLiteral("json"), PreviewScope::application), FileError);
    // 500 levels must still decode, so the nesting limit cannot be lowered below that without
    // failing here.
    const QByteArray fine = QByteArray(500, '[') + QByteArray(500, ']');
    EXPECT_EQ(StructuredValue::decode(QByteArrayView(fine), QStringLiteral("json"), PreviewScope::application).kind(), Kind::array);
}

// Gives an array of count ones: numbers(3) is [1,1,1] and numbers(0) is []. As a tree it holds
// count + 1 values, since the array counts too.
QByteArray numbers(int count)
{
    QByteArray text = "[";
    for (int i = 0; i < count; ++i)
        text += i ? ",1" : "1";
    return text + "]";
}

TEST(StructuredValueDecode, QuickLookBudgetCountsEveryValue)
{
    // The budget is 20000 values with containers included. 19999 ones and their array make exactly
    // 20000. In the nested cases the outer array adds 1, so 1 + 10001 + 9999 = 20001 is refused
    // and 1 + 10001 + 9998 = 20000 fits. For JSON Lines the array around the lines is not counted,
    // so 20000 lines of one number still fit.
    const struct
    {
        const char *label;
        QByteArray text;
        const char *extension;
        bool fits;
    } cases[] = {
        { "array_19999", numbers(19999), "json", true },
        { "array_20000", numbers(20000), "json", false },
        { "nested_object_too_wide", "[" + numbers(10000) + "," + numbers(9998) + "]", "json", false },
        { "nested_fits", "[" + numbers(10000) + "," + numbers(9997) + "]", "json", true },
        { "lines_20000", QByteArray("1\n").repeated(20000), "jsonl", true },
        { "lines_20001", QByteArray("1\n").repeated(20001), "jsonl", false },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        const QString extension = QString::fromLatin1(row.extension);
        if (row.fits)
            EXPECT_NO_THROW((void)StructuredValue::decode(QByteArrayView(row.text), extension, PreviewScope::quickLook));
        else
            EXPECT_THROW((void)StructuredValue::decode(QByteArrayView(row.text), extension, PreviewScope::quickLook), PreviewLimitError);
        // The same texts all decode in the application scope, so the refusals above come from the
        // scope and not from the text.
        EXPECT_NO_THROW((void)StructuredValue::decode(QByteArrayView(row.text), extension, PreviewScope::application));
    }
}

TEST(StructuredValueDecode, JsonLines)
{
    const QString jsonl = QStringLiteral("jsonl");
    // An empty file is a valid JSON Lines document without records, whereas empty JSON is a syntax
    // error.
    EXPECT_EQ(StructuredValue::decode(QByteArrayView(""), jsonl, PreviewScope::application), StructuredValue::array({}));
    // Lines holding only white space add no element, and neither does the end of the text after
    // the last newline.
    const StructuredValue one = StructuredValue::decode(QByteArrayView("{\"a\":1}\n \t\r\n"), jsonl, PreviewScope::application);
    ASSERT_EQ(one.elements().size(), 1u);
    EXPECT_EQ(one.elements()[0].kind(), Kind::object);
    // Lines may end in CRLF, and the last one needs no line ending.
    const StructuredValue values = StructuredValue::decode(QByteArrayView("1\r\n\"two\"\n[3]"), jsonl, PreviewScope::application);
    EXPECT_EQ(values.count(), 3);
    try {
        (void)StructuredValue::decode(QByteArrayView("{\"a\":1}\n\n{oops"), jsonl, PreviewScope::application);
        ADD_FAILURE() << "decoded";
    } catch (const StructuredValue::LineError &error) {
        // The blank second line is counted, so the number matches what an editor shows.
        EXPECT_EQ(error.line(), 3);
        EXPECT_EQ(error.key(), QStringLiteral("structure.line_error"));
        EXPECT_FALSE(error.details().isEmpty());
        EXPECT_TRUE(error.description().contains(error.details()));
        // The optional lets the tables be removed before the end of the block. The description has
        // to be fetched while they are installed; the checks then work on the stored string.
        std::optional<test::InstalledStringTables> tables(std::in_place);
        ASSERT_GT(tables->count(), 0);
        const QString described = error.description();
        tables.reset();
        EXPECT_TRUE(described.startsWith(QStringLiteral("Line 3 "))) << described.toStdString();
        EXPECT_TRUE(described.endsWith(error.details()));
    }
}

// Each line once projected the tree's growth from its own few bytes over the
// whole rest of the file, and a file of some thousands of lines ran out of memory.
TEST(StructuredValueDecode, ManyJsonLinesDecodeWithoutOverReserving)
{
    // 40000 lines of some 220 bytes make about 9 MB. Memory reserved per line in proportion to the
    // rest of the file would add up to roughly half the line count times the file size.
    QByteArray text;
    for (int line = 0; line < 40000; ++line)
        text += "{\"n\": " + QByteArray::number(line) + ", \"pad\": \"" + QByteArray(200, 'x') + "\"}\n";
    const StructuredValue value = StructuredValue::decode(QByteArrayView(text), QStringLiteral("jsonl"), PreviewScope::application);
    ASSERT_EQ(value.count(), 40000);
    EXPECT_EQ(value.elements()[39999].kind(), Kind::object);
}

TEST(StructuredValueDecode, CancelledDecodeThrows)
{
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(
        (void)StructuredValue::decode(QByteArrayView("[1]"), QStringLiteral("json"), PreviewScope::application, source.get_token()), CancellationError);
    EXPECT_THROW((void)StructuredValue::decode(QByteArrayView("1"), QStringLiteral("jsonl"), PreviewScope::application, source.get_token()), CancellationError);
    // The stop is already requested here as well, yet a lone scalar decodes. The same text as JSON
    // Lines throws above, because reading lines checks the token whatever they hold.
    EXPECT_NO_THROW((void)StructuredValue::decode(QByteArrayView("1"), QStringLiteral("json"), PreviewScope::application, source.get_token()))
        << "scalars need no container check";
}

// Holds each property list type once inside a dictionary whose keys are not in sorted order.
const char plistText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>when</key>
	<date>2024-05-06T07:08:09Z</date>
	<key>bytes</key>
	<data>AAEC/w==</data>
	<key>n</key>
	<integer>-7</integer>
	<key>r</key>
	<real>2.5</real>
	<key>yes</key>
	<true/>
	<key>list</key>
	<array><string>x</string></array>
</dict>
</plist>
)";

TEST(StructuredValueDecode, PropertyList)
{
    const StructuredValue value = StructuredValue::decode(QByteArrayView(plistText), QStringLiteral("plist"), PreviewScope::application);
    EXPECT_EQ(keys(value), QStringList({ "bytes", "list", "n", "r", "when", "yes" }));
    // The indices below follow the sorted keys, not the order in the text: 0 is bytes and 5 is
    // yes.
    const auto &m = value.members();
    // The explicit length is needed because the data starts with a zero byte, which would
    // otherwise end the literal.
    EXPECT_EQ(m[0].second.dataValue(), QByteArray("\x00\x01\x02\xff", 4));
    EXPECT_EQ(m[1].second.elements().at(0).stringValue(), QStringLiteral("x"));
    EXPECT_EQ(m[2].second.numberValue(), StructuredNumber::fromInt64(-7));
    EXPECT_EQ(m[3].second.numberValue(), StructuredNumber::fromDouble(2.5));
    EXPECT_EQ(m[4].second.kind(), Kind::date);
    EXPECT_EQ(m[4].second.scalar(), QStringLiteral("2024-05-06T07:08:09Z"));
    EXPECT_EQ(m[5].second.kind(), Kind::boolean);

    try {
        (void)StructuredValue::decode(QByteArrayView("not a plist"), QStringLiteral("plist"), PreviewScope::application);
        ADD_FAILURE() << "decoded";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::propertyListReadCorrupt);
    }
    EXPECT_THROW((void)StructuredValue::decode(QByteArrayView(plistText), QStringLiteral("PLIST"), PreviewScope::application), FileError)
        << "only the lower-case extension means a property list";
}

// Wraps one XML element as a complete property list, so a scalar can be its top-level value.
QByteArray xmlPlist(const char *body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n") + body + "\n</plist>\n";
}

// Values that libplist only gives in part through its plain accessors.
TEST(StructuredValueDecode, PropertyListDatesAndIntegersKeepTheirFullRange)
{
    // A signed 32-bit count of seconds reaches about 68 years to either side of 2001, so the dates
    // in 2100, 4001 and 1900 lie outside it. 9223372036854775808 is 2^63, one more than a signed
    // 64-bit integer can hold, and must not turn negative.
    const struct
    {
        const char *label;
        const char *body;
        // Without a number the row expects a date.
        std::optional<StructuredNumber> number;
        const char *scalar;
    } cases[] = {
        { "date_after_2069", "<date>2100-01-01T00:00:00Z</date>", std::nullopt, "2100-01-01T00:00:00Z" },
        { "distant_future", "<date>4001-01-01T00:00:00Z</date>", std::nullopt, "4001-01-01T00:00:00Z" },
        { "date_before_1933", "<date>1900-02-03T04:05:06Z</date>", std::nullopt, "1900-02-03T04:05:06Z" },
        { "date_before_2001", "<date>2000-12-31T23:59:59Z</date>", std::nullopt, "2000-12-31T23:59:59Z" },
        { "largest_unsigned", "<integer>18446744073709551615</integer>", StructuredNumber::fromUInt64(18446744073709551615ull), "18446744073709551615" },
        { "just_past_signed", "<integer>9223372036854775808</integer>", StructuredNumber::fromUInt64(9223372036854775808ull), "9223372036854775808" },
        { "negative", "<integer>-5</integer>", StructuredNumber::fromInt64(-5), "-5" },
        { "most_negative", "<integer>-9223372036854775808</integer>", StructuredNumber::fromInt64(std::numeric_limits<qint64>::min()), "-9223372036854775808" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        // The bytes from xmlPlist live only until the end of this statement, so the checks below
        // run on a value whose source text is gone.
        const StructuredValue value = StructuredValue::decode(QByteArrayView(xmlPlist(row.body)), QStringLiteral("plist"), PreviewScope::application);
        EXPECT_EQ(value.kind(), row.number ? Kind::number : Kind::date);
        if (row.number) {
            EXPECT_EQ(value.numberValue(), *row.number);
        }
        EXPECT_EQ(value.scalar(), QString::fromLatin1(row.scalar));
    }
}

TEST(StructuredValueDecode, BinaryPropertyListDateKeepsMilliseconds)
{
    // ["2100-01-01T00:00:00.25Z"]: an array object, then a date holding
    // big-endian seconds since 2001 as a double.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(4102444800250, QTimeZone::utc());
    // 978307200000 is the start of 2001 in milliseconds since 1970. The result is 3124137600.25,
    // which a double holds exactly because a quarter is a power of two; a fraction such as .1
    // would be rounded.
    const double seconds = double(when.toMSecsSinceEpoch() - 978307200000) / 1000;
    quint64 bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    QByteArray bytes("bplist00\xa1\x01\x33", 11);
    // Appends the highest byte first, which gives big-endian order on any host.
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes += char(bits >> shift);
    // The objects start at bytes 8 and 10. The offset table itself follows at 19, the 0x13 in the
    // trailer: 8 bytes of header, 2 for the array and 9 for the date. If an object changes its
    // length, these numbers must change with it.
    bytes += QByteArray("\x08\x0a", 2);
    bytes += QByteArray("\0\0\0\0\0\0\x01\x01", 8) + QByteArray("\0\0\0\0\0\0\0\x02", 8) + QByteArray(8, '\0') + QByteArray("\0\0\0\0\0\0\0\x13", 8);
    const StructuredValue value = StructuredValue::decode(QByteArrayView(bytes), QStringLiteral("plist"), PreviewScope::application);
    ASSERT_EQ(value.count(), 1);
    ASSERT_EQ(value.elements()[0].kind(), Kind::date);
    EXPECT_EQ(value.elements()[0].dateValue(), when);
}

// libplist copies shared references and recurses while parsing: these lists
// hung (a tree of 2^49 values from 49 objects) or overflowed the stack
// (100,001 levels) before any budget could act. Refused before parsing, they
// end in the scope's size limit or the corrupt-list error at once.
TEST(StructuredValueDecode, HostileBinaryListsAreRefusedBeforeParsing)
{
    enum class Outcome { decodes, tooLarge, corrupt };
    // Sixteen doublings give at least 2^16 = 65536 values, too many for the 20000 of quickLook but
    // not for the application scope. Depth does not depend on the scope: 512 levels decode and 513
    // are corrupt in both. An array that contains itself has no finite depth and is corrupt too.
    const struct
    {
        const char *label;
        QByteArray bytes;
        Outcome quickLook;
        Outcome application;
    } cases[] = {
        { "doubling_49_levels", tolvane::test::doublingArrays(49), Outcome::tooLarge, Outcome::tooLarge },
        { "doubling_16_levels", tolvane::test::doublingArrays(16), Outcome::tooLarge, Outcome::decodes },
        { "chain_100001_levels", tolvane::test::chainedArrays(100001), Outcome::corrupt, Outcome::corrupt },
        { "chain_513_levels", tolvane::test::chainedArrays(513), Outcome::corrupt, Outcome::corrupt },
        { "chain_512_levels", tolvane::test::chainedArrays(512), Outcome::decodes, Outcome::decodes },
        { "self_reference", tolvane::test::binaryPropertyList({ tolvane::test::bplistArray({ 0 }, 1) }, 1), Outcome::corrupt, Outcome::corrupt },
    };
    for (const auto &row : cases) {
        for (const PreviewScope scope : { PreviewScope::quickLook, PreviewScope::application }) {
            SCOPED_TRACE(std::string(row.label) + (scope == PreviewScope::quickLook ? " quickLook" : " application"));
            const Outcome expected = scope == PreviewScope::quickLook ? row.quickLook : row.application;
            // The call is wrapped so that it runs inside the check of each case, where its
            // exception is expected.
            const auto decode = [&] { return StructuredValue::decode(QByteArrayView(row.bytes), QStringLiteral("plist"), scope); };
            switch (expected) {
            case Outcome::decodes:
                EXPECT_EQ(decode().kind(), Kind::array);
                break;
            case Outcome::tooLarge:
                EXPECT_THROW((void)decode(), PreviewLimitError);
                break;
            case Outcome::corrupt:
                // The error code matters here, not just the type, so the exception is caught and
                // inspected instead of using EXPECT_THROW.
                try {
                    (void)decode();
                    ADD_FAILURE() << "decoded";
                } catch (const FileError &error) {
                    EXPECT_EQ(error.code(), FileErrorCode::propertyListReadCorrupt);
                }
                break;
            }
        }
    }
}

// libplist's XML reader overflowed its stack on a million nested arrays.
TEST(StructuredValueDecode, DeeplyNestedXmlListIsRefusedBeforeParsing)
{
    const auto xml = [](int levels) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(levels) + QByteArray("</array>").repeated(levels) + "</plist>";
    };
    // 513 is one level past the limit, the same limit as for binary lists; a million levels would
    // exhaust the stack if a recursive parser ever saw them.
    for (const int levels : { 513, 1000000 }) {
        SCOPED_TRACE(levels);
        try {
            (void)StructuredValue::decode(QByteArrayView(xml(levels)), QStringLiteral("plist"), PreviewScope::application);
            ADD_FAILURE() << "decoded";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::propertyListReadCorrupt);
        }
    }
    EXPECT_EQ(StructuredValue::decode(QByteArrayView(xml(512)), QStringLiteral("plist"), PreviewScope::application).kind(), Kind::array);
}

TEST(StructuredValueDecode, SharedKeysOfABinaryListDecodeInEveryUse)
{
    using namespace tolvane::test;
    // [{"id": 1}, {"id": 1}, {"id": 1}]: one key and one value object shared by three dictionaries.
    const QByteArray bytes = binaryPropertyList({ bplistArray({ 1, 1, 1 }, 1), bplistDict({ 2 }, { 3 }, 1), bplistAscii("id"), bplistInteger(1) }, 1);
    const StructuredValue value = StructuredValue::decode(QByteArrayView(bytes), QStringLiteral("plist"), PreviewScope::quickLook);
    ASSERT_EQ(value.count(), 3);
    // Each use must come out complete; a decoder that handed a shared object out once would leave
    // the later dictionaries without their key or value.
    for (const StructuredValue &element : value.elements())
        EXPECT_EQ(element.json(false), QStringLiteral("{\"id\":1}"));
}

// Inputs that once crashed, hung or changed in a reader's round trip; each
// must end in our error, or in the text it is written as, again and again.
TEST(StructuredValueDecode, ReplaysFormerFindings)
{
    const struct
    {
        const char *file;
        const char *extension;
        // Nothing: refused.
        std::optional<QString> written;
    } cases[] = {
        { "plist/binary_dict_key_with_nul.bplist", "plist", std::nullopt },
        { "jsonl/key_of_two_byte_order_marks_lost_one.jsonl", "jsonl", QStringLiteral(u"{\"\uFEFF\uFEFF\":1}\n") },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.file);
        QFile file(tolvane::test::fixturePath(QString::fromLatin1(row.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString extension = QString::fromLatin1(row.extension);
        if (!row.written) {
            // Only the exception type is fixed for refused files, not the error code.
            EXPECT_THROW((void)StructuredValue::decode(QByteArrayView(bytes), extension, PreviewScope::application), FileError);
            continue;
        }
        const QString written = StructuredValue::decode(QByteArrayView(bytes), extension, PreviewScope::application).source(extension);
        EXPECT_EQ(written, *row.written);
        // Decoding the written text and writing it again must change nothing, so a loss that shows
        // only on the second pass is caught as well.
        EXPECT_EQ(StructuredValue::decode(written, extension, PreviewScope::application).source(extension), written);
    }
}

// Adds records until there are at least count of them and the text has reached minBytes; a count
// of 0 leaves the size to decide. Each string holds a comma, brackets, a brace and an escaped
// quote, so a scan for separators that did not skip strings would cut in the wrong place.
QByteArray recordsArray(int count, qsizetype minBytes)
{
    QByteArray text = "[";
    for (int i = 0; i < count || text.size() < minBytes; ++i)
        text += (i ? "," : "") + QByteArray("{\"id\":") + QByteArray::number(i) + ",\"s\":\"a,]}\\\"[\"}";
    return text + "]";
}

TEST(StructuredValueFirstRecords, CutsLargeArraysAtTheSixtyFourthElement)
{
    // The text has to be large before it is cut: 600 KiB is enough, while the 400 KiB below gives
    // nothing and is left to a full decode.
    const QByteArray big = recordsArray(0, 600 * 1024);
    const std::optional<StructuredValue> first = StructuredValue::firstRecords(QByteArrayView(big), QStringLiteral("json"), PreviewScope::quickLook);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->count(), 64);
    // The ids start at 0, so the 64th record has id 63. The comma inside each object does not
    // count towards the cut, or only about half as many records would be left.
    EXPECT_EQ(first->elements().back().members().front().second.scalar(), QStringLiteral("63"));
    EXPECT_EQ(first->elements().back().members().back().second.scalar(), QStringLiteral("a,]}\"["));

    const QByteArray small = recordsArray(0, 400 * 1024);
    EXPECT_FALSE(StructuredValue::firstRecords(QByteArrayView(small), QStringLiteral("json"), PreviewScope::quickLook));
    EXPECT_FALSE(StructuredValue::firstRecords(QByteArrayView(big), QStringLiteral("plist"), PreviewScope::quickLook));
    // Large enough, but with a single separator there is no 64th element to cut at, so the result
    // is empty.
    QByteArray fewSeparators = "[\"" + QByteArray(700 * 1024, 'x') + "\",1]";
    EXPECT_FALSE(StructuredValue::firstRecords(QByteArrayView(fewSeparators), QStringLiteral("json"), PreviewScope::quickLook));
}

TEST(StructuredValueFirstRecords, MayCutInsideAnInnerArray)
{
    // mid(1) and chop(1) strip the brackets from the list of 100 ones, which then becomes the
    // inner array of the first record.
    QByteArray text = "[{\"values\":[" + numbers(100).mid(1);
    text.chop(1);
    text += "]}";
    // Further records only bring the text over the size from which it is cut.
    while (text.size() < 600 * 1024)
        text += ",{\"values\":[1,2]}";
    text += "]";
    const std::optional<StructuredValue> first = StructuredValue::firstRecords(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
    ASSERT_TRUE(first);
    // The commas of the inner array count, so the cut comes within the first record. That record
    // is closed after 64 of its 100 values, and no later one is reached.
    ASSERT_EQ(first->count(), 1);
    EXPECT_EQ(first->elements()[0].members()[0].second.count(), 64);
}

TEST(StructuredValueFirstRecords, JsonLinesCutsAtTheSixtyFourthLine)
{
    QByteArray text;
    for (int i = 0; text.size() <= 600 * 1024; ++i)
        text += (i == 3 ? QByteArray() : "{\"n\":" + QByteArray::number(i) + ",\"pad\":\"" + QByteArray(40, 'p') + "\"}") + "\n";
    const std::optional<StructuredValue> first = StructuredValue::firstRecords(QByteArrayView(text), QStringLiteral("jsonl"), PreviewScope::quickLook);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count(), 63) << "the blank line counts for the cut";
}

// The reader checks the whole text before any value is counted, so a broken
// document reports its syntax error even when it holds more values than the
// budget allows.
TEST(StructuredValueDecode, SyntaxErrorsComeBeforeTheBudget)
{
    const struct
    {
        const char *label;
        // chopped(1) removes the closing bracket. Each text holds 30000 numbers, well over the
        // 20000 that quickLook allows, so both errors are possible and only their order decides.
        QByteArray text;
    } cases[] = {
        { "trailing_comma", numbers(30000).chopped(1) + ",]" },
        { "unclosed", numbers(30000).chopped(1) },
        { "garbage_after", numbers(30000) + " x" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        try {
            (void)StructuredValue::decode(QByteArrayView(row.text), QStringLiteral("json"), PreviewScope::quickLook);
            ADD_FAILURE() << "decoded";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::propertyListReadCorrupt);
        } catch (const PreviewLimitError &) {
            ADD_FAILURE() << "the budget was reported before the syntax error";
        }
    }
    // A valid line over the budget fails before a broken line after it is read.
    const QByteArray lines = QByteArray("1\n").repeated(20001) + "{\n";
    EXPECT_THROW((void)StructuredValue::decode(QByteArrayView(lines), QStringLiteral("jsonl"), PreviewScope::quickLook), PreviewLimitError);
}

TEST(StructuredValueDecode, ReaderEdgesKeepTheirMeaning)
{
    // A number too small for a double keeps its text, while 1e400 is refused as too large. -0
    // keeps its sign, and an integer below the 64-bit range keeps all its digits. An escaped NUL
    // is allowed in a string and is written escaped again.
    const struct
    {
        const char *label;
        QByteArray text;
        const char *json;
    } accepted[] = {
        { "byte_order_mark", "\xEF\xBB\xBF[1]", "[1]" },
        { "underflow_keeps_its_text", "1e-400", "1e-400" },
        { "surrogate_pair", R"("\ud83d\ude00")", "\"\U0001F600\"" },
        { "escaped_nul", R"("a\u0000b")", "\"a\\u0000b\"" },
        { "negative_zero_integer", "-0", "-0" },
        { "wide_negative_integer", "-92233720368547758080", "-92233720368547758080" },
    };
    for (const auto &row : accepted) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(
            StructuredValue::decode(QByteArrayView(row.text), QStringLiteral("json"), PreviewScope::application).json(false), QString::fromUtf8(row.json));
    }
    // Lone low surrogates are refused in values and in keys, as are a NUL after the document or
    // unescaped in a string, an incomplete byte order mark and a surrogate encoded as UTF-8. The
    // two texts with a NUL need their lengths given, or they would end before it.
    const QByteArray refused[] = { R"("\udc00")", R"({"\ude00":1})", QByteArray("[1]\0", 4), QByteArray("[\"a\0\"]", 6), "\xEF\xBB[1]", "\"\xED\xA0\x80\"" };
    for (const QByteArray &text : refused) {
        SCOPED_TRACE(text.toStdString());
        try {
            (void)StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
            ADD_FAILURE() << "decoded";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::propertyListReadCorrupt);
        }
    }
}

// Objects that share their keys share how they sort; repeated keys and other
// orders of the same keys must still come out right.
TEST(StructuredValueDecode, ObjectsWithTheSameKeysSortAlike)
{
    // The third record has its keys in sorted order already, and the fourth repeats b. An order
    // remembered from the first record would give wrong members for either. The fifth goes back to
    // the first form, to show that the records in between did not disturb it.
    const StructuredValue value = json(R"([{"b":1,"a":2},{"b":3,"a":4},{"a":5,"b":6},{"b":7,"b":8,"a":9},{"b":10,"a":11}])");
    const QStringList expected[] = { { "a", "b" }, { "a", "b" }, { "a", "b" }, { "a", "b", "b" }, { "a", "b" } };
    // The values show that each one moved with its key: {"b":7,"b":8,"a":9} becomes 9, 7, 8, with
    // the two b in source order.
    const QStringList scalars[] = { { "2", "1" }, { "4", "3" }, { "5", "6" }, { "9", "7", "8" }, { "11", "10" } };
    ASSERT_EQ(value.elements().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const StructuredValue record = value.elements()[i];
        EXPECT_EQ(keys(record), expected[i]);
        QStringList values;
        for (const auto &member : record.members())
            values.append(*member.second.scalar());
        EXPECT_EQ(values, scalars[i]);
    }
}

TEST(StructuredValueDecode, DecodedTreesEqualBuiltOnes)
{
    const StructuredValue decoded = json(R"({"list":[true,null,"x",2.5,-3],"name":"caf\u00e9"})");
    const StructuredValue built = StructuredValue::object({
        { QStringLiteral("list"),
            StructuredValue::array({ StructuredValue::boolean(true), StructuredValue::null(), StructuredValue::string(QStringLiteral("x")),
                StructuredValue::number(StructuredNumber::fromDouble(2.5)), StructuredValue::number(StructuredNumber::fromInt64(-3)) }) },
        { QStringLiteral("name"), StructuredValue::string(QStringLiteral("caf\u00e9")) },
    });
    // Compared both ways round, since either side may be the one that was decoded.
    EXPECT_EQ(decoded, built);
    EXPECT_EQ(built, decoded);
    // Two near misses, one letter in a nested string and one missing last element, show that
    // equality looks at the whole tree.
    EXPECT_FALSE(decoded == json(R"({"list":[true,null,"x",2.5,-3],"name":"cafe"})"));
    EXPECT_FALSE(decoded == json(R"({"list":[true,null,"x",2.5],"name":"caf\u00e9"})"));
}

} // namespace
