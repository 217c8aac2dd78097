/*
 * Turns its object around z by speed times the frame time, with ID and speed read from scene data.
 */
#include "framework/scenes/loading_effect.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Utilities {

void LoadingEffect::Update() {
    // Unscaled, so the indicator keeps turning while the game is paused.
    glm::vec3 angles = Owner().LocalEulerAngles();
    // At -360, a frame of 0.02 s adds -7.2 degrees.
    angles.z += speed * Engine::Time::UnscaledDeltaTime();
    Owner().SetLocalEulerAngles(angles);
}

void LoadingEffect::Deserialize(const nlohmann::json& fields) {
    // Only whole numbers count: 3.0 is a float in JSON and leaves ID unchanged.
    if (const auto it = fields.find("ID"); it != fields.end() && it->is_number_integer()) {
        ID = it->get<int>();
    }
    if (const auto it = fields.find("speed"); it != fields.end() && it->is_number()) {
        speed = it->get<float>();
    }
}

}  // namespace Utilities
