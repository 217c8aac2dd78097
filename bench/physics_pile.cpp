// One fixed step of the race's letter pile: 90 cubes at rest between the four frustum walls and the
// floor. The pile is settled before timing starts, as it is for most of a race.

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/engine/physics/pile_scene.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kCubes = 90;

struct SettledPile {
    Engine::PhysicsWorld world;
    PileScene::Scene scene;
    int asleep = 0;

    SettledPile() : scene(PileScene::Build(world, kCubes)) {
        // Up to a minute of play until the pile sleeps; 20 s is usually enough.
        for (int i = 0; i < 3000; ++i) {
            world.StepFixed();
            if (i >= 1000 && i % 50 == 0 && CountAsleep() == kCubes) {
                break;
            }
        }
        asleep = CountAsleep();
    }

    int CountAsleep() const {
        int n = 0;
        for (const auto cube : scene.cubes) {
            n += world.IsSleeping(cube) ? 1 : 0;
        }
        return n;
    }
};

void BM_PhysicsPile(benchmark::State& state) {
    SettledPile pile;
    for (auto _ : state) {
        pile.world.StepFixed();
    }
    state.counters["cubes"] = static_cast<double>(pile.scene.cubes.size());
    state.counters["asleep"] = pile.asleep;
}
BENCHMARK(BM_PhysicsPile)->Unit(benchmark::kMicrosecond);

// The same pile with every cube awake each step: the cost right after the pile is disturbed (a cube
// dropped, an explosion), before it settles again.
void BM_PhysicsPileAwake(benchmark::State& state) {
    SettledPile pile;
    for (auto _ : state) {
        for (const auto cube : pile.scene.cubes) {
            pile.world.WakeUp(cube);
        }
        pile.world.StepFixed();
    }
    state.counters["cubes"] = static_cast<double>(pile.scene.cubes.size());
}
BENCHMARK(BM_PhysicsPileAwake)->Unit(benchmark::kMicrosecond);

// The same settled pile built from scene objects with BoxCollider and Rigidbody components: one fixed
// step including the pose exchange with the objects and the trigger dispatch.
void BM_PhysicsPileObjects(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Physics::Reset();
    std::vector<Engine::Rigidbody*> bodies;
    {
        // Borrow the layout of the plain pile, then rebuild it as objects.
        Engine::PhysicsWorld layout;
        const PileScene::Scene scene = PileScene::Build(layout, kCubes);
        auto add = [&](Engine::BodyHandle body, bool moving) {
            Engine::Object& o = Engine::Object::Create(moving ? "Letter" : "Border");
            o.localPosition = layout.GetPosition(body);
            o.localRotation = layout.GetRotation(body);
            o.SetLayer(layout.GetLayer(body));
            o.AddComponent<Engine::BoxCollider>().SetSize(layout.GetBoxSize(body));
            if (moving) {
                bodies.push_back(&o.AddComponent<Engine::Rigidbody>());
            }
        };
        for (const auto wall : scene.wallBodies) {
            add(wall, false);
        }
        add(scene.floor, false);
        for (const auto cube : scene.cubes) {
            add(cube, true);
        }
        Engine::Object& detector = Engine::Object::Create("Detector");
        detector.localPosition = {0.0f, 6.0f, 0.0f};
        detector.tag = "LetterDetector";
        auto& trigger = detector.AddComponent<Engine::BoxCollider>();
        trigger.SetSize({2.0f, 1.0f, 2.0f});
        trigger.SetTrigger(true);
    }
    for (int i = 0; i < 1500; ++i) {
        Engine::Physics::Simulate();
    }
    for (auto _ : state) {
        Engine::Physics::Simulate();
    }
    state.counters["bodies"] = static_cast<double>(Engine::Physics::BodyCount());
    int asleep = 0;
    for (const Engine::Rigidbody* rb : bodies) {
        asleep += rb->IsSleeping() ? 1 : 0;
    }
    state.counters["asleep"] = asleep;
    Engine::Runtime::Reset();
    Engine::Physics::Reset();
}
BENCHMARK(BM_PhysicsPileObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
