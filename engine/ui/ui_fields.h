#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/logger.h"

namespace Engine::UI::Fields {

// Readers for the controls' template fields: a missing key leaves the value as it is; a value of the
// wrong kind is logged naming the control and the field, and leaves it too.
void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, float& value);
void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, int& value);
void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, bool& value);
void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, std::string& value);
void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, glm::vec2& value);
// [x, y] keeps z; [x, y, z] sets all three.
void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, glm::vec3& value);
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
void ReadColour(const nlohmann::json& fields, std::string_view control, std::string_view key,
                glm::vec4& value);

void Warn(std::string_view control, std::string_view key, std::string_view expected,
          const nlohmann::json& got);

// Enumerations by name (as the table spells them) or by number (their index in the table).
template <class E>
void ReadEnum(const nlohmann::json& fields, std::string_view control, std::string_view key, E& value,
              std::initializer_list<std::pair<std::string_view, E>> names) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (it->is_string()) {
        const std::string& text = it->template get_ref<const std::string&>();
        for (const auto& [name, v] : names) {
            if (name == text) {
                value = v;
                return;
            }
        }
    } else if (it->is_number_integer()) {
        const auto index = it->template get<long long>();
        if (index >= 0 && static_cast<std::size_t>(index) < names.size()) {
            value = (names.begin() + index)->second;
            return;
        }
    }
    std::string expected = "one of";
    for (const auto& entry : names) {
        expected += " \"" + std::string(entry.first) + "\"";
    }
    Warn(control, key, expected, *it);
}

}  // namespace Engine::UI::Fields
