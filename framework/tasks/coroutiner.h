#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Utilities {

// The global routine runner: routines handed to it keep running when the object that started them is
// deactivated. Its object "_Coroutiner" is made on first use in the active scene and is not persistent:
// a scene change destroys it with every routine on it, and the next use makes a new one.
class Coroutiner : public Engine::Component {
public:
    static constexpr const char* kObjectName = "_Coroutiner";

    // Runs `routine` on the runner, creating the runner first if needed.
    static Engine::RoutineHandle Start(Engine::Routine routine);
    // Stops a routine started by Start; unknown or finished handles are ignored.
    static void Stop(Engine::RoutineHandle handle);
    // The runner component (created on first use).
    static Coroutiner& Runner();

private:
    static inline Engine::Ref<Coroutiner> runner;
};

}  // namespace Utilities
