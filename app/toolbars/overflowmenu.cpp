#include "app/toolbars/overflowmenu.h"

#include "app/session/documentsession.h"
#include "app/session/systemhelpers.h"
#include "app/toolbars/toolbargroups.h"
#include "core/files/pathname.h"

#include <QPointer>

namespace tolvane {

namespace {

ToolbarCommand item(const QString &id, const QString &title, std::function<void()> action)
{
    ToolbarCommand made;
    made.id = id;
    made.kind = ToolbarCommand::Kind::text;
    made.label = title;
    made.menuTitle = title;
    made.help = title;
    made.action = std::move(action);
    return made;
}

ToolbarCommand separator()
{
    ToolbarCommand made;
    made.kind = ToolbarCommand::Kind::separator;
    return made;
}

void append(ToolbarCommands &to, ToolbarCommands from)
{
    for (ToolbarCommand &command : from)
        to.push_back(std::move(command));
}

} // namespace

QString updateMenuTitle(const AppUpdatePhase &phase)
{
    using Kind = AppUpdatePhase::Kind;
    switch (phase.kind) {
    case Kind::requiresApplicationsFolder:
        return qtTrId("update.menu.move_apps");
    case Kind::installing:
        return qtTrId("update.badge.installing");
    case Kind::retryableFailure:
        return qtTrId("update.menu.retry_fmt").arg(phase.update.version);
    case Kind::available:
        return qtTrId("update.menu.install_fmt").arg(phase.update.version);
    default:
        return qtTrId("update.action.install");
    }
}

void sendFeedbackFromMenu(AnalyticsService &analytics, const std::function<void()> &send)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::surface, toRaw(AnalyticsSurface::menu))
        .set(AnalyticsParamKey::result, QStringLiteral("requested"))
        .set(AnalyticsParamKey::fileCommand, toRaw(AnalyticsFileAction::feedback));
    analytics.log(AnalyticsEvent::fileAction, parameters);
    if (send)
        send();
    else
        sendFeedback();
}

ToolbarCommands overflowMenuCommands(DocumentSession &session, const QUrl &url, const FileActionFlags &flags, const OverflowServices &services)
{
    QPointer<DocumentSession> s(&session);
    ToolbarCommands menu;
    if (services.showsUpdateBadge) {
        ToolbarCommand update = item(QStringLiteral("update"), updateMenuTitle(services.updatePhase), services.performUpdate);
        update.enabled = services.updatePhase.kind != AppUpdatePhase::Kind::installing;
        menu.push_back(update);
        menu.push_back(separator());
    }

    const auto &media = session.media();
    const bool nativeMedia = media && !media->webKitFallback();
    if (flags.commandsInMenu)
        append(menu, categoryCommands(session, url, services.compactPopovers));
    else if (flags.mediaInMenu && nativeMedia)
        append(menu, mediaMenuCommands(session));

    const bool pdfZoom = !flags.showsZoom && session.pdf();
    if (pdfZoom)
        append(menu, pdfZoomMenuCommands(session));
    const bool image = session.fileInfo() && session.fileInfo()->category == FileCategory::image;
    if (image)
        append(menu, imageCommands(session, flags.showsZoom));

    bool rule = false;
    if (flags.commandsInMenu)
        rule = hasLeadingGroup(session) || flags.mediaInMenu;
    else
        rule = flags.mediaInMenu;
    // Zoom entries and image commands are always set off from the general entries.
    rule = rule || image || pdfZoom;
    // A rule never opens the menu nor follows another.
    if (rule && !menu.empty() && menu.back().kind != ToolbarCommand::Kind::separator)
        menu.push_back(separator());

    const bool deleted = session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk;
    if (session.canEdit() && session.saveHandler()) {
        ToolbarCommand saveAs = item(QStringLiteral("saveAs"), qtTrId("action.save_as"), [s, run = services.saveAs] {
            if (run)
                run();
            else if (s)
                s->saveAs();
        });
        saveAs.shortcut = QStringLiteral("Shift+Ctrl+S");
        menu.push_back(saveAs);
        menu.push_back(separator());
    }
    ToolbarCommand reveal = item(QStringLiteral("reveal"), qtTrId("action.reveal_in_finder"), [s] {
        if (s)
            s->revealInFinder();
    });
    reveal.shortcut = QStringLiteral("Shift+Ctrl+R");
    reveal.enabled = !deleted;
    menu.push_back(reveal);
    menu.push_back(item(QStringLiteral("copyPath"), qtTrId("file.copy_path"), [s, url] {
        if (s)
            s->copyToPasteboard(displayName(nativePath(s->fileURL() == url ? s->shownFileURL() : url)), false);
    }));
    menu.push_back(separator());
    ToolbarCommand settings = item(QStringLiteral("settings"), qtTrId("action.settings"), services.openSettings);
    settings.shortcut = QStringLiteral("Ctrl+,");
    menu.push_back(settings);
    menu.push_back(item(QStringLiteral("feedback"), qtTrId("feedback.menu.title"), [send = services.sendFeedback, analytics = services.analytics] {
        sendFeedbackFromMenu(analytics ? *analytics : AnalyticsService::shared(), send);
    }));
    return menu;
}

} // namespace tolvane
