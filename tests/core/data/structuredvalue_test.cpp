/*
 * Checks how a StructuredValue describes itself (its count, its scalar text and the path component
 * made from a key) and how matches() searches a tree. Most trees are decoded from JSON literals by
 * json(); dates and data, which JSON lacks, come from the factory functions. The search tests
 * mostly reduce the result to its paths, so they fix the order of the matches as well as which
 * nodes match.
 */
#include "core/data/structuredvalue.h"

#include "core/base/cancellationerror.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

StructuredValue json(const char *text)
{
    return StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
}

TEST(StructuredValue, CountAndScalar)
{
    // 09:08:09 at two hours east of UTC is 07:08:09Z, the text expected below.
    const QDateTime when(QDate(2024, 5, 6), QTime(9, 8, 9), QTimeZone(2 * 3600));
    const struct
    {
        const char *label;
        StructuredValue value;
        // Each row sets one of these two: containers have a count and no scalar text, scalars the
        // reverse. An empty array still has a count, 0.
        std::optional<qsizetype> count;
        std::optional<QString> scalar;
    } cases[] = {
        { "object", json(R"({"a":1,"b":2})"), 2, std::nullopt },
        { "array", json("[1,2,3]"), 3, std::nullopt },
        { "empty_array", json("[]"), 0, std::nullopt },
        { "string", json(R"("hi")"), std::nullopt, QStringLiteral("hi") },
        { "integer", json("-12"), std::nullopt, QStringLiteral("-12") },
        { "double", json("0.5"), std::nullopt, QStringLiteral("0.5") },
        { "bool", json("false"), std::nullopt, QStringLiteral("false") },
        { "null", json("null"), std::nullopt, QStringLiteral("null") },
        { "date_in_utc", StructuredValue::date(when), std::nullopt, QStringLiteral("2024-05-06T07:08:09Z") },
        { "data_base64", StructuredValue::data(QByteArray(100, '\xfb')), std::nullopt, QString::fromLatin1(QByteArray(100, '\xfb').toBase64()) },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.value.count(), row.count);
        EXPECT_EQ(row.value.scalar(), row.scalar);
    }
    // 100 bytes give 136 base64 characters, long enough for an encoder that wraps its lines to
    // show it.
    EXPECT_FALSE(StructuredValue::data(QByteArray(100, '\xfb')).scalar()->contains(u'\n'));
}

TEST(StructuredValue, Component)
{
    // A key takes the dot form only if it is made of ASCII letters, digits and underscores and
    // does not start with a digit. Others are quoted in brackets, with quotes and backslashes
    // escaped.
    const struct
    {
        const char *key;
        const char *expected;
    } cases[] = {
        { "name", ".name" },
        { "x2", ".x2" },
        { "_id", "._id" },
        { "2x", "['2x']" },
        { "first name", "['first name']" },
        { "", "['']" },
        { "\xC3\xA9t\xC3\xA9", "['\xC3\xA9t\xC3\xA9']" },
        { "it's", "['it\\'s']" },
        { "a\\b", "['a\\\\b']" },
        { "a-b", "['a-b']" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(StructuredValue::component(QString::fromUtf8(row.key)), QString::fromUtf8(row.expected));
    }
}

QStringList paths(const std::vector<StructuredValue::Match> &found)
{
    QStringList out;
    for (const auto &match : found)
        out.append(match.path);
    return out;
}

TEST(StructuredValueSearch, MatchesKeysIndicesAndScalars)
{
    const StructuredValue tree = json(R"({"name":"Alice","items":[{"first name":"Bob","it's":"x"},2,3,4,5,6,7,8,9,10,11]})");
    const std::vector<StructuredValue::Match> alice = tree.matches(QStringLiteral("Ali"));
    ASSERT_EQ(alice.size(), 1u);
    EXPECT_EQ(alice[0].path, QStringLiteral("$.name"));
    EXPECT_EQ(alice[0].value, StructuredValue::string(QStringLiteral("Alice")));
    // Case is ignored, and the items subtree comes before name because members are sorted by key.
    EXPECT_EQ(paths(tree.matches(QStringLiteral("NAME"))), QStringList({ "$.items[0]['first name']", "$.name" }));
    EXPECT_EQ(paths(tree.matches(QStringLiteral("[1"))), QStringList({ "$.items[1]", "$.items[10]" }));
    // The raw key is searched, not its bracketed form: 'first name' is also quoted in its path,
    // yet does not match.
    EXPECT_EQ(paths(tree.matches(QStringLiteral("'"))), QStringList({ "$.items[0]['it\\'s']" }));
    EXPECT_EQ(paths(tree.matches(QStringLiteral("$"))), QStringList({ "$" }));
    // A node is tested by its own key, index or scalar, not its whole path, or everything below
    // items would match here too.
    const std::vector<StructuredValue::Match> items = tree.matches(QStringLiteral("items"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].value.count(), 11) << "a container matches through its key and carries its subtree";
}

TEST(StructuredValueSearch, ScalarsMatchByTheirText)
{
    const StructuredValue tree = StructuredValue::array({ json("true"), json("null"), json("12.5"),
        StructuredValue::date(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), QTimeZone::utc())), StructuredValue::data(QByteArray("hi")) });
    EXPECT_EQ(paths(tree.matches(QStringLiteral("TRUE"))), QStringList({ "$[0]" }));
    EXPECT_EQ(paths(tree.matches(QStringLiteral("nul"))), QStringList({ "$[1]" }));
    EXPECT_EQ(paths(tree.matches(QStringLiteral("2.5"))), QStringList({ "$[2]" }));
    EXPECT_EQ(paths(tree.matches(QStringLiteral("t07:08"))), QStringList({ "$[3]" }));
    // Data is searched by its base64 text; aGk= stands for the bytes of "hi".
    EXPECT_EQ(paths(tree.matches(QStringLiteral("aGk="))), QStringList({ "$[4]" }));
}

TEST(StructuredValueSearch, CancelledSearchThrows)
{
    std::stop_source source;
    source.request_stop();
    // json() gets no token, so the exception can only come from matches().
    EXPECT_THROW((void)json("[1]").matches(QStringLiteral("1"), source.get_token()), CancellationError);
}

} // namespace
