#include "app/audio/audiodevicesprobe.h"
#include "app/chrome/websitelink.h"
#include "app/launcher/applicationentry.h"
#include "app/launcher/instanceforwarding.h"
#include "app/launcher/startuptiming.h"
#include "app/filesystem/filesystemcommands.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/quickglimpanelcontroller.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/session/launchatloginmanager.h"
#include "app/session/relauncher.h"
#include "app/session/settingssavenotice.h"
#include "app/session/systemhelpers.h"
#include "app/settings/defaultappassociations.h"
#include "app/settings/defaultappssettingsview.h"
#include "app/settings/generalsettingsview.h"
#include "app/analytics/analyticsservice.h"
#include "app/shell/allocatorpolicy.h"
#include "app/shell/appmenuactions.h"
#include "app/updates/appupdatemanager.h"
#include "app/shell/editcommands.h"
#include "app/shell/exitdeadline.h"
#include "app/shell/fontconfigwarmup.h"
#include "app/shell/guithreadwatchdog.h"
#include "app/shell/imageformatwarmup.h"
#include "app/shell/handoffdispatcher.h"
#include "app/shell/lastwindowpolicy.h"
#include "app/shell/noticetoast.h"
#include "app/shell/shellpreferences.h"
#include "app/shell/singleinstance.h"
#include "app/shell/statusitem.h"
#include "app/shell/textfitcheck.h"
#include "app/shell/tolvaneapp.h"
#include "app/shell/previewwindowcontroller.h"
#include "app/welcome/fileicontheme.h"
#include "app/welcome/welcomehomemodels.h"
#include "app/shell/windowmanager.h"
#include "app/shell/workspace.h"
#include "app/video/videoframecapture.h"
#include "app/web/htmllinkopener.h"
#include "core/media/mediaanalysis.h"
#include "core/base/localization.h"
#include "core/base/logrules.h"
#include "core/highlight/sourcehighlighter.h"
#include "core/ipc/quicklookbridge.h"
#include "core/ipc/trustedsenders.h"
#include "core/tolvaneconfig.h"
#include "platform/filemanager/filemanager.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesandbox.h"
#include "platform/web/webenginesharecontext.h"
#include "platform/web/webviewgraphics.h"
#include "platform/xfconf/thunarviewsettings.h"
#include "shared-views/chrome/accessiblenamefallback.h"
#include "shared-views/chrome/keyboardfocusring.h"
#include "shared-views/web/markdowneditorpagepool.h"
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

