/*
 * Turns the walls around the pile into starting points for cubes, one layer of a square grid at a
 * time. Places asks Cells for the cells of a layer that clear every wall, shuffles them, and takes
 * jittered places until it has enough, moving up a layer when they run out.
 */
#include "gameplay/level/pile_spawn.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/random.h"

namespace {

bool Inside(const std::vector<PileSpawn::Bound>& bounds, const glm::vec3& p, float clearance) {
    for (const PileSpawn::Bound& bound : bounds) {
        // A point exactly at the clearance still counts as inside. With no bounds the loop never
        // runs and every point passes.
        if (glm::dot(bound.inward, p) < bound.offset + clearance) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<glm::vec3> PileSpawn::Cells(const std::vector<Bound>& bounds, float y) {
    std::vector<glm::vec3> cells;
    // 24 / 1.15 is 20.87, so steps is 20 and each axis gets 21 centres, from -12 to 11.
    const int steps = static_cast<int>(std::floor(2.0f * kSearchHalfWidth / kCell));
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            const glm::vec3 centre(-kSearchHalfWidth + kCell * static_cast<float>(column), y,
                                   -kSearchHalfWidth + kCell * static_cast<float>(row));
            // The whole jittered cube stays clear of every wall.
            if (Inside(bounds, centre, kWallClearance + kJitter)) {
                cells.push_back(centre);
            }
        }
    }
    return cells;
}

std::vector<glm::vec3> PileSpawn::Places(const std::vector<Bound>& bounds, int count, Engine::Random& random,
                                         const glm::vec3& fallback) {
    std::vector<glm::vec3> places;
    if (count <= 0) {
        return places;
    }
    places.reserve(static_cast<std::size_t>(count));
    for (int layer = 0; static_cast<int>(places.size()) < count; ++layer) {
        const float y = kFirstLayerY + kLayerStep * static_cast<float>(layer);
        // Asked again for each layer because a wall whose inward vector has a y part admits
        // different cells at another height.
        std::vector<glm::vec3> cells = Cells(bounds, y);
        if (cells.empty()) {
            // Nothing fits (walls too close, or none): stack the rest above the fallback point.
            while (static_cast<int>(places.size()) < count) {
                places.push_back(fallback +
                                 glm::vec3(0.0f, kLayerStep * static_cast<float>(places.size()), 0.0f));
            }
            break;
        }
        // Fisher-Yates on the engine's seeded source, so a race replays exactly.
        for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i) {
            std::swap(cells[static_cast<std::size_t>(i)],
                      cells[static_cast<std::size_t>(random.Range(0, i + 1))]);
        }
        // With 12 cells a layer and a count of 30, layers 0 and 1 give 12 places each and layer 2
        // the last 6.
        for (const glm::vec3& cell : cells) {
            if (static_cast<int>(places.size()) == count) {
                break;
            }
            places.push_back(
                cell + glm::vec3(random.Range(-kJitter, kJitter), 0.0f, random.Range(-kJitter, kJitter)));
        }
    }
    return places;
}
