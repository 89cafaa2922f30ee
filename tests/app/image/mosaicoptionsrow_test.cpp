/*
 * Operates the mosaic tool's options row with mouse clicks and compares the buttons with the
 * model. Style and strength chosen in the row apply to the next mosaic drawn, and the smart button
 * starts a scan for places to cover. Detection is replaced by a stub before the tool is selected,
 * because selecting it already starts a scan.
 */
#include "app/image/mosaicoptionsrow.h"

#include "app/image/imageedittoolbar.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "tests/app/image/editviewfixture.h"

#include <QThread>

#include <atomic>

namespace tolvane {
namespace {

class MosaicOptionsRowTest : public test::EditViewFixture
{
protected:
    MosaicOptionsRow &row() const { return *view->editToolbar()->optionsRow()->mosaicRow(); }
};

TEST_F(MosaicOptionsRowTest, ShownWithTheMosaicToolAndItsSegmentsSetTheOptions)
{
    show(400, 300, QSize(1200, 500));
    // The row exists from the start and is only hidden until its tool is chosen.
    EXPECT_FALSE(row().isVisibleTo(view.get()));
    view->editor().mosaicTool().setDetection([](const QImage &, std::stop_token) { return SmartMosaicResult(); });
    QTest::mouseClick(view->editToolbar()->picker()->button(ImageEditTool::mosaic), Qt::LeftButton);
    ASSERT_TRUE(row().isVisibleTo(view.get()));
    EXPECT_TRUE(row().styleButton(0)->isChecked());
    EXPECT_TRUE(row().strengthButton(1)->isChecked());
    EXPECT_FALSE(row().deleteButton()->isEnabled()) << "nothing selected";

    QTest::mouseClick(row().styleButton(1), Qt::LeftButton);
    QTest::mouseClick(row().strengthButton(2), Qt::LeftButton);
    EXPECT_EQ(model().mosaicStyle(), ImageMosaicStyle::blur);
    EXPECT_EQ(model().mosaicPreset(), 2);
    EXPECT_TRUE(row().styleButton(1)->isChecked());
    EXPECT_FALSE(row().styleButton(0)->isChecked());
    EXPECT_TRUE(row().strengthButton(2)->isChecked());

    // A drawn mosaic takes them, is selected, and the delete button removes it.
    drag(at(0.2, 0.2), at(0.6, 0.6));
    ASSERT_EQ(model().annotations().size(), 1);
    EXPECT_EQ(model().annotations()[0].mosaicStyle(), ImageMosaicStyle::blur);
    // The strength is stored as the line width, and preset 2 stands for 38.
    EXPECT_EQ(model().annotations()[0].lineWidth(), 38);
    // Drawing leaves the new mosaic selected, which is what enables the button.
    ASSERT_TRUE(row().deleteButton()->isEnabled());
    QTest::mouseClick(row().deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(model().annotations().isEmpty());
}

TEST_F(MosaicOptionsRowTest, TheSmartButtonSpinsAndRefusesWhileItScans)
{
    show(400, 300, QSize(1200, 500));
    // Atomic because the stub runs on a worker thread while the test reads and sets them on its
    // own.
    std::atomic<int> calls = 0;
    std::atomic<bool> release = false;
    view->editor().mosaicTool().setDetection([&](const QImage &, std::stop_token stop) {
        ++calls;
        // Holds the scan open until the test releases it, but also ends on a stop request, so that
        // a cancelled scan does not keep its worker busy.
        while (!release && !stop.stop_requested())
            QThread::msleep(2);
        return SmartMosaicResult();
    });
    view->editor().selectTool(ImageEditTool::mosaic);
    ASSERT_TRUE(test::waitUntil([&] { return calls == 1; })) << "the prefetch";
    QTest::mouseClick(row().smartButton(), Qt::LeftButton);
    EXPECT_TRUE(row().smartButton()->isScanning());
    EXPECT_FALSE(row().smartButton()->isEnabled());
    // The press starts a second scan of its own rather than taking over the prefetch.
    ASSERT_TRUE(test::waitUntil([&] { return calls == 2; }));
    // This press has to come before the release; afterwards the button could be enabled again and
    // accept it.
    QTest::mouseClick(row().smartButton(), Qt::LeftButton);
    release = true;
    ASSERT_TRUE(test::waitUntil([&] { return !model().isRunningSmartMosaic(); }));
    EXPECT_EQ(calls, 2) << "the disabled button took no second press";
    EXPECT_FALSE(row().smartButton()->isScanning());
    EXPECT_TRUE(row().smartButton()->isEnabled());
    EXPECT_EQ(session.statusMessage(), qtTrId("image.mosaic.none_found"));
}

} // namespace
} // namespace tolvane
