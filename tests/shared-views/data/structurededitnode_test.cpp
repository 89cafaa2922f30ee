/*
 * Exercises an editable tree laid over decoded structured values. Most tests decode JSON into a
 * root node, edit its children through keys, drafts, kinds, additions or removals, and compare
 * what the node then resolves to with a freshly decoded document. A draft is only text until
 * resolvedValue() parses it, so bad input shows up there as a thrown EditError, which
 * resolveError() turns into an optional. Snapshots are swapped with the live state, so the same
 * box serves both undo and redo.
 */
#include "shared-views/data/structurededitnode.h"

#include "core/base/localization.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tolvane;
using Kind = StructuredValue::Kind;
using Node = StructuredEditNode;

namespace {

// The default key "$" makes the node a root whose descendants' paths start with a dollar. The
// bytes are read up to the terminating null of json.
Node::Ptr rootOf(const char *json, const QString &key = QStringLiteral("$"))
{
    return Node::make(key, StructuredValue::decode(QByteArrayView(json), QStringLiteral("json"), PreviewScope::application));
}

// Returns the first child with that key, or a null pointer. Callers dereference the result
// directly, so the key must exist in the test's JSON.
Node::Ptr childNamed(const Node::Ptr &node, const QString &key)
{
    for (const auto &child : node->children()) {
        if (child->key() == key)
            return child;
    }
    return {};
}

// Catches EditError only, so another exception still fails the test that called it. An empty
// result means that the node resolved.
std::optional<Node::EditError> resolveError(const Node::Ptr &node)
{
    try {
        static_cast<void>(node->resolvedValue());
    } catch (const Node::EditError &error) {
        return error;
    }
    return std::nullopt;
}

// A root object {"v": <initial>} whose member is turned to kind and given draft.
Node::Ptr draftNode(Kind kind, const QString &draft)
{
    auto root = rootOf(R"({"v": "x"})");
    auto node = root->children().front();
    // The kind must be set before the draft, because setKind() replaces or clears the draft while
    // converting the old text.
    node->setKind(kind);
    node->setDraft(draft);
    // The local root is released on return, so callers get a node without a parent. Its own key
    // stays "v", which is what the error checks look for.
    return node;
}

} // namespace

TEST(StructuredKinds, MenuOrderAndAvailabilityAreTheirOwnTable)
{
    // The flag trades null for date and data, which come last. Comparing vectors checks the order
    // as well as the members.
    EXPECT_EQ(StructuredKinds::available(false), (std::vector<Kind> { Kind::string, Kind::number, Kind::boolean, Kind::null, Kind::object, Kind::array }));
    EXPECT_EQ(
        StructuredKinds::available(true), (std::vector<Kind> { Kind::string, Kind::number, Kind::boolean, Kind::object, Kind::array, Kind::date, Kind::data }));
}

struct DraftRow
{
    // Used as the test's name suffix, so it must be unique among the rows and hold only characters
    // that GoogleTest accepts in names.
    const char *name;
    Kind kind;
    const char *draft;
    std::optional<const char *> json; // nothing: invalid in kind
};

class StructuredEditNodeDraft : public testing::TestWithParam<DraftRow>
{
};

TEST_P(StructuredEditNodeDraft, ResolvesOrThrowsInvalidWithTheKind)
{
    const DraftRow &row = GetParam();
    auto node = draftNode(row.kind, QString::fromUtf8(row.draft));
    // A row without JSON expects a throw. It must return before the code below, which dereferences
    // row.json.
    if (!row.json) {
        auto error = resolveError(node);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->errorCase(), Node::EditError::Case::invalid);
        EXPECT_EQ(error->key(), QLatin1String("structure.invalid_value"));
        EXPECT_EQ(error->nodeKey(), QLatin1String("v"));
        EXPECT_EQ(error->kind(), row.kind);
        return;
    }
    // Comparing values rather than text lets the draft "1e3" equal the decoded 1000.0.
    const auto expected = StructuredValue::decode(QByteArrayView(*row.json), QStringLiteral("json"), PreviewScope::application);
    EXPECT_EQ(node->resolvedValue(), expected);
}

