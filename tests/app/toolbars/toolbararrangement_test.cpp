/*
 * Checks the two steps that decide how the toolbar is laid out. toolbarArrangement turns a
 * one-based number, the panel flag and an optional file category into the flags of a row, and
 * fileActionFlags derives the file actions' flags from that result alone. firstFittingArrangement
 * takes the measured widths in arrangement order and returns a zero-based index. A table pins
 * sample inputs, and the later tests state rules across numbers and widths.
 */
#include "app/toolbars/toolbararrangement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tolvane;

namespace {

struct ArrangementCase
{
    const char *label;
    int number;
    bool panel;
    std::optional<FileCategory> category;
    ToolbarRowFlags row;
    FileActionFlags actions;
};

void PrintTo(const ArrangementCase &row, std::ostream *os)
{
    *os << row.label;
}

// Builds a row that is not minimal: the leading false is the minimal flag, so the rows for 5 and 6
// spell out their braces instead.
ToolbarRowFlags full(bool dense, bool zoom, bool iconOnly, bool narrowMedia, bool compact)
{
    return { false, dense, zoom, iconOnly, narrowMedia, compact };
}

// commandsInMenu, compact, iconOnly, mediaInMenu, showsZoom
FileActionFlags actions(bool menu, bool compact, bool iconOnly, bool media, bool zoom)
{
    return { menu, compact, iconOnly, media, zoom };
}

// Minimal rows leave compact unset, yet their file actions come out compact; dense then adds
// icon-only, so number 6 expects it and number 5 does not. At number 4 the category matters: video
// sets mediaInMenu, audio and a missing category do not.
const ArrangementCase arrangementCases[] = {
    { "widest_window", 1, false, FileCategory::image, full(false, true, false, false, false), actions(false, false, false, false, true) },
    { "widest_panel_never_zooms_inline", 1, true, FileCategory::image, full(false, false, false, false, false), actions(false, false, false, false, false) },
    { "second_is_compact", 2, false, FileCategory::pdf, full(false, false, false, false, true), actions(false, true, false, false, false) },
    { "third_drops_labels", 3, false, FileCategory::markdown, full(false, false, true, false, true), actions(false, true, false, false, false) },
    { "fourth_video_narrows_media", 4, false, FileCategory::video, full(true, false, true, true, true), actions(false, true, true, true, false) },
    { "fourth_audio_keeps_media", 4, false, FileCategory::audio, full(true, false, true, false, true), actions(false, true, true, false, false) },
    { "fourth_without_file_summary", 4, true, std::nullopt, full(true, false, true, false, true), actions(false, true, true, false, false) },
    { "fifth_minimal", 5, false, FileCategory::video, { true, false, false, false, false, false }, actions(true, true, false, false, false) },
    { "sixth_minimal_dense", 6, true, FileCategory::text, { true, true, false, false, false, false }, actions(true, true, true, false, false) },
};

class ToolbarArrangements : public ::testing::TestWithParam<ArrangementCase>
{
};

TEST_P(ToolbarArrangements, FlagsOfTheRowAndItsFileActions)
{
    const ArrangementCase &row = GetParam();
    const ToolbarRowFlags flags = toolbarArrangement(row.number, row.panel, row.category);
    EXPECT_EQ(flags, row.row);
    EXPECT_EQ(fileActionFlags(flags), row.actions);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolbarArrangements, ::testing::ValuesIn(arrangementCases),
    [](const ::testing::TestParamInfo<ArrangementCase> &info) { return std::string(info.param.label); });

TEST(ToolbarArrangements, OnlyTheMinimalRowsMoveCommandsIntoTheMenu)
{
    for (const bool panel : { false, true }) {
        for (int number = 1; number <= toolbarArrangementCount; ++number) {
            SCOPED_TRACE(number);
            // Video is the category that sets mediaInMenu at number 4, so the zoom check below
            // meets a case where it could fail.
            const ToolbarRowFlags flags = toolbarArrangement(number, panel, FileCategory::video);
            EXPECT_EQ(flags.minimal, number >= 5);
            EXPECT_EQ(fileActionFlags(flags).commandsInMenu, number >= 5);
            // Zoom and media are never both in the row and in the menu.
            EXPECT_FALSE(flags.showsZoom && fileActionFlags(flags).mediaInMenu);
        }
    }
}

TEST(FirstFittingArrangement, TakesTheFirstThatFitsElseTheNarrowest)
{
    // A width equal to the space fits: 620 gives index 0, 619 falls to 1. Below 150 nothing fits,
    // and even -40 gives the last index, 5.
    const std::vector<int> widths { 620, 560, 480, 400, 180, 150 };
    const std::pair<int, int> rows[] = {
        { 2000, 0 }, { 620, 0 }, { 619, 1 }, { 560, 1 }, { 500, 2 }, { 400, 3 }, { 399, 4 }, { 150, 5 }, { 100, 5 }, { 0, 5 }, { -40, 5 },
    };
    for (const auto &[available, expected] : rows) {
        SCOPED_TRACE(available);
        EXPECT_EQ(firstFittingArrangement(widths, available), expected);
    }
}

TEST(FirstFittingArrangement, AWiderLaterArrangementIsNotPreferred)
{
    // An arrangement that happens to measure wider than an earlier one never wins on width alone.
    const std::vector<int> widths { 500, 520, 300, 300, 120, 100 };
    // 500 fits in 510, so index 0 wins before 520 is considered. At 499 both are too wide, and the
    // first 300 wins over its equal at index 3.
    EXPECT_EQ(firstFittingArrangement(widths, 510), 0);
    EXPECT_EQ(firstFittingArrangement(widths, 499), 2);
}

} // namespace
