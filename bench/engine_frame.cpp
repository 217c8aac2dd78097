// One frame of the engine loop under a busy scene: 1,000 active objects with a per-frame component,
// 1,000 components without per-frame work (they must cost nothing), 1,000 running routines (half waiting
// on seconds, half yielding every frame) and 1,000 looping tweens on the default tween manager, which the
// frame loop advances.

#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"

namespace {

class Spinner : public Engine::Component {
public:
    void Update() override { Owner().localPosition.x += Engine::Time::DeltaTime(); }
};

class Idle : public Engine::Component {};

Engine::Routine Pulse(float* value) {
    while (true) {
        co_await Engine::NextFrame();
        *value += 1.0f;
    }
}

Engine::Routine Sleeper(float* value, double seconds) {
    while (true) {
        co_await Engine::WaitForSeconds(seconds);
        *value += 1.0f;
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    constexpr int kCount = 1000;
    std::vector<float> values(kCount, 0.0f);
    std::vector<Engine::Object*> objects;
    for (int i = 0; i < kCount; ++i) {
        Engine::Object& object = Engine::Object::Create("spinner");
        object.AddComponent<Spinner>();
        object.AddComponent<Idle>();
        objects.push_back(&object);
    }
    for (int i = 0; i < kCount; ++i) {
        auto& host = *objects[static_cast<std::size_t>(i)]->GetComponent<Idle>();
        if (i % 2 == 0) {
            host.StartCoroutine(Pulse(&values[static_cast<std::size_t>(i)]));
        } else {
            host.StartCoroutine(Sleeper(&values[static_cast<std::size_t>(i)], 0.05 + 0.001 * i));
        }
    }
    Engine::TweenManager& tweens = Engine::Tweens::Default();
    for (int i = 0; i < kCount; ++i) {
        Engine::Object* target = objects[static_cast<std::size_t>(i)];
        tweens
            .To<float>([target] { return target->localPosition.y; },
                       [target](float y) { target->localPosition.y = y; }, 5.0f, 1.0f + 0.001f * i)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::Runtime::Step(1.0f / 60.0f);  // first frame runs every Start

    for (auto _ : state) {
        Engine::Runtime::Step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["objects"] = kCount * 2;
    state.counters["routines"] = kCount;
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
