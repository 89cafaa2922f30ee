/*
 * Checks the crop tool through the whole editor: overlay pixels are read back from a grabbed
 * canvas, and drags and the view's return, escape and undo actions are judged by what they do to
 * the model. Each test shows the picture before selecting the tool, which starts with a rectangle
 * inset by a tenth on each side. The expected colours derive from the fixture's flat grey of 128.
 */
#include "app/image/croplayer.h"

#include "tests/app/image/editviewfixture.h"

#include <QAction>

namespace tolvane {
namespace {

class CropLayerTest : public test::EditViewFixture
{ };

TEST_F(CropLayerTest, DimsOutsideTheHoleAndDrawsHandlesAndGuides)
{
    show();
    view->editor().selectTool(ImageEditTool::crop);
    ASSERT_EQ(model().cropRect(), QRectF(0.1, 0.1, 0.8, 0.8));
    const QImage image = grab();
    // Inside the hole the picture is as it is; outside it is at half.
    EXPECT_EQ(qRed(image.pixel(at(0.3, 0.4))), 128);
    EXPECT_NEAR(qRed(image.pixel(at(0.05, 0.5))), 64, 2);
    // A corner handle is white; a thirds guide lightens the picture.
    EXPECT_GT(qRed(image.pixel(at(0.1, 0.1))), 240);
    const QRectF r = imageRect();
    // The first guide lies at 0.1 + 0.8 / 3, about 0.367 of the width.
    const int guideX = int(r.left() + (0.1 + 0.8 / 3) * r.width());
    EXPECT_GT(qRed(image.pixel(guideX, int(r.top() + 0.5 * r.height()))), 140);
}

TEST_F(CropLayerTest, WithoutARectangleTheWholeImageIsDimmedLightly)
{
    show();
    view->editor().selectTool(ImageEditTool::crop);
    model().setCropRect(std::nullopt);
    // 102 is about 0.8 of 128, a weaker dimming than the half used around a rectangle.
    EXPECT_NEAR(qRed(grab().pixel(at(0.5, 0.5))), 102, 2);
}

TEST_F(CropLayerTest, DragsResizeTheRectangleAndReturnApplies)
{
    show(800, 600);
    view->editor().selectTool(ImageEditTool::crop);
    drag(at(0.1, 0.1), at(0.25, 0.25));
    ASSERT_TRUE(model().cropRect());
    // Only the dragged corner moves: the left edge lands on a whole canvas point, hence the wider
    // tolerance, and the right one stays put.
    EXPECT_NEAR(model().cropRect()->left(), 0.25, 0.01);
    EXPECT_NEAR(model().cropRect()->right(), 0.9, 1e-9);
    // A press without movement changes nothing.
    const QRectF before = *model().cropRect();
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.02, 0.02));
    EXPECT_EQ(*model().cropRect(), before);
    EXPECT_TRUE(model().undoStack().isEmpty());

    ASSERT_TRUE(view->returnAction()->isEnabled());
    view->returnAction()->trigger();
    EXPECT_FALSE(model().cropRect());
    EXPECT_FALSE(model().selectedTool());
    // 0.9 - 0.25 leaves 0.65 of the 800 pixels, or 520.
    EXPECT_NEAR(model().baseCGImage()->width(), 0.65 * 800, 8);
    EXPECT_TRUE(session.hasUnsavedChanges());
    view->undo();
    EXPECT_EQ(model().baseCGImage()->size(), QSize(800, 600));
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(CropLayerTest, EscapeLeavesTheCropTool)
{
    show();
    view->editor().selectTool(ImageEditTool::crop);
    ASSERT_TRUE(view->escapeAction()->isEnabled());
    view->escapeAction()->trigger();
    EXPECT_FALSE(model().selectedTool());
    EXPECT_FALSE(model().cropRect());
    EXPECT_EQ(qRed(grab().pixel(at(0.05, 0.5))), 128);
}

} // namespace
} // namespace tolvane
