/*
 * Checks the size of the export label in full and icon-only toolbars, and its hover state as the
 * pointer enters and leaves.
 */
#include "app/preview/exportmenulabel.h"

#include "shared-views/chrome/chromestyle.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(ExportMenuLabelTest, AnIconOnlyToolbarShowsOnlyTheSymbolAtLeast28Wide)
{
    QWidget toolbar;
    auto *label = new ExportMenuLabel(&toolbar);
    EXPECT_FALSE(label->isIconOnly());
    const QSize full = label->sizeHint();
    EXPECT_EQ(full.height(), 24);
    EXPECT_GT(full.width(), 28 + 5);

    // The key is set on the parent, so the label has to pick it up from there.
    ToolbarIconOnlyKey::set(&toolbar, true);
    EXPECT_TRUE(label->isIconOnly());
    EXPECT_EQ(label->sizeHint(), QSize(28, 24));
    ToolbarIconOnlyKey::set(&toolbar, false);
    EXPECT_EQ(label->sizeHint(), full);
}

TEST(ExportMenuLabelTest, TheCapsuleFollowsThePointer)
{
    ExportMenuLabel label;
    label.resize(label.sizeHint());
    EXPECT_FALSE(label.isHovered());
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    // sendEvent delivers at once, so the state can be read on the next line without an event loop.
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.isHovered());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(label.isHovered());
}

} // namespace
} // namespace tolvane
