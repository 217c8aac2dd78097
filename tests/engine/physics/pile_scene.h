#pragma once

// The race's play area in miniature, shared by the pile tests and bench/physics_pile: a camera looking
// down at a floor, four walls standing on the side planes of its view frustum (the way the walls are
// built in the game: a box centred on the plane's point nearest the origin, its up axis along the
// plane's inward normal), and letter-sized cubes dropped between them.

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_world.h"

namespace PileScene {

// A plane n·p + d = 0 with n pointing into the view.
struct Plane {
    glm::vec3 normal;
    float distance;
    float SignedDistance(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
};

constexpr float kWallThickness = 5.0f;
constexpr float kCubeSize = 1.0f;

// Left, right, bottom, top, near, far of a view-projection matrix (Gribb and Hartmann).
inline std::array<Plane, 6> FrustumPlanes(const glm::mat4& viewProjection) {
    const glm::mat4& m = viewProjection;
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const std::array<glm::vec4, 6> raw{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes{};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const float len = glm::length(glm::vec3(raw[i]));
        planes[i] = {glm::vec3(raw[i]) / len, raw[i].w / len};
    }
    return planes;
}

// A portrait phone's camera above the pile, tilted a little towards +z.
inline glm::mat4 CameraViewProjection() {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.3f, 100.0f);
    const glm::mat4 view =
        glm::lookAt(glm::vec3(0.0f, 20.0f, -4.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    return projection * view;
}

struct Scene {
    std::array<Plane, 4> walls{};
    std::vector<Engine::BodyHandle> wallBodies;
    Engine::BodyHandle floor;
    std::vector<Engine::BodyHandle> cubes;
};

inline Engine::BodyHandle AddStaticBox(Engine::PhysicsWorld& world, const glm::vec3& position,
                                       const glm::quat& rotation, const glm::vec3& size, int layer) {
    Engine::BodyDesc desc;
    desc.motion = Engine::BodyMotion::Static;
    desc.position = position;
    desc.rotation = rotation;
    desc.boxSize = size;
    desc.layer = layer;
    return world.CreateBody(desc);
}

// Builds floor and walls and drops `count` cubes at random spots well inside them (seeded).
inline Scene Build(Engine::PhysicsWorld& world, int count, unsigned seed = 7) {
    Scene scene;
    const auto planes = FrustumPlanes(CameraViewProjection());
    for (int i = 0; i < 4; ++i) {
        scene.walls[i] = planes[i];
        const glm::vec3 n = planes[i].normal;
        const glm::vec3 centre = -n * planes[i].distance;
        scene.wallBodies.push_back(AddStaticBox(world, centre, glm::quat(glm::vec3(0, 1, 0), n),
                                                glm::vec3(50.0f, kWallThickness, 50.0f),
                                                Engine::PhysicsLayers::kIgnoreRaycast));
    }
    scene.floor = AddStaticBox(world, {0.0f, -0.5f, 0.0f}, glm::quat(1, 0, 0, 0), {60.0f, 1.0f, 60.0f},
                               Engine::PhysicsLayers::kDefault);

    // Spots on a grid, kept only where a cube clears every wall's inner face.
    const float clearance = kWallThickness * 0.5f + kCubeSize;
    std::vector<glm::vec3> spots;
    for (float y = 1.0f; y < 12.0f; y += 1.3f) {
        for (float z = -15.0f; z <= 15.0f; z += 1.3f) {
            for (float x = -10.0f; x <= 10.0f; x += 1.3f) {
                const glm::vec3 p(x, y, z);
                bool inside = true;
                for (const auto& w : scene.walls) {
                    inside = inside && w.SignedDistance(p) > clearance;
                }
                if (inside) {
                    spots.push_back(p);
                }
            }
        }
    }
    std::mt19937 random(seed);
    std::shuffle(spots.begin(), spots.end(), random);
    std::uniform_real_distribution<float> angle(-3.14159f, 3.14159f);
    for (int i = 0; i < count && i < static_cast<int>(spots.size()); ++i) {
        Engine::BodyDesc desc;
        desc.position = spots[i];
        desc.rotation = glm::quat(glm::vec3(angle(random), angle(random), angle(random)));
        desc.boxSize = glm::vec3(kCubeSize);
        desc.mass = 1.0f;
        desc.friction = 0.6f;
        desc.restitution = 0.1f;
        desc.tag = "Letter";
        desc.userData = static_cast<std::uint64_t>(i + 1);
        scene.cubes.push_back(world.CreateBody(desc));
    }
    return scene;
}

}  // namespace PileScene
