#include "app/chrome/springcurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane {

namespace {

constexpr qreal settledWithin = 0.001;

} // namespace

SpringCurve::SpringCurve(qreal response, qreal dampingFraction) : m_response(std::max(response, 1e-3)), m_damping(std::max(dampingFraction, 0.0))
{
    // Past a time where even the envelope of the oscillation stays inside the band
    // nothing leaves it again; the last sample outside the band before it is the answer.
    const qreal omega = 2 * std::numbers::pi / m_response;
    const qreal decay = std::max(std::min(m_damping, 1.0), 0.05) * omega;
    const qreal bound = std::min(std::log(4 / settledWithin) / decay + 4 * m_response * std::max(1.0, m_damping * m_damping), 120.0);
    const qreal step = 0.0005;
    qreal last = 0;
    for (qreal t = 0; t <= bound; t += step) {
        if (std::abs(1 - progress(t)) >= settledWithin)
            last = t + step;
    }
    m_settling = last;
}

qreal SpringCurve::progress(qreal seconds) const
{
    if (seconds <= 0)
        return 0;
    const qreal omega = 2 * std::numbers::pi / m_response;
    const qreal zeta = m_damping;
    if (zeta < 1) {
        const qreal damped = omega * std::sqrt(1 - zeta * zeta);
        const qreal envelope = std::exp(-zeta * omega * seconds);
        return 1 - envelope * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
    }
    if (zeta == 1)
        return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const qreal root = omega * std::sqrt(zeta * zeta - 1);
    const qreal fast = -zeta * omega - root;
    const qreal slow = -zeta * omega + root;
    // x(t) = 1 + a e^(fast t) + b e^(slow t) with x(0) = 0 and x'(0) = 0.
    const qreal a = slow / (fast - slow);
    const qreal b = -fast / (fast - slow);
    return 1 + a * std::exp(fast * seconds) + b * std::exp(slow * seconds);
}

} // namespace tolvane
