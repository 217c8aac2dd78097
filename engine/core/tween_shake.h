#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/tween.h"

namespace Engine {

class Random;

// Shakes a vector around the value it has when the shake starts and brings it back there at the end. The
// path is fixed when the shake is created: max(2, vibrato * duration) legs of equal length, each to a point
// within `strength` on every axis (shrinking to nothing with fadeOut), each leg's direction turned at most
// `randomness` degrees from the reverse of the one before. Axes with zero strength never move.
class ShakeTween final : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(glm::vec3)>;

    ShakeTween(TweenManager* owner, Getter getterFunction, Setter setterFunction, float lengthSeconds,
               glm::vec3 strength, int vibrato, float randomness, bool fadeOut, Random& random);

    // Offsets from the origin the shake passes through; the last is always zero.
    const std::vector<glm::vec3>& Waypoints() const { return waypoints; }

protected:
    void Startup() override;
    void Render(float progress, bool backwards, int increments, bool rewound) override;

private:
    Getter getter;
    Setter setter;
    glm::vec3 origin{0.0f};
    std::vector<glm::vec3> waypoints;
};

}  // namespace Engine
