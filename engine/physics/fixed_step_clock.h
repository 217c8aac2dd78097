#pragma once

namespace Engine {

// Turns variable frame times into a whole number of fixed simulation steps. Frame time accumulates;
// each frame may run at most maxStepsPerFrame steps, and time beyond that is dropped rather than
// carried, so a long stall (a breakpoint, a slow load, the app in the background) costs one slow
// frame instead of a spiral of ever longer catch-up frames. The fraction of a step left over is kept.
class FixedStepClock {
public:
    static constexpr double kDefaultStep = 0.02;
    // 5 steps = 0.1 s of simulation per frame: covers frames down to 10 per second in real time.
    static constexpr int kDefaultMaxStepsPerFrame = 5;

    explicit FixedStepClock(double step = kDefaultStep, int maxStepsPerFrame = kDefaultMaxStepsPerFrame);

    // Adds one frame's time (negative or non-finite times count as 0) and returns how many fixed
    // steps the caller must run now, 0..maxStepsPerFrame.
    int Advance(double frameDelta);

    double Step() const { return step; }
    int MaxStepsPerFrame() const { return maxStepsPerFrame; }
    // Time accumulated but not yet stepped, always below one step after Advance.
    double Pending() const { return accumulated; }
    // Simulated time dropped by the catch-up bound since construction or Reset.
    double Dropped() const { return dropped; }
    // Fraction of a step accumulated, for drawing between two steps (0..1).
    double Alpha() const { return accumulated / step; }

    // Clears the accumulator (after a scene switch: the load time is not simulated).
    void Reset();
    // Changes the step (positive) and the bound (at least 1); invalid values keep the current ones.
    void Configure(double newStep, int newMaxStepsPerFrame);

private:
    double step;
    int maxStepsPerFrame;
    double accumulated = 0.0;
    double dropped = 0.0;
};

}  // namespace Engine
