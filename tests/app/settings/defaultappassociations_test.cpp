// The default-application model over a desktop the test sets: what it reads,
// what an apply writes and reports, and when its notice goes.
#include "tests/app/settings/settingstestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

using Notice = DefaultAppAssociations::Notice;
using Policy = ManagedFileTypeGroup::RecommendationPolicy;

// Keeps the order of the groups, so the comparisons check the sequence and not just the
// membership.
QStringList ids(const std::vector<ManagedFileTypeGroup> &groups)
{
    QStringList result;
    for (const ManagedFileTypeGroup &group : groups)
        result << group.id;
    return result;
}

// The expected line has its keys in alphabetical order. For example, pdf, none and started give
// "event default_apps assoc_group=pdf origin=settings prior_state=none result=started". Text in
// extra lands directly behind the group and has to bring its own leading space.
QString event(const QString &group, const QString &prior, const QString &result, const QString &extra = {})
{
    return QStringLiteral("event default_apps assoc_group=%1%2 origin=settings prior_state=%3 result=%4").arg(group, extra, prior, result);
}

// The two failure keys sort between assoc_group and origin. The stage is the same for all failures
// expected here.
QString failedEvent(const QString &group, const QString &prior, const QString &kind)
{
    return QStringLiteral("event default_apps assoc_group=%1 failure_kind=%2 failure_stage=association origin=settings prior_state=%3 result=failed")
        .arg(group, kind, prior);
}

// With nothing read yet, video, audio, archives and source stay among the optional groups, because
// their recommendation depends on what opens them now.
TEST(DefaultAppAssociations, BeforeTheFirstRefreshOnlyTheAlwaysGroupsAreRecommended)
{
    AssociationsFixture f;
    EXPECT_EQ(f.model->defaultCount(), 0);
    EXPECT_EQ(f.model->recommendedDefaultCount(), 0);
    EXPECT_TRUE(f.model->handlers().isEmpty());
    EXPECT_EQ(ids(f.model->recommendedGroups()), (QStringList { "markdown", "jpeg_png", "pdf", "plain_text", "data_config", "logs_diff_env" }));
    EXPECT_EQ(ids(f.model->optionalGroups()), (QStringList { "video", "audio", "archives", "source", "html", "spreadsheets", "documents", "fonts" }));
}

TEST(DefaultAppAssociations, RefreshReadsEveryGroupOffTheCallersTurn)
{
    AssociationsFixture f;
    f.desktop.setGroupToBrevix(QStringLiteral("pdf"));
    f.desktop.setGroupToBrevix(QStringLiteral("fonts"));
    f.desktop.setGroup(QStringLiteral("markdown"), QStringLiteral("editor.desktop"), QStringLiteral("Editor"));
    // One image type opens with Brevix, the others with nothing: that is no single application.
    f.desktop.defaults[QStringLiteral("image/png")] = { ownDesktopId, QStringLiteral("Brevix") };
    QSignalSpy changed(f.model.get(), &DefaultAppAssociations::handlersChanged);
    f.model->refresh();
    EXPECT_EQ(changed.count(), 0) << "the reading waits for the worker";
    // The job waits in the fixture's queue until runAll, which lets the test look at the model
    // between the request and the reading.
    EXPECT_EQ(f.held.pending(), 1u);
    f.held.runAll();
    EXPECT_EQ(changed.count(), 1);
    // Groups that nothing opens get an entry too, so the map covers all 14 groups: 6 recommended
    // from the start and 8 optional.
    EXPECT_EQ(f.model->handlers().size(), 14);
    EXPECT_EQ(f.model->handler(QStringLiteral("pdf")), (DefaultAppAssociations::Handler { QStringLiteral("Brevix"), true }));
    EXPECT_EQ(f.model->handler(QStringLiteral("markdown")), (DefaultAppAssociations::Handler { QStringLiteral("Editor"), false }));
    // One type with Brevix and the others with nothing makes the group mixed, and a mixed group
    // does not count as default.
    EXPECT_EQ(f.model->handler(QStringLiteral("jpeg_png")), (DefaultAppAssociations::Handler { qtTrId("settings.mixed_apps"), false }));
    EXPECT_EQ(f.model->handler(QStringLiteral("html")), (DefaultAppAssociations::Handler { qtTrId("settings.no_app"), false }));
    // pdf and fonts are wholly Brevix's, which gives 2. Of these just pdf is recommended, which
    // gives 1 below.
    EXPECT_EQ(f.model->defaultCount(), 2) << "optional groups count too";
    EXPECT_EQ(f.model->recommendedDefaultCount(), 1);
    // Nothing opens video, audio, archives or source: all four may be recommended.
    EXPECT_EQ(ids(f.model->optionalGroups()), (QStringList { "html", "spreadsheets", "documents", "fonts" }));
}

