#include "engine/physics/fixed_step_clock.h"

#include <cmath>

namespace Engine {

namespace {
// Frame times are sums of floats; without a little slack fifty 0.02 s frames would run 49 steps.
constexpr double kSlack = 1e-9;
}  // namespace

FixedStepClock::FixedStepClock(double step_, int maxStepsPerFrame_)
    : step(step_ > 0.0 && std::isfinite(step_) ? step_ : kDefaultStep),
      maxStepsPerFrame(maxStepsPerFrame_ >= 1 ? maxStepsPerFrame_ : kDefaultMaxStepsPerFrame) {}

int FixedStepClock::Advance(double frameDelta) {
    if (!(frameDelta > 0.0) || !std::isfinite(frameDelta)) {
        frameDelta = 0.0;
    }
    accumulated += frameDelta;
    int steps = 0;
    while (accumulated + kSlack >= step && steps < maxStepsPerFrame) {
        accumulated -= step;
        ++steps;
    }
    if (accumulated + kSlack >= step) {
        // Over the bound: keep only the fraction of a step, drop whole steps.
        const double whole = std::floor((accumulated + kSlack) / step) * step;
        dropped += whole;
        accumulated -= whole;
    }
    if (accumulated < 0.0) {
        accumulated = 0.0;
    }
    return steps;
}

void FixedStepClock::Reset() {
    accumulated = 0.0;
    dropped = 0.0;
}

void FixedStepClock::Configure(double newStep, int newMaxStepsPerFrame) {
    if (newStep > 0.0 && std::isfinite(newStep)) {
        step = newStep;
    }
    if (newMaxStepsPerFrame >= 1) {
        maxStepsPerFrame = newMaxStepsPerFrame;
    }
    if (accumulated >= step) {
        accumulated = 0.0;
    }
}

}  // namespace Engine
