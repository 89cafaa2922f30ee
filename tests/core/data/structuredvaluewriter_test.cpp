/*
 * Checks that StructuredValue trees are written as JSON, JSON Lines and property list text that
 * reads back with the same content. A test decodes text or builds a tree, writes it with json() or
 * source(), compares the text and in many cases decodes it again. Two sorts of number run through
 * the tests: one read from text keeps its spelling, while one made from a double is spelled from
 * its value. What a property list or JSON Lines cannot hold is expected to throw.
 */
#include "core/data/structuredvalue.h"

#include "core/files/fileerror.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolvane;

namespace {

StructuredValue json(const char *text)
{
    return StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
}

// Holds the two kinds that JSON has no syntax for, a date and raw bytes. The members are given as
// when, bytes, so the sorted order seen in the output must come from the library.
StructuredValue plistSample()
{
    return StructuredValue::object({
        { QStringLiteral("when"), StructuredValue::date(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), QTimeZone::utc())) },
        { QStringLiteral("bytes"), StructuredValue::data(QByteArray("\x00\x01\x02\xff", 4)) },
    });
}

struct JsonCase
{
    // Also becomes part of the test's name, so it has to be unique within the table and use
    // letters, digits and underscores.
    const char *label;
    const char *input;
    const char *compact;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// JsonCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const JsonCase &row, std::ostream *os)
{
    *os << row.label;
}

// Each row gives JSON text and the compact form expected after one read and write. Numbers come
// back letter for letter, so 1.50 keeps its trailing zero. Of the characters in the escapes row,
// U+0001 stays an escape while U+007F and é are written raw. In the last row the two members named
// a end up side by side in the order they were read, 1 before 3, ahead of b.
const JsonCase jsonCases[] = {
    { "sorted_keys", R"({"b":1,"a":2})", R"({"a":2,"b":1})" },
    { "numbers_keep_their_text", "[1.50, 100, -3, 1e20, 0.1, 18446744073709551615, -9223372036854775808]",
        "[1.50,100,-3,1e20,0.1,18446744073709551615,-9223372036854775808]" },
    { "long_integer_keeps_digits", "123456789012345678901234567890", "123456789012345678901234567890" },
    { "slash_not_escaped", R"("a/b")", R"("a/b")" },
    { "escapes", R"("q\" b\\ \b\f\n\r\t \u0001 \u007f é")", "\"q\\\" b\\\\ \\b\\f\\n\\r\\t \\u0001 \x7f \xC3\xA9\"" },
    { "empty_containers", R"({"a":[],"b":{}})", R"({"a":[],"b":{}})" },
    { "literals", "[true,false,null]", "[true,false,null]" },
    { "repeated_keys_all_written", R"({"a":1,"b":2,"a":3})", R"({"a":1,"a":3,"b":2})" },
};

class StructuredValueJson : public ::testing::TestWithParam<JsonCase>
{
};

TEST_P(StructuredValueJson, WritesCompactJson)
{
    const JsonCase &row = GetParam();
    const StructuredValue value = json(row.input);
    const QString compact = value.json(false);
    EXPECT_EQ(compact, QString::fromUtf8(row.compact));
    // Comparing text alone would miss a value that changed its kind, so the output is parsed again
    // and the trees are compared.
    EXPECT_EQ(json(compact.toUtf8().constData()), value) << "reads back as the same tree";
}

INSTANTIATE_TEST_SUITE_P(Values, StructuredValueJson, ::testing::ValuesIn(jsonCases), [](const auto &info) { return std::string(info.param.label); });