// The rejected rows mark how strict parsing is: a date needs a time and takes no fraction of a
// second, and base64 takes neither blanks nor missing padding. "QUI", for example, has three
// characters where a group needs four.
INSTANTIATE_TEST_SUITE_P(Rows, StructuredEditNodeDraft,
    testing::Values(DraftRow { "NumberExponent", Kind::number, "1e3", "1000.0" }, DraftRow { "NumberHex", Kind::number, "0x10", std::nullopt },
        DraftRow { "NumberTrailing", Kind::number, "12abc", std::nullopt }, DraftRow { "NumberBool", Kind::number, "true", std::nullopt },
        DraftRow { "NumberQuoted", Kind::number, "\"1\"", std::nullopt }, DraftRow { "NumberEmpty", Kind::number, "", std::nullopt },
        DraftRow { "DateOnly", Kind::date, "2024-05-01", std::nullopt }, DraftRow { "DateFraction", Kind::date, "2024-05-01T10:20:30.5Z", std::nullopt },
        DraftRow { "DateBadMonth", Kind::date, "2024-13-01T10:20:30Z", std::nullopt }, DraftRow { "DataOutsideAlphabet", Kind::data, "QU*D", std::nullopt },
        DraftRow { "DataUnpadded", Kind::data, "QUI", std::nullopt }, DraftRow { "DataBlank", Kind::data, "QUJD RA==", std::nullopt },
        DraftRow { "StringAnything", Kind::string, "12", "\"12\"" }, DraftRow { "BoolIgnoresDraft", Kind::boolean, "false", "false" },
        DraftRow { "NullIgnoresDraft", Kind::null, "1", "null" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StructuredEditNode, DatesAndDataResolveToTheirValues)
{
    auto date = draftNode(Kind::date, QStringLiteral("2024-05-01T12:20:30+02:00"));
    // 12:20:30 at two hours ahead of UTC is 10:20:30 UTC.
    EXPECT_EQ(date->resolvedValue().dateValue(), QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::UTC));
    auto data = draftNode(Kind::data, QStringLiteral("QUJD"));
    EXPECT_EQ(data->resolvedValue().dataValue(), QByteArray("ABC"));
    // An empty draft is valid for data and gives no bytes, whereas an empty number is rejected in
    // the rows above.
    auto empty = draftNode(Kind::data, QString());
    EXPECT_EQ(empty->resolvedValue().dataValue(), QByteArray());
}

TEST(StructuredEditNode, DuplicateIsReportedAtItsSecondOccurrenceAfterEarlierInvalidDrafts)
{
    auto root = rootOf(R"({"z": 1, "a": 2, "n": 3, "b": 4})");
    const auto &children = root->children();
    // Renames the last member so that two siblings share the key "a".
    children[3]->setKey(QStringLiteral("a"));
    auto error = resolveError(root);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCase(), Node::EditError::Case::duplicate);
    // Both siblings are called "a", so this alone can't tell which one was reported; the second
    // half of the test settles that.
    EXPECT_EQ(error->nodeKey(), QLatin1String("a"));

    // "n" is on row 2, after the first "a" and before the renamed member on row 3. Getting its
    // invalid draft instead of the duplicate shows that the duplicate is found only at the second
    // "a".
    children[2]->setDraft(QStringLiteral("nope"));
    error = resolveError(root);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCase(), Node::EditError::Case::invalid);
    EXPECT_EQ(error->nodeKey(), QLatin1String("n"));
}

TEST(StructuredEditNode, AddChildPicksFreeKeys)
{
    auto object = rootOf("{}");
    EXPECT_EQ(object->addChild()->key(), QLatin1String("key"));
    // The first name has no number and counting starts at 2, so there is no "key1".
    EXPECT_EQ(object->addChild()->key(), QLatin1String("key2"));
    auto third = object->addChild();
    EXPECT_EQ(third->key(), QLatin1String("key3"));
    EXPECT_EQ(third->value(), StructuredValue::string(QString()));
    EXPECT_EQ(third->row(), 2);
    EXPECT_TRUE(object->edited());

    auto array = rootOf("[1, 2, 3]");
    EXPECT_EQ(array->childCount(), 3);
    // Asking for the count must not build the child nodes; addChild() then has to number the new
    // element after the three existing ones.
    EXPECT_FALSE(array->expandedChildren());
    EXPECT_EQ(array->addChild()->key(), QLatin1String("[3]"));
    EXPECT_EQ(array->resolvedValue(), StructuredValue::decode(QByteArrayView(R"([1, 2, 3, ""])"), QStringLiteral("json"), PreviewScope::application));
}

