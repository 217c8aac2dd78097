/*
 * Keeps a cube's rendered material in step with the look name, warning blink and visibility held
 * on its Letter. Looks set through this class go to the Letter and the renderer at once, while
 * changes made on the Letter are noticed in LateUpdate by comparing them with the values last
 * shown.
 */
#include "gameplay/pile/random_material.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/scene/mesh_renderer.h"
#include "gameplay/word/letter.h"

const std::vector<std::string>& RandomMaterial::Colours() {
    static const std::vector<std::string> colours{"yellow", "blue", "green", "red"};
    return colours;
}

// Matches by substring, and the first hit in the order of Colours() wins: "letter blue" gives
// "blue", and a name holding both "red" and "yellow" gives "yellow". A name without a listed
// colour gets the default.
std::string RandomMaterial::RenderMaterialFor(std::string_view look) {
    for (const std::string& colour : Colours()) {
        if (look.find(colour) != std::string_view::npos) {
            return colour;
        }
    }
    return kDefaultMaterial;
}

void RandomMaterial::Awake() {
    _renderer = Owner().GetComponent<Engine::MeshRenderer>();
    letter = Owner().GetComponent<Letter>();
}

void RandomMaterial::SetRandomMaterial(const std::vector<std::string>& looks) {
    if (looks.empty()) {
        return;
    }
    // The upper bound is exclusive, so four looks give an index from 0 to 3; an empty list has no
    // valid index and returns above.
    const int index = Engine::Random::Default().Range(0, static_cast<int>(looks.size()));
    Apply(looks[static_cast<std::size_t>(index)]);
}

void RandomMaterial::SetDefaultMaterial(const std::string& look) {
    Apply(look);
}

// Writes the name to both the Letter and this component, so the comparison in LateUpdate finds
// them equal and does not apply it a second time.
void RandomMaterial::Apply(const std::string& look) {
    if (letter) {
        letter->assignedMaterial = look;
    }
    assignedMaterial = look;
    if (_renderer) {
        _renderer->SetMaterial(RenderMaterialFor(look));
    }
}

void RandomMaterial::LateUpdate() {
    if (!letter) {
        return;
    }
    // The race changes looks and visibility on the Letter; the comparison is the whole per-frame cost.
    if (letter->assignedMaterial != assignedMaterial) {
        Apply(letter->assignedMaterial);
    }
    // A rejected cube blinks in the warning look, then shows its own again.
    if (const bool flash = letter->WrongFlashOn(); _renderer && flash != flashShown) {
        flashShown = flash;
        // The warning look goes to the renderer alone; assignedMaterial is left untouched, which
        // is how the cube's own look can be restored when the blink ends.
        _renderer->SetMaterial(flash ? std::string(kWrongMaterial) : RenderMaterialFor(assignedMaterial));
    }
    if (_renderer && letter->visible != shown) {
        shown = letter->visible;
        _renderer->SetEnabled(shown);
    }
}

void RandomMaterial::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("materialIndex"); it != fields.end()) {
        // Floats such as 1.0 and negative numbers are refused, and the earlier index stays.
        if (it->is_number_integer() && it->get<int>() >= 0) {
            materialIndex = it->get<int>();
        } else {
            Engine::Logger::Warning("RandomMaterial: field \"materialIndex\" is not a slot number; ignored.");
        }
    }
}