// Pins the indented layout: two spaces a level, a space on both sides of the colon, and an empty
// object kept as {} on one line. source() adds one newline to that text, and the extension txt
// gives the same result as json.
TEST(StructuredValueWriter, PrettyJsonAndFileText)
{
    const StructuredValue value = json(R"({"b":[1,{"y":true}],"a":"x","c":{}})");
    const QString expected = QStringLiteral("{\n  \"a\" : \"x\",\n  \"b\" : [\n    1,\n    {\n      \"y\" : true\n    }\n  ],\n  \"c\" : {}\n}");
    EXPECT_EQ(value.json(true), expected);
    EXPECT_EQ(value.source(QStringLiteral("json")), expected + u'\n');
    EXPECT_EQ(value.source(QStringLiteral("txt")), expected + u'\n');
}

TEST(StructuredValueWriter, UnsortedTreeIsWrittenSorted)
{
    const StructuredValue value = StructuredValue::object({ { QStringLiteral("z"), StructuredValue::null() },
        { QStringLiteral("\u00e9"), StructuredValue::null() }, { QStringLiteral("a"), StructuredValue::null() } });
    // The order follows the code points: é is U+00E9 and comes after z, U+007A. An alphabetical
    // sort by language rules would put it next to e, before z.
    EXPECT_EQ(value.json(false), QStringLiteral("{\"a\":null,\"z\":null,\"\u00e9\":null}"));
}

// A repeated name must survive a save as JSON, since dropping one would lose the user's data. A
// property list has to refuse the same tree.
TEST(StructuredValueWriter, SavingKeepsRepeatedMembers)
{
    const QByteArray text = R"({"name":"first","other":1,"name":"second"})";
    const StructuredValue value = StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
    const QString saved = value.source(QStringLiteral("json"));
    EXPECT_TRUE(saved.contains(QStringLiteral("\"first\"")));
    EXPECT_TRUE(saved.contains(QStringLiteral("\"second\"")));
    EXPECT_EQ(StructuredValue::decode(saved, QStringLiteral("json"), PreviewScope::application), value);
    // Written as try and catch instead of EXPECT_THROW because the key of the error is checked
    // too.
    try {
        (void)value.source(QStringLiteral("plist"));
        ADD_FAILURE() << "a property list cannot hold both";
    } catch (const PropertyListWriteError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("structure.plist_unsupported"));
    }
}

// JSON has no literal for infinity or NaN, so they are written as quoted strings to keep the text
// valid. Read again they are strings, not numbers.
TEST(StructuredValueWriter, SpecialNumbersBecomeStrings)
{
    const StructuredValue value = StructuredValue::array({ StructuredValue::number(StructuredNumber::fromDouble(std::numeric_limits<double>::infinity())),
        StructuredValue::number(StructuredNumber::fromDouble(std::nan(""))) });
    EXPECT_EQ(value.json(false), QStringLiteral("[\"inf\",\"nan\"]"));
}

// Written as "0", -0.0 read back as the integer 0.
TEST(StructuredValueWriter, NegativeZeroKeepsItsSign)
{
    // A positive zero sits between two negative ones, which shows that the sign is taken from each
    // number: it is written as 0 and the others as -0.0.
    const StructuredValue tree = StructuredValue::array({ StructuredValue::number(StructuredNumber::fromDouble(-0.0)),
        StructuredValue::number(StructuredNumber::fromDouble(0.0)), StructuredValue::number(StructuredNumber::fromDouble(-0.0)) });
    EXPECT_EQ(tree.json(false), QStringLiteral("[-0.0,0,-0.0]"));
    const QString plist = tree.source(QStringLiteral("plist"));
    EXPECT_EQ(plist.count(QStringLiteral("<real>-0.0</real>")), 2) << plist.toStdString();
    const struct
    {
        const char *label;
        QString text;
        QString extension;
    } writings[] = {
        { "json", tree.json(false), QStringLiteral("json") },
        { "plist", plist, QStringLiteral("plist") },
    };
    for (const auto &row : writings) {
        SCOPED_TRACE(row.label);
        const StructuredValue back = StructuredValue::decode(row.text, row.extension, PreviewScope::application);
        // Stops the test here on a wrong count, because the loop below indexes the elements.
        ASSERT_EQ(back.count(), 3);
        // Element 1 is left out: it is written in JSON as a plain 0, which carries neither a sign
        // nor a fraction to check.
        for (int i : { 0, 2 }) {
            ASSERT_EQ(back.elements()[i].numberValue().kind(), StructuredNumber::Kind::floatingPoint) << i;
            // The sign bit is tested because -0.0 == 0.0 is true, so comparing the values would
            // not notice a lost sign.
            EXPECT_TRUE(std::signbit(back.elements()[i].numberValue().toDouble())) << i;
        }
    }
}

