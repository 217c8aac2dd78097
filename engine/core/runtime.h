#pragma once

#include <functional>

namespace Engine {

// Named points of the frame where other subsystems plug in.
enum class FramePhase {
    Input,       // after the main-thread queue is drained, before fixed steps
    Physics,     // once per fixed step, after FixedUpdate
    Tweens,      // after Update, invokes, routines and the default tween manager
    Render,      // after LateUpdate
    EndOfFrame,  // after the end-of-frame routines, before deferred destruction
};

// The frame loop. Step(dt) runs exactly one frame in this order:
//   1. time advances (dt clamped to 0..maximumDeltaTime, scaled by Time::TimeScale)
//   2. MainThreadQueue::Main().Drain()
//   3. Input hooks
//   4. fixed steps while the accumulator holds a step, at most kMaxFixedSteps (the rest is dropped):
//      FixedUpdate, then Physics hooks
//   5. Start for components not yet started (if enabled and active)
//   6. Update
//   7. delayed calls (Invoker), then routines
//   8. Tweens::Default() advances (scaled and unscaled delta), then Tweens hooks
//   9. LateUpdate
//  10. Render hooks
//  11. end-of-frame routines, then EndOfFrame hooks
//  12. deferred destruction (due Destroy requests), finished/stopped routines freed, then background loads
//      advance and a pending scene switch is applied
// Headless runs (tests, --headless) call Step with a fixed dt; the windowed loop calls Step with the real
// frame time and then WaitForTargetFrame. Main thread only.
class Runtime {
public:
    static constexpr int kMaxFixedSteps = 5;
    static constexpr float kMaximumDeltaTime = 0.3333f;

    static void Step(float deltaSeconds);

    // Adds a hook for a phase; hooks run in the order added. Returns an id for RemoveHook.
    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    // Sleeps what is left of the frame to meet Application::TargetFrameRate (no-op when unlimited).
    static void WaitForTargetFrame();
    // Application::Quit was called.
    static bool QuitRequested();

    // Kills the default tweens, destroys every object (persistent ones too, with OnDisable/OnDestroy),
    // stops all routines and delayed calls, and resets time, hooks, registered scenes, layers and application
    // state. For tests, and for shutdown: call it before main returns so OnDestroy runs (nothing is torn
    // down at exit).
    static void Reset();
};

}  // namespace Engine
