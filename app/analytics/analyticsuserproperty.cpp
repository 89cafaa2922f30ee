#include "app/analytics/analyticsuserproperty.h"

namespace tolvane {

namespace {

constexpr std::array<std::string_view, allAnalyticsUserProperties.size()> rawValues = {
    "space_ready",
    "defaults_coverage",
    "auto_check_enabled",
};

} // namespace

QString toRaw(AnalyticsUserProperty property)
{
    return rawvalue::text(rawValues, property);
}

std::optional<AnalyticsUserProperty> analyticsUserPropertyFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsUserProperty>(rawValues, raw);
}

} // namespace tolvane