TEST(StructuredEditNode, RemovalRenumbersAndUndoThroughTheSnapshotRestoresIt)
{
    auto root = rootOf("[10, 20, 30]");
    // Holding the node itself lets the test check below that undo brings back this very object and
    // not an equal copy.
    auto removed = root->children()[1];
    auto last = root->children()[2];
    Node::Snapshot box = root->snapshot();
    root->removeChild(removed.get());
    EXPECT_EQ(last->key(), QLatin1String("[1]"));
    EXPECT_EQ(last->row(), 1);
    // Renumbering from "[2]" to "[1]" counts as an edit although the element's value is still 30.
    EXPECT_TRUE(last->edited());
    EXPECT_EQ(root->resolvedValue(), StructuredValue::decode(QByteArrayView("[10, 30]"), QStringLiteral("json"), PreviewScope::application));

    // The swap puts the state after the removal into box, which is why a second swap with the same
    // box redoes the removal.
    root->swapState(box);
    ASSERT_EQ(root->children().size(), 3U);
    EXPECT_EQ(root->children()[1], removed);
    EXPECT_EQ(last->key(), QLatin1String("[2]"));
    EXPECT_EQ(last->row(), 2);
    EXPECT_FALSE(root->edited());
    EXPECT_EQ(root->resolvedValue(), StructuredValue::decode(QByteArrayView("[10, 20, 30]"), QStringLiteral("json"), PreviewScope::application));

    root->swapState(box);
    EXPECT_EQ(root->children().size(), 2U);
}

