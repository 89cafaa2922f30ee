/*
 * Maps an arrangement number to row flags, derives the open-with capsule's flags from them, and
 * picks the first arrangement whose width fits.
 */
#include "app/toolbars/toolbararrangement.h"

namespace tolvane {

ToolbarRowFlags toolbarArrangement(int number, bool isQuickGlimPanel, std::optional<FileCategory> category)
{
    ToolbarRowFlags flags;
    switch (number) {
    case 1:
        flags.showsZoom = !isQuickGlimPanel;
        break;
    case 2:
        flags.compact = true;
        break;
    case 3:
        flags.iconOnly = true;
        flags.compact = true;
        break;
    case 4:
        flags.dense = true;
        flags.iconOnly = true;
        flags.narrowMedia = category == FileCategory::video;
        flags.compact = true;
        break;
    case 5:
        flags.minimal = true;
        break;
    // Stands for 6 and for numbers outside 1 to 5.
    default:
        flags.minimal = true;
        flags.dense = true;
        break;
    }
    return flags;
}

FileActionFlags fileActionFlags(const ToolbarRowFlags &row)
{
    FileActionFlags flags;
    if (row.minimal) {
        flags.commandsInMenu = true;
        flags.compact = true;
        flags.iconOnly = row.dense;
        return flags;
    }
    flags.compact = row.compact;
    // Taken from dense, not from the row's iconOnly: arrangement 3 sets iconOnly alone, so its
    // capsule is not icon-only.
    flags.iconOnly = row.dense;
    flags.mediaInMenu = row.narrowMedia;
    flags.showsZoom = row.showsZoom;
    return flags;
}

// Widths 900, 700 and 500 give 2 for 600 available, and also 2 for 400, where nothing fits.
int firstFittingArrangement(std::span<const int> widths, int available)
{
    for (std::size_t index = 0; index < widths.size(); ++index) {
        if (widths[index] <= available)
            return int(index);
    }
    return widths.empty() ? 0 : int(widths.size()) - 1;
}

} // namespace tolvane
