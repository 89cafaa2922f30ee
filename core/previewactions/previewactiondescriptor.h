#pragma once

#include "core/base/rawvalue.h"
#include "core/files/filecategory.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tolvane {

// Where a viewer places an extra preview action.
enum class PreviewActionPlacement {
    editToolbar,
    aiDrawer,
    exportMenu,
};

inline constexpr auto allPreviewActionPlacements = rawvalue::cases<PreviewActionPlacement, 3>();

// The case name, for example "aiDrawer".
QString toRaw(PreviewActionPlacement placement);
// Exact, case-sensitive match of a case name; anything else gives nothing.
std::optional<PreviewActionPlacement> previewActionPlacementFromRaw(QStringView raw);

// One extra preview action: the categories it applies to and where it goes.
struct PreviewActionDescriptor
{
    QString id;
    QString titleKey;
    QString symbolName;
    QSet<FileCategory> supportedCategories;
    PreviewActionPlacement placement = PreviewActionPlacement::editToolbar;
    bool isAvailable = false;

    friend bool operator==(const PreviewActionDescriptor &, const PreviewActionDescriptor &) = default;
};

} // namespace tolvane
