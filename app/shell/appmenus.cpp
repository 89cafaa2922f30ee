#include "app/shell/appmenus.h"

#include "core/files/fileidentity.h"

namespace tolvane {

namespace {

MenuEntry item(const char *key, MenuCommand command, QKeySequence shortcut = {})
{
    MenuEntry entry;
    entry.titleKey = QString::fromLatin1(key);
    entry.title = qtTrId(key);
    entry.command = command;
    entry.shortcut = std::move(shortcut);
    return entry;
}

} // namespace

QList<MenuModel> mainMenuModel()
{
    using C = MenuCommand;
    const QString appName = qtTrId("app.name");
    return {
        { {}, appName,
          { item("action.settings", C::openSettings, QKeySequence(Qt::CTRL | Qt::Key_Comma)),
            item("menu.onboarding", C::onboarding), item("update.menu.check", C::checkForUpdates),
            item("feedback.menu.title", C::sendFeedback), MenuEntry::separator(),
            item("menu.quit", C::quit, QKeySequence(Qt::CTRL | Qt::Key_Q)) } },
        { QStringLiteral("menu.file"), qtTrId("menu.file"),
          { item("action.open_file", C::openFile, QKeySequence(Qt::CTRL | Qt::Key_O)),
            item("action.save", C::save, QKeySequence(Qt::CTRL | Qt::Key_S)),
            item("action.save_as", C::saveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            item("action.reveal_in_finder", C::reveal, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)),
            MenuEntry::separator(), item("menu.close_window", C::closeWindow, QKeySequence(Qt::CTRL | Qt::Key_W)) } },
        { QStringLiteral("menu.edit"), qtTrId("menu.edit"),
          { item("edit.undo", C::undo, QKeySequence(Qt::CTRL | Qt::Key_Z)),
            item("edit.redo", C::redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)), MenuEntry::separator(),
            item("edit.cut", C::cut, QKeySequence(Qt::CTRL | Qt::Key_X)),
            item("edit.copy", C::copy, QKeySequence(Qt::CTRL | Qt::Key_C)),
            item("edit.paste", C::paste, QKeySequence(Qt::CTRL | Qt::Key_V)),
            item("edit.select_all", C::selectAll, QKeySequence(Qt::CTRL | Qt::Key_A)) } },
    };
}

QList<MenuEntry> statusMenuModel(const AppUpdatePhase &phase, bool showsBadge, const QList<QUrl> &recentFiles)
{
    using C = MenuCommand;
    using Kind = AppUpdatePhase::Kind;
    QList<MenuEntry> entries;
    if (showsBadge) {
        MenuEntry update;
        update.command = C::performUpdate;
        switch (phase.kind) {
        case Kind::requiresApplicationsFolder:
            update.titleKey = QStringLiteral("update.menu.move_apps");
            update.title = qtTrId("update.menu.move_apps");
            break;
        case Kind::installing:
            update.titleKey = QStringLiteral("update.badge.installing");
            update.title = qtTrId("update.badge.installing");
            update.enabled = false;
            break;
        case Kind::retryableFailure:
            update.titleKey = QStringLiteral("update.menu.retry_fmt");
            update.title = qtTrId("update.menu.retry_fmt").arg(phase.update.version);
            break;
        default:
            update.titleKey = QStringLiteral("update.menu.install_fmt");
            update.title = qtTrId("update.menu.install_fmt").arg(phase.update.version);
            break;
        }
        entries << update << MenuEntry::separator();
    }
    entries << item("action.open_file", C::openFile, QKeySequence(Qt::CTRL | Qt::Key_O));
    if (!recentFiles.isEmpty()) {
        MenuEntry header = item("menu.recent_files", C::none);
        header.kind = MenuEntry::Kind::header;
        header.enabled = false;
        entries << MenuEntry::separator() << header;
        for (const QUrl &url : recentFiles.mid(0, statusMenuRecentFiles)) {
            MenuEntry recent;
            // A name that is not UTF-8 shows its bytes marked, as everywhere else.
            recent.title = url.isLocalFile() ? FileIdentity::of(url).shownName() : url.fileName();
            recent.command = C::openRecent;
            recent.url = url;
            entries << recent;
        }
    }
    entries << MenuEntry::separator() << item("action.settings", C::openSettings, QKeySequence(Qt::CTRL | Qt::Key_Comma))
            << item("update.menu.check", C::checkForUpdates) << item("feedback.menu.title", C::sendFeedback);
    entries << MenuEntry::separator() << item("menu.quit", C::quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    return entries;
}

} // namespace tolvane
