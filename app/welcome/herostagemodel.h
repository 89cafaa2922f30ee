#pragma once

#include "app/welcome/heroanimation.h"
#include "app/welcome/herocapability.h"
#include "app/welcome/herodecklayout.h"
#include "app/welcome/herophase.h"

#include <QSizeF>

#include <array>
#include <functional>
#include <optional>
#include <set>

namespace tolvane {

// Single-shot timers on a clock in milliseconds. The stage runs its pauses on
// one; tests give it a manual clock.
class HeroScheduler
{
public:
    virtual ~HeroScheduler() = default;
    virtual qint64 now() const = 0;
    // Calls callback once after milliseconds; returns a handle above 0.
    virtual int start(int milliseconds, std::function<void()> callback) = 0;
    // Stops a pending timer; unknown handles are ignored.
    virtual void stop(int handle) = 0;
};

// What the stage draws at one moment, all values already animated.
struct HeroStageFrame
{
    struct Card
    {
        HeroCapability capability = HeroCapability::pdf;
        HeroDeckLayout::Placement placement;
        HeroPhaseLevels levels;
        qreal front = 0; // 1 front, 0 behind, between while the miniature cross-fades
        qreal picture = 0; // the image cut-out's picture: 0 at rest in preview, 1 cut out
        bool clickable = true;
    };

    std::array<Card, 6> cards; // in declaration order
    std::array<int, 6> paintOrder {}; // indexes into cards, back to front
    std::array<qreal, 6> dotActive {}; // 1 for the active dot's width
    std::array<qreal, 6> titleOpacity {};
    qreal leanY = 0; // degrees about the vertical axis
    qreal leanX = 0; // degrees about the horizontal axis
    qreal swell = 1;
    // Under reduce motion a selection cross-fades the whole deck: the deck of
    // fadingFrom drawn at 1 - deckFade under the live one at deckFade.
    std::optional<HeroCapability> fadingFrom;
    qreal deckFade = 1;
};

// The welcome deck's state and timing without widgets: which capability is in
// front and how far its demonstration has got, the demonstration run and the
// automatic advance as single-shot pauses keyed by the active capability, and
// one animated value for everything drawn.
class HeroStageModel
{
public:
    explicit HeroStageModel(HeroScheduler &scheduler);
    ~HeroStageModel();

    HeroStageModel(const HeroStageModel &) = delete;
    HeroStageModel &operator=(const HeroStageModel &) = delete;

    HeroCapability active() const { return m_active; }
    HeroPhase phase() const { return m_phase; }
    bool windowActive() const { return m_windowActive; }
    bool isDropTargeted() const { return m_dropTargeted; }
    bool reduceMotion() const { return m_reduceMotion; }
    const std::set<HeroCapability> &hoveredCards() const { return m_hoveredCards; }
    bool hoveringDots() const { return m_hoveringDots; }
    QSizeF tilt() const { return m_tilt; }

    bool canAutoAdvance() const;
    // The side cards stand further out while the front card rests in preview.
    bool isSpread() const { return m_phase == HeroPhase::preview && !m_reduceMotion; }
    // The phase each card's miniature shows.
    HeroPhase phaseOf(HeroCapability capability) const;
    // Whether a pause of the run or of the advance is pending.
    bool isRunPending() const { return m_runTimer != 0; }
    bool isAdvancePending() const { return m_advanceTimer != 0; }

    void select(HeroCapability capability);
    void setWindowActive(bool active);
    void setDropTargeted(bool targeted);
    void setReduceMotion(bool on);
    void setTilt(QSizeF degrees);
    // A hover report of a card: entering a card that is not the hidden one adds
    // it, leaving (or any report about the hidden card) removes it.
    void setCardHovered(HeroCapability capability, bool hovered);
    void setHoveringDots(bool hovering);
    // The keyboard's focus on the dots holds the deck where the keys put it.
    void setFocused(bool focused);
    bool focused() const { return m_focused; }

    // stageScale decides the cards' densities.
    HeroStageFrame frameAt(qint64 now, qreal stageScale = 1) const;
    // The deck at rest with active in front and every card in finish, as drawn
    // under reduce motion.
    static HeroStageFrame restingFrame(HeroCapability active, qreal stageScale);
    // Whether anything drawn still moves at now, and when the last change ends.
    bool isAnimating(qint64 now) const { return now < animationEndsAt(); }
    qint64 animationEndsAt() const;
    // Ends every running change at its target, so nothing is left to paint.
    void settleAnimations();

    // Called after every change of what is drawn (to paint and animate it).
    std::function<void()> changed;

private:
    struct CardChannels
    {
        HeroAnimatedValue x, y, rotation, scale, opacity, lift, edit, finish, front, picture;
    };

    void retarget(const HeroCurve &deck);
    void retargetLean(const HeroCurve &curve);
    void notify();
    void refreshTasks();
    void restartRun();
    void restartAdvance();
    void runPause(int milliseconds, void (HeroStageModel::*next)());
    void runAfterFirstPause();
    void runToEdit();
    void runToFinish();
    void setPhase(HeroPhase phase, const HeroCurve &curve);
    bool runAllowed() const { return m_windowActive && !m_dropTargeted && !m_reduceMotion; }
    std::optional<HeroCapability> runKey() const;
    std::optional<HeroCapability> advanceKey() const;
    template<typename F> void forEachValue(F &&visit) const;

    HeroScheduler &m_scheduler;
    HeroCapability m_active = HeroCapability::pdf;
    HeroPhase m_phase = HeroPhase::preview;
    bool m_windowActive = false;
    bool m_dropTargeted = false;
    bool m_reduceMotion = false;
    std::set<HeroCapability> m_hoveredCards;
    bool m_hoveringDots = false;
    bool m_focused = false;
    QSizeF m_tilt;

    std::array<CardChannels, 6> m_cards;
    std::array<HeroAnimatedValue, 6> m_dots;
    std::array<HeroAnimatedValue, 6> m_titles;
    HeroAnimatedValue m_leanX, m_leanY, m_deckFade { 1 };
    std::optional<HeroCapability> m_fadingFrom;

    std::optional<HeroCapability> m_runKey, m_advanceKey;
    int m_runTimer = 0;
    int m_advanceTimer = 0;
    unsigned m_runGeneration = 0;
    unsigned m_advanceGeneration = 0;
};

} // namespace tolvane
