#include "shared-views/textviews/editorhistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tolvane;

namespace {

// A document of one integer edited through a history, as the editors do it:
// each change swaps a snapshot box with the live value.
class Counter
{
public:
    Counter()
    {
        history.onDirtyChange = [this](bool dirty) { reports.push_back(dirty); };
        history.onRestore = [this] { ++restores; };
    }

    void set(int next)
    {
        auto box = std::make_shared<int>(value);
        value = next;
        history.record(QUuid::createUuid(), [this, box] { std::swap(value, *box); });
    }

    int value = 0;
    int restores = 0;
    std::vector<bool> reports;
    EditorHistory history;
};

TEST(EditorHistory, NewHistoryIsCleanAndFirstChangeIsDirty)
{
    Counter counter;
    EXPECT_FALSE(counter.history.isDirty());
    EXPECT_EQ(counter.history.saved(), counter.history.change());
    counter.history.markSaved();
    counter.set(1);
    EXPECT_EQ(counter.reports, (std::vector<bool> { false, true }));
    EXPECT_EQ(counter.value, 1) << "recording does not run the swap again";
    EXPECT_EQ(counter.restores, 0);
}

TEST(EditorHistory, UndoRedoAndSaveFollowTheTokens)
{
    Counter counter;
    counter.set(1);
    counter.history.undoManager().undo();
    EXPECT_EQ(counter.value, 0);
    counter.history.undoManager().redo();
    EXPECT_EQ(counter.value, 1);
    counter.history.markSaved();
    counter.history.undoManager().undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(counter.reports, (std::vector<bool> { true, false, true, false, true })) << "undoing past the save is dirty again";
    EXPECT_EQ(counter.restores, 3);
    counter.history.undoManager().redo();
    EXPECT_FALSE(counter.history.isDirty()) << "back at the saved state";
}

TEST(EditorHistory, AGroupIsOneUndoStep)
{
    Counter counter;
    counter.history.beginGroup();
    counter.history.beginGroup();
    counter.set(1);
    counter.history.endGroup();
    EXPECT_EQ(counter.history.groupingLevel(), 1);
    counter.set(2);
    counter.history.endGroup();
    counter.set(3);
    counter.set(4);

    counter.history.undoManager().undo();
    counter.history.undoManager().undo();
    EXPECT_EQ(counter.value, 2) << "two calls outside a group take two undos";
    counter.history.undoManager().undo();
    EXPECT_EQ(counter.value, 0) << "the group goes in one";
    EXPECT_FALSE(counter.history.isDirty());
    counter.history.undoManager().redo();
    EXPECT_EQ(counter.value, 2);
}

TEST(EditorHistory, KeepsAHundredSteps)
{
    Counter counter;
    for (int i = 1; i <= EditorHistory::undoLevels + 1; ++i)
        counter.set(i);
    int undos = 0;
    while (counter.history.undoManager().canUndo()) {
        counter.history.undoManager().undo();
        ++undos;
    }
    EXPECT_EQ(undos, 100);
    EXPECT_EQ(counter.value, 1) << "the first step is out of reach";
    EXPECT_TRUE(counter.history.isDirty());
}

TEST(EditorHistory, AnEditorBuiltForUnsavedTextStartsDirty)
{
    Counter counter;
    counter.history.setSaved(std::nullopt);
    EXPECT_TRUE(counter.history.isDirty());
    EXPECT_TRUE(counter.reports.empty()) << "setting saved reports nothing";
}

} // namespace
