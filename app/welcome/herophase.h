#pragma once

#include <QtGlobal>

namespace tolvane {

// The steps of one card's demonstration, in the order the stage plays them;
// finish is also the resting state.
enum class HeroPhase { preview, lift, edit, finish };

// How far a demonstration has got, as three levels that each go from 0 to 1 when
// the phase reaches lift, edit and finish. A miniature draws every phase-dependent
// value from them, so an animation between two phases is a plain mix of levels.
struct HeroPhaseLevels
{
    qreal lift = 0;
    qreal edit = 0;
    qreal finish = 0;

    static HeroPhaseLevels of(HeroPhase phase)
    {
        return { phase >= HeroPhase::lift ? 1.0 : 0.0, phase >= HeroPhase::edit ? 1.0 : 0.0, phase == HeroPhase::finish ? 1.0 : 0.0 };
    }

    bool operator==(const HeroPhaseLevels &) const = default;
};

} // namespace tolvane
