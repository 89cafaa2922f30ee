#pragma once

#include "core/files/filecategory.h"

#include <optional>
#include <span>

namespace tolvane {

// The flags of one toolbar arrangement, from the widest (1) to the narrowest (6).
// The first four are full rows; the last two minimal rows, which move the
// category's commands and the zoom entries into the overflow menu.
struct ToolbarRowFlags
{
    bool minimal = false;
    // Spacing 4 instead of 8, icon-only open-with and open-in-window buttons.
    bool dense = false;
    // Zoom controls in the row; the overflow menu leaves its zoom entries out.
    bool showsZoom = false;
    // The leading group's labelled buttons show icons only.
    bool iconOnly = false;
    // The media group in its narrow form; its entries move into the overflow menu.
    bool narrowMedia = false;
    bool compact = false;

    friend bool operator==(const ToolbarRowFlags &, const ToolbarRowFlags &) = default;
};

inline constexpr int toolbarArrangementCount = 6;

// Arrangement number (1 to 6) for a host and the open file's category.
ToolbarRowFlags toolbarArrangement(int number, bool isQuickGlimPanel, std::optional<FileCategory> category);

// How a row builds its open-with, share and overflow capsule.
struct FileActionFlags
{
    // The overflow menu starts with the category's commands.
    bool commandsInMenu = false;
    bool compact = false;
    bool iconOnly = false;
    bool mediaInMenu = false;
    bool showsZoom = false;

    friend bool operator==(const FileActionFlags &, const FileActionFlags &) = default;
};

FileActionFlags fileActionFlags(const ToolbarRowFlags &row);

// The index of the first width that fits into available; the last index when none does.
int firstFittingArrangement(std::span<const int> widths, int available);

} // namespace tolvane
