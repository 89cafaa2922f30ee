#pragma once

#include "app/welcome/herophase.h"

namespace tolvane::test {

// The phase's name, for traces and the gallery's file names.
inline const char *heroPhaseName(HeroPhase phase)
{
    switch (phase) {
    case HeroPhase::preview:
        return "preview";
    case HeroPhase::lift:
        return "lift";
    case HeroPhase::edit:
        return "edit";
    case HeroPhase::finish:
        return "finish";
    }
    return "";
}

} // namespace tolvane::test
