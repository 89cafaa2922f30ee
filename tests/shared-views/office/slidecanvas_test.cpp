/*
 * Checks SlideCanvas, which shows the current slide of a PresentationState with its notes below.
 * The canvas follows the state: a new index replaces the artwork and the notes, and the notes
 * switch works in both directions, from the button to the state and back.
 */
#include "shared-views/office/slidecanvas.h"

#include "shared-views/office/presentationstate.h"
#include "shared-views/office/slideartwork.h"
#include "tests/shared-views/office/grabsupport.h"
#include "tests/shared-views/office/slidefixtures.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QAbstractButton>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Thirty lines are more than the notes area can show at its greatest height, so it has to scroll.
QString longNotes()
{
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(QStringLiteral("Point %1 to make.").arg(i + 1));
    return lines.join(u'\n');
}

class SlideCanvasTest : public testing::Test
{
protected:
    // The three slides cover short notes, no notes and long notes.
    PresentationState state { fixtures::openDeck(fixtures::titledDeck({ "One", "Two", "Three" }, { "Say hello.", QString(), longNotes() })) };
};

TEST_F(SlideCanvasTest, EachSlideGetsAFreshArtworkWithItsAccessibleTexts)
{
    SlideCanvas canvas(state, false, 4096);
    canvas.resize(700, 500);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // A QPointer turns null when its object is deleted, so the check after the step shows that the
    // old artwork is gone by the time step() returns.
    QPointer<SlideArtwork> first = canvas.artwork();
    EXPECT_EQ(first->accessibleName(), state.positionLabel());
    EXPECT_EQ(first->accessibleDescription(), QStringLiteral("One"));
    state.step(1);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(canvas.artwork(), nullptr);
    EXPECT_TRUE(canvas.artwork()->rendering().image().isNull()) << "no image of the previous slide in between";
    EXPECT_EQ(canvas.artwork()->accessibleDescription(), QStringLiteral("Two"));
}

TEST_F(SlideCanvasTest, NotesShowOnlyForSlidesWithNotesAndFollowTheSwitch)
{
    SlideCanvas canvas(state, false, 4096);
    canvas.resize(700, 500);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    EXPECT_TRUE(canvas.notesGroup()->isVisible());
    EXPECT_FALSE(canvas.notesScroll()->isVisible());
    canvas.notesToggle()->click();
    EXPECT_TRUE(state.showsNotes());
    EXPECT_TRUE(canvas.notesScroll()->isVisible());
    EXPECT_TRUE(canvas.notesText()->text().contains(QStringLiteral("Say hello.")));

    // The switch stays on while this slide hides the group, which is why the notes of the next
    // slide are open without another click.
    state.setIndex(1);
    EXPECT_FALSE(canvas.notesGroup()->isVisible()) << "no notes, no group, whatever showsNotes says";
    state.setIndex(2);
    EXPECT_TRUE(canvas.notesScroll()->isVisible());
    EXPECT_LE(canvas.notesScroll()->height(), 124);
    // Long notes must start at their first line, not at a position left over from another slide.
    EXPECT_EQ(canvas.notesScroll()->verticalScrollBar()->value(), 0);
    canvas.setCompact(true);
    EXPECT_EQ(canvas.notesScroll()->maximumHeight(), 78);
    // Here the change comes from the state, and the button has to follow it.
    state.setShowsNotes(false);
    EXPECT_FALSE(canvas.notesToggle()->isChecked());
    EXPECT_FALSE(canvas.notesScroll()->isVisible());
}

TEST_F(SlideCanvasTest, GrabsASlideWithNotesOpen)
{
    state.setShowsNotes(true);
    SlideCanvas canvas(state, false, 4096);
    canvas.resize(760, 560);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // The image is rendered in the background, so a grab taken earlier could lack the slide.
    ASSERT_TRUE(test::waitUntil([&] { return !canvas.artwork()->rendering().image().isNull(); }, 20000));
    test::keepGrab(canvas, QStringLiteral("canvas-light"));
    canvas.setPalette(test::darkPalette());
    test::keepGrab(canvas, QStringLiteral("canvas-dark"));
}

} // namespace
} // namespace tolvane
