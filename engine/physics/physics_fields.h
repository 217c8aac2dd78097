#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace Engine::PhysicsFields {

// Readers for the components' template fields: a missing key leaves the value as it is; a key of the
// wrong kind is logged naming the component and the field, and leaves it too.
void Read(const nlohmann::json& fields, std::string_view component, std::string_view key, float& value);
void Read(const nlohmann::json& fields, std::string_view component, std::string_view key, bool& value);
void Read(const nlohmann::json& fields, std::string_view component, std::string_view key, glm::vec3& value);

}  // namespace Engine::PhysicsFields
