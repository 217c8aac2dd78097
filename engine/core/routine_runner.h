#pragma once

#include "engine/core/component.h"

namespace Engine {

// Keeps routines running independently of the object that started them: they live on one persistent
// object ("RoutineRunner") created on first use. Stopped only by Stop or Runtime::Reset.
class RoutineRunner : public Component {
public:
    static RoutineHandle Run(Routine routine);
    static void Stop(RoutineHandle handle);
    // The runner component (created on first use).
    static RoutineRunner& Instance();
};

}  // namespace Engine
