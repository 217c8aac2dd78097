#pragma once

#include "engine/core/routine.h"

namespace Engine {
class Component;
}

// The swap: spells the rest of the level automatically, cube by cube into the word bar past the
// detector; the clock and the bot stop, taps are off meanwhile.
struct SwapBooster {
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kRise = 4.0f;

    // `usingSwap` is set while it runs; when it completes a word it goes on with the next one on `host`
    // (`recurseSwap`, without paying again).
    static Engine::Routine Run(Engine::Component& host, bool& usingSwap, bool& recurseSwap);
};
