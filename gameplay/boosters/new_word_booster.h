#pragma once

#include <glm/vec3.hpp>

#include "engine/core/routine.h"

namespace Engine {
class Component;
}
class OutlinePulse;

// The new word: drops a fresh cube for every letter still to place and highlights them.
struct NewWordBooster {
    static constexpr float kForce = 50.0f;
    inline static const glm::vec3 kSpawn{0.0f, 7.0f, -1.0f};

    // `usingNewWord` is set while it runs (and stays set for the level when a dropped cube is placed
    // and cleared with its word meanwhile); the pulse runs on `host`.
    static Engine::Routine Run(Engine::Component& host, bool& usingNewWord, OutlinePulse& pulse);
};
