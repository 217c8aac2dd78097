// One fixed step of the race's letter pile: 90 cubes at rest between the four frustum walls and the
// floor. The pile is settled before timing starts, as it is for most of a race.

#include <benchmark/benchmark.h>

#include "../tests/engine/physics/pile_scene.h"
#include "engine/physics/physics_world.h"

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

}  // namespace

BENCHMARK_MAIN();
