#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 faceUv;  // 0..1 across the face, (0,0) bottom left seen from outside, upright letter
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    size_t TriangleCount() const { return indices.size() / 3; }
};

// A unit cube (-0.5..0.5) with rounded edges of the given radius; bevelSteps segments round each
// edge. radius 0 gives a plain box with flat normals.
MeshData BuildRoundedCube(float radius, int bevelSteps);

}  // namespace Engine
