/*
 * Reads template fields from JSON into typed values. The readers share one pattern: find the key,
 * return if it is absent, check the kind, then assign, so a refused value is reported through Warn
 * before anything is written. Finite and Numbers do the checks for single numbers and for arrays.
 */
#include "engine/ui/ui_fields.h"

#include <cmath>

#include "engine/ui/rich_text.h"

namespace Engine::UI::Fields {

void Warn(std::string_view control, std::string_view key, std::string_view expected,
          const nlohmann::json& got) {
    Logger::Warning(std::string(control) + ": field \"" + std::string(key) + "\" must be " +
                    std::string(expected) + ", got " + got.dump() + "; kept the current value");
}

namespace {

bool Finite(const nlohmann::json& v) {
    // The kind is tested first because get<double> throws on a text or an array.
    return v.is_number() && std::isfinite(v.get<double>());
}

}  // namespace

void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, float& value) {
    // On JSON that is not an object, find returns end(), so such fields read as having no keys at
    // all.
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!Finite(*it)) {
        Warn(control, key, "a finite number", *it);
        return;
    }
    value = it->get<float>();
}

void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, int& value) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
    if (!it->is_number_integer()) {
        Warn(control, key, "a whole number", *it);
        return;
    }
    value = it->get<int>();
}

void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, bool& value) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    // Without this check get<bool> would throw on another kind; 0 and 1 are refused as well, not
    // converted.
    if (!it->is_boolean()) {
        Warn(control, key, "true or false", *it);
        return;
    }
    value = it->get<bool>();
}

void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, std::string& value) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!it->is_string()) {
        Warn(control, key, "a text", *it);
        return;
    }
    value = it->get<std::string>();
}

namespace {

// Both bounds are inclusive. On true, a caller may index the first minCount elements without
// checking, and must test the size before reading further ones.
bool Numbers(const nlohmann::json& v, std::size_t minCount, std::size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
        return false;
    }
    for (const auto& e : v) {
        if (!Finite(e)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, glm::vec2& value) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    // The whole array is checked before the assignment, so [5, "a"] changes neither x nor y.
    if (!Numbers(*it, 2, 2)) {
        Warn(control, key, "[x, y]", *it);
        return;
    }
    value = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

void Read(const nlohmann::json& fields, std::string_view control, std::string_view key, glm::vec3& value) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (!Numbers(*it, 2, 3)) {
        Warn(control, key, "[x, y] or [x, y, z]", *it);
        return;
    }
    value.x = (*it)[0].get<float>();
    value.y = (*it)[1].get<float>();
    if (it->size() == 3) {
        value.z = (*it)[2].get<float>();
    }
}

void ReadColour(const nlohmann::json& fields, std::string_view control, std::string_view key,
                glm::vec4& value) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (it->is_string()) {
        // A string that does not parse falls out of this branch to the warning at the end.
        if (auto colour = ParseHexColour(it->get<std::string>())) {
            value = *colour;
            return;
        }
    } else if (Numbers(*it, 3, 4)) {
        // Three numbers mean an opaque colour: [1, 0.5, 0] gets alpha 1.
        value = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                 it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
        return;
    }
    Warn(control, key, "[r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\"", *it);
}

}  // namespace Engine::UI::Fields
