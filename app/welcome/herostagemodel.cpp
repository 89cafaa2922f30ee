/*
 * Drives the deck as a state machine whose setters change plain state, aim the animated values at
 * new targets and then restart the timed tasks whose key changed. One task walks the front card
 * from preview through lift and edit to finish, the other selects the next card after a longer
 * pause, which starts the first task over. Painting goes the other way: the changed callback
 * reports that something is new, and frameAt samples the values for a given time without altering
 * the model. State has to be set before retarget or refreshTasks runs, since both read the targets
 * and keys from it.
 */
#include "app/welcome/herostagemodel.h"

#include <algorithm>
#include <numeric>

namespace tolvane {

namespace {

const HeroCurve selectionSpring = HeroCurve::spring(0.72, 0.84);
const HeroCurve frontFade = HeroCurve::easeInOut(0.24);
const HeroCurve titleFade = HeroCurve::easeInOut(0.25);
const HeroCurve pictureSweep = HeroCurve::easeInOut(1.13);
const HeroCurve reducedSelection = HeroCurve::easeInOut(0.2);
const HeroCurve leanCurve = HeroCurve::easeOut(0.28);

std::size_t indexOf(HeroCapability capability)
{
    // The raw value indexes the six-element arrays directly, so it has to stay within 0 to 5.
    return std::size_t(heroRawValue(capability));
}

} // namespace

HeroStageModel::HeroStageModel(HeroScheduler &scheduler) : m_scheduler(scheduler)
{
    // Values start at their targets, so the first frame is already at rest. No timer starts here:
    // the window counts as inactive until setWindowActive(true), and both keys are empty until
    // then.
    for (HeroCapability capability : heroCapabilities) {
        const std::size_t i = indexOf(capability);
        const HeroDeckLayout::Placement place = HeroDeckLayout::placement(capability, m_active, isSpread(), 1);
        const HeroPhaseLevels levels = HeroPhaseLevels::of(phaseOf(capability));
        const bool front = capability == m_active;
        // Aggregate initialisation follows the declaration order of CardChannels; reordering its
        // fields means reordering this list. The last value, picture, starts from the lift level
        // because retarget also derives it from lift.
        m_cards[i] = { HeroAnimatedValue(place.x), HeroAnimatedValue(place.y), HeroAnimatedValue(place.rotation), HeroAnimatedValue(place.scale),
            HeroAnimatedValue(place.opacity), HeroAnimatedValue(levels.lift), HeroAnimatedValue(levels.edit), HeroAnimatedValue(levels.finish),
            HeroAnimatedValue(front ? 1 : 0), HeroAnimatedValue(levels.lift) };
        m_dots[i] = HeroAnimatedValue(front ? 1 : 0);
        m_titles[i] = HeroAnimatedValue(front ? 1 : 0);
    }
}

HeroStageModel::~HeroStageModel()
{
    // The pending callbacks capture this, so they must not outlive the model.
    m_scheduler.stop(m_runTimer);
    m_scheduler.stop(m_advanceTimer);
}

bool HeroStageModel::canAutoAdvance() const
{
    // Stricter than runAllowed: hovering or focus holds back the advance but lets the
    // demonstration run on.
    return m_windowActive && !m_dropTargeted && !m_reduceMotion && m_hoveredCards.empty() && !m_hoveringDots && !m_focused;
}

HeroPhase HeroStageModel::phaseOf(HeroCapability capability) const
{
    // Cards behind the front one show the finished state, and so does the front card under reduce
    // motion, whatever m_phase says.
    return capability == m_active && !m_reduceMotion ? m_phase : HeroPhase::finish;
}

void HeroStageModel::select(HeroCapability capability)
{
    if (capability == m_active)
        return;
    const HeroCapability previous = m_active;
    m_active = capability;
    // Set before retarget, because isSpread and phaseOf read it: the new front card begins in
    // preview with the side cards spread.
    m_phase = HeroPhase::preview;
    if (m_reduceMotion) {
        // The deck jumps to its new places and cross-fades as a whole.
        m_fadingFrom = previous;
        // Starting again from 0 makes a selection during a running fade begin a full new
        // cross-fade, now from the card that was in front last.
        m_deckFade = HeroAnimatedValue(0);
        m_deckFade.animateTo(1, m_scheduler.now(), reducedSelection);
        retarget(HeroCurve::jump());
    } else {
        retarget(selectionSpring);
    }
    refreshTasks();
    notify();
}

void HeroStageModel::setWindowActive(bool active)
{
    if (active == m_windowActive)
        return;
    m_windowActive = active;
    if (!active) {
        // Nothing moves while nobody looks: changes in flight end at their targets.
        settleAnimations();
        notify();
    }
    refreshTasks();
}

void HeroStageModel::setDropTargeted(bool targeted)
{
    if (targeted == m_dropTargeted)
        return;
    m_dropTargeted = targeted;
    // Dropping ends both keys, which stops the pauses but leaves m_phase alone. When the drag
    // leaves, the run picks up from that phase instead of from preview.
    refreshTasks();
    notify();
}

void HeroStageModel::setReduceMotion(bool on)
{
    if (on == m_reduceMotion)
        return;
    m_reduceMotion = on;
    m_hoveredCards.clear();
    m_fadingFrom.reset();
    m_deckFade = HeroAnimatedValue(1);
    // The phase itself is kept, yet phaseOf and isSpread now answer differently, so the targets
    // must be computed anew. Jumping avoids animating the switch.
    retarget(HeroCurve::jump());
    retargetLean(HeroCurve::jump());
    refreshTasks();
    notify();
}

void HeroStageModel::setTilt(QSizeF degrees)
{
    if (degrees == m_tilt)
        return;
    // Remembered even under reduce motion, so that switching motion back on can lean the deck to
    // the latest pointer position through retargetLean.
    m_tilt = degrees;
    if (m_reduceMotion)
        return;
    retargetLean(m_windowActive ? leanCurve : HeroCurve::jump());
    notify();
}

void HeroStageModel::setCardHovered(HeroCapability capability, bool hovered)
{
    // Offset 3 is the card opposite the front one, which is hidden and must not hold up the
    // advance.
    const bool opposite = heroDeckOffset(capability, m_active) == 3;
    const std::size_t before = m_hoveredCards.size();
    if (hovered && !opposite)
        m_hoveredCards.insert(capability);
    else
        m_hoveredCards.erase(capability);
    // The size changes only when the report really added or removed a card, so repeated reports do
    // nothing.
    if (m_hoveredCards.size() != before)
        refreshTasks();
}

void HeroStageModel::setHoveringDots(bool hovering)
{
    if (hovering == m_hoveringDots)
        return;
    m_hoveringDots = hovering;
    refreshTasks();
}

void HeroStageModel::setFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    refreshTasks();
}

