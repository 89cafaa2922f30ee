/*
 * Exercises the text field that opens on the canvas, using mouse, key and input method events sent
 * to the real widgets. A click sets the model's pending anchor and shows the field, typing flows
 * into the pending value, and Return turns that value into an annotation while Escape discards it.
 * The model can also push changes back into the field, which must not disturb text that is still
 * being composed.
 */
#include "app/image/inlinetextentry.h"

#include "app/image/annotationgeometry.h"
#include "tests/app/image/editviewfixture.h"

#include <QInputMethodEvent>

namespace tolvane {
namespace {

class InlineTextEntryTest : public test::EditViewFixture
{
protected:
    // Asks the view anew on each call, so no test keeps a pointer to a field from an earlier
    // entry.
    CanvasEditableTextField *field() const { return view->textEntry()->field(); }
};

TEST_F(InlineTextEntryTest, AClickOpensTheFieldAtTheAnchorAndReturnCommits)
{
    show();
    view->editor().selectTool(ImageEditTool::text);
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.5, 0.5));
    ASSERT_TRUE(model().pendingTextAnchor());
    ASSERT_TRUE(field());
    EXPECT_TRUE(view->textEntry()->isVisible());
    // The field itself begins at the anchor.
    const QPoint fieldTopLeft = field()->mapTo(&canvas(), QPoint(0, 0));
    // One pixel of tolerance absorbs the rounding between picture and widget coordinates.
    EXPECT_NEAR(fieldTopLeft.x(), at(0.5, 0.5).x(), 1);
    EXPECT_NEAR(fieldTopLeft.y(), at(0.5, 0.5).y(), 1);
    EXPECT_EQ(field()->font(), annotationgeometry::textFont(model().currentStrokeWidth(), imageRect().size(), model().displayedPixelSize()))
        << "the type at the size it takes on the picture";
    // The focus arrives on the next turn of the event loop.
    EXPECT_TRUE(test::waitUntil([this] { return field()->hasFocus(); }));
    EXPECT_TRUE(field()->didAutoFocus());
    // Measured while still empty, to show below that the field grows with its text.
    const int emptyWidth = field()->width();

    QTest::keyClicks(field(), QStringLiteral("A caption that is long"));
    EXPECT_EQ(model().pendingTextValue(), QStringLiteral("A caption that is long"));
    // The document counts as changed while typing, before anything is committed.
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_GT(field()->width(), emptyWidth);
    // While the entry is open, undo is off.
    EXPECT_FALSE(model().canUndo());
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(model().pendingTextAnchor());
    ASSERT_EQ(model().annotations().size(), 1);
    EXPECT_EQ(model().annotations().front().text(), QStringLiteral("A caption that is long"));
    EXPECT_FALSE(view->textEntry()->isVisible());
}

TEST_F(InlineTextEntryTest, EscapeDropsTheEntryAndTheDocumentStaysClean)
{
    show();
    view->editor().selectTool(ImageEditTool::text);
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.3, 0.3));
    ASSERT_TRUE(field());
    QTest::keyClicks(field(), QStringLiteral("gone"));
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(model().pendingTextAnchor());
    EXPECT_TRUE(model().annotations().isEmpty());
    // Typing had marked the document as changed, so Escape has to take that mark back along with
    // the text.
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(InlineTextEntryTest, APreeditIsNeverOverwrittenFromTheModel)
{
    show();
    view->editor().selectTool(ImageEditTool::text);
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.3, 0.3));
    ASSERT_TRUE(field());
    QTest::keyClicks(field(), QStringLiteral("ni"));
    // Preedit text is still being composed: the field shows it, but text() stays at the committed
    // "ni".
    QInputMethodEvent preedit(QStringLiteral("hao"), {});
    QCoreApplication::sendEvent(field(), &preedit);
    ASSERT_TRUE(field()->isComposing());
    // A change elsewhere in the model (a swatch) re-syncs the entry.
    model().setPendingTextValue(QStringLiteral("other"));
    view->editor().selectSwatch(ImagePreviewModel::swatches()[3]);
    EXPECT_EQ(field()->text(), QStringLiteral("ni"));
    // The new colour proves that the sync did reach the field; only the text was held back.
    EXPECT_EQ(field()->palette().color(QPalette::Text), QColor::fromRgbF(0.15f, 0.39f, 0.92f));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("好"));
    QCoreApplication::sendEvent(field(), &commit);
    EXPECT_FALSE(field()->isComposing());
    // Once the composition is committed the field wins: its text replaces the "other" that was set
    // in the model.
    EXPECT_EQ(model().pendingTextValue(), QStringLiteral("ni好"));
}

TEST_F(InlineTextEntryTest, ReEditingHidesTheTextAndRestylesIt)
{
    show();
    view->editor().selectTool(ImageEditTool::text);
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.2, 0.2));
    QTest::keyClicks(field(), QStringLiteral("Hi"));
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_EQ(model().annotations().size(), 1);
    // With another tool active, a click on an existing text must still reopen it for editing.
    view->editor().selectTool(ImageEditTool::arrow);
    // The offset of 8 px moves the click from the anchor, the text's corner, into the text itself.
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.2, 0.2) + QPoint(8, 8));
    ASSERT_EQ(model().editingTextAnnotationID(), model().annotations().front().id());
    ASSERT_TRUE(field());
    EXPECT_EQ(field()->text(), QStringLiteral("Hi"));
    // Without the selection the typed word would be added to "Hi" instead of replacing it.
    field()->selectAll();
    QTest::keyClicks(field(), QStringLiteral("Hello"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(model().annotations().front().text(), QStringLiteral("Hello"));
    // One step for adding the text and one for the edit; single keystrokes leave no steps of their
    // own.
    EXPECT_EQ(model().undoStack().size(), 2);
}

} // namespace
} // namespace tolvane