// These numbers have no source text to keep. 1e20 becomes 1e+20 and 1.0 becomes 1, whereas the
// same literals read from a file would be written back as they stood.
TEST(StructuredValueWriter, NewNumbersAreSpelledFromTheirValue)
{
    const StructuredValue tree = StructuredValue::array({ StructuredValue::number(StructuredNumber::fromDouble(1.5)),
        StructuredValue::number(StructuredNumber::fromDouble(1e20)), StructuredValue::number(StructuredNumber::fromDouble(1.0)) });
    EXPECT_EQ(tree.json(false), QStringLiteral("[1.5,1e+20,1]"));
}

// A tree changed in one member and written again, as a save does.
StructuredValue withMemberReplaced(const StructuredValue &root, const QString &key, StructuredValue value)
{
    // Works on a copy, so the caller's tree stays as it was and can still be compared. The other
    // members are carried over as they are, and a key that is not found leaves the content
    // unchanged.
    StructuredValue::Members members = root.members();
    for (auto &member : members) {
        if (member.first == key)
            member.second = std::move(value);
    }
    // Building a new object drops anything the old root held beyond its members. A number can then
    // keep its spelling only if its own value carries it.
    return StructuredValue::object(std::move(members));
}

TEST(StructuredValueWriter, NumbersNobodyEditedKeepTheirTextValueAndKind)
{
    // Each literal loses something if it is written from its double: digits past the precision, a
    // trailing zero, the form of the exponent, the sign of zero, or everything, as with 1e-400,
    // which rounds to 0.
    const char *const literals[] = { "3.14159265358979323846", "1.0", "-0.0", "0.0", "1.50", "2.5E+3", "1e2", "-1.25e-7", "1e-400",
        "0.1000000000000000055511151231257827", "123456789012345678901234567890.5", "4.9406564584124654e-324" };
    for (const char *literal : literals) {
        SCOPED_TRACE(literal);
        const QString text = QString::fromLatin1(literal);
        for (const QString &extension : { QStringLiteral("json"), QStringLiteral("jsonl") }) {
            SCOPED_TRACE(extension.toStdString());
            const QString line = QStringLiteral("{\"n\":%1,\"s\":\"old\"}").arg(text);
            // A JSON Lines file decodes to an array with one element for each line. That is why
            // the record is taken out with elements()[0] here and wrapped in an array again before
            // writing.
            const StructuredValue read = StructuredValue::decode(extension == u"json" ? line : line + u'\n', extension, PreviewScope::application);
            const StructuredValue root = extension == u"json" ? read : read.elements()[0];
            // Members are sorted by key, so n is at index 0 and s at index 1. scalar() gives the
            // number as it was spelled, such as 1.50 and not 1.5.
            EXPECT_EQ(root.members()[0].second.scalar(), text);
            const StructuredValue edited = withMemberReplaced(root, QStringLiteral("s"), StructuredValue::string(QStringLiteral("new")));
            const QString written = (extension == u"json" ? edited : StructuredValue::array({ edited })).source(extension);
            const QString expected = extension == u"json" ? QStringLiteral("{\n  \"n\" : %1,\n  \"s\" : \"new\"\n}\n").arg(text)
                                                          : QStringLiteral("{\"n\":%1,\"s\":\"new\"}\n").arg(text);
            EXPECT_EQ(written, expected);
            const StructuredValue back = StructuredValue::decode(written, extension, PreviewScope::application);
            const StructuredNumber number = (extension == u"json" ? back : back.elements()[0]).members()[0].second.numberValue();
            // The kind must hold as well: 1.0 and 1e2 have whole values but are still read as
            // floating point.
            EXPECT_EQ(number.kind(), StructuredNumber::Kind::floatingPoint);
            const double value = std::strtod(literal, nullptr);
            EXPECT_EQ(number.toDouble(), value);
            // Needed for -0.0, which the comparison of values above cannot tell from 0.0.
            EXPECT_EQ(std::signbit(number.toDouble()), std::signbit(value));
        }
    }
}

