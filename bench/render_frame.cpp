// Cost of one frame of the 90-cube check scene with its panel: the full frame on the offscreen GL
// driver, and the CPU side alone (headless: effects, canvases, no GL).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "engine/render/render_demo.h"

namespace {

void BM_RenderFrame90Cubes(benchmark::State& state) {
    Engine::Renderer renderer;
    Engine::RendererConfig config;
    config.window.width = 540;
    config.window.height = 960;
    config.window.hidden = true;
    config.window.vsync = false;
    config.msaaSamples = static_cast<int>(state.range(0));
    config.msaaOnSoftwareGl = true;  // what multisampling costs, on whatever driver runs this
    if (const Engine::RenderStatus status = renderer.Init(config); !status.ok) {
        state.SkipWithError(status.message.c_str());
        return;
    }
    Engine::RenderDemoScene scene;
    scene.Build(renderer, 7);
    for (auto _ : state) {
        renderer.BeginFrame();
        scene.Frame(renderer, 1.0f / 60.0f);
        if (state.range(1) == 0) {
            renderer.SetOutlineDilation(0);
        }
        renderer.EndFrame();
        glFinish();  // count the GPU work, not just its submission
        renderer.Present();
    }
    state.counters["draw_calls"] = renderer.LastFrameStats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.LastFrameStats().triangles);
}
// Arguments: multisampling (0 or 4), outlines on (1) or off (0).
BENCHMARK(BM_RenderFrame90Cubes)
    ->ArgNames({"msaa", "outline"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond);

void BM_RenderFrameCpuHeadless(benchmark::State& state) {
    Engine::Renderer renderer;
    Engine::RendererConfig config;
    config.headless = true;
    if (const Engine::RenderStatus status = renderer.Init(config); !status.ok) {
        state.SkipWithError(status.message.c_str());
        return;
    }
    Engine::RenderDemoScene scene;
    scene.Build(renderer, 7);
    for (auto _ : state) {
        renderer.BeginFrame();
        scene.Frame(renderer, 1.0f / 60.0f);
        renderer.EndFrame();
    }
    state.counters["quads"] = static_cast<double>(renderer.ScreenCanvas().QuadCount());
}
BENCHMARK(BM_RenderFrameCpuHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
