#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Engine {
class Random;
}

// Where the cubes of a level appear before they fall: spread over the whole walled pile area (between
// the header and the booster bar on screen), in a few loose layers, the word's cubes and the extra
// letters drawn into the same shuffled places so that nothing gives the word away by its position.
class PileSpawn {
public:
    // The inside of one wall: the points p with dot(inward, p) >= offset.
    struct Bound {
        glm::vec3 inward{0.0f, 1.0f, 0.0f};
        float offset = 0.0f;
    };

    static constexpr float kCell = 1.15f;   // a cube (0.7) and room to tumble
    static constexpr float kJitter = 0.2f;  // off the cell's centre, either way
    static constexpr float kWallClearance = 0.55f;
    static constexpr float kFirstLayerY = 1.2f;  // above the floor's top at 0
    static constexpr float kLayerStep = 1.0f;
    static constexpr float kSearchHalfWidth = 12.0f;  // the walls lie well inside this square

    // `count` places, one per cube, in shuffled cells of the area inside `bounds` (any order of walls);
    // when the cells of a layer run out the next layer above is used. With no cell inside the walls
    // (a degenerate view) every place is `fallback`, spread upwards so the cubes still fall apart.
    static std::vector<glm::vec3> Places(const std::vector<Bound>& bounds, int count, Engine::Random& random,
                                         const glm::vec3& fallback);

    // The cell centres of one layer at height y, in grid order.
    static std::vector<glm::vec3> Cells(const std::vector<Bound>& bounds, float y);
};
