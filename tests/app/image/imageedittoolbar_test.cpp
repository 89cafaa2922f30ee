/*
 * Drives the image edit toolbar through real mouse clicks and reads the outcome from the model and
 * the session. The fixture supplies the view, and each test shows it, sets a width and lets events
 * run before it touches a widget, as the layout depends on that width. The tests follow a click
 * from the picker or the options row to the model and back to the state of the buttons.
 */
#include "app/image/imageedittoolbar.h"

#include "shared-views/chrome/ghostbuttons.h"
#include "tests/app/image/editviewfixture.h"

namespace tolvane {
namespace {

class ImageEditToolbarTest : public test::EditViewFixture
{
protected:
    ImageEditToolbar &toolbar() const { return *view->editToolbar(); }
};

TEST_F(ImageEditToolbarTest, TheRowAdaptsToItsWidth)
{
    show();
    const struct
    {
        // At 800 the labels go while the options stay in the row; at 560 the options move behind a
        // button. The picker gives way first.
        int width;
        bool labelled;
        bool inlineOptions;
    } rows[] = { { 1200, true, true }, { 800, false, true }, { 560, false, false } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.width);
        view->resize(row.width, 480);
        // The resize may leave layout work queued, so the geometry is read after the events have
        // run.
        QCoreApplication::processEvents();
        EXPECT_EQ(toolbar().picker()->isLabelled(), row.labelled);
        EXPECT_EQ(toolbar().optionsRow()->isVisible(), row.inlineOptions);
        EXPECT_EQ(toolbar().optionsButton()->isVisible(), !row.inlineOptions);
        // Nothing overlaps: the picker ends before the options, the options before rotate.
        QWidget *options = row.inlineOptions ? static_cast<QWidget *>(toolbar().optionsRow()) : toolbar().optionsButton();
        EXPECT_LE(toolbar().picker()->geometry().right(), options->geometry().left());
        EXPECT_LE(options->geometry().right(), view->rotateButton()->geometry().left());
        EXPECT_TRUE(view->rotateButton()->isVisible());
    }
    // The narrow row opens its options in a popup with the same row.
    QTest::mouseClick(toolbar().optionsButton(), Qt::LeftButton);
    EXPECT_TRUE(session.imageShowingInspector());
    ASSERT_TRUE(toolbar().popup());
    EXPECT_TRUE(toolbar().popup()->isVisible());
    EXPECT_TRUE(toolbar().popup()->windowFlags() & Qt::Popup);
    // The popup has a row of its own, but it works on the same model, so swatch 2 there changes
    // the shared selection.
    QTest::mouseClick(toolbar().popupRow()->swatchButton(2), Qt::LeftButton);
    EXPECT_EQ(model().selectedSwatchID(), QStringLiteral("green"));
    // Wide again: the popup goes.
    view->resize(1200, 480);
    QCoreApplication::processEvents();
    EXPECT_FALSE(toolbar().popup());
}

TEST_F(ImageEditToolbarTest, PickerButtonsChooseAndToggleTools)
{
    show();
    view->resize(1200, 480);
    QCoreApplication::processEvents();
    ImageToolPicker &picker = *toolbar().picker();
    EXPECT_TRUE(picker.button(ImageEditTool::arrow)->isSelectedTool());
    QTest::mouseClick(picker.button(ImageEditTool::crop), Qt::LeftButton);
    EXPECT_EQ(model().selectedTool(), ImageEditTool::crop);
    EXPECT_TRUE(picker.button(ImageEditTool::crop)->isSelectedTool());
    EXPECT_FALSE(picker.button(ImageEditTool::arrow)->isSelectedTool());
    // The crop row: its pixel size and Apply.
    ToolOptionsRow &row = *toolbar().optionsRow();
    EXPECT_TRUE(row.cropLabel()->isVisible());
    // No drag has been made, so choosing crop by itself sets up a crop area that can be applied.
    // Cancel then drops the tool and the area together.
    EXPECT_EQ(row.cropLabel()->text(), QStringLiteral("320 × 240 px"));
    EXPECT_TRUE(row.cropApplyButton()->isEnabled());
    QTest::mouseClick(row.cropCancelButton(), Qt::LeftButton);
    EXPECT_FALSE(model().selectedTool());
    EXPECT_FALSE(model().cropRect());
    EXPECT_FALSE(row.cropLabel()->isVisible());
    // Cancel left no tool selected, so the first click picks the pen and the second one clears it.
    QTest::mouseClick(picker.button(ImageEditTool::pen), Qt::LeftButton);
    QTest::mouseClick(picker.button(ImageEditTool::pen), Qt::LeftButton);
    EXPECT_FALSE(model().selectedTool());
}

TEST_F(ImageEditToolbarTest, OptionsRestyleTheSelectionAndDeleteRemovesIt)
{
    show();
    view->resize(1200, 480);
    QCoreApplication::processEvents();
    ToolOptionsRow &row = *toolbar().optionsRow();
    EXPECT_TRUE(row.swatchButton(0)->isChecked());
    EXPECT_TRUE(row.strokeButton(1)->isChecked());
    EXPECT_FALSE(row.deleteButton()->isEnabled());
    // Arrow is the tool at the start. The drag adds one annotation and leaves it selected, which
    // is what enables Delete and lets the options restyle it.
    drag(at(0.2, 0.2), at(0.6, 0.6));
    ASSERT_EQ(model().annotations().size(), 1);
    EXPECT_TRUE(row.deleteButton()->isEnabled());
    QTest::mouseClick(row.swatchButton(3), Qt::LeftButton);
    QTest::mouseClick(row.strokeButton(2), Qt::LeftButton);
    EXPECT_TRUE(row.swatchButton(3)->isChecked());
    EXPECT_DOUBLE_EQ(model().annotations().front().blue(), 0.92);
    EXPECT_DOUBLE_EQ(model().annotations().front().lineWidth(), 6.0);
    // Three steps: the drag, the swatch and the stroke.
    EXPECT_EQ(model().undoStack().size(), 3);
    QTest::mouseClick(row.deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(model().annotations().isEmpty());
    // Deleting the one annotation leads back to the state at the start, so nothing counts as
    // unsaved although undo steps remain.
    EXPECT_FALSE(session.hasUnsavedChanges());
}

} // namespace
} // namespace tolvane
