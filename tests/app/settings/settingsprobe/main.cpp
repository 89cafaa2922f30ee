// Runs the default-application model in this process's XDG folders, with its
// worker thread and the desktop's own calls:
//   refresh | apply-recommended | apply GROUP
// and prints the notice of an apply and then one line per group:
//   notice <TAB> failed|applying|updated <TAB> text
//   row <TAB> group id <TAB> name <TAB> 1 when Brevix opens it, else 0
#include "app/quickpanel/panelscheduler.h"
#include "app/settings/defaultappassociations.h"
#include "app/analytics/analyticsclock.h"
#include "app/analytics/analyticsenvironment.h"
#include "app/analytics/analyticsservice.h"
#include "app/updates/automaticupdatechecks.h"
#include "app/shell/spacepreviewreadiness.h"
#include "tests/app/analytics/analyticstestdoubles.h"
#include "tests/app/session/inisettingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSettings>

#include <cstdio>

using namespace tolvane;

namespace {

// Writes one record as UTF-8; puts() adds the line end, so callers pass the text without one.
void print(const QString &line)
{
    std::puts(line.toUtf8().constData());
}

// Blocks in a nested event loop until the model emits the signal. There is no timeout, and a
// signal emitted before the connection is missed, so the work started beforehand has to report
// through the event loop.
void waitFor(DefaultAppAssociations &model, void (DefaultAppAssociations::*signal)())
{
    QEventLoop loop;
    QObject::connect(&model, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    AnalyticsEnvironment env;
    env.client = std::make_shared<test::RecordingAnalyticsClient>();
    env.clock = std::make_shared<SystemAnalyticsClock>();
    // The settings file lies in the home folder this process sees, so whoever starts the probe
    // chooses its place through the environment.
    env.settings = std::make_shared<tolvane::test::IniSettingsStore>(QDir::homePath() + QStringLiteral("/probe-settings.ini"));
    env.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
    env.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
    AnalyticsService analytics(env);
    // The model gets the analytics service declared above it, which therefore outlives it when
    // main() returns.
    DefaultAppAssociations model(DefaultAppManager::shared(), analytics, QtPanelScheduler::shared(), DefaultAppAssociations::workerRunner(&app));

    // The handlers are loaded before the command is looked at, so a wrong command also waits for
    // this refresh before it ends with exit code 2.
    model.refresh();
    waitFor(model, &DefaultAppAssociations::handlersChanged);
    const QString command = args.value(0);
    if (command == QLatin1String("apply-recommended") || command == QLatin1String("apply")) {
        // Stays empty for apply-recommended, which the model takes as all recommended groups. For
        // apply it must be filled, or an unknown group id would turn into applying everything;
        // hence the usage exit below.
        std::optional<ManagedFileTypeGroup> group;
        if (command == QLatin1String("apply")) {
            for (const ManagedFileTypeGroup &each : model.groups()) {
                if (each.id == args.value(1))
                    group = each;
            }
            if (!group) {
                print(QStringLiteral("usage"));
                return 2;
            }
        }
        model.apply(group, AnalyticsOrigin::settings);
        waitFor(model, &DefaultAppAssociations::applyFinished);
        // A finished apply without a notice is printed as "applying", so the line always has a
        // kind.
        const DefaultAppAssociations::Notice notice = model.notice().value_or(DefaultAppAssociations::Notice::applying());
        const char *kind = notice.kind == DefaultAppAssociations::Notice::Kind::failed ? "failed"
            : notice.kind == DefaultAppAssociations::Notice::Kind::updated             ? "updated"
                                                                                       : "applying";
        // Line ends in the text become spaces, because a reader takes the output line by line.
        print(QStringLiteral("notice\t") + QLatin1String(kind) + QLatin1Char('\t') + QString(notice.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    } else if (command != QLatin1String("refresh")) {
        print(QStringLiteral("usage"));
        return 2;
    }
    for (const ManagedFileTypeGroup &group : model.groups()) {
        const auto handler = model.handler(group.id);
        // A group without a known handler still gets its row, with an empty name and 0, so the
        // number of rows equals the number of groups.
        print(QStringLiteral("row\t") + group.id + QLatin1Char('\t') + (handler ? handler->name : QString()) + QLatin1Char('\t')
            + (handler && handler->isDefault ? QLatin1Char('1') : QLatin1Char('0')));
    }
    return 0;
}
