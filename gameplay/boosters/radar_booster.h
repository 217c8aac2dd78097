#pragma once

#include <glm/vec3.hpp>

#include "engine/core/routine.h"

// The radar: a magnet carries the cube of the next letter into the word bar past the detector.
struct RadarBooster {
    static constexpr float kCarrySeconds = 1.0f;
    // where the magnet hangs over the cube it picks, and over the slot it carries it to
    inline static const glm::vec3 kOverCube{0.0f, 4.0f, -2.3f};
    inline static const glm::vec3 kOverSlot{0.0f, 4.0f, -4.3f};

    // `usingRadar` is set while it runs.
    static Engine::Routine Run(bool& usingRadar);
};