// Aims the card, dot and title values at what the current state asks for. The given curve moves
// places, levels and dots, while front, picture and titles have timings of their own. The model's
// scale of 1 is enough here, since densities are decided in frameAt.
void HeroStageModel::retarget(const HeroCurve &deck)
{
    const qint64 now = m_scheduler.now();
    const bool animated = deck.kind != HeroCurve::Kind::none;
    for (HeroCapability capability : heroCapabilities) {
        CardChannels &card = m_cards[indexOf(capability)];
        const HeroDeckLayout::Placement place = HeroDeckLayout::placement(capability, m_active, isSpread(), 1);
        const HeroPhaseLevels levels = HeroPhaseLevels::of(phaseOf(capability));
        const bool front = capability == m_active;
        card.x.animateTo(place.x, now, deck);
        card.y.animateTo(place.y, now, deck);
        card.rotation.animateTo(place.rotation, now, deck);
        card.scale.animateTo(place.scale, now, deck);
        card.opacity.animateTo(place.opacity, now, deck);
        card.lift.animateTo(levels.lift, now, deck);
        card.edit.animateTo(levels.edit, now, deck);
        card.finish.animateTo(levels.finish, now, deck);
        // A jump has to reach these two as well, or they would go on moving after the rest has
        // arrived.
        card.front.animateTo(front ? 1 : 0, now, animated ? frontFade : deck);
        card.picture.animateTo(levels.lift > 0 ? 1 : 0, now, animated ? pictureSweep : deck);
        HeroAnimatedValue &dot = m_dots[indexOf(capability)];
        dot.animateTo(front ? 1 : 0, now, deck);
        HeroAnimatedValue &title = m_titles[indexOf(capability)];
        // Titles cross-fade even when the deck jumps under reduce motion.
        title.animateTo(front ? 1 : 0, now, animated || m_reduceMotion ? titleFade : deck);
    }
}

void HeroStageModel::retargetLean(const HeroCurve &curve)
{
    const qint64 now = m_scheduler.now();
    // The tilt's width turns about the vertical axis and its height about the horizontal one,
    // hence the crossed names.
    m_leanY.animateTo(m_reduceMotion ? 0 : m_tilt.width(), now, curve);
    m_leanX.animateTo(m_reduceMotion ? 0 : m_tilt.height(), now, curve);
}

