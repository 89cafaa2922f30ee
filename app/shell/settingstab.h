#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tolvane {

// The pages of the settings window, in their order.
enum class SettingsTab {
    spaceGlim,
    defaultApps,
    general,
};

inline constexpr std::array<SettingsTab, 3> allSettingsTabs = { SettingsTab::spaceGlim, SettingsTab::defaultApps, SettingsTab::general };

QString toRaw(SettingsTab tab);
std::optional<SettingsTab> settingsTabFromRaw(QStringView raw);

} // namespace tolvane
