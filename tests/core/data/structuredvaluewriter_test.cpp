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

StructuredValue plistSample()
{
    return StructuredValue::object({
        { QStringLiteral("when"), StructuredValue::date(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), QTimeZone::utc())) },
        { QStringLiteral("bytes"), StructuredValue::data(QByteArray("\x00\x01\x02\xff", 4)) },
    });
}

struct JsonCase
{
    const char *label;
    const char *input;
    const char *compact;
};

void PrintTo(const JsonCase &row, std::ostream *os)
{
    *os << row.label;
}

const JsonCase jsonCases[] = {
    { "sorted_keys", R"({"b":1,"a":2})", R"({"a":2,"b":1})" },
    { "number_from_value", "[1.50, 100, -3, 1e20, 0.1, 18446744073709551615, -9223372036854775808]",
        "[1.5,100,-3,1e+20,0.1,18446744073709551615,-9223372036854775808]" },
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
    EXPECT_EQ(json(compact.toUtf8().constData()), value) << "reads back as the same tree";
}

INSTANTIATE_TEST_SUITE_P(Values, StructuredValueJson, ::testing::ValuesIn(jsonCases), [](const auto &info) { return std::string(info.param.label); });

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
    EXPECT_EQ(value.json(false), QStringLiteral("{\"a\":null,\"z\":null,\"\u00e9\":null}"));
}

TEST(StructuredValueWriter, SavingKeepsRepeatedMembers)
{
    const QByteArray text = R"({"name":"first","other":1,"name":"second"})";
    const StructuredValue value = StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
    const QString saved = value.source(QStringLiteral("json"));
    EXPECT_TRUE(saved.contains(QStringLiteral("\"first\"")));
    EXPECT_TRUE(saved.contains(QStringLiteral("\"second\"")));
    EXPECT_EQ(StructuredValue::decode(saved, QStringLiteral("json"), PreviewScope::application), value);
    try {
        (void)value.source(QStringLiteral("plist"));
        ADD_FAILURE() << "a property list cannot hold both";
    } catch (const PropertyListWriteError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("structure.plist_unsupported"));
    }
}

TEST(StructuredValueWriter, SpecialNumbersBecomeStrings)
{
    const StructuredValue value = StructuredValue::array({ StructuredValue::number(StructuredNumber::fromDouble(std::numeric_limits<double>::infinity())),
        StructuredValue::number(StructuredNumber::fromDouble(std::nan(""))) });
    EXPECT_EQ(value.json(false), QStringLiteral("[\"inf\",\"nan\"]"));
}

// Written as "0", -0.0 read back as the integer 0.
TEST(StructuredValueWriter, NegativeZeroKeepsItsSign)
{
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
        ASSERT_EQ(back.count(), 3);
        for (int i : { 0, 2 }) {
            ASSERT_EQ(back.elements()[i].numberValue().kind(), StructuredNumber::Kind::floatingPoint) << i;
            EXPECT_TRUE(std::signbit(back.elements()[i].numberValue().toDouble())) << i;
        }
    }
}

TEST(StructuredValueWriter, DatesAndBytes)
{
    const StructuredValue value = plistSample();
    EXPECT_EQ(value.json(false), QStringLiteral("{\"bytes\":\"AAEC/w==\",\"when\":\"2024-05-06T07:08:09Z\"}"));
    const QString plist = value.source(QStringLiteral("plist"));
    EXPECT_LT(plist.indexOf(QStringLiteral("<key>bytes</key>")), plist.indexOf(QStringLiteral("<key>when</key>"))) << "keys sorted";
    EXPECT_TRUE(plist.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<plist version=\"1.0\">")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<date>2024-05-06T07:08:09Z</date>")));
    EXPECT_TRUE(plist.contains(QStringLiteral("<data>")));
    EXPECT_EQ(StructuredValue::decode(plist, QStringLiteral("plist"), PreviewScope::application).json(false), value.json(false));
}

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
        const StructuredValue tree = StructuredValue::array({ row.value });
        const QString plist = tree.source(QStringLiteral("plist"));
        EXPECT_TRUE(plist.contains(QLatin1String(row.element))) << plist.toStdString();
        EXPECT_EQ(StructuredValue::decode(plist, QStringLiteral("plist"), PreviewScope::application).json(false), tree.json(false));
    }
}

TEST(StructuredValueWriter, PropertyListRefusesWhatItCannotHold)
{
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
    EXPECT_EQ(records.source(QStringLiteral("jsonl")), QStringLiteral("{\"a\":\"x/y\",\"b\":1}\n{\"c\":[1,2]}\n"));
    EXPECT_EQ(json("[]").source(QStringLiteral("jsonl")), QString());
    try {
        (void)json(R"({"a":1})").source(QStringLiteral("jsonl"));
        ADD_FAILURE() << "wrote an object as JSON Lines";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteInapplicableStringEncoding);
    }
}

} // namespace
