// The settings window's plain rules: page metrics, tab presentation, the
// extensions label's candidates and honest marks, the space-bar page's state
// and the refresh that runs while the window shows.
#include "app/settings/settingspresentation.h"

#include "tests/app/quickpanel/quickpaneltestdoubles.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Checks the page metrics on both sides of their limits; the values are the compact flag, the side
// margin and the top margin.
TEST(SettingsPresentation, PageMetricsFollowTheAreaSize)
{
    struct Case
    {
        QSize area;
        SettingsPageMetrics metrics;
    };
    // Height and width act on their own. Height 479 against 480 flips the compact flag and moves
    // the top margin from 38 to 44; width 479 against 480 moves the side margin from 20 to 26. The
    // last row is below both limits and gets both small margins.
    const Case cases[] = {
        { { 528, 479 }, { true, 26, 38 } },
        { { 528, 480 }, { false, 26, 44 } },
        { { 479, 500 }, { false, 20, 44 } },
        { { 480, 500 }, { false, 26, 44 } },
        { { 428, 400 }, { true, 20, 38 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height());
        EXPECT_EQ(settingsPageMetrics(c.area), c.metrics);
    }
}

TEST(SettingsPresentation, TabsHaveTheirSymbolAndSurface)
{
    EXPECT_EQ(settingsTabSymbol(SettingsTab::spaceGlim), QStringLiteral("space"));
    EXPECT_EQ(settingsTabSymbol(SettingsTab::defaultApps), QStringLiteral("app.badge.checkmark"));
    EXPECT_EQ(settingsTabSymbol(SettingsTab::general), QStringLiteral("slider.horizontal.3"));
    // The raw strings end up in logged events, such as "surface_viewed surface=defaults", so a
    // renamed one changes what is logged as well as this test.
    EXPECT_EQ(toRaw(settingsTabSurface(SettingsTab::spaceGlim)), QStringLiteral("space_settings"));
    EXPECT_EQ(toRaw(settingsTabSurface(SettingsTab::defaultApps)), QStringLiteral("defaults"));
    EXPECT_EQ(toRaw(settingsTabSurface(SettingsTab::general)), QStringLiteral("general"));
}

TEST(SettingsPresentation, ExtensionsCandidatesShowFewerPartsAndCountTheRest)
{
    QStringList six;
    for (int i = 1; i <= 6; ++i)
        six << QStringLiteral("E%1").arg(i);
    // The candidates run from the widest to the narrowest, showing 6, 5, 4 and 3 parts. With six
    // parts, index 0 hides nothing and index 3 shows E1 to E3 and counts 3 more.
    const auto sixCandidates = extensionsCandidates(six.join(extensionsSeparator));
    EXPECT_EQ(sixCandidates[0], (ExtensionsCandidate { six.join(extensionsSeparator), 0 })) << "six fit without a badge";
    EXPECT_EQ(sixCandidates[3], (ExtensionsCandidate { six.mid(0, 3).join(extensionsSeparator), 3 }));

    // With 25 parts even the widest candidate needs a count: the four hide 19, 20, 21 and 22.
    QStringList many;
    for (int i = 1; i <= 25; ++i)
        many << QStringLiteral("X%1").arg(i);
    const auto candidates = extensionsCandidates(many.join(extensionsSeparator));
    // An assertion that ends the test, because the loop below indexes four entries.
    ASSERT_EQ(candidates.size(), 4u);
    const int shown[] = { 6, 5, 4, 3 };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(candidates[i].text, many.mid(0, shown[i]).join(extensionsSeparator));
        EXPECT_EQ(candidates[i].more, 25 - shown[i]);
    }
    // A label with fewer parts than the narrowest candidate still has a first candidate, the whole
    // label with nothing left to count.
    EXPECT_EQ(extensionsCandidates(QStringLiteral("PDF")).front(), (ExtensionsCandidate { QStringLiteral("PDF"), 0 }));

    // The result is the index of the first width that is not above the room given. A width of 300
    // fits into 300 exactly; at 249 both 300 and 250 are too wide, so index 2 wins. When nothing
    // fits, the last index comes back instead of an error.
    EXPECT_EQ(fittingCandidate({ 300, 250, 200, 150 }, 300), 0u);
    EXPECT_EQ(fittingCandidate({ 300, 250, 200, 150 }, 249), 2u);
    EXPECT_EQ(fittingCandidate({ 300, 250, 200, 150 }, 100), 3u) << "the narrowest shows even when it overflows";
}

