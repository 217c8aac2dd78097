/*
 * Builds letter cubes from templates that carry either an inline object tree or a prefab address.
 * Cube fills the tree and FromAddress leaves it null, and that null check alone decides which
 * source Instantiate uses. Component types are registered before the build because the tree refers
 * to them by name.
 */
#include "gameplay/word/letter_template.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/physics/physics_components.h"
#include "gameplay/word/letter.h"

LetterTemplate LetterTemplate::Cube(std::string value) {
    LetterTemplate letter;
    letter.value = value;
    letter.tree = {
        {"name", "Letter " + value},
        {"components", nlohmann::json::array({
                           {{"type", "Letter"}, {"fields", {{"value", value}}}},
                           {{"type", "Rigidbody"}, {"fields", {{"mass", 1.0}}}},
                           {{"type", "BoxCollider"}, {"fields", nlohmann::json::object()}},
                       })},
    };
    return letter;
}

LetterTemplate LetterTemplate::FromAddress(std::string address) {
    LetterTemplate letter;
    // "Letters/A" gives "A"; an address without a slash is taken whole as the letter. The value is
    // cut out before the address is moved away below.
    const std::size_t slash = address.find_last_of('/');
    letter.value = slash == std::string::npos ? address : address.substr(slash + 1);
    letter.address = std::move(address);
    return letter;
}

std::vector<LetterTemplate> LetterTemplate::Alphabet() {
    std::vector<LetterTemplate> letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        letters.push_back(Cube(std::string(1, c)));
    }
    return letters;
}

Letter* LetterTemplate::Instantiate(Engine::Object* parent) const {
    RegisterLetterComponents();
    Engine::Object* object = tree.is_null()
                                 ? Engine::Prefabs::Instantiate(address, parent)
                                 : Engine::Prefabs::InstantiateTree(tree, parent, "letter template " + value);
    if (!object) {
        return nullptr;
    }
    Letter* letter = object->GetComponent<Letter>();
    if (!letter) {
        Engine::Logger::Error("Letter template " + value + " has no Letter component.");
        // The object was already built under the parent, so it is removed here rather than left
        // behind as a cube nobody can use.
        Engine::Destroy(object);
        return nullptr;
    }
    // A letter set by the template itself wins; the name taken from the address only fills a gap.
    if (letter->value.empty()) {
        letter->value = value;
    }
    return letter;
}

void RegisterLetterComponents() {
    if (!Engine::ComponentRegistry::Has("Letter")) {
        Engine::ComponentRegistry::Register<Letter>("Letter");
    }
    if (!Engine::ComponentRegistry::Has("Rigidbody")) {
        Engine::RegisterPhysicsComponents();
    }
}