// Lists the same values as settleAnimations. A new animated value belongs in both: left out here,
// isAnimating could report the end too early; left out there, it would keep moving in an inactive
// window.
template<typename F> void HeroStageModel::forEachValue(F &&visit) const
{
    for (const CardChannels &card : m_cards) {
        for (const HeroAnimatedValue *value :
            { &card.x, &card.y, &card.rotation, &card.scale, &card.opacity, &card.lift, &card.edit, &card.finish, &card.front, &card.picture })
            visit(*value);
    }
    for (const HeroAnimatedValue &value : m_dots)
        visit(value);
    for (const HeroAnimatedValue &value : m_titles)
        visit(value);
    visit(m_leanX);
    visit(m_leanY);
    visit(m_deckFade);
}

qint64 HeroStageModel::animationEndsAt() const
{
    qint64 end = 0;
    forEachValue([&end](const HeroAnimatedValue &value) { end = std::max(end, value.endsAt()); });
    return end;
}

void HeroStageModel::settleAnimations()
{
    for (CardChannels &card : m_cards) {
        for (HeroAnimatedValue *value :
            { &card.x, &card.y, &card.rotation, &card.scale, &card.opacity, &card.lift, &card.edit, &card.finish, &card.front, &card.picture })
            value->settle();
    }
    for (HeroAnimatedValue &value : m_dots)
        value.settle();
    for (HeroAnimatedValue &value : m_titles)
        value.settle();
    m_leanX.settle();
    m_leanY.settle();
    m_deckFade.settle();
    // With the fade settled there is no old deck left to draw.
    m_fadingFrom.reset();
}

void HeroStageModel::notify()
{
    if (changed)
        changed();
}

// The key is the active card while the task may run and nothing otherwise, so both a new selection
// and a change of permission show up as a changed key.
std::optional<HeroCapability> HeroStageModel::runKey() const
{
    return runAllowed() ? std::optional(m_active) : std::nullopt;
}

std::optional<HeroCapability> HeroStageModel::advanceKey() const
{
    return canAutoAdvance() ? std::optional(m_active) : std::nullopt;
}

void HeroStageModel::refreshTasks()
{
    // A task whose key changed is cancelled and started again; one whose key is
    // nothing ends at its first check.
    if (runKey() != m_runKey) {
        m_runKey = runKey();
        restartRun();
    }
    if (advanceKey() != m_advanceKey) {
        m_advanceKey = advanceKey();
        restartAdvance();
    }
}

void HeroStageModel::restartRun()
{
    // The new generation turns any callback of the previous run into a no-op, even one that is
    // still delivered after stop.
    ++m_runGeneration;
    m_scheduler.stop(m_runTimer);
    m_runTimer = 0;
    if (!runAllowed() || m_phase == HeroPhase::finish)
        return;
    // A resumed run waits this pause too. The steps that follow then skip the phases already
    // passed: a run stopped in edit goes on through runToEdit straight to runToFinish.
    runPause(380, &HeroStageModel::runAfterFirstPause);
}

void HeroStageModel::runPause(int milliseconds, void (HeroStageModel::*next)())
{
    const unsigned generation = m_runGeneration;
    m_runTimer = m_scheduler.start(milliseconds, [this, generation, next] {
        if (generation != m_runGeneration)
            return;
        // Cleared before the step runs, because the step may start the next pause and store its
        // handle here; clearing afterwards would lose that handle.
        m_runTimer = 0;
        (this->*next)();
    });
}

void HeroStageModel::runAfterFirstPause()
{
    if (m_phase != HeroPhase::preview)
        return runToEdit();
    // The curve lasts as long as the pause after it, 0.52 against 520 ms, so lift is complete when
    // edit begins; edit pairs 0.68 with 680 ms likewise.
    setPhase(HeroPhase::lift, HeroCurve::easeInOut(0.52));
    runPause(520, &HeroStageModel::runToEdit);
}

void HeroStageModel::runToEdit()
{
    if (m_phase != HeroPhase::lift)
        return runToFinish();
    setPhase(HeroPhase::edit, HeroCurve::easeInOut(0.68));
    runPause(680, &HeroStageModel::runToFinish);
}

void HeroStageModel::runToFinish()
{
    // The last step starts no pause. From a fresh start it comes after 380 + 520 + 680 = 1580 ms,
    // well before the advance at 3800 ms.
    setPhase(HeroPhase::finish, m_active == HeroCapability::image ? HeroCurve::spring(0.42, 0.88) : HeroCurve::easeInOut(0.42));
}

