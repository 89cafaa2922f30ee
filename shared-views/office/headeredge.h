#pragma once

#include <optional>

class QHeaderView;

namespace tolvane {

// The display index of the first column, in display order, whose header
// section's right edge lies within 6 of x (header coordinates, inclusive);
// none when no column does or the header belongs to no item view.
std::optional<int> columnIndexNearHeaderEdge(const QHeaderView &header, int x);

} // namespace tolvane
