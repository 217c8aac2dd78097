#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A box in world space: its centre, its three unit axes and its half edge lengths along them.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::vec3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 halfSize{0.5f};
};

// Whether two boxes share volume (separating-axis test over the 15 candidate axes). Boxes that only
// touch, face to face, do not overlap.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

}  // namespace Engine
