#include "app/welcome/heroanimation.h"

#include "app/chrome/springcurve.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tolvane {

namespace {

QEasingCurve bezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

const QEasingCurve &easeInOutCurve()
{
    static const QEasingCurve curve = bezier({ 0.42, 0 }, { 0.58, 1 });
    return curve;
}

const QEasingCurve &easeOutCurve()
{
    static const QEasingCurve curve = bezier({ 0, 0 }, { 0.58, 1 });
    return curve;
}

// Springs are measured once per pair of parameters; the stage uses two.
const SpringCurve &sharedSpring(qreal response, qreal damping)
{
    static std::map<std::pair<qreal, qreal>, SpringCurve> springs;
    const auto key = std::make_pair(response, damping);
    auto found = springs.find(key);
    if (found == springs.end())
        found = springs.emplace(key, SpringCurve(response, damping)).first;
    return found->second;
}

} // namespace

qint64 HeroCurve::milliseconds() const
{
    switch (kind) {
    case Kind::none:
        return 0;
    case Kind::easeInOut:
    case Kind::easeOut:
        return qint64(std::llround(seconds * 1000));
    case Kind::spring:
        return qint64(std::ceil(sharedSpring(response, damping).settlingTime() * 1000));
    }
    return 0;
}

qreal HeroCurve::progress(qint64 elapsed) const
{
    const qint64 total = milliseconds();
    if (elapsed >= total)
        return 1;
    if (elapsed <= 0)
        return 0;
    switch (kind) {
    case Kind::none:
        return 1;
    case Kind::easeInOut:
        return easeInOutCurve().valueForProgress(qreal(elapsed) / qreal(total));
    case Kind::easeOut:
        return easeOutCurve().valueForProgress(qreal(elapsed) / qreal(total));
    case Kind::spring:
        return sharedSpring(response, damping).progress(qreal(elapsed) / 1000);
    }
    return 1;
}

qreal HeroAnimatedValue::valueAt(qint64 now) const
{
    return m_from + (m_to - m_from) * m_curve.progress(now - m_start);
}

void HeroAnimatedValue::animateTo(qreal target, qint64 now, const HeroCurve &curve)
{
    if (target == m_to) {
        if (curve.kind == HeroCurve::Kind::none)
            settle();
        return;
    }
    m_from = curve.kind == HeroCurve::Kind::none ? target : valueAt(now);
    m_to = target;
    m_start = now;
    m_curve = curve;
}

void HeroAnimatedValue::settle()
{
    m_from = m_to;
    m_curve = HeroCurve::jump();
}

} // namespace tolvane
