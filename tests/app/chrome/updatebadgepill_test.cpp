#include "app/chrome/updatebadgepill.h"

#include <QAbstractButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// An update manager that records what the badge asks of it.
class FakeUpdates : public AppUpdatePhaseSource
{
public:
    AppUpdatePhase current = AppUpdatePhase::idle();
    std::vector<std::pair<bool, AnalyticsSurface>> actions;
    std::vector<AnalyticsSurface> dismissals;

    void setPhase(const AppUpdatePhase &phase)
    {
        if (phase == current)
            return;
        current = phase;
        Q_EMIT phaseChanged();
    }

    AppUpdatePhase phase() const override { return current; }
    void performUpdateAction(bool fromQuickPanel, AnalyticsSurface surface) override { actions.emplace_back(fromQuickPanel, surface); }
    void dismissUpdateBanner(AnalyticsSurface surface) override { dismissals.push_back(surface); }
};

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

TEST(UpdateBadgePillTest, TitleByPhase)
{
    const AvailableUpdate update { QStringLiteral("2.3") };
    const struct
    {
        const char *name;
        AppUpdatePhase phase;
        QString title;
    } rows[] = {
        { "move", AppUpdatePhase::requiresApplicationsFolder(), QStringLiteral("update.badge.move_apps") },
        { "installing", AppUpdatePhase::installing(update), QStringLiteral("update.badge.installing") },
        { "retry", AppUpdatePhase::retryableFailure(update, QStringLiteral("offline")), QStringLiteral("update.badge.retry") },
        { "upToDate", AppUpdatePhase::upToDate(), QStringLiteral("update.action.install") },
        { "failed", AppUpdatePhase::failed(), QStringLiteral("update.action.install") },
        { "idle", AppUpdatePhase::idle(), QStringLiteral("update.action.install") },
        { "checking", AppUpdatePhase::checking(), QStringLiteral("update.action.install") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UpdateBadgePill::title(row.phase), row.title);
    }
}

TEST(UpdateBadgePillTest, AvailableVersionFillsTheFormat)
{
    QTranslator translator;
    // The English table: "Update to %1".
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/chrome.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString title = UpdateBadgePill::title(AppUpdatePhase::available({ QStringLiteral("2.3") }, true));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(title, QStringLiteral("Update to 2.3"));
}

TEST(UpdateBadgePillTest, ActionsReportTheSurface)
{
    for (const bool fromQuickGlim : { true, false }) {
        SCOPED_TRACE(fromQuickGlim);
        FakeUpdates updates;
        updates.setPhase(AppUpdatePhase::available({ QStringLiteral("2.3") }, false));
        UpdateBadgePill badge(true, fromQuickGlim, &updates);
        badge.show();
        click(badge.mainButton());
        click(badge.dismissButton());
        const AnalyticsSurface expected = fromQuickGlim ? AnalyticsSurface::panel : AnalyticsSurface::home;
        ASSERT_EQ(updates.actions.size(), 1u);
        EXPECT_EQ(updates.actions[0], std::pair(fromQuickGlim, expected));
        ASSERT_EQ(updates.dismissals.size(), 1u);
        EXPECT_EQ(updates.dismissals[0], expected);
    }
}

TEST(UpdateBadgePillTest, InstallingDisablesTheBadgeAndHidesDismiss)
{
    FakeUpdates updates;
    updates.setPhase(AppUpdatePhase::available({ QStringLiteral("2.3") }, true));
    UpdateBadgePill badge(true, false, &updates);
    badge.show();
    EXPECT_TRUE(badge.dismissButton()->isVisible());
    const int widthWithDismiss = badge.sizeHint().width();

    updates.setPhase(AppUpdatePhase::installing({ QStringLiteral("2.3") }));
    EXPECT_FALSE(badge.mainButton()->isEnabled());
    EXPECT_FALSE(badge.dismissButton()->isVisible());
    EXPECT_EQ(badge.mainButton()->text(), QStringLiteral("update.badge.installing"));
    EXPECT_LT(badge.sizeHint().width(), widthWithDismiss);
    click(badge.mainButton());
    EXPECT_TRUE(updates.actions.empty());

    // Back to an offered update: enabled again with its dismiss button.
    updates.setPhase(AppUpdatePhase::retryableFailure({ QStringLiteral("2.3") }, QStringLiteral("network")));
    EXPECT_TRUE(badge.mainButton()->isEnabled());
    EXPECT_TRUE(badge.dismissButton()->isVisible());
    click(badge.mainButton());
    EXPECT_EQ(updates.actions.size(), 1u);
}

TEST(UpdateBadgePillTest, NotDismissableHasNoDismissButton)
{
    FakeUpdates updates;
    updates.setPhase(AppUpdatePhase::available({ QStringLiteral("2.3") }, true));
    UpdateBadgePill badge(false, false, &updates);
    badge.show();
    EXPECT_FALSE(badge.dismissButton()->isVisible());
    EXPECT_EQ(badge.sizeHint().height(), 26);
}

TEST(UpdateBadgePillTest, DotColourByPhase)
{
    const struct
    {
        const char *name;
        AppUpdatePhase phase;
        quint32 dot;
    } rows[] = {
        { "available", AppUpdatePhase::available({ QStringLiteral("2.3") }, true), 0x067856 },
        { "move", AppUpdatePhase::requiresApplicationsFolder(), 0xA15B08 },
        { "retry", AppUpdatePhase::retryableFailure({ QStringLiteral("2.3") }, {}), 0xA15B08 },
        { "idle", AppUpdatePhase::idle(), 0x067856 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        FakeUpdates updates;
        updates.setPhase(row.phase);
        UpdateBadgePill badge(false, false, &updates);
        QWidget *main = badge.mainButton();
        const QImage image = main->grab().toImage();
        // The 6 × 6 dot's centre, 10 from the leading edge.
        EXPECT_EQ(image.pixel(13, 13) & 0xFFFFFF, row.dot);
    }
}
