/*
 * Checks how StructuredTreeModel shows, edits, undoes and searches a decoded document. Text is
 * decoded into a StructuredValue, wrapped in a root node and handed to a model; edits made through
 * the model land in the history held by the root, and undo there comes back to the model as a
 * reset. Two searches are covered: filter() for viewing, whose result arrives later by signal, and
 * setMatchQuery() for editing, whose matches are ready when it returns. Fixture attaches Qt's
 * model tester, whose reports reach the tests through one process-wide message handler.
 */
#include "shared-views/data/structuredtreemodel.h"

#include "core/base/localization.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace tolvane;
using Kind = StructuredValue::Kind;
using Node = StructuredEditNode;
using Model = StructuredTreeModel;

namespace {

// Counts what Qt's model tester reports while it lives; each report fails the test.
int modelFaults = 0;
QtMessageHandler previousHandler = nullptr;
// In Warning mode the tester logs under the category qt.modeltest instead of failing, so matching
// that category is how its reports are told from other Qt messages.
void countModelFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0)
        ++modelFaults;
    // Passing the message on keeps it visible in the test output. The pointer is still null if a
    // message arrives between the installation of the handler and the assignment of its return
    // value.
    if (previousHandler)
        previousHandler(type, context, message);
}

// Number of FaultCounter objects alive. A test may hold several fixtures at once, and a second
// installation would store countModelFaults as its own previous handler, which would then call
// itself without end.
int counters = 0;

// The first counter to live resets the tally and installs the handler, the last one to go puts the
// old handler back. The tally is shared, so a report caused by one fixture also fails the check of
// those destroyed after it.
struct FaultCounter
{
    FaultCounter()
    {
        if (counters++ == 0) {
            modelFaults = 0;
            previousHandler = qInstallMessageHandler(countModelFaults);
        }
    }
    ~FaultCounter()
    {
        EXPECT_EQ(modelFaults, 0) << "the model tester reported faults";
        if (--counters == 0)
            qInstallMessageHandler(previousHandler);
    }
};

// Decodes as JSON whatever extension the model is given later. The view measures up to the first
// NUL, so the text must be NUL-terminated and cannot hold one inside.
StructuredValue json(const char *text)
{
    return StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application);
}

// A model over a decoded document, checked by Qt's model tester throughout.
struct Fixture
{
    // The extension reaches the model alone; a fixture for jsonl or plist still starts from JSON
    // text. The tester runs its first checks on construction, so the fault counter has to be in
    // place by then.
    explicit Fixture(const char *text, bool editing = true, const QString &extension = QStringLiteral("json"))
        : faults(std::make_unique<FaultCounter>())
        , root(Node::make(QStringLiteral("$"), json(text)))
        , model(std::make_unique<Model>(root, extension, false, editing))
        , tester(std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning))
    { }

    QModelIndex top() const { return model->index(0, 0); }
    // Follows row numbers down from the root in column 0. An empty list gives the root itself; { 1
    // } on the document [{"a": 1}, {"b": 2}] gives the node $[1].
    QModelIndex at(std::initializer_list<int> rows) const
    {
        QModelIndex index = top();
        for (int row : rows)
            index = model->index(row, 0, index);
        return index;
    }
    // The history hangs on the root node rather than on the model, so it survives when a model is
    // replaced.
    EditorHistory &history() { return root->history(); }

    // Declaration order matters here. Members are built from top to bottom and destroyed from
    // bottom to top: the tester goes before the model it watches, and the counter goes last, so
    // reports made during teardown still count.
    std::unique_ptr<FaultCounter> faults;
    Node::Ptr root;
    std::unique_ptr<Model> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST(StructuredTreeModel, CountingBuildsNothingAndParentsFindTheirRow)
{
    Fixture f(R"([{"a": 1}, {"b": [1, 2]}, 3])", false);
    ASSERT_EQ(f.model->rowCount(), 1);
    // The tester walks the model; start from a fresh tree to see counting alone.
    auto root = Node::make(QStringLiteral("$"), json(R"([{"a": 1}, {"b": 2}])"));
    Model plain(root, QStringLiteral("json"), false, false);
    EXPECT_EQ(plain.rowCount(plain.index(0, 0)), 2);
    EXPECT_TRUE(plain.hasChildren(plain.index(0, 0)));
    // An empty optional means no child nodes exist yet, although the row count of 2 and
    // hasChildren() were already answered. Unlike children(), this call can ask without building.
    EXPECT_FALSE(root->expandedChildren());

    const QModelIndex b = f.model->index(0, 0, f.at({ 1 }));
    EXPECT_EQ(f.model->data(b).toString(), QLatin1String("b"));
    EXPECT_EQ(f.model->data(b, Qt::ToolTipRole).toString(), QLatin1String("$[1].b"));
    // Index equality covers row, column, internal pointer and model, so the parent must come back
    // with its own row, here 1, and not merely with the right node.
    EXPECT_EQ(f.model->parent(b), f.at({ 1 }));
    EXPECT_EQ(f.model->parent(f.at({ 1 })), f.top());
    EXPECT_EQ(f.model->indexOf(f.model->nodeAt(b)), b);
}

