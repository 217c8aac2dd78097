/*
 * Keeps the current renderer and the frame bookkeeping in one static state and drives the renderer
 * from two runtime hooks. The Render hook advances the particles and begins the frame; the
 * EndOfFrame hook draws it, takes a screenshot that is due, presents, and feeds the statistics.
 * Attach sets a renderer without hooks, so screenshots and statistics are not served while the
 * caller runs the frames.
 */
#include "engine/render/scene/render_context.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/frame_stats.h"
#include "engine/render/renderer.h"

namespace Engine {

namespace {

struct ContextState {
    // Not owned; Uninstall has to run before the renderer is destroyed.
    Renderer* renderer = nullptr;
    int beginHook = -1;
    int endHook = -1;
    std::unique_ptr<StatsPrinter> stats;
    // Negative means there is no earlier frame to measure from.
    double lastFrameTime = -1.0;
    // pending screenshot
    std::filesystem::path screenshotPath;
    // Due time on the unscaled clock; negative means no request is pending.
    double screenshotAt = -1.0;
    std::function<void(bool, const std::string&)> screenshotDone;
};

ContextState& State() {
    static ContextState state;
    return state;
}

void EndFrame() {
    ContextState& state = State();
    if (state.renderer == nullptr) {
        return;
    }
    state.renderer->EndFrame();
    // Pixels are read between drawing and presenting, since GL does not guarantee the back
    // buffer's contents after a swap.
    if (state.screenshotAt >= 0.0 && Time::UnscaledTime() >= state.screenshotAt) {
        const RenderStatus status = state.renderer->SaveScreenshot(state.screenshotPath);
        // Cleared whether or not the save worked, so a failed request is not retried every frame.
        state.screenshotAt = -1.0;
        if (status.ok) {
            Logger::Info("screenshot saved to " + state.screenshotPath.string());
        } else {
            Logger::Error("screenshot failed: " + status.message);
        }
        // The callback is moved out and its slot emptied before the call, so a callback that
        // requests another screenshot does not have its new request wiped.
        if (auto done = std::move(state.screenshotDone)) {
            state.screenshotDone = nullptr;
            done(status.ok, status.message);
        }
    }
    state.renderer->Present();
    if (state.stats) {
        const double now = Time::RealtimeSinceStartup();
        if (state.lastFrameTime >= 0.0) {
            state.stats->OnFrame(now - state.lastFrameTime, state.renderer->LastFrameStats());
        }
        state.lastFrameTime = now;
    }
}

}  // namespace

Renderer* RenderContext::Current() {
    return State().renderer;
}

void RenderContext::Attach(Renderer* renderer) {
    Uninstall();
    State().renderer = renderer;
}

void RenderContext::Install(Renderer& renderer) {
    ContextState& state = State();
    if (state.renderer == &renderer) {
        return;
    }
    Uninstall();
    state.renderer = &renderer;
    // Components hand over their transforms in LateUpdate, which runs before the Render hooks, so
    // the frame can begin here and the UI pass (added later) draws into the fresh screen canvas.
    state.beginHook = Runtime::AddHook(FramePhase::Render, [] {
        // Read afresh on each run instead of captured, so the hook follows the state and skips a
        // missing renderer.
        if (Renderer* current = State().renderer) {
            // Effects run on game time, so a paused game holds them too.
            current->Particles().Update(Time::DeltaTime());
            current->BeginFrame();
        }
    });
    state.endHook = Runtime::AddHook(FramePhase::EndOfFrame, [] { EndFrame(); });
}

// A pending screenshot and the statistics printer stay in place and carry over to the next
// installed renderer.
void RenderContext::Uninstall() {
    ContextState& state = State();
    if (state.beginHook >= 0) {
        Runtime::RemoveHook(state.beginHook);
    }
    if (state.endHook >= 0) {
        Runtime::RemoveHook(state.endHook);
    }
    state.beginHook = state.endHook = -1;
    state.renderer = nullptr;
}

void RenderContext::RequestScreenshot(const std::filesystem::path& path, float afterSeconds,
                                      std::function<void(bool, const std::string&)> done) {
    ContextState& state = State();
    state.screenshotPath = path;
    // A negative delay counts as zero, which also keeps the due time from looking like "none": -3
    // requested at 12.0 s is due at 12.0 s.
    state.screenshotAt = Time::UnscaledTime() + std::max(0.0, static_cast<double>(afterSeconds));
    state.screenshotDone = std::move(done);
}

void RenderContext::EnableStats(bool enabled) {
    ContextState& state = State();
    if (enabled && !state.stats) {
        state.stats = std::make_unique<StatsPrinter>();
        // Forgets the time from before statistics were switched off, so that gap is not reported
        // as one long frame.
        state.lastFrameTime = -1.0;
    } else if (!enabled) {
        state.stats.reset();
    }
}

}  // namespace Engine
