#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace tolvane {

// A screen as the guide sees it: its whole frame and the part windows may use.
struct GuideScreen
{
    QRect frame;
    QRect visible;
};

// Where the guide goes beside the settings window (global coordinates, y
// down), none without a window or screens: 12 px to the window's right, else
// to its left, else 16 px inside the right edge; its top 28 px below the
// window's top, at least 12 px inside the visible frame at top and bottom.
std::optional<QPoint> guideOriginBeside(const QRect &window, const std::vector<GuideScreen> &screens);
// Of the settings application's windows, the largest wider than 360 and
// higher than 280 (the first of equal ones); none when none qualifies.
std::optional<QRect> guideSettingsWindow(const std::vector<QRect> &windows);
// The place without a settings window: 40 px inside the right edge, centred vertically.
QPoint guideFallbackOrigin(const QRect &visible);

// The guide's life, one tracking step at a time: waiting for a place,
// shown beside the settings window, shown at the fallback place, lost, and
// granted. Pure: the facts of each step come in, what to do goes out.
class GuideTracker
{
public:
    static constexpr QSize panelSize { 276, 364 };
    static constexpr int tickMs = 40;
    static constexpr int fallbackWaitMs = 3500;
    static constexpr int lostLimitMs = 600;
    static constexpr int grantedCloseMs = 850;

    struct Facts
    {
        qint64 now = 0;
        bool accessGranted = false;
        // The place beside the settings window, when one is found.
        std::optional<QPoint> besideOrigin;
        // The visible frame of the main screen, for the fallback place.
        std::optional<QRect> mainVisible;
    };

    struct Step
    {
        // Show the panel (faded in) at this place, or move it there.
        std::optional<QPoint> showAt;
        std::optional<QPoint> moveTo;
        // Switch the card to its granted state; the close follows grantedCloseMs later.
        bool granted = false;
        bool close = false;
    };

    void start(qint64 now, std::optional<QPoint> origin);
    Step step(const Facts &facts);
    void reset() { *this = GuideTracker(); }

    bool hasShownPanel() const { return m_hasShownPanel; }
    bool isAtFallback() const { return m_atFallback; }
    bool isAuthorizedSuccess() const { return m_isAuthorizedSuccess; }
    const std::optional<QPoint> &origin() const { return m_origin; }

private:
    bool m_hasShownPanel = false;
    // Shown at the fallback place: no settings window to lose.
    bool m_atFallback = false;
    bool m_isAuthorizedSuccess = false;
    std::optional<qint64> m_waitStart;
    std::optional<qint64> m_lostSince;
    std::optional<QPoint> m_origin;
};

} // namespace tolvane
