/*
 * Reads the clocks kept in RuntimeState and guards the two values that callers may change. The
 * setters drop a bad value with a warning and keep the previous one.
 */
#include "engine/core/time.h"

#include <cmath>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/runtime_state.h"

namespace Engine {

float Time::DeltaTime() {
    return RuntimeState::Get().deltaTime;
}

float Time::UnscaledDeltaTime() {
    return RuntimeState::Get().unscaledDeltaTime;
}

double Time::Elapsed() {
    return RuntimeState::Get().elapsed;
}

double Time::UnscaledTime() {
    return RuntimeState::Get().unscaledTime;
}

double Time::RealtimeSinceStartup() {
    // Reads the steady clock on each call, so two calls within one frame can differ, unlike the
    // stored times.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - RuntimeState::Get().startedAt)
        .count();
}

std::uint64_t Time::FrameCount() {
    return RuntimeState::Get().frameCount;
}

float Time::TimeScale() {
    return RuntimeState::Get().timeScale;
}

void Time::SetTimeScale(float scale) {
    // NaN fails every comparison, so the sign test alone would let it through.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Logger::Warning("Time scale " + std::to_string(scale) + " refused: it must be 0 or more");
        return;
    }
    RuntimeState::Get().timeScale = scale;
}

float Time::FixedDeltaTime() {
    return RuntimeState::Get().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Unlike the time scale, zero is refused here too.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Logger::Warning("Fixed step " + std::to_string(seconds) + " s refused: it must be above 0");
        return;
    }
    RuntimeState::Get().fixedDeltaTime = seconds;
}

double Time::FixedTime() {
    return RuntimeState::Get().fixedTime;
}

}  // namespace Engine
