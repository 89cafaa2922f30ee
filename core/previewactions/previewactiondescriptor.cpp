#include "core/previewactions/previewactiondescriptor.h"

namespace tolvane {

namespace {

constexpr std::array<const char *, 3> placementNames = { "editToolbar", "aiDrawer", "exportMenu" };

} // namespace

QString toRaw(PreviewActionPlacement placement)
{
    return QString::fromLatin1(placementNames[static_cast<size_t>(placement)]);
}

std::optional<PreviewActionPlacement> previewActionPlacementFromRaw(QStringView raw)
{
    for (PreviewActionPlacement placement : allPreviewActionPlacements) {
        if (raw == QLatin1String(placementNames[static_cast<size_t>(placement)]))
            return placement;
    }
    return std::nullopt;
}

} // namespace tolvane