// Extensions a group lists that the MIME database gives to other types are
// marked: a double-click on such a file does not start the group's default.
TEST(SettingsPresentation, UnclaimedExtensionsAreTheOnesNoTypeOfTheGroupClaims)
{
    QStringList all;
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        const QStringList unclaimed = unclaimedExtensions(group);
        for (const QString &extension : unclaimed) {
            SCOPED_TRACE(group.id.toStdString() + " " + extension.toStdString());
            // The function returns extensions in lower case while the labels hold them in upper
            // case, hence toUpper(). The check keeps the result a subset of what the group's own
            // label lists.
            EXPECT_TRUE(group.extensionsLabel.split(extensionsSeparator).contains(extension.toUpper()));
        }
        all += unclaimed;
    }
    // The total runs over all groups and rests on their labels, their content types and the MIME
    // database, so a change to one of these can move it. The message lists the extensions found.
    EXPECT_EQ(all.size(), 20) << all.join(QLatin1Char(' ')).toStdString();
    for (const char *extension : { "ts", "mdx", "jsonl", "plist", "env" })
        EXPECT_TRUE(all.contains(QLatin1String(extension))) << extension;
    // The counterpart: common extensions that a type of their group does claim must stay unmarked,
    // or the mark would say nothing.
    for (const char *extension : { "md", "pdf", "png", "json", "mp4", "zip", "py", "html" })
        EXPECT_FALSE(all.contains(QLatin1String(extension))) << extension;

    // Claims are judged by the group's own content types. PDF is a known type, yet this group
    // lists just text/markdown, so "pdf" is unclaimed while "md" is not.
    ManagedFileTypeGroup invented;
    invented.id = QStringLiteral("invented");
    invented.extensionsLabel = QStringLiteral("MD \u00b7 PDF");
    invented.contentTypes = { QStringLiteral("text/markdown") };
    EXPECT_EQ(unclaimedExtensions(invented), QStringList { QStringLiteral("pdf") });
}

// Active only after the access check's yes; checking while it has not answered, whatever the bus said.
TEST(SettingsPresentation, SpacePageStateComesFromTheAccessCheckPreferenceAndGrab)
{
    using Tone = SpacePageState::Tone;
    using Row = SpacePageState::Row;
    using Access = SpaceAccessState;
    struct Case
    {
        Access access;
        // Here tap says whether the grab runs, which can differ from the preference in both
        // directions.
        bool preference, tap;
        SpacePageState state;
    };
    const QString needs = QStringLiteral("settings.space_intercept.needs_permission");
    const QString checking = QStringLiteral("settings.space_intercept.checking");
    const QString active = QStringLiteral("settings.space_intercept.active");
    const QString off = QStringLiteral("settings.space_intercept.off");
    // Access decides first: a no gives amber even with the grab running, and an open check gives
    // the checking text. After a yes, green needs both preference and grab. Preference without
    // grab offers the restart row, and a grab without the preference still reads off. The last
    // value repeats the preference in all rows.
    const Case cases[] = {
        // The switch shows the preference: one that sprang back would be flipped again, turning it off.
        { Access::notAllowed, true, true, { Tone::amber, needs, Row::permission, true } },
        { Access::notAllowed, false, false, { Tone::amber, needs, Row::permission, false } },
        { Access::checking, true, false, { Tone::secondary, checking, Row::none, true } },
        { Access::checking, false, false, { Tone::secondary, checking, Row::none, false } },
        { Access::allowed, true, true, { Tone::green, active, Row::none, true } },
        { Access::allowed, true, false, { Tone::secondary, off, Row::restart, true } },
        { Access::allowed, false, false, { Tone::secondary, off, Row::none, false } },
        { Access::allowed, false, true, { Tone::secondary, off, Row::none, false } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.access) << c.preference << c.tap);
        EXPECT_EQ(spacePageState(c.access, c.preference, c.tap), c.state);
    }
}

