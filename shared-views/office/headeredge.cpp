/*
 * Finds a column from a point near its right edge by walking the header's sections in display
 * order and skipping hidden ones.
 */
#include "shared-views/office/headeredge.h"

#include <QAbstractItemView>
#include <QHeaderView>

#include <cstdlib>

namespace tolvane {

std::optional<int> columnIndexNearHeaderEdge(const QHeaderView &header, int x)
{
    if (!qobject_cast<const QAbstractItemView *>(header.parent()) || header.orientation() != Qt::Horizontal)
        return std::nullopt;
    constexpr int reach = 6;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (header.isSectionHidden(logical))
            continue;
        // A section at 100 that is 80 wide ends at 180, so x from 174 to 186 matches.
        const int right = header.sectionViewportPosition(logical) + header.sectionSize(logical);
        if (std::abs(right - x) <= reach)
            return visual;
    }
    return std::nullopt;
}

} // namespace tolvane
