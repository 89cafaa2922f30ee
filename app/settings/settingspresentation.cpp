/*
 * Turns settings state into what the pages show: titles, symbols, metrics, status keys and update
 * rows, mostly through functions that take plain values and hold no widgets. Two steps work as a
 * pair: extensionsCandidates lists ever shorter texts, and fittingCandidate picks one from their
 * measured widths. Space access goes through spaceFinding to a cause and through spaceFindingLine
 * to its text and action. State is kept in two places, the cache in unclaimedExtensions and the
 * timer in RefreshWhileVisible.
 */
#include "app/settings/settingspresentation.h"

#include "app/quickpanel/panelscheduler.h"
#include "core/base/localization.h"
#include "shared-views/chrome/symbols.h"

#include <QHash>
#include <QLocale>
#include <QMimeDatabase>

namespace tolvane {

// The general title is returned after the switch, so a value that matches no case still gets a
// title. The symbol and the surface below fall back the same way.
QString settingsTabTitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::spaceGlim:
        return qtTrId("settings.space_glim.title");
    case SettingsTab::defaultApps:
        return qtTrId("settings.default_apps.title");
    case SettingsTab::general:
        break;
    }
    return qtTrId("settings.general.title");
}

QString settingsTabSymbol(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::spaceGlim:
        return "space"_sym;
    case SettingsTab::defaultApps:
        return "app.badge.checkmark"_sym;
    case SettingsTab::general:
        break;
    }
    return "slider.horizontal.3"_sym;
}

AnalyticsSurface settingsTabSurface(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::spaceGlim:
        return AnalyticsSurface::spaceSettings;
    case SettingsTab::defaultApps:
        return AnalyticsSurface::defaults;
    case SettingsTab::general:
        break;
    }
    return AnalyticsSurface::general;
}

SettingsPageMetrics settingsPageMetrics(QSize area)
{
    // Both limits are exclusive: an area 479 high is compact and gets 38, one 480 high gets 44.
    // Width is judged separately, so a narrow but tall page gets 20 without being compact.
    const bool compact = area.height() < 480;
    return { compact, area.width() < 480 ? 20 : 26, compact ? 38 : 44 };
}

// Eight extensions give 6, 5, 4 and 3 shown with 2, 3, 4 and 5 left over. Four give the full text
// three times with 0 left over, then 3 with 1. The list has four entries for any label, ordered
// from longest to shortest, which fittingCandidate relies on.
std::vector<ExtensionsCandidate> extensionsCandidates(const QString &extensionsLabel)
{
    const QStringList parts = extensionsLabel.split(extensionsSeparator);
    const int n = int(parts.size());
    std::vector<ExtensionsCandidate> candidates;
    for (const int limit : { 6, 5, 4, 3 }) {
        const int shown = std::min(limit, n);
        candidates.push_back({ parts.mid(0, shown).join(extensionsSeparator), limit < n ? n - limit : 0 });
    }
    return candidates;
}

// Takes the first width that fits, so the order of the list decides: widths 90, 70, 50 with 75
// available give index 1. With 40 available nothing fits and the last index, 2, is returned. An
// empty list gives 0, which is no valid index into it.
std::size_t fittingCandidate(const std::vector<int> &widths, int available)
{
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] <= available)
            return i;
    }
    return widths.empty() ? 0 : widths.size() - 1;
}

QStringList unclaimedExtensions(const ManagedFileTypeGroup &group)
{
    // Keyed by the group's id alone and kept for the life of the process, so a changed label or
    // type list under a known id still gets the first answer. The cache has no lock, so calls must
    // not overlap across threads.
    static QHash<QString, QStringList> cache;
    const auto cached = cache.constFind(group.id);
    if (cached != cache.constEnd())
        return *cached;
    const QMimeDatabase database;
    QStringList unclaimed;
    for (const QString &part : group.extensionsLabel.split(extensionsSeparator, Qt::SkipEmptyParts)) {
        const QString extension = part.toLower();
        bool claimed = false;
        // The name is made up, as the lookup goes by file name and needs no such file. An
        // extension can belong to several types; one of them in the group is enough to claim it.
        for (const QMimeType &type : database.mimeTypesForFileName(QStringLiteral("x.") + extension)) {
            if (group.contentTypes.contains(type.name())) {
                claimed = true;
                break;
            }
        }
        if (!claimed)
            unclaimed.append(extension);
    }
    cache.insert(group.id, unclaimed);
    return unclaimed;
}

// Access is judged first, so the tap matters only once access is neither denied nor still being
// checked. The switch follows the preference in every state, even while permission is missing.
SpacePageState spacePageState(SpaceAccessState access, bool preference, bool tapActive)
{
    if (access == SpaceAccessState::notAllowed)
        return { SpacePageState::Tone::amber, QStringLiteral("settings.space_intercept.needs_permission"), SpacePageState::Row::permission, preference };
    if (access == SpaceAccessState::checking)
        return { SpacePageState::Tone::secondary, QStringLiteral("settings.space_intercept.checking"), SpacePageState::Row::none, preference };
    const bool ready = preference && tapActive;
    SpacePageState state;
    state.tone = ready ? SpacePageState::Tone::green : SpacePageState::Tone::secondary;
    state.statusKey = ready ? QStringLiteral("settings.space_intercept.active") : QStringLiteral("settings.space_intercept.off");
    // A wanted but inactive tap offers a restart, though its status reads the same as switched
    // off. With the preference off there is no row, whatever the tap does.
    state.row = preference && !tapActive ? SpacePageState::Row::restart : SpacePageState::Row::none;
    state.switchOn = preference;
    return state;
}

