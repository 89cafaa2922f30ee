/*
 * Checks PresentationState, which holds the current slide and the switches for the thumbnail rail
 * and the notes. Views follow it through its change signals, so the tests count signals as well as
 * reading values: a call that changes nothing must stay silent.
 */
#include "shared-views/office/presentationstate.h"

#include "tests/core/office/deckfixtures.h"
#include "tests/support/testsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

PPTXParser deckOf(int slides)
{
    fixtures::DeckDescription deck;
    for (int i = 0; i < slides; ++i)
        deck.slides.push_back({ {}, {}, {}, {}, true });
    return fixtures::openDeck(deck);
}

TEST(PresentationState, StartsOnTheFirstSlideWithTheRailAndWithoutNotes)
{
    PresentationState state(deckOf(3));
    EXPECT_EQ(state.index(), 0);
    EXPECT_TRUE(state.showsThumbnails());
    EXPECT_FALSE(state.showsNotes());
}

TEST(PresentationState, SteppingStopsAtBothEndsAndNotifiesOnlyOnChange)
{
    struct Row
    {
        const char *name;
        int slides;
        int start;
        int offset;
        int index;
        int notifications;
    };
    // From slide 4 of 5 a step of 1 would lead to 5, which is past the last index, so the index
    // stays 4 and no signal is sent.
    for (const Row &row : { Row { "back_from_first", 5, 0, -1, 0, 0 }, Row { "past_last", 5, 4, 1, 4, 0 }, Row { "forward", 5, 2, 1, 3, 1 },
             Row { "back", 5, 2, -1, 1, 1 }, Row { "single_slide_forward", 1, 0, 1, 0, 0 }, Row { "single_slide_back", 1, 0, -1, 0, 0 } }) {
        SCOPED_TRACE(row.name);
        PresentationState state(deckOf(row.slides));
        state.setIndex(row.start);
        // The spy is attached after the start index is set, so that it counts the step alone.
        QSignalSpy spy(&state, &PresentationState::indexChanged);
        state.step(row.offset);
        EXPECT_EQ(state.index(), row.index);
        EXPECT_EQ(spy.count(), row.notifications);
    }
}

TEST(PresentationState, SwitchesNotifyOnlyWhenTheyChange)
{
    PresentationState state(deckOf(2));
    QSignalSpy rail(&state, &PresentationState::showsThumbnailsChanged);
    QSignalSpy notes(&state, &PresentationState::showsNotesChanged);
    // These are the values the state starts with, so neither call is a change.
    state.setShowsThumbnails(true);
    state.setShowsNotes(false);
    EXPECT_EQ(rail.count() + notes.count(), 0);
    state.setShowsThumbnails(false);
    state.setShowsNotes(true);
    EXPECT_EQ(rail.count(), 1);
    EXPECT_EQ(notes.count(), 1);
}

TEST(PresentationState, ThePositionTextNamesTheSlideAndTheCountInBothExecutables)
{
    PresentationState state(deckOf(12));
    // The index counts from zero and the label from one, so 4 reads as slide 5.
    state.setIndex(4);
    // The shared views' tables, which both executables load.
    const test::InstalledStringTables tables;
    ASSERT_GT(tables.count(), 0);
    EXPECT_EQ(state.positionLabel(), QStringLiteral("Slide 5 of 12"));
    // qtTrId returns the id itself when no translation is loaded, so a text equal to its key means
    // that the key is missing from the tables.
    for (const char *key : { "presentation.notes", "sheet.row_number", "sheet.copy_csv", "sheet.copy_md", "sheet.export_csv", "sheet.export_md" })
        EXPECT_NE(qtTrId(key), QString::fromLatin1(key)) << key;
}

} // namespace
} // namespace tolvane
