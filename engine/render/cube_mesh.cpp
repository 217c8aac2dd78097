/*
 * Builds a cube mesh in three steps: one list of grid coordinates used by all six faces, a grid of
 * vertices per face, then two triangles per grid cell. Rounding comes from moving flat grid points
 * to a distance of radius from a smaller inner box. Faces share no vertices, so each carries its
 * own normals and faceUv.
 */
#include "engine/render/cube_mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {

MeshData BuildRoundedCube(float radius, int bevelSteps) {
    radius = std::clamp(radius, 0.0f, 0.5f);
    // A rounded cube needs at least one step because the angles below divide by bevelSteps.
    bevelSteps = radius > 0.0f ? std::max(1, bevelSteps) : 0;
    const float inner = 0.5f - radius;

    // Grid lines across a face: dense over the rounded band, one span over the flat middle.
    std::vector<float> coords;
    // Runs from the outermost line inwards so that coords ascends. With radius 0.1 and bevelSteps
    // 2 the list becomes -0.5, -0.471, -0.4, 0.4, 0.471, 0.5.
    for (int j = bevelSteps; j >= 1; --j) {
        const float angle = static_cast<float>(j) / static_cast<float>(bevelSteps) * 1.5707963f;
        coords.push_back(-inner - radius * std::sin(angle));
    }
    coords.push_back(-inner);
    // At radius 0.5 both inner lines fall on 0; a second one would add a strip of zero-width
    // cells.
    if (inner > 0.0f) {
        coords.push_back(inner);
    }
    for (int j = 1; j <= bevelSteps; ++j) {
        const float angle = static_cast<float>(j) / static_cast<float>(bevelSteps) * 1.5707963f;
        coords.push_back(inner + radius * std::sin(angle));
    }
    if (bevelSteps == 0) {
        coords = {-0.5f, 0.5f};
    }

    struct Face {
        glm::vec3 normal, right, up;
    };
    // In each row right x up equals normal; the triangle winding below depends on it.
    static const Face kFaces[6] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };

    MeshData mesh;
    const auto n = static_cast<std::uint32_t>(coords.size());
    for (const Face& face : kFaces) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t iv = 0; iv < n; ++iv) {
            for (std::uint32_t iu = 0; iu < n; ++iu) {
                const float u = coords[iu];
                const float v = coords[iv];
                const glm::vec3 p = face.normal * 0.5f + face.right * u + face.up * v;
                MeshVertex vertex;
                if (radius > 0.0f) {
                    // The nearest point of the inner box. Over the flat middle p - core is
                    // parallel to the face normal; near an edge or corner it tilts, which bends
                    // the surface.
                    const glm::vec3 core = glm::clamp(p, glm::vec3(-inner), glm::vec3(inner));
                    const glm::vec3 outward = glm::normalize(p - core);
                    vertex.position = core + outward * radius;
                    vertex.normal = outward;
                } else {
                    vertex.position = p;
                    vertex.normal = face.normal;
                }
                // Uses the flat grid position, so the face still spans 0..1 after rounding.
                vertex.faceUv = {u + 0.5f, v + 0.5f};
                mesh.vertices.push_back(vertex);
            }
        }
        for (std::uint32_t iv = 0; iv + 1 < n; ++iv) {
            for (std::uint32_t iu = 0; iu + 1 < n; ++iu) {
                const std::uint32_t a = base + iv * n + iu;
                const std::uint32_t b = a + 1;
                const std::uint32_t c = a + n + 1;
                const std::uint32_t d = a + n;
                // Both triangles run counter-clockwise seen from outside.
                mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
            }
        }
    }
    return mesh;
}

}  // namespace Engine
