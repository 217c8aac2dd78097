#pragma once

#include <string_view>

#include <glm/vec3.hpp>

// The race's particle effects, played by the scene's effects manager.
class IRaceEffects {
public:
    virtual ~IRaceEffects() = default;
    // A letter burst in one of the cube colours ("yellow", "blue", "green", "red") at a world point.
    virtual void LetterExplosion(std::string_view colour, const glm::vec3& position) = 0;
    // The horizontal sweep across the word bar.
    virtual void LineSweep() = 0;
    // One star flying from a word-bar slot to the player's star bar (a quarter second).
    virtual void StarFlight(const glm::vec3& from) = 0;
};

// The burst colour for a cube's look: the first of yellow, blue, green, red its name contains, or
// empty (no burst) when it names none.
inline std::string_view ExplosionColourFor(std::string_view materialName) {
    for (std::string_view colour : {"yellow", "blue", "green", "red"}) {
        if (materialName.find(colour) != std::string_view::npos) {
            return colour;
        }
    }
    return {};
}
