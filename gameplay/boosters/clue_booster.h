#pragma once

#include "engine/core/routine.h"

// The clue: shows the current word again for 3 seconds with the race paused (one per game). The race
// state's clueShowing is set meanwhile, so the bonus window waits for it.
struct ClueBooster {
    static Engine::Routine Run();
};
