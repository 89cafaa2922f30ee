/*
 * Translates usage events to their wire names and back, using one table for both directions.
 */
#include "app/analytics/analyticsevent.h"

namespace tolvane {

namespace {

// Entries are matched to enumerators by position, so both lists must keep the same order. A table
// one entry short still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, allAnalyticsEvents.size()> rawValues = {
    "app_launch",
    "surface_viewed",
    "onboarding_step_viewed",
    "accessibility_auth_started",
    "accessibility_auth_granted",
    "space_state_changed",
    "onboarding_completed",
    "default_apps",
    "preview_handoff",
    "preview_opened",
    "feature_used",
    "document_output",
    "file_action",
    "setting_changed",
    "folder_access",
    "operation_failed",
    "update_check",
    "update_available",
    "update_action_clicked",
    "update_install_started",
    "update_failed",
    "update_installed",
};

} // namespace

QString toRaw(AnalyticsEvent event)
{
    return rawvalue::text(rawValues, event);
}

std::optional<AnalyticsEvent> analyticsEventFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsEvent>(rawValues, raw);
}

} // namespace tolvane
