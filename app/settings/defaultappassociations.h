#pragma once

#include "app/analytics/analyticsvalues.h"
#include "core/defaultapps/defaultappmanager.h"
#include "core/defaultapps/managedfiletypegroup.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

class AnalyticsService;
class PanelScheduler;
class PanelTimer;

// Which application opens each group of file kinds, which groups Brevix
// recommends itself for, and the short-lived notice of the last apply. Reads
// and writes go through the manager on a worker; their results come back here.
// Shared by the settings window, the onboarding window and the welcome screen.
// GUI thread.
class DefaultAppAssociations : public QObject
{
    Q_OBJECT

public:
    struct Handler
    {
        QString name;
        bool isDefault = false;
        friend bool operator==(const Handler &, const Handler &) = default;
    };

    struct Notice
    {
        enum class Kind { failed, applying, updated };
        Kind kind = Kind::applying;
        // The text shown for failed (already localised).
        QString text;

        static Notice failed(QString text) { return { Kind::failed, std::move(text) }; }
        static Notice applying() { return { Kind::applying, {} }; }
        static Notice updated() { return { Kind::updated, {} }; }
        friend bool operator==(const Notice &, const Notice &) = default;
    };

    // Runs job away from the GUI thread, one job at a time in order, then done
    // on the GUI thread. done is dropped when the model is gone.
    using Runner = std::function<void(std::function<void()> job, std::function<void()> done)>;

    static constexpr int updatedNoticeMs = 3000;
    static constexpr int failedNoticeMs = 6000;

    // Borrows manager, analytics and scheduler; they must outlive the model.
    DefaultAppAssociations(const DefaultAppManager &manager, AnalyticsService &analytics, PanelScheduler &scheduler, Runner runner,
        std::vector<ManagedFileTypeGroup> groups = ManagedFileTypeGroup::allGroups(), QObject *parent = nullptr);
    ~DefaultAppAssociations() override;

    // The application's model over the desktop's default applications, made on first use.
    static DefaultAppAssociations &shared();
    // A runner over a private pool of one thread.
    static Runner workerRunner(QObject *owner);

    const std::vector<ManagedFileTypeGroup> &groups() const { return m_groups; }
    // Keyed by group id; empty until the first refresh has come back.
    const QHash<QString, Handler> &handlers() const { return m_handlers; }
    std::optional<Handler> handler(const QString &groupId) const;
    const QSet<QString> &recommendedIDs() const { return m_recommendedIDs; }
    const std::optional<Notice> &notice() const { return m_notice; }
    bool isApplying() const { return m_notice && m_notice->kind == Notice::Kind::applying; }

    int defaultCount() const;
    std::vector<ManagedFileTypeGroup> recommendedGroups() const;
    std::vector<ManagedFileTypeGroup> optionalGroups() const;
    int recommendedDefaultCount() const;

    // Reads every group's handler and recommendation on the worker; handlersChanged follows.
    void refresh();
    // Makes Brevix the default for group, or for every recommended group shown
    // now when there is none; ignored while an apply runs. applyFinished follows.
    void apply(const std::optional<ManagedFileTypeGroup> &group, AnalyticsOrigin origin);
    // Clears an updated notice after 3 s and a failed one after 6 s, when
    // nothing replaced it by then. Destroying the timer cancels. Nothing (and no
    // timer) while there is no notice or an apply runs.
    [[nodiscard]] std::unique_ptr<PanelTimer> clearNoticeAfterDelay();

Q_SIGNALS:
    // After every refresh that came back, also when nothing changed.
    void handlersChanged();
    void recommendedIDsChanged();
    void noticeChanged();
    void applyFinished();

private:
    struct Reading
    {
        QHash<QString, Handler> handlers;
        QSet<QString> recommended;
    };
    static Reading read(const DefaultAppManager &manager, const std::vector<ManagedFileTypeGroup> &groups);
    void takeReading(const Reading &reading);
    void setNotice(std::optional<Notice> notice);
    void setRecommendedIDs(QSet<QString> ids);
    int defaultCountOf(const std::vector<ManagedFileTypeGroup> &targets) const;

    const DefaultAppManager &m_manager;
    AnalyticsService &m_analytics;
    PanelScheduler &m_scheduler;
    Runner m_runner;
    std::vector<ManagedFileTypeGroup> m_groups;
    QHash<QString, Handler> m_handlers;
    QSet<QString> m_recommendedIDs;
    std::optional<Notice> m_notice;
};

} // namespace tolvane