TEST(StructuredEditNode, SetKindConvertsTheText)
{
    struct Row
    {
        const char *text;
        Kind kind;
        // The value stored right after the conversion. For a number it stays 0 even when the text
        // parses, since the text is kept as the draft.
        const char *json;
        std::optional<const char *> draft;
    };
    // Number text that doesn't qualify is dropped, leaving 0 and no draft. For booleans "TRUE" and
    // "1" count as true and "yes" as false, so the conversion never fails.
    const Row rows[] = {
        { "12.5", Kind::number, "0", "12.5" },
        { "abc", Kind::number, "0", std::nullopt },
        { " 1", Kind::number, "0", std::nullopt },
        { "inf", Kind::number, "0", std::nullopt },
        { "-0x1p3", Kind::number, "0", "-0x1p3" },
        { "TRUE", Kind::boolean, "true", std::nullopt },
        { "1", Kind::boolean, "true", std::nullopt },
        { "yes", Kind::boolean, "false", std::nullopt },
        { "x", Kind::object, "{}", std::nullopt },
        { "x", Kind::null, "null", std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        auto root = Node::make(QStringLiteral("$"), StructuredValue::string(QString::fromUtf8(row.text)));
        root->setKind(row.kind);
        const auto expected = StructuredValue::decode(QByteArrayView(row.json), QStringLiteral("json"), PreviewScope::application);
        EXPECT_EQ(root->kind(), expected.kind());
        EXPECT_EQ(root->value().json(false), expected.json(false));
        EXPECT_EQ(root->draft(), row.draft ? std::optional(QString::fromUtf8(*row.draft)) : std::nullopt);
    }
    auto number = Node::make(QStringLiteral("$"), StructuredValue::string(QStringLiteral("12.5")));
    // The stored value is 0 here, and 12.5 appears only when the draft is resolved.
    number->setKind(Kind::number);
    EXPECT_EQ(number->resolvedValue().numberValue().toDouble(), 12.5);

    auto container = rootOf(R"({"a": [1]})");
    // Builds the child nodes first, so that setKind() has some to discard. Setting the kind that
    // the node already has still empties it.
    container->children();
    container->setKind(Kind::object);
    EXPECT_FALSE(container->expandedChildren());
    EXPECT_EQ(container->resolvedValue(), StructuredValue::object({}));
}

TEST(StructuredEditNode, PathsEscapeKeysAndRootsUseDollar)
{
    // The keys cover each form of a step: a plain name after a dot, quotes for a blank or a
    // leading digit, an index for an element, and a backslash before an apostrophe.
    auto root = rootOf(R"({"a b": 1, "items": [{"it's": 0}], "x2": 1, "2x": 1})");
    EXPECT_EQ(childNamed(root, QStringLiteral("a b"))->path(), QLatin1String("$['a b']"));
    auto items = childNamed(root, QStringLiteral("items"));
    EXPECT_EQ(items->children()[0]->path(), QLatin1String("$.items[0]"));
    EXPECT_EQ(items->children()[0]->children()[0]->path(), QLatin1String("$.items[0]['it\\'s']"));
    EXPECT_EQ(childNamed(root, QStringLiteral("x2"))->path(), QLatin1String("$.x2"));
    EXPECT_EQ(childNamed(root, QStringLiteral("2x"))->path(), QLatin1String("$['2x']"));
    // A parentless node whose key doesn't start with a dollar has the path "$", while "$.a[1]" is
    // kept whole, so a tree can be rooted at a nested value.
    EXPECT_EQ(Node::make(QStringLiteral("Root"), StructuredValue::null())->path(), QLatin1String("$"));
    EXPECT_EQ(Node::make(QStringLiteral("$.a[1]"), StructuredValue::null())->path(), QLatin1String("$.a[1]"));
}

TEST(StructuredEditNode, UnexpandedOrUneditedSubtreesShareTheirValue)
{
    auto root = rootOf(R"({"keep": {"deep": [1, 2]}, "edit": 1})");
    const StructuredValue original = root->value();
    // Building child nodes is not an edit, so the root must still resolve to the original value.
    childNamed(root, QStringLiteral("keep"))->children();
    EXPECT_EQ(root->resolvedValue(), original);
    EXPECT_FALSE(root->edited());

    childNamed(root, QStringLiteral("edit"))->setDraft(QStringLiteral("2"));
    // The edited state reaches from the changed member up to the root but not across to its
    // sibling.
    EXPECT_TRUE(root->edited());
    EXPECT_FALSE(childNamed(root, QStringLiteral("keep"))->edited());
    EXPECT_EQ(root->resolvedValue(),
        StructuredValue::decode(QByteArrayView(R"({"keep": {"deep": [1, 2]}, "edit": 2})"), QStringLiteral("json"), PreviewScope::application));
}

TEST(StructuredEditNode, ExportTextQuotesOnlyAsADocumentAndKeepsRepeatedNames)
{
    auto text = StructuredValue::string(QStringLiteral("hi"));
    EXPECT_EQ(Node::exportText(text, false), QLatin1String("hi"));
    EXPECT_EQ(Node::exportText(text, true), QLatin1String("\"hi\""));
    const auto object = StructuredValue::decode(QByteArrayView(R"({"a": 1, "a": 2})"), QStringLiteral("json"), PreviewScope::application);
    const QString json = Node::exportText(object, false);
    EXPECT_EQ(json, Node::exportText(object, true));
    // Counting the quoted name shows that neither member was merged away on decoding or export.
    EXPECT_EQ(json.count(QLatin1String("\"a\"")), 2);
    EXPECT_TRUE(json.contains(QLatin1Char('\n')));
}

TEST(StructuredEditNode, ReleasingTheRootReleasesTheTreeWhileSnapshotsKeepChildren)
{
    std::weak_ptr<Node> child;
    Node::Snapshot box;
    {
        auto root = rootOf("[1]");
        child = root->children().front();
        box = root->snapshot();
        // The temporary from lock() lives until the end of the statement, so the raw pointer stays
        // valid during the call.
        root->removeChild(child.lock().get());
    }
    // The snapshot now holds the only reference to the child. The link to the parent doesn't own
    // it, so the root is gone and parent() is empty.
    ASSERT_FALSE(child.expired());
    EXPECT_FALSE(child.lock()->parent());
    box = {};
    EXPECT_TRUE(child.expired());
}

TEST(StructuredEditNode, KeysHaveTextsInBothExecutables)
{
    // The shared views' tables, which both executables load.
    const test::InstalledStringTables tables;
    // With no table loaded the checks below would prove nothing, so the test stops here.
    ASSERT_GT(tables.count(), 0);
    for (Kind kind : StructuredKinds::allCases)
        EXPECT_NE(StructuredKinds::title(kind), QLatin1String(StructuredKinds::titleKey(kind)));
    const auto invalid = Node::EditError::invalid(QStringLiteral("k"), Kind::date);
    EXPECT_TRUE(invalid.description().contains(QLatin1String("k")));
    EXPECT_TRUE(invalid.description().contains(StructuredKinds::title(Kind::date)));
    EXPECT_TRUE(Node::EditError::duplicate(QStringLiteral("dup")).description().contains(QLatin1String("dup")));
}
