#pragma once

// The Playground scene run headless with a fixed step, a seeded random source and input fed the way
// the window loop feeds it; shared by the pile and the autoplay tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/play_area.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/pile_camera.h"
#include "gameplay/pile/playground_scene.h"
#include "gameplay/session/race_links.h"
#include "gameplay/word/letter.h"

class PlaygroundTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        Engine::Runtime::Reset();
        ASSERT_TRUE(Engine::Physics::Reset());
        RaceLinks::Clear();
        Engine::Input::Main().Reset();
        Engine::Input::Main().SetWindowSize(720, 1280);
        random.Seed(20261229);
        scopedRandom = std::make_unique<Engine::Random::ScopedOverride>(random);
        RegisterPlaygroundScene();
        ASSERT_TRUE(Engine::SceneManager::LoadScene(kPlaygroundScene));
        Frame();
        ASSERT_NE(Grabber::ins(), nullptr);
    }

    void TearDown() override {
        Engine::PlayArea::SetEnabled(false);
        Engine::Runtime::Reset();
        Engine::Physics::Reset();
        Engine::Input::Main().Reset();
        RaceLinks::Clear();
        scopedRandom.reset();
    }

    // One frame as the window loop runs it: last frame's edges forgotten, this frame's events fed,
    // then the engine frame.
    static void Frame(const std::function<void(Engine::Input&)>& events = {}) {
        Engine::Input& input = Engine::Input::Main();
        input.BeginFrame();
        if (events) {
            events(input);
        }
        Engine::Runtime::Step(kStep);
    }
    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) {
            Frame();
        }
    }

    static std::vector<Letter*> Cubes() { return Engine::SceneManager::FindObjectsOfType<Letter>(); }

    static glm::vec2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 screen = PileCamera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // A resting cube that the touch ray at its own screen position reaches (nothing lies on it).
    static Letter* TopCube() {
        Engine::Input& input = Engine::Input::Main();
        for (Letter* cube : Cubes()) {
            input.InjectPointerMove(ScreenOf(cube->Owner().Position()));
            const auto hit = Grabber::ins()->CastRay();
            if (hit && hit->object == &cube->Owner()) {
                return cube;
            }
        }
        return nullptr;
    }

    Engine::Random random;
    std::unique_ptr<Engine::Random::ScopedOverride> scopedRandom;
};
