/*
 * Models which application handles each managed file type group and changes those defaults on
 * request. Refreshing and applying pass the runner a job, which talks to the manager, and a done
 * step, which takes the resulting reading into the model. A reading updates the handlers, the
 * recommended groups and the analytics coverage, in that order. Jobs hold the manager by
 * reference, so it must outlive them. An apply also moves the notice from applying to updated or
 * failed, and a timer can clear that outcome later.
 */
#include "app/settings/defaultappassociations.h"

#include "app/quickpanel/panelscheduler.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsservice.h"
#include "core/base/localization.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace tolvane {

Q_LOGGING_CATEGORY(lcDefaultApps, "settings.DefaultAppAssociations")

namespace { } // namespace

// Called from inside the runner's jobs, possibly on a worker thread, so it works on its arguments
// and touches no member of the model.
DefaultAppAssociations::Reading DefaultAppAssociations::read(const DefaultAppManager &manager, const std::vector<ManagedFileTypeGroup> &groups)
{
    Reading reading;
    for (const ManagedFileTypeGroup &group : groups) {
        const DefaultAppManager::Association association = manager.association(group);
        reading.handlers.insert(group.id, { association.name, association.isDefault });
    }
    for (const ManagedFileTypeGroup &group : groups) {
        if (manager.isRecommended(group))
            reading.recommended.insert(group.id);
    }
    return reading;
}

namespace {

// Gives the recommended set used until the first reading arrives; from then on the manager's own
// answer replaces it.
QSet<QString> alwaysRecommended(const std::vector<ManagedFileTypeGroup> &groups)
{
    QSet<QString> ids;
    for (const ManagedFileTypeGroup &group : groups) {
        if (group.recommendationPolicy == ManagedFileTypeGroup::RecommendationPolicy::always)
            ids.insert(group.id);
    }
    return ids;
}

QString priorStateText(int before, std::size_t targets)
{
    // Zero is tested first, so an empty target list gives "none" and not "all". With 3 targets, 0
    // gives "none", 2 "some" and 3 "all".
    if (before == 0)
        return QStringLiteral("none");
    if (std::size_t(before) == targets)
        return QStringLiteral("all");
    return QStringLiteral("some");
}

} // namespace

