#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/logger.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/pile/colliders.h"
#include "playground_fixture.h"

namespace {

using PileWallsTest = PlaygroundTest;

TEST_F(PileWallsTest, FourWallsStandOnTheViewEdgesOfAnyScreenShape) {
    Colliders* colliders = Colliders::ins();
    ASSERT_NE(colliders, nullptr);
    const char* names[] = {"Border Left", "Border Right", "Border Bottom", "Border Top"};
    for (const glm::ivec2 screen : {glm::ivec2(720, 1280), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(screen.x);
        Engine::Input::Main().SetWindowSize(screen.x, screen.y);
        colliders->SetColliders();
        const auto planes = PileCamera::Main()->FrustumPlanes();
        const Engine::Ref<Engine::Object> walls[] = {colliders->leftBorder, colliders->rightBorder,
                                                     colliders->bottomBorder, colliders->topBorder};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            Engine::Object* wall = walls[i].Get();
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(wall->name, names[i]);
            EXPECT_EQ(wall->Layer(), Engine::PhysicsLayers::kIgnoreRaycast);
            EXPECT_EQ(wall->Parent(), &colliders->Owner());
            // The wall's up axis is the plane's inward normal.
            EXPECT_GT(glm::dot(wall->Up(), planes[static_cast<std::size_t>(i)].normal), 0.999f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(colliders->bottomBorder->localScale[axis], Colliders::kBottomWallScale[axis], 1e-4f);
            EXPECT_NEAR(colliders->leftBorder->localScale[axis], Colliders::kSideWallScale[axis], 1e-4f);
        }
        Frame();
        // Rebuilding replaced the walls instead of adding more.
        EXPECT_EQ(colliders->Owner().ChildCount(), 4);
    }
}

TEST_F(PileWallsTest, WithoutItsCameraNoWallIsBuiltAndTheErrorSaysWhy) {
    std::vector<std::string> errors;
    Engine::Logger::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    Engine::Object& holder = Engine::Object::Create("Other Walls");
    holder.SetActive(false);
    Colliders& other = holder.AddComponent<Colliders>();
    other.frustumCameraName = "Side Camera";
    holder.SetActive(true);  // builds the walls
    Engine::Logger::SetSink({});
    EXPECT_EQ(other.leftBorder.Get(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no camera object \"Side Camera\""), std::string::npos) << errors[0];
}

TEST_F(PileWallsTest, NinetyCubesStayInsideTheWallsForTwentySeconds) {
    ASSERT_EQ(Cubes().size(), static_cast<std::size_t>(kPlaygroundCubes));
    Run(20.0f);
    const auto cubes = Cubes();
    ASSERT_EQ(cubes.size(), static_cast<std::size_t>(kPlaygroundCubes));
    Colliders* colliders = Colliders::ins();
    const Engine::Object* walls[] = {colliders->leftBorder.Get(), colliders->rightBorder.Get(),
                                     colliders->bottomBorder.Get(), colliders->topBorder.Get()};
    int asleep = 0;
    for (Letter* cube : cubes) {
        const glm::vec3 p = cube->Owner().Position();
        SCOPED_TRACE(cube->Owner().name);
        EXPECT_GT(p.y, 0.0f) << "fell through the floor";
        for (const Engine::Object* wall : walls) {
            // In the wall's own frame its inner face is y = 0.5.
            EXPECT_GT(wall->InverseTransformPoint(p).y, 0.5f) << "outside " << wall->name;
        }
        asleep += cube->Body()->IsSleeping() ? 1 : 0;
    }
    // The pile has come to rest, not just stayed in by luck.
    EXPECT_GT(asleep, kPlaygroundCubes / 2);
}

TEST_F(PileWallsTest, TouchRayPassesAWallAndHitsTheCubeBehindIt) {
    // Push the left wall well into the view, then put a cube inside its slab near the screen edge.
    Colliders* colliders = Colliders::ins();
    const Engine::Plane left = PileCamera::Main()->FrustumPlanes()[0];
    colliders->leftMargin += left.normal.x > 0.0f ? 2.5f : -2.5f;
    colliders->SetColliders();
    Frame();
    const auto cubes = Cubes();
    Letter* cube = cubes.front();
    for (Letter* other : cubes) {
        if (other != cube) {
            Engine::Destroy(&other->Owner());
        }
    }
    cube->SetKinematic(true);
    const glm::vec3 inside =
        glm::vec3(0.0f, 0.5f, 0.0f) - left.normal * (left.SignedDistance({0, 0.5f, 0}) - 1.0f);
    cube->Owner().SetPosition(inside);
    Frame();

    const glm::vec2 screen = ScreenOf(inside);
    Frame([&](Engine::Input& input) { input.InjectPointerMove(screen); });
    const auto hit = Grabber::ins()->CastRay();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &cube->Owner());

    // The cube lies inside the wall's box, so the ray reached it through the wall.
    const glm::vec3 local = colliders->leftBorder->InverseTransformPoint(cube->Owner().Position());
    EXPECT_LT(std::abs(local.x), 0.5f);
    EXPECT_LT(std::abs(local.y), 0.5f);
    EXPECT_LT(std::abs(local.z), 0.5f);
}

}  // namespace