// The whole application; the launcher (app/launcher/main.cpp) has already
// handed plain arguments to a running instance when there is one.
int brevixApplicationMain(int argc, char **argv)
{
    // Before the first thread of the application starts.
    tolvane::applyAllocatorPolicy();
    // Diagnostics only when asked for (BREVIX_DEBUG or QT_LOGGING_RULES).
    tolvane::installDefaultLogRules();
    // Before any media file is opened, by us or by the player.
    tolvane::MediaAnalysis::limitAllocations();
    // The FFmpeg backend of the player decodes what the media reader reads
    // (GStreamer lacks H.264 without extra plugins); the user's choice stands.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    tolvane::platform::configureWebEngineSandbox();
    // The web views' schemes must be known before the application object exists.
    tolvane::WebEngineLocalImageHandler::registerScheme();
    tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    // The web engine's OpenGL context is made with the first web view, not before the first window.
    tolvane::platform::deferWebEngineShareContext();
    tolvane::platform::avoidOpenGLWithoutGraphicsDevice();
    using tolvane::SingleInstanceService;
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevix"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    tolvane::markStartup("application object");
    // Once the environment is set: fontconfig reads it on its worker.
    tolvane::startFontconfigWarmUp();
    // The language chosen in the settings takes effect at this start; the
    // preview extension, started later through its host, is told the same.
    const QString language = tolvane::interfaceLanguage(tolvane::toRaw(tolvane::currentAppLanguage()));
    qputenv("BREVIX_LANGUAGE", language.toLatin1());
    tolvane::installTranslations(app, language);
    tolvane::GuiThreadWatchdog::startFromEnvironment();
    tolvane::startTextFitCheckFromEnvironment();
    tolvane::useFallbackIconTheme();
    tolvane::AccessibleNameFallback::install();
    tolvane::KeyboardFocusRing::install();

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), qtTrId("shell.cli.files"), QStringLiteral("[FILE|URL...]"));
    parser.process(app);

    const QString workingDirectory = QDir::currentPath();
    // Names are taken as bytes: the decoded arguments lose those that are not UTF-8.
    const QStringList uris = SingleInstanceService::forwardedArguments(
        tolvane::InstanceForwarding::nativeArguments(parser.positionalArguments(), argc, argv), tolvane::InstanceForwarding::nativeWorkingDirectory());
    const SingleInstanceService::Claim claim = SingleInstanceService::claim();
    if (claim == SingleInstanceService::Claim::taken) {
        int status = 1;
        if (!SingleInstanceService::forwardOrClaim(uris, workingDirectory, startupId, &status))
            return status;
    }
    if (claim == SingleInstanceService::Claim::noBus)
        std::fprintf(stderr, "brevix: no session bus; running without a single-instance guard\n");
    tolvane::markStartup("instance claimed");
    // The highlighter's script context is built on its own thread before a
    // source file needs it; not in an instance that only hands its files on.
    tolvane::SourceHighlighter::shared().prepare();
    // Before the first window's menu bar reads its arrow; joined before the application object goes.
    std::jthread imageFormats = tolvane::startImageFormatWarmUp();
    const auto own = SingleInstanceService::validatedRequest(uris, workingDirectory, {});
    // The sound server is asked once, off the GUI thread, long before a player needs its devices.
    tolvane::AudioDevicesProbe::start();
    // The Markdown view's spare page loads while the rest starts up when a Markdown file opens; otherwise after the first paint.
    tolvane::MarkdownEditorPagePool::shared().primeForLaunch(own ? own->urls : QList<QUrl>());

    // Preferences first: their initialiser reads every key; then the taskbar policy and the appearance.
    tolvane::AppPreferences &appPreferences = tolvane::AppPreferences::shared();
    appPreferences.applyDockIconPolicy();
    tolvane::apply(appPreferences.appearanceMode());

    tolvane::AppShellPreferences preferences(appPreferences);
    tolvane::DesktopWorkspace workspace;
    tolvane::PreviewSessionHooks sessionHooks;
    // A save that goes on after the question closes its window once written.
    sessionHooks.confirmDiscardingChanges = [](tolvane::DocumentSession &session) {
        return session.confirmDiscardingChanges([window = QPointer<QWidget>(session.previewWindow())] {
            if (window)
                window->close();
        });
    };
    sessionHooks.showSibling = [](tolvane::DocumentSession &session, int offset) { session.showSibling(offset); };
    sessionHooks.updateManager = [] { return &tolvane::AppUpdateManager::shared(); };
    // Every preview window carries a menu bar over the one set of menu actions made below.
    tolvane::AppMenuActions *sharedMenuActions = nullptr;
    sessionHooks.makeMenuBar = [&sharedMenuActions](QWidget *window) { return sharedMenuActions ? sharedMenuActions->createMenuBar(window) : nullptr; };
    std::unique_ptr<tolvane::StatusItem> statusItem;
    tolvane::TolvaneAppDelegate *delegateOfWindows = nullptr;
    sessionHooks.welcomeModels = [&delegateOfWindows] {
        tolvane::WelcomeHomeModels models = tolvane::WelcomeHomeModels::shared();
        models.openFinder = [&delegateOfWindows] {
            if (delegateOfWindows)
                delegateOfWindows->windowManager().openFinder();
        };
        return models;
    };
    tolvane::TolvaneAppDelegate delegate({
        preferences,
        workspace,
        tolvane::AnalyticsService::shared(),
        sessionHooks,
        [] { tolvane::LaunchAtLoginManager::shared().autoRegisterIfNeeded(); },
        [](auto handler) { tolvane::QuickLookBridge::shared().startHostServer(std::move(handler)); },
        [&statusItem] {
            tolvane::AppUpdateManager &updates = tolvane::AppUpdateManager::shared();
            updates.onBadgeChange = [&statusItem](bool badge) {
                if (statusItem)
                    statusItem->setBadge(badge);
            };
            updates.start();
        },
    });

    delegateOfWindows = &delegate;
    delegate.windowManager().isSpacePreviewReady = [] { return tolvane::FinderSpaceInterceptor::shared().isSpacePreviewReady(); };
    delegate.windowManager().spaceState = [] { return tolvane::FinderSpaceInterceptor::shared().spaceState(); };

    tolvane::markStartup("delegate");
    // The application's menu commands; the status item shares them.
    tolvane::AppMenuActions menuActions([&delegate](tolvane::MenuCommand command, const QUrl &url) {
        using C = tolvane::MenuCommand;
        tolvane::WindowManager &windows = delegate.windowManager();
        tolvane::AppUpdateManager &updates = tolvane::AppUpdateManager::shared();
        tolvane::DocumentSession *front = windows.frontSession();
        switch (command) {
        case C::openSettings:
            windows.showSettings();
            break;
        case C::onboarding:
            windows.showOnboarding(true);
            break;
        case C::checkForUpdates:
            updates.checkForUpdates(true);
            break;
        case C::sendFeedback:
            tolvane::sendFeedback();
            break;
        case C::quit:
            if (delegate.shouldTerminate())
                tolvane::quitWithinDeadline();
            break;
        case C::openFile:
            windows.showOpenPanel();
            break;
        case C::save:
            if (front)
                front->save();
            break;
        case C::saveAs:
            if (front)
                front->saveAs();
            break;
        case C::reveal:
            if (front)
                front->revealInFinder();
            break;
        case C::closeWindow:
            if (QWidget *window = QApplication::activeWindow())
                window->close();
            break;
        case C::undo:
        case C::redo:
        case C::cut:
        case C::copy:
        case C::paste:
        case C::selectAll:
            // The active window's editor histories, then the view that owns the focus.
            tolvane::performEditCommand(*tolvane::editCommand(command), windows.controllers());
            break;
        case C::performUpdate:
            updates.performUpdateAction(false, std::nullopt);
            break;
        case C::openRecent:
            if (url.isValid())
                windows.open(url, false, nullptr, tolvane::AnalyticsPreviewSource::recent);
            break;
        case C::none:
            break;
        }
    });
    sharedMenuActions = &menuActions;
    statusItem = std::make_unique<tolvane::StatusItem>(menuActions, [&appPreferences] {
        tolvane::AppUpdateManager &updates = tolvane::AppUpdateManager::shared();
        return tolvane::statusMenuModel(updates.phase(), updates.showsBadge(), appPreferences.recentFileURLs());
    });

    // An entry of a folder or archive preview opens in a preview window, with its scratch folder.
    tolvane::FileSystemCommands::shared().openInPreviewWindow
        = [&delegate](const QUrl &url, const std::shared_ptr<tolvane::PreviewDirectory> &directory, tolvane::AnalyticsPreviewSource source) {
              delegate.windowManager().open(url, false, directory, source);
          };
    // A file link the user clicks in an HTML page opens in a preview window.
    tolvane::HTMLLinkOpener::shared().openInPreviewWindow = [&delegate](const QUrl &url, tolvane::AnalyticsPreviewSource source) {
        delegate.windowManager().open(url, false, nullptr, source);
    };

    SingleInstanceService instance(
        tolvane::defaultTrustedSenderExecutables(), [&delegate](const tolvane::OpenRequest &request) { delegate.openRequest(request); });
    if (claim == SingleInstanceService::Claim::owner)
        instance.start();

    tolvane::RelaunchHooks &relaunch = tolvane::relaunchHooks();
    relaunch.canCloseAllDocuments = [&delegate] { return delegate.shouldTerminate(); };
    relaunch.guard = claim == SingleInstanceService::Claim::owner ? &instance : nullptr;
    relaunch.openDocuments = [&delegate] { return delegate.windowManager().reopenableDocuments(); };

    // The space bar in the file manager, as the preference wants it, and where its panel sends files on.
    tolvane::WindowManager &windows = delegate.windowManager();
    tolvane::QuickGlimPanelController::setWindowCommands({
        [&windows](const QUrl &url, bool editing, tolvane::AnalyticsPreviewSource source) { windows.open(url, editing, nullptr, source, true); },
        [&windows] { windows.showOpenPanel(); },
        [&windows](std::optional<tolvane::SettingsTab> tab) { windows.showSettings(tab); },
        [&windows](const QUrl &url) { return windows.controller(url) != nullptr; },
        [&windows] { windows.openFinder(); },
    });
    tolvane::VideoFrameCapture::setWindowOpener(
        [&windows](const QUrl &url, bool editing, tolvane::AnalyticsPreviewSource source) { windows.open(url, editing, nullptr, source); });
    tolvane::FinderSpaceInterceptor::shared().setEnabled(appPreferences.finderSpaceInterceptEnabled());
    // The settings window's pages over the application's single models.
    windows.makeSettingsContent = [&appPreferences, &windows](tolvane::SettingsNavigationState &navigation) -> QWidget * {
        tolvane::DefaultAppsSettingsView::Services services;
        services.navigation = &navigation;
        services.defaults = &tolvane::DefaultAppAssociations::shared();
        services.analytics = &tolvane::AnalyticsService::shared();
        services.space.interceptor = &tolvane::FinderSpaceInterceptor::shared();
        services.space.preference = [&appPreferences] { return appPreferences.finderSpaceInterceptEnabled(); };
        services.space.scheduler = &tolvane::QtPanelScheduler::shared();
        services.space.openFileManager = [&windows] { windows.openFinder(); };
        if (!QStandardPaths::findExecutable(QStringLiteral("xfconf-query")).isEmpty())
            services.space.thunar = new tolvane::platform::ThunarViewSettings(std::make_shared<tolvane::platform::ProcessXfconfRunner>(), qApp);
        services.updates = &tolvane::AppUpdateManager::shared();
        services.shortVersion = tolvane::DefaultAppsSettingsView::manifestShortVersion();
        services.makeGeneralPage = [&appPreferences](bool compact) -> QWidget * {
            tolvane::AppUpdateManager &updates = tolvane::AppUpdateManager::shared();
            tolvane::GeneralSettingsView::Services general;
            general.prefs = &appPreferences;
            general.loginItem = &tolvane::LaunchAtLoginManager::shared();
            general.analytics = &tolvane::AnalyticsService::shared();
            general.updates = &updates;
            general.lastCheckedAt = [&updates] { return updates.lastCheckedAt(); };
            general.checkForUpdates = [&updates] { updates.checkForUpdates(false); };
            general.automaticChecks = [&updates] { return updates.automaticallyChecksForUpdates(); };
            general.setAutomaticChecks = [&updates](bool on) { updates.setAutomaticallyChecksForUpdates(on); };
            general.currentVersion = tolvane::DefaultAppsSettingsView::manifestShortVersion().value_or(QStringLiteral("1.0.0"));
            general.relaunch = [] { tolvane::relaunchApplication(); };
            // The approval hint's button shows the autostart entry in the file manager.
            general.openLoginItems = [] {
                const tolvane::AutostartLoginItemService service;
                tolvane::platform::revealItems({ QUrl::fromLocalFile(service.entry().entryPath()) });
            };
            general.feedbackAddress = tolvane::feedbackAddress();
            general.sendFeedback = [] { tolvane::sendFeedback(); };
            general.websiteAddress = tolvane::websiteAddress();
            general.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
            auto *page = new tolvane::GeneralSettingsView(std::move(general), compact);
            QObject::connect(&updates, &tolvane::AppUpdateManager::automaticChecksChanged, page, &tolvane::GeneralSettingsView::showUpdates);
            return page;
        };
        return new tolvane::DefaultAppsSettingsView(std::move(services));
    };
    // A setting that could not be kept is said in the window where it was changed.
    tolvane::SettingsSaveNotice saveNotice({
        [] {
            if (QWidget *active = QApplication::activeWindow())
                return active;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && !window->inherits("QMenu"))
                    return window;
            }
            return static_cast<QWidget *>(nullptr);
        },
        [](QWidget *window) {
            const auto *page = window->findChild<tolvane::GeneralSettingsView *>();
            return page && page->isVisible();
        },
        [](QWidget *window, const QString &message) { tolvane::NoticeToast::show(window, message); },
    });
    QObject::connect(&appPreferences, &tolvane::AppPreferences::settingWritten, &saveNotice, &tolvane::SettingsSaveNotice::changeMade);
    QObject::connect(&appPreferences, &tolvane::AppPreferences::settingsWriteFailureChanged, &saveNotice,
        [&saveNotice, &appPreferences] { saveNotice.writeFailureChanged(appPreferences.settingsWriteFailure()); });
    QObject::connect(&appPreferences, &tolvane::AppPreferences::settingsFileSetAside, &saveNotice, &tolvane::SettingsSaveNotice::fileSetAside);
    // The last window closing leaves the status item and the space bar running.
    tolvane::LastWindowPolicy lastWindow(app, {
        [&statusItem] { return statusItem && statusItem->exists(); },
        [] { return tolvane::FinderSpaceInterceptor::shared().isEnabled(); },
        [&delegate] {
            if (delegate.shouldTerminate())
                tolvane::quitWithinDeadline();
        },
    });
    tolvane::markStartup("launching");
    delegate.finishLaunching();
    tolvane::markStartup("launched");
    if (own)
        delegate.dispatcher().openIncomingURLs(own->urls, own->workingDirectory);
    // Captured frames opened for annotation are left in the temporary folder; old ones go.
    QTimer::singleShot(0, &app, [&windows] {
        QList<QUrl> shown;
        for (const tolvane::PreviewWindowController *controller : windows.controllers())
            shown.append(controller->session().fileURL());
        tolvane::VideoFrameCapture::removeStaleAnnotationFoldersInBackground(shown);
    });
    tolvane::markStartup("files opened");
    const int status = app.exec();
    // However the loop ended, what is left to finish has its bound.
    tolvane::armExitDeadline(tolvane::exitDeadline, status);
    return status;
}
