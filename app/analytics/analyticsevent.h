#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// Names of the usage events; the raw value is the event name sent to the analytics client.
enum class AnalyticsEvent {
    appLaunch,
    surfaceViewed,
    onboardingStepViewed,
    accessibilityAuthStarted,
    accessibilityAuthGranted,
    spaceStateChanged,
    onboardingCompleted,
    defaultApps,
    previewHandoff,
    previewOpened,
    featureUsed,
    documentOutput,
    fileAction,
    settingChanged,
    folderAccess,
    operationFailed,
    updateCheck,
    updateAvailable,
    updateActionClicked,
    updateInstallStarted,
    updateFailed,
    updateInstalled,
};

inline constexpr auto allAnalyticsEvents = rawvalue::cases<AnalyticsEvent, 22>();

QString toRaw(AnalyticsEvent event);
std::optional<AnalyticsEvent> analyticsEventFromRaw(QStringView raw);

} // namespace tolvane