TEST(StructuredValueWriter, IntegersNobodyEditedKeepTheirText)
{
    // Covers both ends of the 64-bit range and integers well outside it, which no built-in 64-bit
    // type could carry. -0 is here because a plain integer has no negative zero, so its sign
    // survives only in the text.
    const char *const literals[] = { "0", "-0", "-5", "18446744073709551615", "-9223372036854775808", "123456789012345678901234567890",
        "-92233720368547758080" };
    for (const char *literal : literals) {
        SCOPED_TRACE(literal);
        const QString text = QString::fromLatin1(literal);
        const StructuredValue root = StructuredValue::decode(QStringLiteral("{\"n\":%1,\"s\":\"old\"}").arg(text), QStringLiteral("json"), PreviewScope::application);
        EXPECT_EQ(root.members()[0].second.scalar(), text);
        const StructuredValue edited = withMemberReplaced(root, QStringLiteral("s"), StructuredValue::string(QStringLiteral("new")));
        EXPECT_EQ(edited.source(QStringLiteral("json")), QStringLiteral("{\n  \"n\" : %1,\n  \"s\" : \"new\"\n}\n").arg(text));
    }
}

// Unlike the JSON tests above, this one compares value, kind and sign but not the spelling of the
// reals.
TEST(StructuredValueWriter, PropertyListRealsKeepTheirValueThroughAnUnrelatedEdit)
{
    // <real>1</real> is the case where the kind is at risk: written as an integer element it would
    // come back as an integer of equal value.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>a</key><real>3.141592653589793116</real>"
                           "<key>b</key><real>1</real><key>c</key><real>-0.0</real><key>d</key><real>1e-300</real><key>e</key><real>0.1</real>"
                           "<key>s</key><string>old</string></dict></plist>";
    const StructuredValue root = StructuredValue::decode(QByteArrayView(xml), QStringLiteral("plist"), PreviewScope::application);
    const StructuredValue edited = withMemberReplaced(root, QStringLiteral("s"), StructuredValue::string(QStringLiteral("new")));
    const StructuredValue back = StructuredValue::decode(edited.source(QStringLiteral("plist")), QStringLiteral("plist"), PreviewScope::application);
    ASSERT_EQ(back.count(), 6);
    // Indexes 0 to 4 are the reals a to e. Both trees are sorted by key, so one index names the
    // same member in each, and the edited s follows at index 5.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const StructuredNumber before = root.members()[i].second.numberValue();
        const StructuredNumber after = back.members()[i].second.numberValue();
        EXPECT_EQ(after.kind(), StructuredNumber::Kind::floatingPoint);
        EXPECT_EQ(after.toDouble(), before.toDouble());
        EXPECT_EQ(std::signbit(after.toDouble()), std::signbit(before.toDouble()));
    }
    EXPECT_EQ(back.members()[5].second.stringValue(), QStringLiteral("new"));
}

