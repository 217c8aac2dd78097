/*
 * Builds piles of cubes in a PhysicsWorld, advances them by fixed steps and checks the outcome:
 * the cubes stay between the walls, a repeated run gives the same positions, rays reach the pile,
 * and a blast pushes cubes outward. Three of the tests get their scene from PileScene::Build,
 * while the explosion test lays out its own floor and grid so that distances from the blast are
 * known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/physics_world.h"
#include "pile_scene.h"

namespace Engine {
namespace {

void Simulate(PhysicsWorld& world, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest step, so a quotient that lands just under a
    // whole number does not lose one: 20 s gives 1000 steps.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
        world.StepFixed();
    }
}

TEST(PhysicsPile, NinetyCubesDroppedBetweenTheFrustumWallsStayInside) {
    PhysicsWorld world;
    const PileScene::Scene scene = PileScene::Build(world, 90);
    ASSERT_EQ(scene.cubes.size(), 90u) << "the play area has no room for the cubes";

    Simulate(world, 20.0f);

    EXPECT_TRUE(world.TakeLeftWorldEvents().empty());
    for (std::size_t i = 0; i < scene.cubes.size(); ++i) {
        const glm::vec3 p = world.GetPosition(scene.cubes[i]);
        EXPECT_GT(p.y, 0.0f) << "cube " << i << " is under the floor";
        EXPECT_LT(p.y, 6.0f) << "cube " << i << " did not come down";
        for (int w = 0; w < 4; ++w) {
            // The wall's inner face is half its thickness inside the plane.
            EXPECT_GT(scene.walls[w].SignedDistance(p), PileScene::kWallThickness * 0.5f)
                << "cube " << i << " is in or past wall " << w;
        }
    }
}

TEST(PhysicsPile, SamePileReplaysExactly) {
    // A race replays from its seed only if the simulation does too.
    auto run = [] {
        PhysicsWorld world;
        const PileScene::Scene scene = PileScene::Build(world, 90, 11);
        world.RemoveBody(scene.cubes[3]);  // slot reuse must not change the outcome either
        BodyDesc late;
        late.position = {0, 8, 0};
        world.CreateBody(late);
        Simulate(world, 2.0f);
        std::vector<glm::vec3> positions;
        for (const BodyHandle c : scene.cubes) {
            // The handle of removed cube 3 stays invalid even if the late body takes its slot, so
            // a fixed marker fills that entry and the other positions keep their index.
            positions.push_back(world.IsValid(c) ? world.GetPosition(c) : glm::vec3(-1.0f));
        }
        return positions;
    };
    // Exact comparison with no tolerance, since even a tiny drift would grow from step to step.
    EXPECT_EQ(run(), run());
}

TEST(PhysicsPile, TouchRayThroughTheWallsPicksACubeOfThePile) {
    PhysicsWorld world;
    const PileScene::Scene scene = PileScene::Build(world, 90);
    Simulate(world, 5.0f);
    // Straight down from above every cube: the walls are on "Ignore Raycast" and let the ray through.
    for (std::size_t i = 0; i < scene.cubes.size(); i += 9) {
        const glm::vec3 p = world.GetPosition(scene.cubes[i]);
        const auto hit = world.Raycast(glm::vec3(p.x, 30.0f, p.z), {0, -1, 0});
        ASSERT_TRUE(hit.has_value());
        // Another cube may lie on top of cube i, so the tag is compared and not the handle.
        EXPECT_EQ(world.GetTag(hit->body), "Letter") << "ray above cube " << i;
    }
}

TEST(PhysicsPile, ExplosionScattersThePileFarCubesLess) {
    PhysicsWorld world;
    PileScene::AddStaticBox(world, {0, -0.5f, 0}, glm::quat(1, 0, 0, 0), {60, 1, 60},
                            PhysicsLayers::kDefault);
    // A 7 × 7 layer of touching cubes around the centre, settled.
    std::vector<BodyHandle> cubes;
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            BodyDesc d;
            // Spacing of 1.02 leaves a small gap between unit cubes, so none starts out
            // overlapping a neighbour and gets pushed before the blast.
            d.position = {x * 1.02f, 0.5f, z * 1.02f};
            cubes.push_back(world.CreateBody(d));
        }
    }
    BodyDesc loneDesc;
    loneDesc.position = {20, 0.5f, 0};
    const BodyHandle lone = world.CreateBody(loneDesc);
    Simulate(world, 3.0f);

    const glm::vec3 centre(0, 0, 0);
    const float radius = 6.0f;
    std::vector<glm::vec3> before;
    for (const BodyHandle c : cubes) {
        before.push_back(world.GetPosition(c));
    }
    const auto pushed = world.Explode(8.0f, centre, radius, 1.0f, ForceMode::Impulse);
    EXPECT_EQ(pushed.size(), cubes.size());
    EXPECT_EQ(std::count(pushed.begin(), pushed.end(), lone), 0);

    // Right after the blast, speed falls with distance.
    auto speedAt = [&](int x, int z) { return glm::length(world.GetVelocity(cubes[(x + 3) * 7 + (z + 3)])); };
    EXPECT_GT(speedAt(1, 0), speedAt(2, 0));
    EXPECT_GT(speedAt(2, 0), speedAt(3, 0));
    EXPECT_GT(speedAt(1, 1), speedAt(3, 3));

    Simulate(world, 0.5f);
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const glm::vec3 from = before[i] - centre;
        const glm::vec3 moved = world.GetPosition(cubes[i]) - before[i];
        const glm::vec2 outward(from.x, from.z);
        // The centre cube has no usable horizontal direction, and normalizing a near-zero vector
        // would give garbage, so only its rise is checked.
        if (glm::length(outward) < 0.1f) {
            EXPECT_GT(moved.y, 0.5f) << "the centre cube goes up";
            continue;
        }
        // Projecting the move on the outward unit vector measures distance gained from the blast;
        // sideways drift does not count.
        EXPECT_GT(glm::dot(glm::vec2(moved.x, moved.z), glm::normalize(outward)), 0.2f)
            << "cube " << i << " did not move away from the blast";
    }
    EXPECT_NEAR(glm::length(world.GetPosition(lone) - glm::vec3(20, 0.5f, 0)), 0.0f, 0.01f);
}

}  // namespace
}  // namespace Engine