// The line under the switch, and the onboarding's card, name what the check
// found missing, with the button that mends it.
TEST(SettingsPresentation, SpaceFindingNamesWhatIsMissingAndTheButtonThatMendsIt)
{
    using Access = SpaceAccessState;
    using Action = SpaceFindingLine::Action;
    struct Case
    {
        const char *name;
        Access access;
        bool accessibility;
        // No value means the view setting could not be read, which is different from a definite
        // false.
        std::optional<bool> listView;
        SpaceFinding finding;
        Action action;
    };
    // Access settles the first two rows. After a no, accessibility being off is named as the
    // cause. With it on, a definite false means the icon view, while true and no value both end in
    // "not found": the view is not what is wrong, or nothing is known about it.
    const Case cases[] = {
        { "checking", Access::checking, true, true, SpaceFinding::checking, Action::none },
        { "reachable", Access::allowed, true, true, SpaceFinding::reachable, Action::none },
        { "accessibility_off", Access::notAllowed, false, true, SpaceFinding::accessibilityOff, Action::turnOnAccessibility },
        { "icon_view", Access::notAllowed, true, false, SpaceFinding::fileManagerShowsIcons, Action::useListView },
        { "thunar_not_started", Access::notAllowed, true, true, SpaceFinding::fileManagerNotFound, Action::openFileManager },
        { "no_xfconf", Access::notAllowed, true, std::nullopt, SpaceFinding::fileManagerNotFound, Action::openFileManager },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SpaceFinding finding = spaceFinding(c.access, c.accessibility, c.listView);
        EXPECT_EQ(finding, c.finding);
        // The finding just computed is passed on, so the test covers the whole way from the
        // check's answer to the line shown.
        const SpaceFindingLine line = spaceFindingLine(finding);
        EXPECT_EQ(line.action, c.action);
        // Text and button go together: both keys are empty exactly when there is no action, so a
        // line never shows without its button.
        EXPECT_EQ(line.textKey.isEmpty(), c.action == Action::none);
        EXPECT_EQ(line.buttonKey.isEmpty(), c.action == Action::none);
    }
}

TEST(SettingsPresentation, RefreshRunsAtOnceThenEverySecondWhileVisible)
{
    test::ManualPanelScheduler scheduler;
    int refreshes = 0;
    RefreshWhileVisible poll(scheduler, [&refreshes] { ++refreshes; });
    // Time passing before the first setVisible(true) must not start anything.
    scheduler.advance(5000);
    EXPECT_EQ(refreshes, 0);
    poll.setVisible(true);
    EXPECT_EQ(refreshes, 1);
    poll.setVisible(true);
    EXPECT_EQ(refreshes, 1) << "already running";
    // 999 ms and then 1 ms pin the period to 1000 ms, counted from the moment of becoming visible.
    scheduler.advance(999);
    EXPECT_EQ(refreshes, 1);
    scheduler.advance(1);
    EXPECT_EQ(refreshes, 2);
    // Two more periods bring the count from 2 to 4, so the timer repeats and does not fire just
    // once.
    scheduler.advance(2000);
    EXPECT_EQ(refreshes, 4);
    poll.setVisible(false);
    scheduler.advance(5000);
    EXPECT_EQ(refreshes, 4);
    // Showing again refreshes at once, without waiting for the rest of a period.
    poll.setVisible(true);
    EXPECT_EQ(refreshes, 5);
}

} // namespace