// U+FEFF is a file mark only at the very start of a file. Inside a string or key it is data, and a
// decoder that treated each string like a small file would drop it.
TEST(StructuredValueWriter, StringsAndKeysKeepALeadingByteOrderMark)
{
    const QString bom(QChar(0xFEFF));
    struct Row
    {
        const char *name;
        QByteArray input;
        QString extension;
    };
    // The rows use JSON escapes or the raw bytes EF BB BF, and the second has a real file mark in
    // front as well. A hex escape in C++ runs on while hex digits follow, so \xBF may stand before
    // value and key but not before a word that starts with a to f.
    const Row rows[] = {
        { "json_escapes", R"({"\uFEFF\uFEFF":1,"k":"\uFEFFvalue","\uFEFFkey":["\uFEFF"]})", QStringLiteral("json") },
        { "json_raw_after_a_file_mark", "\xEF\xBB\xBF{\"\xEF\xBB\xBF\xEF\xBB\xBF\":1,\"k\":\"\xEF\xBB\xBFvalue\",\"\xEF\xBB\xBFkey\":[\"\xEF\xBB\xBF\"]}",
            QStringLiteral("json") },
        { "json_lines", R"({"\uFEFF\uFEFF":1,"k":"\uFEFFvalue","\uFEFFkey":["\uFEFF"]})" "\n", QStringLiteral("jsonl") },
        { "plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>\xEF\xBB\xBF\xEF\xBB\xBF</key><integer>1</integer>"
                   "<key>k</key><string>\xEF\xBB\xBFvalue</string><key>\xEF\xBB\xBFkey</key><array><string>\xEF\xBB\xBF</string></array></dict></plist>",
            QStringLiteral("plist") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StructuredValue value = StructuredValue::decode(QByteArrayView(row.input), row.extension, PreviewScope::application);
        if (row.extension == u"jsonl")
            value = value.elements()[0];
        // Sorted by their UTF-8: k, then U+FEFF k, then U+FEFF U+FEFF.
        ASSERT_EQ(value.count(), 3);
        EXPECT_EQ(value.members()[0].second.stringValue(), bom + QStringLiteral("value"));
        EXPECT_EQ(value.members()[1].first, bom + QStringLiteral("key"));
        EXPECT_EQ(value.members()[1].second.elements()[0].scalar(), bom);
        EXPECT_EQ(value.members()[2].first, bom + bom);
        // arg() replaces each %1 with the mark, so the last key gets two of them.
        const QString expected = QStringLiteral("{\"k\":\"%1value\",\"%1key\":[\"%1\"],\"%1%1\":1}").arg(bom);
        EXPECT_EQ(value.json(false), expected);
        // Written in the file's own format and read again, twice.
        const StructuredValue root = row.extension == u"jsonl" ? StructuredValue::array({ value }) : value;
        const QString written = root.source(row.extension);
        const StructuredValue again = StructuredValue::decode(written, row.extension, PreviewScope::application);
        EXPECT_EQ(again, root);
        // The second writing has to match the first letter for letter, so repeated saves do not
        // drift.
        EXPECT_EQ(again.source(row.extension), written);
    }
}

TEST(StructuredValueWriter, DatesAndBytes)
{
    const StructuredValue value = plistSample();
    // The bytes come out as Base64: 00 01 02 gives AAEC, and the single byte ff left over gives
    // /w== with padding. The date is written in UTC with a Z.
    EXPECT_EQ(value.json(false), QStringLiteral("{\"bytes\":\"AAEC/w==\",\"when\":\"2024-05-06T07:08:09Z\"}"));
    const QString plist = value.source(QStringLiteral("plist"));
    EXPECT_LT(plist.indexOf(QStringLiteral("<key>bytes</key>")), plist.indexOf(QStringLiteral("<key>when</key>"))) << "keys sorted";
    EXPECT_TRUE(plist.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<plist version=\"1.0\">")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<date>2024-05-06T07:08:09Z</date>")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<data>")));
    // Compares the JSON of both trees, which contains the date and the bytes, so it also covers
    // the content of the data element that is not checked above.
    EXPECT_EQ(StructuredValue::decode(plist, QStringLiteral("plist"), PreviewScope::application).json(false), value.json(false));
}