// Fonts set to Brevix still give "none", because optional groups do not enter the coverage. The
// "all" case needs ten groups: the six recommended from the start, and the four that stay
// recommended while no other application opens them.
TEST(DefaultAppAssociations, CoverageFollowsTheRecommendedGroups)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> brevixGroups;
        // Makes all groups optional, so there is nothing to measure; the coverage is then
        // "unknown" and not "none".
        bool onlyOptionalGroups;
        const char *coverage;
    };
    const Case cases[] = {
        { "nothing recommended", {}, true, "unknown" },
        { "none", { "fonts" }, false, "none" },
        { "some", { "pdf" }, false, "some" },
        { "all", { "markdown", "jpeg_png", "pdf", "plain_text", "data_config", "logs_diff_env", "video", "audio", "archives", "source" }, false, "all" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ManagedFileTypeGroup> groups = ManagedFileTypeGroup::allGroups();
        if (c.onlyOptionalGroups) {
            for (ManagedFileTypeGroup &group : groups)
                group.recommendationPolicy = Policy::optional;
        }
        // The groups are handed over at construction, so their policies have to be changed before
        // this line.
        AssociationsFixture f(groups);
        for (const char *id : c.brevixGroups)
            f.desktop.setGroupToBrevix(QString::fromLatin1(id));
        f.refresh();
        f.analytics.service->waitForDelivery();
        // The property may have been recorded more than once, so the last value is the one that
        // counts after the refresh.
        const QStringList coverage = f.analytics.recorder->properties().filter(QStringLiteral("property defaults_coverage="));
        ASSERT_FALSE(coverage.isEmpty());
        EXPECT_EQ(coverage.last(), QStringLiteral("property defaults_coverage=") + QLatin1String(c.coverage));
    }
}

TEST(DefaultAppAssociations, ASecondApplyWhileOneRunsIsIgnored)
{
    AssociationsFixture f;
    f.refresh();
    // Drops what was logged up to here, so the later comparison sees the events of the apply
    // alone.
    f.analytics.takeEvents();
    f.model->apply(AssociationsFixture::group(QStringLiteral("pdf")), AnalyticsOrigin::settings);
    EXPECT_TRUE(f.model->isApplying());
    // This call would write the whole recommended set. It is dropped, not queued: one job stays
    // pending, and after runAll just the pdf type is written, with one started and one success
    // event.
    f.model->apply(std::nullopt, AnalyticsOrigin::settings);
    EXPECT_EQ(f.held.pending(), 1u);
    f.held.runAll();
    EXPECT_EQ(f.desktop.written, QStringList { QStringLiteral("application/pdf") });
    EXPECT_EQ(f.analytics.takeEvents(), (QStringList { event("pdf", "none", "started"), event("pdf", "none", "success") }));
    EXPECT_EQ(f.model->notice(), Notice::updated());
}

// Apply-all writes the groups the page showed, in order, even when the
// desktop changed since: a group shown as recommended is written although it
// would no longer be recommended, one not shown is left alone.
TEST(DefaultAppAssociations, ApplyAllWritesTheGroupsItShowedAndCounts)
{
    AssociationsFixture f;
    // With this player as its default, video is still recommended. The other applications below
    // take audio, archives and source out of the recommended list.
    f.desktop.setGroup(QStringLiteral("video"), QStringLiteral("org.gnome.Totem.desktop"), QStringLiteral("Videos"));
    f.desktop.setGroup(QStringLiteral("audio"), QStringLiteral("other-player.desktop"), QStringLiteral("Other Player"));
    f.desktop.setGroup(QStringLiteral("archives"), QStringLiteral("other-archiver.desktop"), QStringLiteral("Other Archiver"));
    f.desktop.setGroup(QStringLiteral("source"), QStringLiteral("other-editor.desktop"), QStringLiteral("Other Editor"));
    f.refresh();
    // Taken before the desktop changes, as the list that the apply has to follow.
    const QStringList shown = ids(f.model->recommendedGroups());
    ASSERT_EQ(shown, (QStringList { "markdown", "jpeg_png", "pdf", "plain_text", "data_config", "logs_diff_env", "video" }));
    // Since the page was drawn: another player took video, audio lost its player.
    f.desktop.setGroup(QStringLiteral("video"), QStringLiteral("other-player.desktop"), QStringLiteral("Other Player"));
    // Audio would now qualify as recommended, but the model has not refreshed, so the apply must
    // not write it.
    for (const QString &type : AssociationsFixture::group(QStringLiteral("audio")).contentTypes)
        f.desktop.defaults.remove(type);
    f.analytics.takeEvents();

    f.model->apply(std::nullopt, AnalyticsOrigin::settings);
    f.held.runAll();
    // The expected writes are the content types group by group, in the order shown. Comparing the
    // whole list catches a missing video, an added audio and a changed order alike.
    QStringList expected;
    for (const QString &id : shown)
        expected += AssociationsFixture::group(id).contentTypes;
    EXPECT_EQ(f.desktop.written, expected);
    EXPECT_EQ(f.model->notice(), Notice::updated());
    // The whole run logs one pair of events under "recommended", not a pair for each group.
    EXPECT_EQ(f.analytics.takeEvents(), (QStringList { event("recommended", "none", "started"), event("recommended", "none", "success") }));
    EXPECT_TRUE(ids(f.model->recommendedGroups()).contains(QStringLiteral("audio"))) << "the refresh after the apply sees the change";
}

