#pragma once

#include "app/chrome/appupdatephase.h"
#include "app/toolbars/toolbararrangement.h"
#include "app/toolbars/toolbarcommand.h"
#include "app/toolbars/toolbargroups.h"

#include <QUrl>

#include <functional>

namespace tolvane {

class AnalyticsService;
class DocumentSession;

// What the overflow menu reaches outside the session. Unset actions fall back
// to the session's own operation (save as) or do nothing.
struct OverflowServices
{
    bool isQuickGlimPanel = false;
    AppUpdatePhase updatePhase;
    bool showsUpdateBadge = false;
    std::function<void()> performUpdate;
    // The shared menu action that owns Shift+Ctrl+S; the session's saveAs() when unset.
    std::function<void()> saveAs;
    std::function<void()> openSettings;
    // The application's feedback action; sendFeedback() when unset.
    std::function<void()> sendFeedback;
    // Where the feedback event goes; the shared facade when null.
    AnalyticsService *analytics = nullptr;
    // The audio facts and clip export entries open these popovers.
    MediaPopoverHooks compactPopovers;
};

// The update entry's title for a phase.
QString updateMenuTitle(const AppUpdatePhase &phase);

// The overflow menu's items for a row's file-action flags, in menu order.
// Shortcuts are shown beside their items; the main menu and the window's key
// handling own the keys.
ToolbarCommands overflowMenuCommands(DocumentSession &session, const QUrl &url, const FileActionFlags &flags, const OverflowServices &services);

// Logs the feedback request from the menu, then runs send.
void sendFeedbackFromMenu(AnalyticsService &analytics, const std::function<void()> &send);

} // namespace tolvane
