#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// The user properties that describe the installation; set only through AnalyticsService.
enum class AnalyticsUserProperty {
    spaceReady,
    defaultsCoverage,
    autoCheckEnabled,
};

inline constexpr auto allAnalyticsUserProperties = rawvalue::cases<AnalyticsUserProperty, 3>();

QString toRaw(AnalyticsUserProperty property);
std::optional<AnalyticsUserProperty> analyticsUserPropertyFromRaw(QStringView raw);

} // namespace tolvane
