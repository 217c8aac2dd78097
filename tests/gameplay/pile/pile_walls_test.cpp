#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/logger.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/play_area.h"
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
        const auto planes = *colliders->ViewPlanes();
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

TEST_F(PileWallsTest, ThePileAndTheDetectorStayBetweenTheRaceScreensBarsInAnyWindow) {
    Engine::PlayArea::SetEnabled(true);
    Colliders* colliders = Colliders::ins();
    ASSERT_GT(colliders->topInset, 0.0f);
    ASSERT_GT(colliders->bottomInset, 0.0f);
    const Engine::Object* detector = Engine::SceneManager::FindObject("Letter Detector");
    ASSERT_NE(detector, nullptr);
    for (const glm::ivec2 window : {glm::ivec2(360, 640), glm::ivec2(720, 1280), glm::ivec2(1080, 2340),
                                    glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        // A resize mid-game: the walls follow by themselves in the next frame.
        Engine::Input::Main().SetWindowSize(window.x, window.y);
        Frame();
        const Engine::Rect area = Engine::PlayArea::Of(glm::vec2(window));
        // The race screen's bars scale as its canvas does: a 720 x 1280 layout matched half way.
        const float scale = std::sqrt(area.width / 720.0f * area.height / 1280.0f);
        const float top = area.y + colliders->topInset * scale;
        const float bottom = area.y + area.height - colliders->bottomInset * scale;
        const Engine::Object* walls[] = {colliders->leftBorder.Get(), colliders->rightBorder.Get(),
                                         colliders->bottomBorder.Get(), colliders->topBorder.Get()};
        // Every point of the pile's heights inside all four walls is seen in the play area, between
        // the bars.
        float highest = static_cast<float>(window.y);
        float lowest = 0.0f;
        int inside = 0;
        for (float y : {0.35f, 1.0f, 1.6f}) {
            for (float x = -8.0f; x <= 8.0f; x += 0.4f) {
                for (float z = -12.0f; z <= 10.0f; z += 0.4f) {
                    const glm::vec3 p(x, y, z);
                    bool in = true;
                    for (const Engine::Object* wall : walls) {
                        in = in && wall->InverseTransformPoint(p).y > 0.5f;
                    }
                    if (!in) {
                        continue;
                    }
                    ++inside;
                    const glm::vec2 at = ScreenOf(p);
                    EXPECT_GE(at.y, top - 2.0f) << x << ", " << y << ", " << z;
                    EXPECT_LE(at.y, bottom + 2.0f) << x << ", " << y << ", " << z;
                    EXPECT_GE(at.x, area.x - 2.0f);
                    EXPECT_LE(at.x, area.x + area.width + 2.0f);
                    highest = std::min(highest, at.y);
                    lowest = std::max(lowest, at.y);
                }
            }
        }
        ASSERT_GT(inside, 0);
        // ...and the walls do not leave a band of the free screen empty.
        EXPECT_LT(highest, top + 0.05f * area.height);
        EXPECT_GT(lowest, bottom - 0.05f * area.height);
        // The detector (under the word bar) is seen below the race screen's header (178 of 1280),
        // between its exit and settings buttons, above the pile, and in the play area's middle.
        const glm::vec2 slot = ScreenOf(detector->Position());
        EXPECT_GT(slot.y, area.y + 178.0f * scale);
        EXPECT_LT(slot.y, top);
        EXPECT_NEAR(slot.x, area.x + area.width / 2.0f, 1.0f);
    }
    Engine::PlayArea::SetEnabled(false);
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
