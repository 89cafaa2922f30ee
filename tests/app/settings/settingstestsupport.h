/*
 * Lets the settings tests drive DefaultAppAssociations without touching the real desktop, a worker
 * thread or the clock. The model reads and writes through a DefaultAppManager whose functions end
 * in FakeDesktop's table, and its jobs wait in HeldRunner. A test therefore sets the desktop,
 * starts a refresh or an apply, may look at the state in between, and sees the result after
 * runAll(). AssociationsFixture owns these parts and hands them to each other, so their order of
 * declaration matters.
 */
#pragma once

// Doubles of the settings tests: a desktop whose default applications the test
// sets, a runner that holds jobs until the test lets them run, and the model
// over both.

#include "app/settings/defaultappassociations.h"
#include "tests/app/quickpanel/quickpaneltestdoubles.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QHash>
#include <QStringList>
#include <QTranslator>

#include <deque>
#include <memory>

namespace tolvane::test {

inline const QString ownDesktopId = QStringLiteral("own.desktop");

// Default applications by MIME type; writes are recorded and, unless the
// desktop ignores them or refuses a type, take effect.
class FakeDesktop
{
public:
    // Both functions keep a pointer to this object, so it must stay in place while the manager is
    // used. In return, changes a test makes later are seen by the next read.
    DefaultAppManager::Workspace workspace()
    {
        DefaultAppManager::Workspace result;
        result.applicationForType = [this](const QString &type) -> std::optional<DefaultAppManager::Application> {
            const auto found = defaults.constFind(type);
            if (found == defaults.constEnd())
                return std::nullopt;
            return *found;
        };
        result.setDefaultApplication = [this](const QString &desktopId, const QString &type) {
            // A refusal throws before anything is noted, so a refused type is missing from written
            // as well as from defaults.
            if (refused.contains(type))
                throw DefaultAppError(QStringLiteral("Can't create user MIME configuration folder /x: Not a directory"));
            // Noted even when the write is then ignored, so a test can tell "was asked" from "took
            // effect".
            written << type;
            if (!ignoresWrites)
                defaults[type] = { desktopId, desktopId == ownDesktopId ? QStringLiteral("Brevix") : desktopId };
        };
        return result;
    }

    // Fills the table directly, past written, refused and ignoresWrites. An unknown group id
    // changes nothing.
    void setGroup(const QString &groupId, const QString &desktopId, const QString &name)
    {
        for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
            if (group.id == groupId) {
                for (const QString &type : group.contentTypes)
                    defaults[type] = { desktopId, name };
            }
        }
    }
    void setGroupToBrevix(const QString &groupId) { setGroup(groupId, ownDesktopId, QStringLiteral("Brevix")); }

    QHash<QString, DefaultAppManager::Application> defaults;
    QSet<QString> refused;
    bool ignoresWrites = false;
    QStringList written;
};

// Runs nothing until runAll(): then each job and its completion, in order.
class HeldRunner
{
public:
    DefaultAppAssociations::Runner runner()
    {
        return [this](std::function<void()> job, std::function<void()> done) { m_jobs.push_back({ std::move(job), std::move(done) }); };
    }

    std::size_t pending() const { return m_jobs.size(); }

    void runAll()
    {
        while (!m_jobs.empty()) {
            // Taken off the queue before it runs, because a job or its completion may queue
            // another one. That one runs in the same call.
            auto [job, done] = std::move(m_jobs.front());
            m_jobs.pop_front();
            job();
            done();
        }
    }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_jobs;
};

class AssociationsFixture
{
public:
    explicit AssociationsFixture(std::vector<ManagedFileTypeGroup> groups = ManagedFileTypeGroup::allGroups())
        : manager(desktop.workspace(), ownDesktopId)
        , model(std::make_unique<DefaultAppAssociations>(manager, *analytics.service, scheduler, held.runner(), std::move(groups)))
    { }

    void refresh()
    {
        model->refresh();
        held.runAll();
    }

    static ManagedFileTypeGroup group(const QString &id)
    {
        for (const ManagedFileTypeGroup &each : ManagedFileTypeGroup::allGroups()) {
            if (each.id == id)
                return each;
        }
        // An unknown id gives an empty group, not a failure.
        return {};
    }

    FakeDesktop desktop;
    DefaultAppManager manager;
    ManualPanelScheduler scheduler;
    SessionAnalytics analytics;
    HeldRunner held;
    std::unique_ptr<DefaultAppAssociations> model;
};

// Installs every English string table among the resources while it lives.
class Translations
{
public:
    Translations()
    {
        for (const QString &path : test::englishStringTables()) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(path)) {
                // Installing does not pass ownership, so the table is kept in m_tables for as long
                // as texts may be looked up in it.
                QCoreApplication::installTranslator(translator.get());
                m_tables.push_back(std::move(translator));
            }
        }
    }
    ~Translations()
    {
        for (auto &table : m_tables)
            QCoreApplication::removeTranslator(table.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_tables;
};

} // namespace tolvane::test