// Takes a tree read from JSON through a property list and back. The string holds the characters
// XML has to escape, and the last number is the largest signed 64-bit integer.
TEST(StructuredValueWriter, PropertyListRoundTrip)
{
    const StructuredValue value = json(R"({"a":[1,-2,2.5,"s<&>",true,false],"b":{"c":"\u00fc"},"big":9223372036854775807})");
    const QString plist = value.source(QStringLiteral("plist"));
    EXPECT_TRUE(plist.contains(QStringLiteral("<integer>-2</integer>")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<integer>9223372036854775807</integer>")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<string>s&lt;&amp;&gt;</string>")));
    const StructuredValue back = StructuredValue::decode(plist, QStringLiteral("plist"), PreviewScope::application);
    EXPECT_EQ(back.json(false), value.json(false));
}

TEST(StructuredValueWriter, PropertyListKeepsFarDatesAndLargeIntegers)
{
    // The integers lie at the edges of the 64-bit ranges: 9223372036854775808 is one more than a
    // signed integer can hold. The date with a fraction is half a second past midnight and is
    // written without that half second.
    const struct
    {
        const char *label;
        StructuredValue value;
        const char *element;
    } cases[] = {
        { "date_1800", StructuredValue::date(QDateTime(QDate(1800, 1, 1), QTime(0, 0), QTimeZone::utc())), "<date>1800-01-01T00:00:00Z</date>" },
        { "date_4001", StructuredValue::date(QDateTime(QDate(4001, 1, 1), QTime(0, 0), QTimeZone::utc())), "<date>4001-01-01T00:00:00Z</date>" },
        { "date_2100_with_fraction", StructuredValue::date(QDateTime::fromMSecsSinceEpoch(4102444800500, QTimeZone::utc())),
            "<date>2100-01-01T00:00:00Z</date>" },
        { "unsigned_past_signed", json("9223372036854775808"), "<integer>9223372036854775808</integer>" },
        { "largest_unsigned", json("18446744073709551615"), "<integer>18446744073709551615</integer>" },
        { "most_negative", json("-9223372036854775808"), "<integer>-9223372036854775808</integer>" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        // Puts each value in an array, so that the property list has a container at its root.
        const StructuredValue tree = StructuredValue::array({ row.value });
        const QString plist = tree.source(QStringLiteral("plist"));
        EXPECT_TRUE(plist.contains(QLatin1String(row.element))) << plist.toStdString();
        // Comparing JSON text instead of trees lets the row with the fraction pass, since the half
        // second is gone after the round trip.
        EXPECT_EQ(StructuredValue::decode(plist, QStringLiteral("plist"), PreviewScope::application).json(false), tree.json(false));
    }
}

TEST(StructuredValueWriter, PropertyListRefusesWhatItCannotHold)
{
    // A property list has no element for null, XML 1.0 cannot carry U+0000 even as a reference, in
    // a value or in a key, and the last integer is wider than 64 bits.
    const StructuredValue cases[] = {
        json(R"({"a":null})"),
        json(R"(["a\u0000b"])"),
        json(R"({"k\u0000":1})"),
        json("[123456789012345678901234567890]"),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW((void)cases[i].source(QStringLiteral("plist")), PropertyListWriteError);
    }
}

TEST(StructuredValueWriter, JsonLines)
{
    const StructuredValue records = json(R"([{"b":1,"a":"x/y"},{"c":[1,2]}])");
    // Each record is written compactly on a line of its own with sorted keys, and the last line
    // ends with a newline too. An array without records gives empty text, not a blank line.
    EXPECT_EQ(records.source(QStringLiteral("jsonl")), QStringLiteral("{\"a\":\"x/y\",\"b\":1}\n{\"c\":[1,2]}\n"));
    EXPECT_EQ(json("[]").source(QStringLiteral("jsonl")), QString());
    try {
        (void)json(R"({"a":1})").source(QStringLiteral("jsonl"));
        // Reached only if nothing was thrown. The root has to be an array, because its elements
        // are the lines.
        ADD_FAILURE() << "wrote an object as JSON Lines";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteInapplicableStringEncoding);
    }
}

} // namespace
