#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace Utilities {

// Authoring data for the tool that places copies of a template in a sizeX × sizeY grid with spacing
// `offset`; the game only carries it.
class GridGenerator {
public:
    // address of the template to place
    std::string prefabToPlace;
    unsigned sizeX = 2;
    unsigned sizeY = 2;
    glm::vec2 offset{1.0f, 1.0f};

    const std::string& PrefabToPlace() const { return prefabToPlace; }
    unsigned SizeX() const { return sizeX; }
    unsigned SizeY() const { return sizeY; }
    glm::vec2 Offset() const { return offset; }
};

}  // namespace Utilities
