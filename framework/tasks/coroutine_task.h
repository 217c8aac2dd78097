#pragma once

#include <string>

#include "engine/core/routine.h"

namespace Utilities {

// One queued routine of the tasker: lower priority numbers run earlier.
struct CoroutineTask {
    std::string name;
    Engine::Routine coroutine;
    int priority = 0;
    // set once the routine has been handed to the runner, so a restarted queue waits for it instead
    Engine::RoutineHandle handle;
    bool started = false;
};

}  // namespace Utilities
