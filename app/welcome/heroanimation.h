#pragma once

#include <QtGlobal>

namespace tolvane {

// The timing curve of one animated change: none (jump), the ease-in-out and
// ease-out Béziers over a duration, or a spring that runs until it settles.
struct HeroCurve
{
    enum class Kind { none, easeInOut, easeOut, spring };

    Kind kind = Kind::none;
    qreal seconds = 0; // the Béziers' duration
    qreal response = 0; // the spring's
    qreal damping = 1;

    static HeroCurve jump() { return {}; }
    static HeroCurve easeInOut(qreal seconds) { return { Kind::easeInOut, seconds, 0, 1 }; }
    static HeroCurve easeOut(qreal seconds) { return { Kind::easeOut, seconds, 0, 1 }; }
    static HeroCurve spring(qreal response, qreal damping) { return { Kind::spring, 0, response, damping }; }

    // How long the change runs, in milliseconds: the duration, or the spring's
    // time to settle within 0.1 %.
    qint64 milliseconds() const;
    // The progress after elapsed milliseconds: 0 at the start, 1 from the end on.
    qreal progress(qint64 elapsed) const;

    bool operator==(const HeroCurve &) const = default;
};

// One animated number: it moves from where it was drawn to a new target along
// the curve of the change that set the target.
class HeroAnimatedValue
{
public:
    HeroAnimatedValue() = default;
    explicit HeroAnimatedValue(qreal value) : m_from(value), m_to(value) { }

    qreal target() const { return m_to; }
    qreal valueAt(qint64 now) const;
    // The time the current change ends, in the clock's milliseconds.
    qint64 endsAt() const { return m_start + m_curve.milliseconds(); }

    // Starts a change towards target from the value drawn at now; the same target
    // keeps the change that runs, unless curve jumps.
    void animateTo(qreal target, qint64 now, const HeroCurve &curve);
    // Ends the change at its target.
    void settle();

private:
    qreal m_from = 0;
    qreal m_to = 0;
    qint64 m_start = 0;
    HeroCurve m_curve;
};

} // namespace tolvane
