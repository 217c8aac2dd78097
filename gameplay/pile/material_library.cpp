/*
 * Reads named materials from a scene's JSON and hands them to the current renderer. Deserialize
 * validates each entry and appends it to the list, and Apply, which Awake calls, passes the list
 * on. Fields must therefore be read before Awake, since entries added later reach the renderer
 * only through another Apply.
 */
#include "gameplay/pile/material_library.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"

namespace {

// An [r, g, b, a] list of numbers from 0 to 1.
bool ReadColour(const nlohmann::json& value, glm::vec4& colour) {
    if (!value.is_array() || value.size() != 4) {
        return false;
    }
    // Channels gather in a local so that a list failing halfway, such as [1, 0.5, "x", 1], leaves
    // the caller's colour as it was.
    glm::vec4 read{0.0f};
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json& channel = value[static_cast<std::size_t>(i)];
        // Finiteness is tested after the conversion, as a JSON number can fit a double and still
        // be too large for a float.
        if (!channel.is_number() || !std::isfinite(channel.get<float>())) {
            return false;
        }
        read[i] = channel.get<float>();
    }
    colour = read;
    return true;
}

}  // namespace

void MaterialLibrary::Deserialize(const nlohmann::json& fields) {
    auto it = fields.find("materials");
    if (it == fields.end()) {
        return;
    }
    if (!it->is_array()) {
        Engine::Logger::Warning("MaterialLibrary: field \"materials\" needs a list; ignored.");
        return;
    }
    for (const nlohmann::json& entry : *it) {
        // On an entry that is not an object, find returns end(), so the lookup may precede the
        // type test. The string test must precede get, which throws on another type.
        auto name = entry.find("name");
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            Engine::Logger::Warning("MaterialLibrary: a material without a name; skipped.");
            continue;
        }
        Engine::Material material;
        material.name = name->get<std::string>();
        if (auto colour = entry.find("colour");
            colour != entry.end() && !ReadColour(*colour, material.colour)) {
            Engine::Logger::Warning("MaterialLibrary: \"" + material.name +
                                    "\" has a colour that is not four numbers; white kept.");
        }
        if (auto letter = entry.find("letterColour");
            letter != entry.end() && !ReadColour(*letter, material.letterColour)) {
            Engine::Logger::Warning("MaterialLibrary: \"" + material.name +
                                    "\" has a letter colour that is not four numbers; white kept.");
        }
        // Unlike the colours, a specular of the wrong type is passed over without a warning and
        // the default stays.
        if (auto specular = entry.find("specular"); specular != entry.end() && specular->is_number()) {
            material.specular = specular->get<float>();
        }
        materials.push_back(std::move(material));
    }
}

void MaterialLibrary::Apply() const {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer) {
        return;
    }
    for (const Engine::Material& material : materials) {
        renderer->CreateMaterial(material);
    }
}
