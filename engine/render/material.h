#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

namespace Engine {

// A named look for meshes. The game picks explosion colours by the name ("yellow", "blue", ...).
struct Material {
    std::string name;
    glm::vec4 colour{1.0f};
    glm::vec4 letterColour{1.0f};  // the letter printed on cube faces
    float specular = 0.35f;        // strength of the soft highlight
};

// Handle of a material in a Renderer; 0 means none.
using MaterialId = std::uint32_t;
inline constexpr MaterialId kNoMaterial = 0;

}  // namespace Engine
