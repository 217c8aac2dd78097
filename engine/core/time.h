#pragma once

#include <cstdint>

namespace Engine {

// Frame time, advanced by Runtime::Step. Game time (Elapsed, DeltaTime) is scaled by TimeScale; unscaled
// time follows the steps as given. Inside FixedUpdate and the physics hook DeltaTime is FixedDeltaTime.
class Time {
public:
    // Scaled seconds of the current frame (or the fixed step inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since start: the sum of the scaled frame times.
    static double Elapsed();
    static double UnscaledTime();
    // Wall-clock seconds since the runtime started (not affected by headless stepping).
    static double RealtimeSinceStartup();
    // Frames stepped so far; the first Step makes it 1.
    static std::uint64_t FrameCount();
    // 1 = normal, 0 = frozen game time; negative values are refused with a warning.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Seconds per fixed step, 0.02 by default; non-positive values are refused.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled time at the start of the current fixed step.
    static double FixedTime();
};

}  // namespace Engine
