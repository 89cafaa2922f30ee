/*
 * Translates parameter keys to the names sent with an event and back, using one table for both
 * directions.
 */
#include "app/analytics/analyticsparamkey.h"

namespace tolvane {

namespace {

// Position links a name to its key, so inserting a key in the middle of the enumeration needs its
// text at the same place here; otherwise the later keys would be sent under their neighbours'
// names.
constexpr std::array<std::string_view, allAnalyticsParamKeys.size()> rawValues = {
    "launch_kind",
    "origin",
    "surface",
    "step_name",
    "space_state",
    "result",
    "assoc_group",
    "prior_state",
    "preview_source",
    "file_kind",
    "text_mode",
    "handoff_action",
    "transport",
    "feature",
    "viewport_mode",
    "search_outcome",
    "output_action",
    "output_format",
    "file_command",
    "setting_key",
    "setting_value",
    "access_stage",
    "retry_kind",
    "failure_stage",
    "failure_kind",
    "check_mode",
    "update_action",
};

} // namespace

QString toRaw(AnalyticsParamKey key)
{
    return rawvalue::text(rawValues, key);
}

std::optional<AnalyticsParamKey> analyticsParamKeyFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsParamKey>(rawValues, raw);
}

} // namespace tolvane
