#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// Names of the event parameters; the raw value is the parameter name sent to the analytics client.
enum class AnalyticsParamKey {
    launchKind,
    origin,
    surface,
    stepName,
    spaceState,
    result,
    assocGroup,
    priorState,
    previewSource,
    fileKind,
    textMode,
    handoffAction,
    transport,
    feature,
    viewportMode,
    searchOutcome,
    outputAction,
    outputFormat,
    fileCommand,
    settingKey,
    settingValue,
    accessStage,
    retryKind,
    failureStage,
    failureKind,
    checkMode,
    updateAction,
};

inline constexpr auto allAnalyticsParamKeys = rawvalue::cases<AnalyticsParamKey, 27>();

QString toRaw(AnalyticsParamKey key);
std::optional<AnalyticsParamKey> analyticsParamKeyFromRaw(QStringView raw);

} // namespace tolvane