SpaceFinding spaceFinding(SpaceAccessState access, bool accessibilityGranted, std::optional<bool> fileManagerListView)
{
    switch (access) {
    case SpaceAccessState::checking:
        return SpaceFinding::checking;
    case SpaceAccessState::allowed:
        return SpaceFinding::reachable;
    case SpaceAccessState::notAllowed:
        break;
    }
    // Accessibility is tested before the list view, so when both are off the accessibility finding
    // is the one reported.
    if (!accessibilityGranted)
        return SpaceFinding::accessibilityOff;
    // Needs a known false: an unknown view, like a known list view, ends as not found.
    if (fileManagerListView == std::optional<bool>(false))
        return SpaceFinding::fileManagerShowsIcons;
    return SpaceFinding::fileManagerNotFound;
}

SpaceFindingLine spaceFindingLine(SpaceFinding finding)
{
    using Action = SpaceFindingLine::Action;
    switch (finding) {
    case SpaceFinding::checking:
    case SpaceFinding::reachable:
        break;
    case SpaceFinding::accessibilityOff:
        return { QStringLiteral("settings.space_intercept.finding.accessibility_off"), QStringLiteral("settings.space_intercept.finding.turn_on"),
            Action::turnOnAccessibility };
    case SpaceFinding::fileManagerShowsIcons:
        return { QStringLiteral("settings.space_intercept.finding.icon_view"), QStringLiteral("settings.space_intercept.finding.use_list_view"),
            Action::useListView };
    case SpaceFinding::fileManagerNotFound:
        return { QStringLiteral("settings.space_intercept.finding.not_found"), QStringLiteral("settings.space_intercept.finding.open_thunar"),
            Action::openFileManager };
    }
    // Checking and reachable have nothing to put right and get a default-constructed line.
    return {};
}

UpdateRowPresentation updateRowPresentation(const AppUpdatePhase &phase, const std::optional<QDateTime> &checkedAt)
{
    using Kind = AppUpdatePhase::Kind;
    using Tint = UpdateRowPresentation::Tint;
    const QString version = phase.update.version;
    const QString check = qtTrId("settings.updates.action.check");
    switch (phase.kind) {
    case Kind::upToDate:
        return { Tint::ink,
            qtTrId("settings.updates.status.up_to_date_fmt")
                .arg(checkedAt ? QLocale().toString(checkedAt->toLocalTime().time(), QLocale::ShortFormat) : QString()),
            false, check, false, true, false, false };
    case Kind::available:
        return { Tint::green,
            (phase.readyToInstall ? qtTrId("settings.updates.status.ready_fmt") : qtTrId("settings.updates.status.available_fmt")).arg(version), false,
            qtTrId("settings.updates.action.install_fmt").arg(version), true, true, false, true };
    case Kind::installing:
        return { Tint::green, qtTrId("settings.updates.status.installing_fmt").arg(version), false, qtTrId("update.badge.installing"), true, false, true,
            true };
    case Kind::requiresApplicationsFolder:
        return { Tint::amber, qtTrId("update.move_apps.short"), true, qtTrId("update.badge.move_apps"), true, true, false, true };
    // Both failures show the phase's own message, but this one keeps the ordinary check button and
    // ink tint, while the retryable one turns amber and offers a retry.
    case Kind::failed:
        return { Tint::ink, phase.message, false, check, false, true, false, false };
    case Kind::retryableFailure:
        return { Tint::amber, phase.message, true, qtTrId("update.badge.retry"), true, true, false, true };
    case Kind::checking:
        return { Tint::ink, qtTrId("settings.updates.status.checking"), false, qtTrId("settings.updates.action.checking"), false, false, true, false };
    case Kind::idle:
        break;
    }
    return { Tint::ink, qtTrId("settings.updates.status.idle"), false, check, false, true, false, false };
}

RefreshWhileVisible::RefreshWhileVisible(PanelScheduler &scheduler, std::function<void()> refresh) : m_scheduler(scheduler), m_refresh(std::move(refresh))
{ }

RefreshWhileVisible::~RefreshWhileVisible() = default;

// Repeated calls with true leave the running timer alone and do not refresh again; hiding and
// showing does both anew.
void RefreshWhileVisible::setVisible(bool visible)
{
    if (!visible) {
        m_timer.reset();
        return;
    }
    if (m_timer)
        return;
    m_timer = m_scheduler.start(
        std::chrono::milliseconds(intervalMs), [this] { m_refresh(); }, true);
    // Refreshes at once, so the page need not wait a full interval for current values.
    m_refresh();
}

} // namespace tolvane
