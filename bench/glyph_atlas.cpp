// Building the glyph atlas (both faces at every size, rendered and packed on the CPU): the start-up
// waits for it before the first frame can draw text.
#include <benchmark/benchmark.h>

#include "engine/render/glyph_atlas.h"

namespace {

void BM_GlyphAtlasBuild(benchmark::State& state) {
    for (auto _ : state) {
        Engine::GlyphAtlas atlas;
        const Engine::RenderStatus status = atlas.Build();
        if (!status.ok) {
            state.SkipWithError(status.message.c_str());
            return;
        }
        benchmark::DoNotOptimize(atlas.GetImage().rgba.data());
    }
}
BENCHMARK(BM_GlyphAtlasBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
