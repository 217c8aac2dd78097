/*
 * Checks the overlap test on unit cubes placed just inside and just outside contact distance, in
 * both argument orders.
 */
#include "engine/physics/oriented_box.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

OrientedBox Cube(glm::vec3 center, glm::vec3 eulerRadians = glm::vec3(0.0f)) {
    const glm::mat3 r = glm::mat3_cast(glm::quat(eulerRadians));
    OrientedBox box;
    box.center = center;
    for (int i = 0; i < 3; ++i) {
        // glm matrices are column-major, so r[i] is the cube's own axis i in world space.
        box.axes[i] = r[i];
    }
    box.halfSize = glm::vec3(0.5f);
    return box;
}

TEST(BoxesOverlap, DecidesByTheRealShapeNotTheBoundingBox) {
    const float q = glm::radians(45.0f);
    struct Case {
        const char* name;
        OrientedBox a, b;
        bool overlap;
    };
    // Turned by 45 degrees, a unit cube reaches 0.707 along x. Against a flat face at 0.5 contact
    // is at 1.207, between 1.2 and 1.25; two ridges meet at 1.414, between 1.40 and 1.43. Exact
    // touching counts as apart.
    const std::vector<Case> cases{
        {"same place", Cube({0, 0, 0}), Cube({0, 0, 0}), true},
        {"apart", Cube({0, 0, 0}), Cube({1.01f, 0, 0}), false},
        {"face to face only", Cube({0, 0, 0}), Cube({1, 0, 0}), false},
        {"turned corner reaches in", Cube({0, 0, 0}), Cube({1.2f, 0, 0}, {0, 0, q}), true},
        {"turned corner stops short", Cube({0, 0, 0}), Cube({1.25f, 0, 0}, {0, 0, q}), false},
        // Two ridges crossing at right angles: only an edge-by-edge axis can tell them apart.
        {"crossed ridges meet", Cube({0, 0, 0}, {0, 0, q}), Cube({1.40f, 0, 0}, {0, q, 0}), true},
        {"crossed ridges miss", Cube({0, 0, 0}, {0, 0, q}), Cube({1.43f, 0, 0}, {0, q, 0}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxesOverlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(BoxesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

}  // namespace
}  // namespace Engine
