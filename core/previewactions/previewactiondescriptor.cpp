/*
 * Converts placements to their case names and back through one shared table, so both directions
 * agree; the table lists the names in enumerator order.
 */
#include "core/previewactions/previewactiondescriptor.h"

namespace tolvane {

namespace {

constexpr std::array<std::string_view, allPreviewActionPlacements.size()> placementNames = { "editToolbar", "aiDrawer", "exportMenu" };

} // namespace

QString toRaw(PreviewActionPlacement placement)
{
    return rawvalue::text(placementNames, placement);
}

std::optional<PreviewActionPlacement> previewActionPlacementFromRaw(QStringView raw)
{
    return rawvalue::match<PreviewActionPlacement>(placementNames, raw);
}

} // namespace tolvane
