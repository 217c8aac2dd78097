#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class Object;
}
class Letter;

// One letter cube template: the letter it shows and where its copies come from, either an object
// tree given here or a template file by address (assets/Prefabs/<address>.json).
struct LetterTemplate {
    std::string value;
    nlohmann::json tree;
    std::string address;  // used when tree is empty

    // The template file at `address` ("Letters/A"); the letter is the name after the last '/'.
    static LetterTemplate FromAddress(std::string address);

    // A cube of side 1 with a Letter, a Rigidbody and a BoxCollider showing `value`.
    static LetterTemplate Cube(std::string value);
    // One cube per letter A to Z.
    static std::vector<LetterTemplate> Alphabet();

    // Builds a copy under `parent` (nullptr: the active scene); nullptr when the tree cannot be built
    // or carries no Letter.
    Letter* Instantiate(Engine::Object* parent = nullptr) const;
};

// Makes "Letter" known to templates (with the physics components). Safe to call more than once.
void RegisterLetterComponents();