TEST(DefaultAppAssociations, ApplyOutcomes)
{
    // The expected notice text goes through the same description() as a real error, so the
    // comparison does not depend on its wording.
    const QString refusal = DefaultAppError(QStringLiteral("Can't create user MIME configuration folder /x: Not a directory")).description();
    // One desktop state with the notice and the events that an apply must end in. A missing group
    // stands for apply-all.
    struct Case
    {
        const char *name;
        std::function<void(AssociationsFixture &)> arrange;
        std::optional<QString> group;
        Notice notice;
        QStringList events;
    };
    // The result depends on what was taken, not just on the refusal. Apply-all that meets a
    // refused text/plain has other groups taken and logs "partial"; the single pdf type refused
    // takes nothing and logs "failed" with the kind "permission".
    const std::vector<Case> cases = {
        { "every target already default",
            [](AssociationsFixture &f) {
                // Applying what is already the default still counts as a success, with the prior
                // state "all".
                for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups())
                    f.desktop.setGroupToBrevix(group.id);
            },
            std::nullopt, Notice::updated(), { event("recommended", "all", "started"), event("recommended", "all", "success") } },
        { "the desktop keeps another default",
            [](AssociationsFixture &f) {
                f.desktop.setGroup(QStringLiteral("markdown"), QStringLiteral("editor.desktop"), QStringLiteral("Editor"));
                // The writes leave the old default in place without a refusal. The apply must
                // notice that the target is not Brevix's and report it as incomplete, with the
                // failure kind "other".
                f.desktop.ignoresWrites = true;
            },
            QStringLiteral("markdown"), Notice::failed(qtTrId("settings.apply_incomplete")),
            { event("markdown", "none", "started"), failedEvent("markdown", "none", "other") } },
        { "some groups taken, then a refusal", [](AssociationsFixture &f) { f.desktop.refused.insert(QStringLiteral("text/plain")); }, std::nullopt,
            Notice::failed(refusal), { event("recommended", "none", "started"), event("recommended", "none", "partial") } },
        { "refused at once", [](AssociationsFixture &f) { f.desktop.refused.insert(QStringLiteral("application/pdf")); }, QStringLiteral("pdf"),
            Notice::failed(refusal), { event("pdf", "none", "started"), failedEvent("pdf", "none", "permission") } },
        { "a refusal after which every target is default anyway",
            [](AssociationsFixture &f) {
                // Here the notice and the event differ: the user is told of the refusal, while
                // analytics logs a success because pdf was Brevix's before and still is.
                f.desktop.setGroupToBrevix(QStringLiteral("pdf"));
                f.desktop.refused.insert(QStringLiteral("application/pdf"));
            },
            QStringLiteral("pdf"), Notice::failed(refusal), { event("pdf", "all", "started"), event("pdf", "all", "success") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture keeps refusals and defaults of one case out of the next. The desktop is
        // arranged before the refresh, so that the model reads the prior state from it.
        AssociationsFixture f;
        c.arrange(f);
        f.refresh();
        f.analytics.takeEvents();
        QSignalSpy finished(f.model.get(), &DefaultAppAssociations::applyFinished);
        f.model->apply(c.group ? std::optional(AssociationsFixture::group(*c.group)) : std::nullopt, AnalyticsOrigin::settings);
        // The notice changes within the call, while the work is still held in the queue.
        EXPECT_EQ(f.model->notice(), Notice::applying());
        f.held.runAll();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(f.model->notice(), c.notice);
        EXPECT_EQ(f.analytics.takeEvents(), c.events);
    }
}

TEST(DefaultAppAssociations, ApplyWithoutTargetsOrAKnownGroupId)
{
    std::vector<ManagedFileTypeGroup> groups = ManagedFileTypeGroup::allGroups();
    for (ManagedFileTypeGroup &group : groups)
        group.recommendationPolicy = Policy::optional;
    {
        SCOPED_TRACE("no recommended group");
        AssociationsFixture f(groups);
        f.refresh();
        f.analytics.takeEvents();
        // An empty target list must not pass as a success: nothing is written, and the apply still
        // logs its start and then a failure.
        f.model->apply(std::nullopt, AnalyticsOrigin::settings);
        f.held.runAll();
        EXPECT_TRUE(f.desktop.written.isEmpty());
        EXPECT_EQ(f.model->notice(), Notice::failed(qtTrId("settings.apply_incomplete")));
        EXPECT_EQ(f.analytics.takeEvents(), (QStringList { event("recommended", "none", "started"), failedEvent("recommended", "none", "other") }));
    }
    {
        SCOPED_TRACE("a group id analytics does not know");
        // A copy of a real group keeps its content types, so the apply has something to write;
        // just the id is foreign.
        ManagedFileTypeGroup custom = groups.front();
        custom.id = QStringLiteral("custom");
        AssociationsFixture f({ custom });
        f.refresh();
        f.analytics.takeEvents();
        f.model->apply(custom, AnalyticsOrigin::settings);
        f.held.runAll();
        EXPECT_EQ(f.model->notice(), Notice::updated());
        // The id "custom" does not appear in the events; the apply is logged under "recommended"
        // instead.
        EXPECT_EQ(f.analytics.takeEvents(), (QStringList { event("recommended", "none", "started"), event("recommended", "none", "success") }));
    }
}

TEST(DefaultAppAssociations, NoticesClearByTimeOnlyWhenNothingReplacedThem)
{
    AssociationsFixture f;
    f.refresh();
    // A null result means that no clearing was scheduled.
    EXPECT_EQ(f.model->clearNoticeAfterDelay(), nullptr) << "no notice";
    const ManagedFileTypeGroup pdf = AssociationsFixture::group(QStringLiteral("pdf"));
    f.model->apply(pdf, AnalyticsOrigin::settings);
    EXPECT_EQ(f.model->clearNoticeAfterDelay(), nullptr) << "an apply in progress is never cleared by time";
    f.held.runAll();
    ASSERT_EQ(f.model->notice(), Notice::updated());
    {
        SCOPED_TRACE("updated: 3 s");
        // The returned handle has to stay alive, since dropping it cancels the clearing, as the
        // last block shows. It is therefore held in a variable until the time has passed.
        auto timer = f.model->clearNoticeAfterDelay();
        // 2999 ms and then 1 ms pin the limit to exactly 3000: the notice is still there just
        // before it and gone on it.
        f.scheduler.advance(2999);
        EXPECT_EQ(f.model->notice(), Notice::updated());
        f.scheduler.advance(1);
        EXPECT_EQ(f.model->notice(), std::nullopt);
    }
    f.desktop.refused.insert(QStringLiteral("application/pdf"));
    // The first apply made Brevix the default for pdf. Removing that entry and refreshing lets the
    // refused apply start from a group that is not yet taken.
    f.desktop.defaults.remove(QStringLiteral("application/pdf"));
    f.refresh();
    f.model->apply(pdf, AnalyticsOrigin::settings);
    f.held.runAll();
    ASSERT_EQ(f.model->notice()->kind, Notice::Kind::failed);
    {
        SCOPED_TRACE("failed: 6 s");
        auto timer = f.model->clearNoticeAfterDelay();
        // The same check around 6000 ms, twice the time an updated notice stays.
        f.scheduler.advance(5999);
        EXPECT_TRUE(f.model->notice().has_value());
        f.scheduler.advance(1);
        EXPECT_EQ(f.model->notice(), std::nullopt);
    }
    {
        SCOPED_TRACE("replaced by a new apply");
        // The pdf type is still refused, so this apply ends in a failed notice with the 6 s delay.
        f.model->apply(pdf, AnalyticsOrigin::settings);
        f.held.runAll();
        auto first = f.model->clearNoticeAfterDelay();
        // Half of the first delay passes, then a new apply replaces the notice. The next 3000 ms
        // complete the 6000 at which the first timer would clear, and the applying notice must
        // survive that.
        f.scheduler.advance(3000);
        f.model->apply(pdf, AnalyticsOrigin::settings);
        f.scheduler.advance(3000);
        EXPECT_EQ(f.model->notice(), Notice::applying()) << "the first task's snapshot no longer matches";
        // Finishes the held apply. It leaves a failed notice, which the next block uses.
        f.held.runAll();
    }
    {
        SCOPED_TRACE("cancelled");
        auto timer = f.model->clearNoticeAfterDelay();
        // Releasing the handle cancels the clearing. The 10000 ms that follow are well beyond the
        // 6 s limit, and the notice must still be there.
        timer.reset();
        f.scheduler.advance(10000);
        EXPECT_TRUE(f.model->notice().has_value());
    }
}

} // namespace
