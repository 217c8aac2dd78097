#include "engine/core/tween_shake.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"

namespace Engine {

namespace {

// Keeps only the axes that are allowed to move; falls back to the first such axis if nothing is left.
glm::vec3 Restrict(glm::vec3 direction, glm::vec3 mask) {
    direction *= mask;
    const float length = glm::length(direction);
    if (length > 1e-5f) {
        return direction / length;
    }
    if (mask.x != 0.0f) {
        return {1.0f, 0.0f, 0.0f};
    }
    return mask.y != 0.0f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

// Any unit vector at right angles to direction, within the allowed axes where possible.
glm::vec3 Perpendicular(glm::vec3 direction, glm::vec3 mask, Random& random) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const glm::vec3 axis = glm::cross(direction, random.OnUnitSphere() * mask);
        if (glm::length(axis) > 1e-4f) {
            return glm::normalize(axis);
        }
    }
    const glm::vec3 helper = std::abs(direction.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(direction, helper));
}

}  // namespace

ShakeTween::ShakeTween(TweenManager* owner, Getter getterFunction, Setter setterFunction, float lengthSeconds,
                       glm::vec3 strength, int vibrato, float randomness, bool fadeOut, Random& random)
    : Tween(owner, lengthSeconds), getter(std::move(getterFunction)), setter(std::move(setterFunction)) {
    SetEase(Ease::Linear);
    strength = glm::abs(strength);
    const glm::vec3 mask(strength.x > 0.0f ? 1.0f : 0.0f, strength.y > 0.0f ? 1.0f : 0.0f,
                         strength.z > 0.0f ? 1.0f : 0.0f);
    const int legs = std::max(2, static_cast<int>(static_cast<float>(std::max(0, vibrato)) * duration));
    const float maxTurn = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    waypoints.reserve(static_cast<std::size_t>(legs));

    glm::vec3 direction = Restrict(random.OnUnitSphere(), mask);
    for (int leg = 0; leg < legs - 1; ++leg) {
        if (leg > 0) {
            // Swing back the way we came, turned by up to maxTurn.
            const float angle = random.Range(-maxTurn, maxTurn);
            const glm::vec3 reverse = -direction;
            direction = Restrict(glm::angleAxis(angle, Perpendicular(reverse, mask, random)) * reverse, mask);
        }
        const float fade = fadeOut ? 1.0f - static_cast<float>(leg) / static_cast<float>(legs - 1) : 1.0f;
        waypoints.push_back(glm::clamp(direction * strength * fade, -strength, strength));
    }
    waypoints.emplace_back(0.0f);
}

void ShakeTween::Startup() {
    if (getter) {
        origin = getter();
    }
}

void ShakeTween::Render(float progress, bool backwards, int /*increments*/, bool /*rewound*/) {
    if (!setter) {
        return;
    }
    const float along = EaseAt(backwards ? 1.0f - progress : progress) * static_cast<float>(waypoints.size());
    const auto count = static_cast<int>(waypoints.size());
    const int leg = std::clamp(static_cast<int>(along), 0, count - 1);
    const float within = std::clamp(along - static_cast<float>(leg), 0.0f, 1.0f);
    const glm::vec3 from = leg == 0 ? glm::vec3(0.0f) : waypoints[static_cast<std::size_t>(leg - 1)];
    // Weighted this way the end of each leg lands exactly on its point (and the last one on the origin).
    setter(origin + (from * (1.0f - within) + waypoints[static_cast<std::size_t>(leg)] * within));
}

}  // namespace Engine
