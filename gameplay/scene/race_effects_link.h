#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "gameplay/session/race_effects.h"

// The race's bursts and word-bar sweep drawn with the scene's VFXManager descriptions on the
// renderer's particles; nothing is drawn headless or without the manager.
class RaceEffectsLink : public IRaceEffects {
public:
    // Half the width of the word bar the sweep crosses, in world units.
    static constexpr float kBarHalfWidth = 2.6f;
    static constexpr float kStarFlightSeconds = 0.25f;

    void LetterExplosion(std::string_view colour, const glm::vec3& position) override;
    void LineSweep() override;
    // A quarter-second trail of sparks from the slot to the player's star on the race screen.
    void StarFlight(const glm::vec3& from) override;

    // Where the race screen's player star lies on the screen (window coordinates), if it is shown.
    static std::optional<glm::vec2> StarImageOnScreen();
    // The world point a star flight from `from` ends at: under the star's screen point, at the depth
    // of `from`; without the star, a little up the screen from `from`.
    static glm::vec3 StarFlightTarget(const Engine::Camera& camera, const glm::vec3& from,
                                      std::optional<glm::vec2> starOnScreen);
};
