/*
 * Reads optional template fields from JSON into values that already hold their defaults. Each
 * overload looks the key up, checks its type and writes the value only when the checks pass;
 * otherwise Bad logs a warning. A JSON value that is not an object counts as having no keys.
 */
#include "engine/physics/physics_fields.h"

#include <cmath>
#include <string>

#include "engine/core/logger.h"

namespace Engine::PhysicsFields {

namespace {
// Gives lines such as: Rigidbody: field "mass" must be a number; kept the current value.
void Bad(std::string_view component, std::string_view key, std::string_view expected) {
    Logger::Warning(std::string(component) + ": field \"" + std::string(key) + "\" must be " +
                    std::string(expected) + "; kept the current value");
}
}  // namespace

void Read(const nlohmann::json& fields, std::string_view component, std::string_view key, float& value) {
    const auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Bad(component, key, "a number");
        return;
    }
    value = it->get<float>();
}

void Read(const nlohmann::json& fields, std::string_view component, std::string_view key, bool& value) {
    const auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    // Strict on purpose of type: the numbers 0 and 1 are refused.
    if (!it->is_boolean()) {
        Bad(component, key, "true or false");
        return;
    }
    value = it->get<bool>();
}

void Read(const nlohmann::json& fields, std::string_view component, std::string_view key, glm::vec3& value) {
    const auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        Bad(component, key, "[x, y, z]");
        return;
    }
    // Built in a local first, so a bad component cannot leave value half written.
    const glm::vec3 v((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        Bad(component, key, "finite numbers");
        return;
    }
    value = v;
}

}  // namespace Engine::PhysicsFields