// The recommended ids are computed from m_groups because the groups parameter has been moved from
// by then; m_groups must therefore stay declared before m_recommendedIDs.
DefaultAppAssociations::DefaultAppAssociations(const DefaultAppManager &manager, AnalyticsService &analytics, PanelScheduler &scheduler, Runner runner,
    std::vector<ManagedFileTypeGroup> groups, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_analytics(analytics)
    , m_scheduler(scheduler)
    , m_runner(std::move(runner))
    , m_groups(std::move(groups))
    , m_recommendedIDs(alwaysRecommended(m_groups))
{ }

DefaultAppAssociations::~DefaultAppAssociations() = default;

namespace {

// A guarded pointer, so the exit routine finds null if the pool has already been deleted.
QPointer<QThreadPool> sharedWorkers;

// The shared model's jobs read the shared manager, a function-local static:
// they finish while the application object goes, before statics are destroyed.
void finishSharedWork()
{
    if (sharedWorkers)
        sharedWorkers->waitForDone();
}

} // namespace

DefaultAppAssociations &DefaultAppAssociations::shared()
{
    // Process-lifetime singleton: made on first use, on the GUI thread.
    static DefaultAppAssociations *model = [] {
        // The runner needs the model as its owner, so the model is built with an empty one and
        // gets the real one on the next line; no refresh or apply may come in between.
        auto *created = new DefaultAppAssociations(DefaultAppManager::shared(), AnalyticsService::shared(), QtPanelScheduler::shared(), {});
        created->m_runner = workerRunner(created);
        // The pool is known to the runner's closure alone, so it is looked up as the model's
        // direct child for the exit routine to wait on.
        sharedWorkers = created->findChild<QThreadPool *>(QString(), Qt::FindDirectChildrenOnly);
        qAddPostRoutine(finishSharedWork);
        return created;
    }();
    return *model;
}

DefaultAppAssociations::Runner DefaultAppAssociations::workerRunner(QObject *owner)
{
    // One thread: a refresh queued behind an apply reads what the apply wrote.
    // The pool is the owner's child, so it finishes its jobs before the owner goes.
    auto *pool = new QThreadPool(owner);
    pool->setMaxThreadCount(1);
    QPointer<QObject> guard(owner);
    return [pool, guard](std::function<void()> job, std::function<void()> done) {
        QPointer<QObject> receiver = guard;
        (void)QtConcurrent::run(pool, [job = std::move(job), done = std::move(done), receiver]() mutable {
            // The job runs on the pool's thread, and done is queued to the owner's thread once the
            // job has returned. Done may therefore touch the model, which the job must not; if the
            // owner is gone, done is dropped.
            job();
            if (receiver)
                QMetaObject::invokeMethod(receiver.data(), std::move(done), Qt::QueuedConnection);
        });
    };
}

std::optional<DefaultAppAssociations::Handler> DefaultAppAssociations::handler(const QString &groupId) const
{
    const auto found = m_handlers.constFind(groupId);
    // Before the first reading no group has an entry, so callers must treat an empty result as not
    // known yet.
    if (found == m_handlers.constEnd())
        return std::nullopt;
    return *found;
}

int DefaultAppAssociations::defaultCount() const
{
    int count = 0;
    for (const Handler &entry : m_handlers) {
        if (entry.isDefault)
            ++count;
    }
    return count;
}

// Together with optionalGroups this splits m_groups in two, both parts in the original order, so a
// change of the recommended ids moves a group from one to the other.
std::vector<ManagedFileTypeGroup> DefaultAppAssociations::recommendedGroups() const
{
    std::vector<ManagedFileTypeGroup> result;
    for (const ManagedFileTypeGroup &group : m_groups) {
        if (m_recommendedIDs.contains(group.id))
            result.push_back(group);
    }
    return result;
}

std::vector<ManagedFileTypeGroup> DefaultAppAssociations::optionalGroups() const
{
    std::vector<ManagedFileTypeGroup> result;
    for (const ManagedFileTypeGroup &group : m_groups) {
        if (!m_recommendedIDs.contains(group.id))
            result.push_back(group);
    }
    return result;
}

int DefaultAppAssociations::defaultCountOf(const std::vector<ManagedFileTypeGroup> &targets) const
{
    int count = 0;
    for (const ManagedFileTypeGroup &group : targets) {
        const std::optional<Handler> entry = handler(group.id);
        // A group without a reading counts as not being the default.
        if (entry && entry->isDefault)
            ++count;
    }
    return count;
}

int DefaultAppAssociations::recommendedDefaultCount() const
{
    return defaultCountOf(recommendedGroups());
}

void DefaultAppAssociations::takeReading(const Reading &reading)
{
    // The handlers and the recommended ids must both be stored before the coverage is worked out,
    // since the counts below read these members.
    m_handlers = reading.handlers;
    Q_EMIT handlersChanged();
    setRecommendedIDs(reading.recommended);
    AnalyticsDefaultsCoverage coverage = AnalyticsDefaultsCoverage::unknown;
    const std::size_t recommended = recommendedGroups().size();
    if (recommended > 0) {
        // With 4 recommended groups, 0 defaults give none, 1 to 3 give some and 4 give all;
        // without recommended groups the coverage stays unknown.
        const int defaults = recommendedDefaultCount();
        coverage = defaults == 0                   ? AnalyticsDefaultsCoverage::none
            : std::size_t(defaults) == recommended ? AnalyticsDefaultsCoverage::all
                                                   : AnalyticsDefaultsCoverage::some;
    }
    m_analytics.setDefaultsCoverage(coverage);
}

void DefaultAppAssociations::setRecommendedIDs(QSet<QString> ids)
{
    if (ids == m_recommendedIDs)
        return;
    m_recommendedIDs = std::move(ids);
    Q_EMIT recommendedIDsChanged();
}

void DefaultAppAssociations::setNotice(std::optional<Notice> notice)
{
    if (notice == m_notice)
        return;
    m_notice = std::move(notice);
    Q_EMIT noticeChanged();
}

void DefaultAppAssociations::refresh()
{
    // Shared by both closures: the job fills it and done reads it after the job has ended, so it
    // needs no lock with the worker runner.
    auto reading = std::make_shared<Reading>();
    const DefaultAppManager &manager = m_manager;
    // The job takes the manager and a copy of the groups instead of this, which keeps the model's
    // members out of the worker thread.
    m_runner([reading, &manager, groups = m_groups] { *reading = read(manager, groups); }, [this, reading] { takeReading(*reading); });
}

void DefaultAppAssociations::apply(const std::optional<ManagedFileTypeGroup> &group, AnalyticsOrigin origin)
{
    if (isApplying())
        return;
    // The groups the page shows are the ones written, in order; the manager does not decide again.
    const std::vector<ManagedFileTypeGroup> targets = group ? std::vector<ManagedFileTypeGroup> { *group } : recommendedGroups();
    // A group whose id has no analytics value of its own is logged as recommended.
    const AnalyticsAssocGroup assocGroup
        = group ? analyticsAssocGroupFromRaw(group->id).value_or(AnalyticsAssocGroup::recommended) : AnalyticsAssocGroup::recommended;
    // Counted now because the reading taken at the end replaces the handlers; the result is judged
    // against this number.
    const int before = defaultCountOf(targets);
    const QString priorState = priorStateText(before, targets.size());
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::origin, toRaw(origin))
        .set(AnalyticsParamKey::assocGroup, toRaw(assocGroup))
        .set(AnalyticsParamKey::priorState, priorState);
    // The started result goes into a copy, so the original parameters stay free for the final
    // result.
    m_analytics.log(AnalyticsEvent::defaultApps, AnalyticsParameters(parameters).set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started)));
    setNotice(Notice::applying());

    struct Outcome
    {
        std::optional<QString> error;
        Reading reading;
    };
    auto outcome = std::make_shared<Outcome>();
    const DefaultAppManager &manager = m_manager;
    m_runner(
        [outcome, &manager, targets, groups = m_groups] {
            try {
                // The first failure ends the loop: groups already written stay written and the
                // later ones are not tried.
                for (const ManagedFileTypeGroup &target : targets)
                    manager.setAsDefault(target);
            } catch (const DefaultAppError &error) {
                outcome->error = error.description();
            } catch (const std::exception &error) {
                outcome->error = localizedMessage(QStringLiteral("settings.default_app_failed"), QString::fromUtf8(error.what()));
            }
            // Read after a failure as well, so the model shows what was really set and not what
            // was asked for.
            outcome->reading = read(manager, groups);
        },
        [this, outcome, targets, before, parameters]() mutable {
            const bool threw = outcome->error.has_value();
            // The error names files and folders: the debug log only.
            if (threw)
                qCDebug(lcDefaultApps) << "setting the default application failed:" << *outcome->error;
            takeReading(outcome->reading);
            const int after = defaultCountOf(targets);
            const bool allDefault = !targets.empty() && std::size_t(after) == targets.size();
            // With 3 targets and 1 default before, 3 after is success, 2 partial and 1 failed. An
            // error does not enter here: if it came after one more group was set, the result is
            // partial although the notice says failed.
            AnalyticsResult result = allDefault ? AnalyticsResult::success : after > before ? AnalyticsResult::partial : AnalyticsResult::failed;
            if (threw)
                setNotice(Notice::failed(*outcome->error));
            else if (allDefault)
                setNotice(Notice::updated());
            else
                setNotice(Notice::failed(localizedString("settings.apply_incomplete")));
            parameters.set(AnalyticsParamKey::result, toRaw(result));
            if (result == AnalyticsResult::failed) {
                parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::association))
                    .set(AnalyticsParamKey::failureKind, toRaw(threw ? AnalyticsFailureKind::permission : AnalyticsFailureKind::other));
            }
            m_analytics.log(AnalyticsEvent::defaultApps, parameters);
            // Emitted last, when the handlers, the notice and the log entry are already up to date
            // for whoever listens.
            Q_EMIT applyFinished();
        });
}

std::unique_ptr<PanelTimer> DefaultAppAssociations::clearNoticeAfterDelay()
{
    // An apply still running keeps its notice; its done step replaces it, and that outcome can
    // then be timed.
    if (!m_notice || m_notice->kind == Notice::Kind::applying)
        return nullptr;
    const Notice snapshot = *m_notice;
    const int delay = snapshot.kind == Notice::Kind::updated ? updatedNoticeMs : failedNoticeMs;
    QPointer<DefaultAppAssociations> self(this);
    return m_scheduler.start(std::chrono::milliseconds(delay), [self, snapshot] {
        // The notice is compared by value with the one seen at the start, so a different, newer
        // notice is not cleared by an old timer.
        if (self && self->m_notice == snapshot)
            self->setNotice(std::nullopt);
    });
}

} // namespace tolvane
