/*
 * Checks that uneven frame times become a whole number of equal steps. Time too short for a step
 * stays pending for the next frame, while whole steps beyond the per-frame limit are counted as
 * dropped.
 */
#include "engine/physics/fixed_step_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

TEST(FixedStepClock, RunsWholeStepsAndCarriesTheFraction) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        int expectedSteps;  // over all frames
        double expectedPending;
    };
    // Sixty frames of 1/60 s make 1 s, or 50 steps of 0.02 s. Neither value is exact in binary, so
    // rounding must not cost a step.
    const std::vector<Case> cases{
        {"one step per 50 Hz frame", std::vector<double>(50, 0.02), 50, 0.0},
        {"two half frames make one", {0.01, 0.01}, 1, 0.0},
        {"fraction kept for the next frame", {0.03, 0.03}, 3, 0.0},
        {"60 Hz frames", std::vector<double>(60, 1.0 / 60.0), 50, 0.0},
        {"negative and non-finite count as nothing", {-1.0, std::nan(""), INFINITY, 0.005}, 0, 0.005},
    };
    for (const auto& c : cases) {
        FixedStepClock clock;
        int steps = 0;
        for (const double f : c.frames) {
            const int now = clock.Advance(f);
            EXPECT_LE(now, FixedStepClock::kDefaultMaxStepsPerFrame) << c.name;
            steps += now;
        }
        EXPECT_EQ(steps, c.expectedSteps) << c.name;
        EXPECT_NEAR(clock.Pending(), c.expectedPending, 1e-9) << c.name;
        EXPECT_EQ(clock.Dropped(), 0.0) << c.name;
    }
}

TEST(FixedStepClock, LongFrameRunsAtMostTheBoundAndDropsTheRest) {
    FixedStepClock clock(0.02, 5);
    // 1.005 s holds 50 steps and 0.005 s. Five run, 45 are dropped (45 x 0.02 = 0.9) and the
    // fraction is kept.
    EXPECT_EQ(clock.Advance(1.005), 5);
    EXPECT_NEAR(clock.Dropped(), 0.9, 1e-9);
    EXPECT_NEAR(clock.Pending(), 0.005, 1e-9);
    // No spiral: the next normal frame is a normal frame.
    EXPECT_EQ(clock.Advance(0.02), 1);

    clock.Reset();
    EXPECT_EQ(clock.Pending(), 0.0);
    EXPECT_EQ(clock.Dropped(), 0.0);
}

TEST(FixedStepClock, ConfigureKeepsValidSettingsOnly) {
    FixedStepClock clock(-1.0, 0);
    EXPECT_EQ(clock.Step(), FixedStepClock::kDefaultStep);
    EXPECT_EQ(clock.MaxStepsPerFrame(), FixedStepClock::kDefaultMaxStepsPerFrame);
    clock.Configure(0.01, 2);
    EXPECT_EQ(clock.Advance(0.1), 2);
    clock.Configure(0.0, -3);
    // Refused values leave the last valid settings in place, not the defaults.
    EXPECT_EQ(clock.Step(), 0.01);
    EXPECT_EQ(clock.MaxStepsPerFrame(), 2);
}

}  // namespace
}  // namespace Engine
