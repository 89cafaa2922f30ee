#pragma once

#include "app/chrome/appupdatephase.h"
#include "app/quickpanel/spaceaccesscheck.h"
#include "app/analytics/analyticsvalues.h"
#include "app/shell/settingstab.h"
#include "core/defaultapps/managedfiletypegroup.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace tolvane {

class PanelScheduler;
class PanelTimer;

// A tab's title (localised), sidebar symbol and analytics surface.
QString settingsTabTitle(SettingsTab tab);
QString settingsTabSymbol(SettingsTab tab);
AnalyticsSurface settingsTabSurface(SettingsTab tab);

// The page area's layout for its size: compact below 480 high (spacings only),
// side margins 20 below 480 wide else 26, top margin 38 compact else 44.
struct SettingsPageMetrics
{
    bool compact = false;
    int sideMargin = 26;
    int topMargin = 44;
    friend bool operator==(const SettingsPageMetrics &, const SettingsPageMetrics &) = default;
};
SettingsPageMetrics settingsPageMetrics(QSize area);

// The separator of a group's extensions label.
inline const QString extensionsSeparator = QStringLiteral(" \u00b7 ");

// One way to show an extensions label: the first parts joined, and how many
// more the badge counts (0: no badge).
struct ExtensionsCandidate
{
    QString text;
    int more = 0;
    friend bool operator==(const ExtensionsCandidate &, const ExtensionsCandidate &) = default;
};
// The candidates for at most 6, 5, 4 and 3 parts, in that order.
std::vector<ExtensionsCandidate> extensionsCandidates(const QString &extensionsLabel);
// The first candidate whose width fits available, else the last.
std::size_t fittingCandidate(const std::vector<int> &widths, int available);

// The label's extensions (lower case, in label order) that the system's MIME
// database gives to none of the group's types: a double-click on such a file
// does not start the group's default. Worked out once per group id.
QStringList unclaimedExtensions(const ManagedFileTypeGroup &group);

// How the space-bar page shows the interceptor.
struct SpacePageState
{
    enum class Tone { amber, green, secondary };
    enum class Row { none, permission, restart };
    Tone tone = Tone::secondary;
    // "settings.space_intercept.*"
    QString statusKey;
    Row row = Row::none;
    bool switchOn = false;
    friend bool operator==(const SpacePageState &, const SpacePageState &) = default;
};
// "Active" needs the access check's yes and the grab; while the check has not answered the page says so.
// The switch shows the preference whatever the check found: the row under it says that.
SpacePageState spacePageState(SpaceAccessState access, bool preference, bool tapActive);

// What the space bar's access check found, as every surface says it.
enum class SpaceFinding { checking, reachable, accessibilityOff, fileManagerShowsIcons, fileManagerNotFound };
// fileManagerListView: whether Thunar is set to its list view (unknown without xfconf).
SpaceFinding spaceFinding(SpaceAccessState access, bool accessibilityGranted, std::optional<bool> fileManagerListView);

// The line that says a finding, and the button that mends it; no text when nothing is to mend.
struct SpaceFindingLine
{
    enum class Action { none, turnOnAccessibility, useListView, openFileManager };
    // "settings.space_intercept.finding.*"; empty when the finding needs no line.
    QString textKey;
    QString buttonKey;
    Action action = Action::none;
    friend bool operator==(const SpaceFindingLine &, const SpaceFindingLine &) = default;
};
SpaceFindingLine spaceFindingLine(SpaceFinding finding);

// How the general page's update row shows a phase.
struct UpdateRowPresentation
{
    enum class Tint { ink, green, amber };
    Tint tile = Tint::ink;
    QString status;
    // The status line in amber.
    bool attention = false;
    QString action;
    bool primary = false;
    bool enabled = true;
    bool spinner = false;
    // Pressing performs the update action (else it checks for updates).
    bool performs = false;
    friend bool operator==(const UpdateRowPresentation &, const UpdateRowPresentation &) = default;
};
// checkedAt: the last check's time, shown as a time of day only.
UpdateRowPresentation updateRowPresentation(const AppUpdatePhase &phase, const std::optional<QDateTime> &checkedAt);

// Calls refresh at once when shown and then every second while visible;
// hiding stops it.
class RefreshWhileVisible
{
public:
    static constexpr int intervalMs = 1000;

    RefreshWhileVisible(PanelScheduler &scheduler, std::function<void()> refresh);
    ~RefreshWhileVisible();

    void setVisible(bool visible);
    bool isRunning() const { return m_timer != nullptr; }

private:
    PanelScheduler &m_scheduler;
    std::function<void()> m_refresh;
    std::unique_ptr<PanelTimer> m_timer;
};

} // namespace tolvane
