/*
 * Decides whether two boxes overlap by looking for an axis on which their shadows stay apart. The
 * face axes of both boxes are tried first, then the cross products of their edges; the first gap
 * found ends the search.
 */
#include "engine/physics/oriented_box.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {

namespace {

// Half the length of a box's shadow on an axis.
float Radius(const OrientedBox& box, const glm::vec3& axis) {
    // Absolute values make the axis's direction irrelevant. A unit cube turned 45° about z has
    // radius 0.354 + 0.354 = 0.707 on x.
    return box.halfSize.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.halfSize.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.halfSize.z * std::abs(glm::dot(box.axes[2], axis));
}

bool Separates(const OrientedBox& a, const OrientedBox& b, const glm::vec3& axis) {
    const float length2 = glm::dot(axis, axis);
    if (length2 < 1e-10f) {
        return false;  // parallel edges give no axis; the face axes cover that case
    }
    const glm::vec3 n = axis / std::sqrt(length2);
    const float gap = std::abs(glm::dot(b.center - a.center, n)) - Radius(a, n) - Radius(b, n);
    // Unit cubes with centres 1 apart on x give 1 - 0.5 - 0.5 = 0, so touching counts as separate.
    return gap >= 0.0f;
}

}  // namespace

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    for (const auto& axis : a.axes) {
        if (Separates(a, b, axis)) {
            return false;
        }
    }
    for (const auto& axis : b.axes) {
        if (Separates(a, b, axis)) {
            return false;
        }
    }
    for (const auto& ea : a.axes) {
        for (const auto& eb : b.axes) {
            if (Separates(a, b, glm::cross(ea, eb))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Engine