TEST(StructuredTreeModel, EditableCellsFollowModeAndKind)
{
    Fixture f(R"({"a": "x", "b": null, "c": true, "d": [1]})");
    struct Row
    {
        QModelIndex index;
        int column;
        bool editable;
    };
    const QModelIndex list = f.at({ 3 });
    // The root's key is fixed and so is that of an array element, which is just its position. Null
    // and containers take no typed value, and a boolean is changed through toggleValue() instead.
    const Row rows[] = {
        { f.top(), Model::keyColumn, false },
        { f.at({ 0 }), Model::keyColumn, true },
        { f.at({ 0 }), Model::valueColumn, true },
        { f.at({ 1 }), Model::valueColumn, false },
        { f.at({ 2 }), Model::valueColumn, false },
        { list, Model::valueColumn, false },
        { f.model->index(0, 0, list), Model::keyColumn, false },
        { f.model->index(0, 0, list), Model::valueColumn, true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(f.model->nodeAt(row.index)->path().toStdString() + " column " + std::to_string(row.column));
        EXPECT_EQ(bool(f.model->flags(row.index.siblingAtColumn(row.column)) & Qt::ItemIsEditable), row.editable);
    }
    // Switches the live model to viewing. The flags only advise a view, so setData() has to refuse
    // on its own as well.
    f.model->setEditing(false);
    EXPECT_FALSE(f.model->flags(f.at({ 0 }).siblingAtColumn(Model::valueColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f.model->setData(f.at({ 0 }).siblingAtColumn(Model::valueColumn), QStringLiteral("y")));
}

TEST(StructuredTreeModel, StructuralEditsNotifyAndUndoRestoresTheDocument)
{
    Fixture f(R"({"items": [10, 20, 30], "name": "x"})");
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(f.model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy restored(f.model.get(), &Model::restored);
    // Taken before the first edit, so that the resolved value after all undos can be compared with
    // it.
    const StructuredValue original = f.root->value();

    // This index is kept across the edits below because they touch its children, its sibling or
    // its own value, and never move row 0 itself.
    const QModelIndex items = f.at({ 0 });
    const QModelIndex added = f.model->addChild(items);
    ASSERT_TRUE(added.isValid());
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(added.row(), 3);
    EXPECT_EQ(f.model->data(added).toString(), QLatin1String("[3]"));

    // Items now holds 10, 20, 30 and the new element. Removing row 1 drops the 20, and the 30 that
    // moves up must be labelled [1], its new position.
    ASSERT_TRUE(f.model->removeNode(f.model->index(1, 0, items)));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(f.model->data(f.model->index(1, 0, items)).toString(), QLatin1String("[1]"));

    ASSERT_TRUE(f.model->commitValue(f.at({ 1 }).siblingAtColumn(Model::valueColumn), QStringLiteral("y")));
    ASSERT_TRUE(f.model->commitKey(f.at({ 1 }), QStringLiteral("title")));
    // Turning the list into a string takes its three remaining rows away in a single removal,
    // which brings the signal count from 1 to 2.
    ASSERT_TRUE(f.model->changeKind(items, Kind::string));
    EXPECT_EQ(f.model->rowCount(items), 0);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(f.root->resolvedValue(), json(R"({"items": "", "title": "y"})"));
    EXPECT_TRUE(f.history().isDirty());

    // One undo for each edit above: add, remove, value, key and kind. Each must cause exactly one
    // reset and one restored signal, and going back to the start clears the dirty state.
    for (int step = 0; step < 5; ++step)
        f.history().undoManager().undo();
    EXPECT_EQ(reset.count(), 5);
    EXPECT_EQ(restored.count(), 5);
    EXPECT_FALSE(f.history().isDirty());
    EXPECT_EQ(f.root->resolvedValue(), original);
    // A reset invalidates stored indexes, so the list is looked up again here instead of reusing
    // items.
    EXPECT_EQ(f.model->rowCount(f.at({ 0 })), 3);

    for (int step = 0; step < 5; ++step)
        f.history().undoManager().redo();
    EXPECT_EQ(f.root->resolvedValue(), json(R"({"items": "", "title": "y"})"));
}

TEST(StructuredTreeModel, RefusalsRecordNothing)
{
    // With the jsonl extension the root's kind is fixed: its menu is disabled and changeKind()
    // refuses it.
    Fixture f(R"({"a": true, "b": "x"})", true, QStringLiteral("jsonl"));
    EXPECT_FALSE(f.model->removeNode(f.top()));
    EXPECT_FALSE(f.model->isKindMenuEnabled(f.top()));
    EXPECT_FALSE(f.model->changeKind(f.top(), Kind::array));
    // Member b is already a string, and below its text is already x. An edit that would change
    // nothing returns false, so it leaves no empty step in the undo history.
    EXPECT_FALSE(f.model->changeKind(f.at({ 1 }), Kind::string));
    EXPECT_FALSE(f.model->changeKind(f.at({ 1 }), Kind::date)); // not offered outside property lists
    EXPECT_FALSE(f.model->commitValue(f.at({ 1 }).siblingAtColumn(Model::valueColumn), QStringLiteral("x")));
    EXPECT_EQ(f.history().undoManager().count(), 0);
    EXPECT_FALSE(f.root->edited());

    ASSERT_TRUE(f.model->toggleValue(f.at({ 0 })));
    EXPECT_EQ(f.root->resolvedValue(), json(R"({"a": false, "b": "x"})"));
    EXPECT_EQ(f.history().undoManager().count(), 1);
}

TEST(StructuredTreeModel, AddGoesToTheSelectedContainerOrItsParent)
{
    Fixture f(R"({"o": {}, "s": "x"})");
    // A scalar cannot hold children, so its parent is the target; an empty object still counts as
    // a container. With nothing selected the root is used.
    EXPECT_EQ(f.model->addTarget(f.at({ 1 })), f.top());
    EXPECT_EQ(f.model->addTarget(f.at({ 0 })), f.at({ 0 }));
    EXPECT_EQ(f.model->addTarget({}), f.top());
    const QModelIndex added = f.model->addChild(f.model->addTarget(f.at({ 1 })));
    // A new object member starts with the name key, whereas an element added to an array is
    // labelled by its position.
    EXPECT_EQ(f.model->data(added).toString(), QLatin1String("key"));

    // With a scalar root there is no container to fall back on, and in viewing mode there is no
    // target at all; both cases give an invalid index.
    Fixture scalar("42");
    EXPECT_FALSE(scalar.model->addTarget({}).isValid());
    Fixture viewing(R"({"s": 1})", false);
    EXPECT_FALSE(viewing.model->addTarget({}).isValid());
}

TEST(StructuredTreeModel, ViewSearchFiltersToPathRowsAndClearsBackToTheTree)
{
    Fixture f(R"({"a": {"x$": 1}, "b": "$5"})", false);
    QSignalSpy counts(f.model.get(), &Model::matchCountChanged);
    // Returns before the result is there, so the test has to run the event loop until the count
    // signal arrives.
    f.model->filter(QStringLiteral("$"));
    ASSERT_TRUE(counts.wait(5000));
    ASSERT_TRUE(f.model->filtered());
    // At least three rows: the root by its key $, the member x$ by its key and b by its value $5.
    // While a filter is active the matches sit side by side at the top level, and the tooltip
    // gives their full path.
    ASSERT_GE(f.model->rowCount(), 3);
    EXPECT_EQ(counts.last().at(0).toInt(), f.model->rowCount());
    EXPECT_EQ(f.model->data(f.model->index(0, 0)).toString(), QLatin1String("$"));
    QStringList paths;
    for (int row = 0; row < f.model->rowCount(); ++row)
        paths << f.model->data(f.model->index(row, 0), Qt::ToolTipRole).toString();
    // A key containing a dollar sign is written in brackets and quotes, unlike the plain .b.
    EXPECT_TRUE(paths.contains(QLatin1String("$.a['x$']")));
    EXPECT_TRUE(paths.contains(QLatin1String("$.b")));
    // A filter row of a container expands into its members.
    const int aRow = int(paths.indexOf(QLatin1String("$.a")));
    if (aRow >= 0) {
        const QModelIndex a = f.model->index(aRow, 0);
        EXPECT_EQ(f.model->rowCount(a), 1);
        EXPECT_EQ(f.model->parent(f.model->index(0, 0, a)), a);
    }

    // Clearing works at once, unlike searching: the single root row is back and a count of 0 has
    // been sent before the call returns.
    f.model->filter(QString());
    EXPECT_FALSE(f.model->filtered());
    EXPECT_EQ(f.model->rowCount(), 1);
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
}

TEST(StructuredTreeModel, ANewerSearchWinsAndAnUnresolvableDocumentIsReported)
{
    Fixture f(R"({"alpha": 1, "beta": 2})");
    // Both members are now called alpha. The rename is accepted as a draft, but the document no
    // longer resolves to a value, so the search below reports failure before filter() returns and
    // leaves the tree unfiltered.
    ASSERT_TRUE(f.model->commitKey(f.at({ 1 }), QStringLiteral("alpha")));
    f.model->setEditing(false);
    QSignalSpy failed(f.model.get(), &Model::searchFailed);
    f.model->filter(QStringLiteral("al"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_FALSE(f.model->filtered());

    Fixture g(R"({"alpha": 1, "beta": 2})", false);
    QSignalSpy applied(g.model.get(), &Model::filterApplied);
    g.model->filter(QStringLiteral("alpha"));
    // Started before the event loop could deliver anything for alpha, so the first search is
    // outdated when results arrive.
    g.model->filter(QStringLiteral("beta"));
    ASSERT_TRUE(applied.wait(5000));
    // Gives a late result of the first search the chance to show up; the count must stay at 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(applied.count(), 1);
    ASSERT_TRUE(g.model->filtered());
    for (int row = 0; row < g.model->rowCount(); ++row)
        EXPECT_FALSE(g.model->data(g.model->index(row, 0)).toString().contains(QLatin1String("alpha")));
}

TEST(StructuredTreeModel, EditSearchCollectsInTreeOrderAndFollowsEditsAndUndo)
{
    Fixture f(R"({"first": "Ann", "list": ["annex", 2]})");
    QSignalSpy counts(f.model.get(), &Model::matchCountChanged);
    // Only the root's own key contains a dollar sign here. The matches are plain pointers into the
    // node tree, which owns the nodes.
    f.model->setMatchQuery(QStringLiteral("$"));
    ASSERT_EQ(f.model->matches().size(), 1U);
    EXPECT_EQ(f.model->matches().front(), f.root.get());

    // Case is ignored, so AN finds Ann and annex, listed in the order of the tree.
    f.model->setMatchQuery(QStringLiteral("AN"));
    ASSERT_EQ(f.model->matches().size(), 2U);
    EXPECT_EQ(f.model->matches()[0]->key(), QLatin1String("first"));
    EXPECT_EQ(f.model->matches()[1]->path(), QLatin1String("$.list[0]"));

    // The query is not set again. The model has to redo its matches after an edit, and below after
    // an undo, and announce the new count.
    ASSERT_TRUE(f.model->commitValue(f.at({ 0 }).siblingAtColumn(Model::valueColumn), QStringLiteral("Bob")));
    ASSERT_EQ(f.model->matches().size(), 1U);
    EXPECT_EQ(f.model->matches()[0]->path(), QLatin1String("$.list[0]"));
    ASSERT_TRUE(f.model->commitValue(f.model->index(0, 0, f.at({ 1 })).siblingAtColumn(Model::valueColumn), QStringLiteral("x")));
    EXPECT_TRUE(f.model->matches().empty());
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
    f.history().undoManager().undo();
    EXPECT_EQ(f.model->matches().size(), 1U);
    EXPECT_EQ(counts.last().at(0).toInt(), 1);
}

// Every node of a tree built in full, in pre-order, whose key or display text holds query.
void walkAll(const Node::Ptr &node, const QString &query, QStringList &into)
{
    // A container can match by its key alone; its display text is not searched. A node is added
    // before its children are visited, which fixes the order the model's matches must have.
    if (node->key().contains(query, Qt::CaseInsensitive) || (!node->isContainer() && node->displayText().contains(query, Qt::CaseInsensitive)))
        into << node->path();
    for (const auto &child : node->children())
        walkAll(child, query, into);
}

TEST(StructuredTreeModel, EditSearchBuildsOnlyThePathsToMatchesAndFindsWhatAFullWalkFinds)
{
    const char *text = R"({"a": {"deep": {"x": "needle"}, "y": 1}, "b": [{"e": "NEEDLE"}, {"e": 2}, [10, 11]],
        "f": {"g": 2, "h": [true, null]}, "n": 1e-3, "needle key": false})";
    // The expected paths come from the full walk, not from the table, so a query can be added
    // freely. The word nothing occurs nowhere and checks the empty result.
    for (const char *query : { "needle", "[1]", "1", "e", "TRUE", "null", "$", "nothing", "0.00", "2 " }) {
        SCOPED_TRACE(query);
        Fixture f(text);
        f.model->setMatchQuery(QString::fromUtf8(query));
        QStringList found;
        for (const Node *node : f.model->matches())
            found << node->path();
        QStringList expected;
        // Walks a second tree decoded from the same text, because the walk builds every node it
        // passes.
        walkAll(Node::make(QStringLiteral("$"), json(text)), QString::fromUtf8(query), expected);
        EXPECT_EQ(found, expected);
    }

    // No model tester here: it would build every node itself.
    const Node::Ptr root = Node::make(QStringLiteral("$"), json(text));
    Model model(root, QStringLiteral("json"), false, true);
    model.setMatchQuery(QStringLiteral("needle"));
    // The value at $.a.deep.x, the upper-case one at $.b[0].e and the key of the last member.
    ASSERT_EQ(model.matches().size(), 3U);
    // Branches without a match stay unbuilt; only the first element of b was opened.
    const auto &top = *root->expandedChildren();
    EXPECT_TRUE(top[0]->expandedChildren().has_value());
    // Calling children() may itself build the elements of b, so the checks below ask one level
    // deeper, whether those elements were opened.
    const auto &b = top[1]->children();
    EXPECT_TRUE(b[0]->expandedChildren().has_value());
    EXPECT_FALSE(b[1]->expandedChildren().has_value());
    EXPECT_FALSE(b[2]->expandedChildren().has_value());
    EXPECT_FALSE(top[2]->expandedChildren().has_value());

    // A built branch is searched by its nodes: a typed draft is found, the value it replaced is not.
    const QModelIndex f = model.index(2, 0, model.index(0, 0));
    ASSERT_TRUE(model.commitValue(model.index(0, Model::valueColumn, f), QStringLiteral("needle too")));
    QStringList paths;
    for (const Node *node : model.matches())
        paths << node->path();
    EXPECT_EQ(paths, QStringList({ "$.a.deep.x", "$.b[0].e", "$.f.g", "$['needle key']" }));
}

// Keys against values, numbers, booleans and null as text, folded non-ASCII
// text, trees made from parts and lists long enough to be split over threads.
TEST(StructuredTreeModel, EditSearchOverUnbuiltValuesFindsWhatAFullWalkFinds)
{
    const StructuredValue mixed = json(R"({"Name": "\u00dcn\u00efcode \u00c4RGER", "\u00e4rger": "x", "esc": "tab\tend\u00e9",
        "n": [-12, 18446744073709551615, 1.5e300, 123456789012345678901234567890, 0.1, -0.0], "b": [true, false, null],
        "Kelvin": "\u212a", "nested": {"city": "QUITO", "name": 7}})");
    QByteArray longList = "[";
    for (int i = 0; i < 3000; ++i) {
        if (i)
            longList += ',';
        // The remainder is 5 for i = 5, 1002, 1999 and 2996, so four needles lie far apart in the
        // list and their order shows whether partial results are joined correctly.
        longList += i % 997 == 5 ? QByteArray(R"({"e": "Needle"})") : QByteArray(R"({"e": "hay )").append(QByteArray::number(i)).append("\"}");
    }
    longList += "]";
    // Built from values directly because JSON text has no form for dates and binary data; the sub
    // entry mixes in a decoded part.
    const StructuredValue parts = StructuredValue::object({
        { QStringLiteral("when"), StructuredValue::date(QDateTime(QDate(2024, 3, 9), QTime(10, 20), Qt::UTC)) },
        { QStringLiteral("blob"), StructuredValue::data(QByteArray("\x01\x02\x03")) },
        { QStringLiteral("none"), StructuredValue() },
        { QStringLiteral("sub"), json(R"({"deep": ["Needle", 42]})") },
        { QString::fromUtf8("\u041a\u043b\u044e\u0447"), StructuredValue::string(QString::fromUtf8("\u0417\u043d\u0430\u0447")) },
        { QStringLiteral("list"), StructuredValue::array({ StructuredValue::boolean(true), StructuredValue::string(QStringLiteral("ELEM")) }) },
    });
    struct Row
    {
        const char *name;
        StructuredValue document;
        std::vector<const char *> queries;
    };
    const std::vector<Row> rows = {
        { "mixed", mixed,
            { "name", "NAME", "quito", "\u00e4r", "\u00c4RG", "\u00dcN\u00cf", "k", "\u212a", "\u00c9", "tab\te", "-12", "1844", "e+300", "1.5e",
                "12345678901234567890", "0.1", "-0", "false", "nul", "TRUE", "[5]", "7", "x" } },
        { "long", json(longList.constData()), { "needle", "[2]", "hay 29", "e", "5" } },
        { "parts", parts,
            { "2024", "10:20", "AQID", "aqid", "null", "needle", "42", "\u043a\u043b\u044e\u0447", "\u0417\u041d\u0410", "[1]", "elem",
                "true" } },
    };
    for (const Row &row : rows) {
        for (const char *query : row.queries) {
            SCOPED_TRACE(std::string(row.name) + ": " + query);
            // A fresh tree for each query, and no model tester, so the search meets values for
            // which no nodes exist yet.
            const Node::Ptr root = Node::make(QStringLiteral("$"), row.document);
            Model model(root, QStringLiteral("json"), false, true);
            model.setMatchQuery(QString::fromUtf8(query));
            QStringList found;
            for (const Node *node : model.matches())
                found << node->path();
            QStringList expected;
            walkAll(Node::make(QStringLiteral("$"), row.document), QString::fromUtf8(query), expected);
            EXPECT_EQ(found, expected);
        }
    }
}

TEST(StructuredTreeModel, UndoAfterTheViewWasReplacedResetsTheCurrentModel)
{
    auto root = Node::make(QStringLiteral("$"), json(R"({"a": [1, 2]})"));
    {
        // This model dies at the end of the block, but its edit stays in the root's history. The
        // undo below must reach the second model and no longer the first.
        Model first(root, QStringLiteral("json"), false, true);
        const QModelIndex a = first.index(0, 0, first.index(0, 0));
        ASSERT_TRUE(first.removeNode(first.index(0, 0, a)));
    }
    // Declared before the tester so that it is destroyed after it.
    FaultCounter faults;
    Model second(root, QStringLiteral("json"), false, true);
    QAbstractItemModelTester tester(&second, QAbstractItemModelTester::FailureReportingMode::Warning);
    const QModelIndex a = second.index(0, 0, second.index(0, 0));
    // The new model opens on the edited state, with one of the two elements left.
    EXPECT_EQ(second.rowCount(a), 1);
    QSignalSpy reset(&second, &QAbstractItemModel::modelReset);
    root->history().undoManager().undo();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(second.rowCount(second.index(0, 0, second.index(0, 0))), 2);
}

TEST(StructuredTreeModel, CountsAndTitlesComeFromTheTables)
{
    // Has to live as long as the texts are looked up below.
    const test::InstalledStringTables tables;
    ASSERT_GT(tables.count(), 0);
    Fixture f(R"({"one": [1], "two": [1, 2], "none": {}})", false, QStringLiteral("plist"));
    // The rows come in the order none, one, two, although the text begins with one. So row 0 is
    // the empty object, and a count of exactly 1 has a text of its own.
    EXPECT_EQ(f.model->data(f.at({ 0 }).siblingAtColumn(Model::valueColumn)).toString(), localizedString("structure.items").arg(0));
    EXPECT_EQ(f.model->data(f.at({ 1 }).siblingAtColumn(Model::valueColumn)).toString(), localizedString("structure.one_item"));
    EXPECT_EQ(f.model->data(f.at({ 2 }).siblingAtColumn(Model::valueColumn)).toString(), localizedString("structure.items").arg(2));
    EXPECT_EQ(f.model->copyPathTitle(), localizedString("structure.copy_key_path"));
    // Without an installed table both sides above could be the bare identifier and still be equal;
    // this rules that out.
    EXPECT_NE(f.model->copyPathTitle(), QLatin1String("structure.copy_key_path"));
    EXPECT_EQ(f.model->kinds(), StructuredKinds::available(true));
}
