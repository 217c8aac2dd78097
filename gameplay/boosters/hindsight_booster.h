#pragma once

#include "engine/core/routine.h"

namespace Engine {
class Component;
}
class OutlinePulse;

// The hindsight: highlights, one after another, the pile cubes of the letters still to place.
struct HindsightBooster {
    static constexpr float kStepSeconds = 0.5f;

    // `usingHindsight` is set while it runs; the pulse runs on `host`.
    static Engine::Routine Run(Engine::Component& host, bool& usingHindsight, OutlinePulse& pulse,
                               float stepTime);
};
