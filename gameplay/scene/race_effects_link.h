#pragma once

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
    // A quarter-second trail of sparks from the slot up towards the star bar at the top of the
    // screen (the bar is drawn by the UI, so the trail heads for the screen's top-left instead of
    // the bar's exact place).
    void StarFlight(const glm::vec3& from) override;
};
