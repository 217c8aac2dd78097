// Frame cost of the tween engine: one Update over many running tweens of the kinds the game uses.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/tweens.h"

namespace {

using namespace Engine;

// Floats and colours with easings, endless so the count stays fixed while timing.
void BM_UpdateRunningTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager manager;
    std::vector<float> values(count, 0.0f);
    std::vector<glm::vec4> colours(count, glm::vec4(1.0f));
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            float* v = &values[i];
            manager.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * i)
                .SetEase(Ease::OutQuad)
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            glm::vec4* c = &colours[i];
            manager.To<glm::vec4>([c] { return *c; }, [c](glm::vec4 x) { *c = x; }, glm::vec4(0.0f), 0.5f)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Restart);
        }
    }
    manager.Update(0.016f, 0.016f);
    for (auto _ : state) {
        manager.Update(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(colours.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three tweens each, the shape of an authored panel animation.
void BM_UpdateSequences(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager manager;
    std::vector<float> values(count * 3, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        SequenceHandle sequence = manager.NewSequence();
        for (std::size_t j = 0; j < 3; ++j) {
            float* v = &values[i * 3 + j];
            TweenHandle tween = manager.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f);
            j == 1 ? sequence.Join(tween) : sequence.Append(tween);
        }
        sequence.SetLoops(-1, LoopType::Yoyo);
    }
    manager.Update(0.016f, 0.016f);
    for (auto _ : state) {
        manager.Update(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_UpdateSequences)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Creating and finishing short tweens every frame: the churn of count-ups and button punches.
void BM_CreateAndFinish(benchmark::State& state) {
    TweenManager manager;
    float value = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            manager.To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.01f);
        }
        manager.Update(0.016f, 0.016f);
        manager.Update(0.016f, 0.016f);
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndFinish)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
