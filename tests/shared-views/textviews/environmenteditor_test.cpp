#include "shared-views/textviews/environmenteditor.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

constexpr const char *file = "# settings\nexport KEY=one\nHOST = \"db\" # main\n\nPORT=5432\n";

class EnvironmentEditorTest : public ::testing::Test
{
protected:
    EnvironmentEditor editor { EnvironmentEntry::parse(QString::fromUtf8(file), false) };

    qint64 idOf(const char *label) const
    {
        for (const EnvironmentEntry &entry : editor.document().rows()) {
            if (entry.label == QLatin1String(label))
                return entry.id;
        }
        ADD_FAILURE() << "no entry " << label;
        return -1;
    }
    QString valueOf(qint64 id) const
    {
        for (const EnvironmentEntry &entry : editor.document().rows()) {
            if (entry.id == id)
                return entry.value.value_or(QStringLiteral("<none>"));
        }
        return QStringLiteral("<gone>");
    }
    // Steps that Undo can reach.
    int steps() { return editor.history().undoManager().index(); }
    void undo() { editor.history().undoManager().undo(); }
    void redo() { editor.history().undoManager().redo(); }
};

TEST_F(EnvironmentEditorTest, KeystrokesIntoOneFieldAreOneStep)
{
    const qint64 host = idOf("HOST");
    for (const char *typed : { "d", "db2", "db23" })
        editor.update(host, false, QString::fromUtf8(typed));
    EXPECT_EQ(steps(), 1);
    undo();
    EXPECT_EQ(valueOf(host), QStringLiteral("db"));
    redo();
    EXPECT_EQ(valueOf(host), QStringLiteral("db23"));
    EXPECT_EQ(editor.document().serialized(), QStringLiteral("# settings\nexport KEY=one\nHOST = \"db23\" # main\n\nPORT=5432\n"));
}

TEST_F(EnvironmentEditorTest, EveryBreakInTheTypingRunStartsANewStep)
{
    const qint64 port = idOf("PORT");
    const qint64 host = idOf("HOST");
    const struct
    {
        const char *name;
        std::function<void()> between;
        int stepsAfter;
    } rows[] = {
        { "other_side", [&] { editor.update(port, true, QStringLiteral("PORTS")); }, 3 },
        { "other_entry", [&] { editor.update(host, false, QStringLiteral("x")); }, 3 },
        { "ended_by_the_state", [&] { editor.endTyping(); }, 2 },
        { "undo_then_type", [&] { undo(); }, 1 },
        { "row_added", [&] { editor.addRow(); }, 3 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        editor.endTyping();
        editor.update(port, false, QStringLiteral("start"));
        editor.history().undoManager().clear();
        editor.endTyping();
        editor.update(port, false, QStringLiteral("1"));
        row.between();
        editor.update(port, false, QStringLiteral("123"));
        EXPECT_EQ(steps(), row.stepsAfter);
        EXPECT_EQ(valueOf(port), QStringLiteral("123"));
    }
}

TEST_F(EnvironmentEditorTest, EqualTextRecordsNothingButAValuelessEntryGetsOne)
{
    editor.update(idOf("PORT"), false, QStringLiteral("5432"));
    editor.update(idOf("PORT"), true, QStringLiteral("PORT"));
    EXPECT_EQ(steps(), 0);
    const qint64 comment = editor.document().rows().first().id;
    ASSERT_FALSE(editor.document().rows().first().value);
    editor.update(comment, false, QString());
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(editor.document().rows().first().value, QString());
    editor.update(999, false, QStringLiteral("x"));
    editor.removeRow(999);
    EXPECT_EQ(steps(), 1) << "unknown ids change nothing";
}

TEST_F(EnvironmentEditorTest, AddedRowsTakeTheNextFreeKeyAndUndoKeepsAddedID)
{
    editor.addRow();
    editor.addRow();
    const QList<EnvironmentEntry> &rows = editor.document().rows();
    EXPECT_EQ(rows.at(rows.size() - 2).label, QStringLiteral("KEY_2"));
    EXPECT_EQ(rows.last().label, QStringLiteral("KEY_3"));
    const std::optional<qint64> added = editor.addedID();
    EXPECT_EQ(added, rows.last().id);
    undo();
    EXPECT_EQ(editor.document().rows().last().label, QStringLiteral("KEY_2"));
    EXPECT_EQ(editor.addedID(), added);
}

TEST_F(EnvironmentEditorTest, UndoingEveryStepReportsCleanAgain)
{
    std::vector<bool> reports;
    editor.history().onDirtyChange = [&](bool dirty) { reports.push_back(dirty); };
    editor.update(idOf("KEY"), false, QStringLiteral("two"));
    editor.removeRow(idOf("HOST"));
    undo();
    undo();
    EXPECT_EQ(reports, (std::vector<bool> { true, true, true, false }));
    EXPECT_EQ(editor.document().serialized(), QString::fromUtf8(file));
}

} // namespace