void HeroStageModel::setPhase(HeroPhase phase, const HeroCurve &curve)
{
    m_phase = phase;
    retarget(curve);
    notify();
}

void HeroStageModel::restartAdvance()
{
    ++m_advanceGeneration;
    m_scheduler.stop(m_advanceTimer);
    m_advanceTimer = 0;
    if (!canAutoAdvance())
        return;
    const unsigned generation = m_advanceGeneration;
    m_advanceTimer = m_scheduler.start(3800, [this, generation] {
        if (generation != m_advanceGeneration)
            return;
        m_advanceTimer = 0;
        if (!canAutoAdvance())
            return;
        // The selection changes the advance key, and refreshTasks thereby starts the next pause:
        // the deck keeps turning without a repeating timer.
        select(nextHeroCapability(m_active));
    });
}

HeroStageFrame HeroStageModel::restingFrame(HeroCapability active, qreal stageScale)
{
    HeroStageFrame frame;
    for (HeroCapability capability : heroCapabilities) {
        const std::size_t i = indexOf(capability);
        HeroStageFrame::Card &card = frame.cards[i];
        card.capability = capability;
        card.placement = HeroDeckLayout::placement(capability, active, false, stageScale);
        card.levels = HeroPhaseLevels::of(HeroPhase::finish);
        card.front = capability == active ? 1 : 0;
        card.picture = 1;
        card.clickable = heroDeckOffset(capability, active) != 3;
        frame.dotActive[i] = capability == active ? 1 : 0;
        frame.titleOpacity[i] = capability == active ? 1 : 0;
    }
    std::iota(frame.paintOrder.begin(), frame.paintOrder.end(), 0);
    // Sorting by z gives back to front; the stable sort keeps cards of equal z in declaration
    // order, so the painting order does not flicker between frames.
    std::stable_sort(frame.paintOrder.begin(), frame.paintOrder.end(),
        [&frame](int a, int b) { return frame.cards[std::size_t(a)].placement.z < frame.cards[std::size_t(b)].placement.z; });
    return frame;
}

HeroStageFrame HeroStageModel::frameAt(qint64 now, qreal stageScale) const
{
    HeroStageFrame frame;
    for (HeroCapability capability : heroCapabilities) {
        const std::size_t i = indexOf(capability);
        const CardChannels &channels = m_cards[i];
        HeroStageFrame::Card &card = frame.cards[i];
        card.capability = capability;
        const HeroDeckLayout::Placement target = HeroDeckLayout::placement(capability, m_active, isSpread(), stageScale);
        // Position, rotation and scale stay unclamped so that a spring may overshoot, while
        // opacity and levels are held to 0 to 1. Depth and density are not animated: they take the
        // target's value at once.
        card.placement = { channels.x.valueAt(now), channels.y.valueAt(now), channels.rotation.valueAt(now), channels.scale.valueAt(now),
            std::clamp(channels.opacity.valueAt(now), 0.0, 1.0), target.z, target.density };
        card.levels = { std::clamp(channels.lift.valueAt(now), 0.0, 1.0), std::clamp(channels.edit.valueAt(now), 0.0, 1.0),
            std::clamp(channels.finish.valueAt(now), 0.0, 1.0) };
        card.front = std::clamp(channels.front.valueAt(now), 0.0, 1.0);
        card.picture = std::clamp(channels.picture.valueAt(now), 0.0, 1.0);
        card.clickable = heroDeckOffset(capability, m_active) != 3;
        frame.dotActive[i] = m_dots[i].valueAt(now);
        frame.titleOpacity[i] = std::clamp(m_titles[i].valueAt(now), 0.0, 1.0);
    }
    std::iota(frame.paintOrder.begin(), frame.paintOrder.end(), 0);
    std::stable_sort(frame.paintOrder.begin(), frame.paintOrder.end(),
        [&frame](int a, int b) { return frame.cards[std::size_t(a)].placement.z < frame.cards[std::size_t(b)].placement.z; });
    frame.leanY = m_leanY.valueAt(now);
    frame.leanX = m_leanX.valueAt(now);
    frame.swell = m_dropTargeted && !m_reduceMotion ? HeroDeckLayout::dropSwell : 1.0;
    const qreal fade = std::clamp(m_deckFade.valueAt(now), 0.0, 1.0);
    // m_fadingFrom stays set after the fade has ended, so the fade value decides whether the old
    // deck is still drawn; otherwise the frame keeps its default deckFade of 1.
    if (m_fadingFrom && fade < 1) {
        frame.fadingFrom = m_fadingFrom;
        frame.deckFade = fade;
    }
    return frame;
}

} // namespace tolvane
