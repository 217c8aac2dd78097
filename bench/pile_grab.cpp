// One frame of the Playground pile while the player drags a cube: 90 letter cubes resting in the
// walls, the held cube following the pointer in a circle (ray cast on the press, two fresh tweens,
// the kinematic move pushing through the pile), physics and the cubes' looks, no drawing.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/pile_camera.h"
#include "gameplay/pile/playground_scene.h"

namespace {

constexpr float kStep = 0.02f;

void Frame() {
    Engine::Input::Main().BeginFrame();
    Engine::Runtime::Step(kStep);
}

void BM_PileGrabFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Physics::Reset();
    Engine::Input& input = Engine::Input::Main();
    input.Reset();
    input.SetWindowSize(720, 1280);
    Engine::Random random(7);
    Engine::Random::ScopedOverride seeded(random);
    RegisterPlaygroundScene();
    Engine::SceneManager::LoadScene(kPlaygroundScene);
    for (int i = 0; i < 200; ++i) {
        Frame();
    }
    // Press on cubes until one is held.
    Grabber* grabber = Grabber::ins();
    for (Letter* cube : Engine::SceneManager::FindObjectsOfType<Letter>()) {
        const glm::vec3 s = PileCamera::Main()->WorldToScreenPoint(cube->Owner().Position());
        input.BeginFrame();
        input.InjectPointerDown({s.x, s.y});
        Engine::Runtime::Step(kStep);
        if (grabber->SelectedLetter()) {
            break;
        }
        input.BeginFrame();
        input.InjectPointerUp({s.x, s.y});
        Engine::Runtime::Step(kStep);
    }
    if (!grabber->SelectedLetter()) {
        state.SkipWithError("no cube could be grabbed");
        return;
    }
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.05f;
        input.BeginFrame();
        input.InjectPointerMove({360.0f + 200.0f * std::cos(angle), 640.0f + 300.0f * std::sin(angle)});
        Engine::Runtime::Step(kStep);
    }
    Engine::Runtime::Reset();
    Engine::Physics::Reset();
}
BENCHMARK(BM_PileGrabFrame)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
