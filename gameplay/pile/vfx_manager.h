#pragma once

#include <glm/vec3.hpp>

#include "engine/render/particle_system.h"
#include "framework/core/singleton.h"

class Letter;

// The race's effects: a burst in each cube colour for cubes that leave the word bar or the pile, and
// a horizontal sweep across the word bar when a word is complete. Each effect is a copy-and-play
// description for the renderer's particles; headless runs play nothing.
class VFXManager : public Utilities::Singleton<VFXManager> {
public:
    Engine::BurstDesc letterExplosionYellowVFX{{}, {1.0f, 0.84f, 0.2f, 1.0f}};
    Engine::BurstDesc letterExplosionBlueVFX{{}, {0.25f, 0.55f, 1.0f, 1.0f}};
    Engine::BurstDesc letterExplosionGreenVFX{{}, {0.3f, 0.85f, 0.4f, 1.0f}};
    Engine::BurstDesc letterExplosionRedVFX{{}, {1.0f, 0.32f, 0.32f, 1.0f}};
    Engine::SweepDesc lineHorizontalVFX;

    // The burst for a cube's look by the colour its name carries ("yellow", then "blue", "green",
    // "red"), or nullptr for the neutral look.
    const Engine::BurstDesc* ExplosionFor(const std::string& assignedMaterial) const;
    // Plays `vfx` at the letter's world position. False when nothing was drawn (no renderer, no
    // effect or no letter).
    bool ExplosionVFX(const Engine::BurstDesc* vfx, const Letter* letter) const;
    // Sweeps across from `from` to `to` (the word bar's ends). False when nothing was drawn.
    bool PlayLineHorizontal(const glm::vec3& from, const glm::vec3& to) const;

    // The colours follow the renderer's materials of the same names when a renderer exists.
    void Awake() override;
};
