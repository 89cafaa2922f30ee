#pragma once

#include "app/quickpanel/spaceaccesscheck.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane {

// The welcome home screen's arrangement, as pure functions of the room offered
// and of the shared state it reads.
namespace WelcomeHomeLayout {

inline constexpr qreal breakpointWidth = 680;
inline constexpr qreal compactStageHeight = 510;

struct Arrangement
{
    bool stacked = false; // stage above the sidebar instead of beside it
    bool compactStage = false; // stacked and short: hero beside the text column
    qreal sidebarWidth = 0; // side by side; stacked it spans the width
    qreal sidebarHeight = 0; // stacked; side by side it spans the height
    int gridColumns = 1; // of the recent files

    bool operator==(const Arrangement &) const = default;
};

Arrangement arrange(QSizeF offered, bool hasRecents);

// The deck's full size, and the least it shrinks to before it is hidden.
inline constexpr QSizeF deckFullSize { 510, 287 };
inline constexpr qreal deckLeastHeight = 120;

// The deck's size in room: the largest of its shape that fits, at most its
// full size; empty (the deck hidden) when that would be less than its least height.
QSizeF deckSize(QSizeF room);

// Heights of the sidebar's header row and footer.
qreal headerHeight(bool stacked, bool hasRecents);
qreal footerHeight(bool stacked);

} // namespace WelcomeHomeLayout

// The one panel the sidebar shows under its header.
enum class WelcomeSidebarPanel { recentFiles, shortcutGuide, setupChecklist };

WelcomeSidebarPanel welcomeSidebarPanel(bool hasRecents, bool spaceReady, int defaultCount);

// The stage's primary action, which follows the space-bar preview's state.
struct WelcomeStageAction
{
    enum class Kind { openFileManager, enableSpace };
    Kind kind = Kind::enableSpace;
    const char *subtitleKey = nullptr;
    const char *titleKey = nullptr;
    const char *symbolName = nullptr;
};

WelcomeStageAction welcomeStageAction(bool spaceReady);

// The deck's lean in degrees for the pointer at point over a stage of size
// (origin top left): width about the vertical axis, height about the horizontal,
// each within ±2.5; none under reduce motion, once the pointer left, or while
// a file is dragged over the window.
QSizeF welcomeStageTilt(std::optional<QPointF> point, QSizeF size, bool reduceMotion, bool dropTargeted);

// The texts of one recent-file row.
struct RecentFileRowText
{
    QString name; // shown as plain text
    QString folder; // the enclosing folder's name; "/" at the root
    QString path; // the tooltip

    bool operator==(const RecentFileRowText &) const = default;
};

RecentFileRowText recentFileRowText(const QUrl &url);

// What the quick-start header and the two setup items show.
struct WelcomeSetupState
{
    int doneCount = 0; // of two
    bool complete = false;
    const char *headerTitleKey = nullptr;
    bool spaceDone = false;
    const char *spaceCapsuleKey = nullptr; // prominent; null when done or checking
    // Until the access check answered: no capsule, the detail says so.
    bool spaceChecking = false;
    bool defaultsDone = false;
    const char *defaultsCapsuleKey = nullptr; // quiet; null when done
};

WelcomeSetupState welcomeSetupState(bool spaceReady, SpaceAccessState access, int defaultCount);

// A key cap's horizontal padding and least size.
namespace WelcomeKeyCap {
inline constexpr qreal minimumWidth = 21;
inline constexpr qreal minimumHeight = 20;
qreal horizontalPadding(const QString &text);
} // namespace WelcomeKeyCap

} // namespace tolvane
