#pragma once

#include <QtGlobal>

namespace tolvane {

// The progress of a damped spring released at rest from 0 towards 1, given by its
// response (the period of the undamped oscillation, in seconds) and its damping
// fraction (1 critically damped, below 1 it overshoots).
class SpringCurve
{
public:
    SpringCurve(qreal response, qreal dampingFraction);

    qreal response() const { return m_response; }
    qreal dampingFraction() const { return m_damping; }

    // The progress after seconds; 0 at 0, tends to 1.
    qreal progress(qreal seconds) const;
    // The time after which the progress stays within 0.1 % of 1, in seconds.
    qreal settlingTime() const { return m_settling; }

private:
    qreal m_response;
    qreal m_damping;
    qreal m_settling = 0;
};

} // namespace tolvane
