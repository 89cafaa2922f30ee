#include "app/welcome/welcomehomelayout.h"

#include "core/files/fileidentity.h"
#include "core/files/pathname.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace WelcomeHomeLayout {

Arrangement arrange(QSizeF offered, bool hasRecents)
{
    Arrangement a;
    a.stacked = offered.width() < breakpointWidth;
    a.compactStage = a.stacked && offered.height() < compactStageHeight;
    a.sidebarWidth = a.stacked ? offered.width() : (hasRecents ? 276 : 312);
    const qreal h = offered.height();
    if (!a.stacked)
        a.sidebarHeight = h;
    else if (hasRecents)
        a.sidebarHeight = std::min(std::max(0.37 * h, 186.0), 260.0);
    else
        a.sidebarHeight = std::min(std::max(0.34 * h, 144.0), 210.0);
    a.gridColumns = a.stacked ? 2 : 1;
    return a;
}

QSizeF deckSize(QSizeF room)
{
    const qreal scale = std::min({ 1.0, room.width() / deckFullSize.width(), room.height() / deckFullSize.height() });
    const QSizeF size(std::floor(deckFullSize.width() * scale), std::floor(deckFullSize.height() * scale));
    if (size.height() < deckLeastHeight)
        return {};
    return size;
}

qreal headerHeight(bool stacked, bool hasRecents)
{
    if (stacked)
        return 32;
    return hasRecents ? 40 : 52;
}

qreal footerHeight(bool stacked)
{
    return stacked ? 32 : 40;
}

} // namespace WelcomeHomeLayout

WelcomeSidebarPanel welcomeSidebarPanel(bool hasRecents, bool spaceReady, int defaultCount)
{
    if (hasRecents)
        return WelcomeSidebarPanel::recentFiles;
    if (spaceReady && defaultCount > 0)
        return WelcomeSidebarPanel::shortcutGuide;
    return WelcomeSidebarPanel::setupChecklist;
}

WelcomeStageAction welcomeStageAction(bool spaceReady)
{
    if (spaceReady)
        return { WelcomeStageAction::Kind::openFileManager, "welcome.ready.subtitle", "welcome.open_finder", "arrow.up.right" };
    return { WelcomeStageAction::Kind::enableSpace, "welcome.unready.subtitle", "onboarding.space.enable", "arrow.right" };
}

QSizeF welcomeStageTilt(std::optional<QPointF> point, QSizeF size, bool reduceMotion, bool dropTargeted)
{
    if (!point || reduceMotion || dropTargeted || size.width() <= 0 || size.height() <= 0)
        return QSizeF(0, 0);
    const qreal across = std::clamp((point->x() / size.width() - 0.5) * 5, -2.5, 2.5);
    const qreal down = std::clamp((point->y() / size.height() - 0.5) * -5, -2.5, 2.5);
    // No negative zero at the centre.
    return { across + 0.0, down + 0.0 };
}

RecentFileRowText recentFileRowText(const QUrl &url)
{
    // By the file's bytes: a name that is not UTF-8 shows them marked.
    RecentFileRowText text;
    const QByteArray path = FileIdentity::of(url).nativePath();
    text.path = displayName(path);
    const qsizetype slash = path.lastIndexOf('/');
    text.name = displayName(QByteArrayView(path).sliced(slash + 1));
    const QByteArrayView parent = QByteArrayView(path).first(std::max<qsizetype>(slash, 0));
    text.folder = parent.isEmpty() ? QStringLiteral("/") : displayName(parent.sliced(parent.lastIndexOf('/') + 1));
    return text;
}

WelcomeSetupState welcomeSetupState(bool spaceReady, SpaceAccessState access, int defaultCount)
{
    WelcomeSetupState s;
    s.spaceDone = spaceReady;
    s.defaultsDone = defaultCount > 0;
    s.doneCount = (s.spaceDone ? 1 : 0) + (s.defaultsDone ? 1 : 0);
    s.complete = s.doneCount == 2;
    s.headerTitleKey = s.complete ? "welcome.guide.title" : "welcome.quickstart.title";
    if (!s.spaceDone) {
        s.spaceChecking = access == SpaceAccessState::checking;
        if (!s.spaceChecking)
            s.spaceCapsuleKey = access == SpaceAccessState::allowed ? "welcome.setup.enable" : "welcome.setup.allow";
    }
    if (!s.defaultsDone)
        s.defaultsCapsuleKey = "welcome.quickstart.setup";
    return s;
}

namespace WelcomeKeyCap {
qreal horizontalPadding(const QString &text)
{
    return text.toUcs4().size() <= 1 ? 4 : 7;
}
} // namespace WelcomeKeyCap

} // namespace tolvane
