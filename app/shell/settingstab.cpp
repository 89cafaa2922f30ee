/*
 * Converts tabs to and from their raw strings; the reverse lookup compares with toRaw() exactly,
 * so "general" finds a tab and "General" gives nothing.
 */
#include "app/shell/settingstab.h"

namespace tolvane {

QString toRaw(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::spaceGlim:
        return QStringLiteral("spaceGlim");
    case SettingsTab::defaultApps:
        return QStringLiteral("defaultApps");
    case SettingsTab::general:
        break;
    }
    return QStringLiteral("general");
}

std::optional<SettingsTab> settingsTabFromRaw(QStringView raw)
{
    for (const SettingsTab tab : allSettingsTabs) {
        if (raw == toRaw(tab))
            return tab;
    }
    return std::nullopt;
}

} // namespace tolvane
