/*
 * Decides where the permission guide goes and when it appears, moves, turns to its granted state
 * or closes. The free functions do the geometry; a place found beside a window comes into step()
 * as besideOrigin and is compared with what earlier steps left behind. start() has to run first,
 * because without its start time the fallback place is never used. Once the panel counts as shown,
 * it does so until the next reset.
 */
#include "app/quickpanel/guidetracker.h"

#include <algorithm>

namespace tolvane {

namespace {

constexpr int gap = 12;
constexpr int edgeRoom = 8;
constexpr int rightInset = 16;
constexpr int topDrop = 28;
constexpr int frameInset = 12;
constexpr int fallbackInset = 40;

} // namespace

std::optional<QRect> guideSettingsWindow(const std::vector<QRect> &windows)
{
    std::optional<QRect> best;
    for (const QRect &window : windows) {
        if (window.width() <= 360 || window.height() <= 280)
            continue;
        // The areas are 64-bit products, so large frames cannot overflow int. The strict
        // comparison keeps the first of equal windows.
        if (!best || qint64(window.width()) * window.height() > qint64(best->width()) * best->height())
            best = window;
    }
    return best;
}

std::optional<QPoint> guideOriginBeside(const QRect &window, const std::vector<GuideScreen> &screens)
{
    if (screens.empty())
        return std::nullopt;
    const QPoint centre(window.x() + window.width() / 2, window.y() + window.height() / 2);
    const auto home = std::find_if(screens.begin(), screens.end(), [&](const GuideScreen &screen) { return screen.frame.contains(centre); });
    const QRect visible = (home == screens.end() ? screens.front() : *home).visible;
    const int width = GuideTracker::panelSize.width();
    const int height = GuideTracker::panelSize.height();
    // x plus width is the first column past the edge; QRect::right() would give one less.
    const int right = visible.x() + visible.width();
    int x = window.x() + window.width() + gap;
    // On a screen 1920 wide, a window at x 1000 and 800 wide gives 1812 on the right, which does
    // not fit, so the guide goes to 712. A window at 200 and 1600 wide leaves -88 on the left, so
    // it ends at 1628.
    if (x + width > right - edgeRoom) {
        x = window.x() - width - gap;
        if (x < visible.x() + edgeRoom)
            x = right - width - rightInset;
    }
    const int top = std::max(window.y() + topDrop, visible.y() + frameInset);
    // Never lower than 12 px above the bottom: that rule wins.
    const int y = std::min(top, visible.y() + visible.height() - frameInset - height);
    return QPoint(x, y);
}

QPoint guideFallbackOrigin(const QRect &visible)
{
    return QPoint(visible.x() + visible.width() - GuideTracker::panelSize.width() - fallbackInset,
        visible.y() + visible.height() / 2 - GuideTracker::panelSize.height() / 2);
}

void GuideTracker::start(qint64 now, std::optional<QPoint> origin)
{
    reset();
    m_waitStart = now;
    if (origin) {
        m_origin = origin;
        m_hasShownPanel = true;
    }
}

GuideTracker::Step GuideTracker::step(const Facts &facts)
{
    Step step;
    // A grant outranks all tracking: while it holds, the panel is neither moved nor closed from
    // here, and granted is reported on the first such step only.
    if (facts.accessGranted) {
        if (!m_isAuthorizedSuccess) {
            m_isAuthorizedSuccess = true;
            step.granted = true;
        }
        return step;
    }
    if (facts.besideOrigin) {
        m_lostSince.reset();
        const QPoint place = *facts.besideOrigin;
        if (!m_hasShownPanel) {
            m_hasShownPanel = true;
            m_origin = place;
            step.showAt = place;
        } else if (!m_origin || std::abs(m_origin->x() - place.x()) > 1 || std::abs(m_origin->y() - place.y()) > 1) {
            // Differences of one pixel are ignored but not stored either, so a slow drift still
            // adds up to a move.
            m_origin = place;
            step.moveTo = place;
        }
        m_atFallback = false;
        return step;
    }
    if (m_hasShownPanel) {
        // A guide at the fallback place had no window to lose: it stays.
        if (m_atFallback)
            return step;
        // The first step without a window only starts the clock. A window found again within the
        // limit clears it, so short gaps do not close the guide.
        if (!m_lostSince)
            m_lostSince = facts.now;
        else if (facts.now - *m_lostSince > lostLimitMs)
            step.close = true;
        return step;
    }
    if (!m_waitStart || facts.now - *m_waitStart <= fallbackWaitMs || !facts.mainVisible)
        return step;
    m_hasShownPanel = true;
    m_atFallback = true;
    m_origin = guideFallbackOrigin(*facts.mainVisible);
    step.showAt = m_origin;
    return step;
}

} // namespace tolvane
