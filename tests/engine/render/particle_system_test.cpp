/*
 * Runs the particle simulation without a renderer: each test emits a burst or a sweep, and those
 * that watch motion advance it with Update and read the live particles back. Fixed time steps, and
 * fixed seeds where the result depends on them, keep the runs repeatable.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ParticleSystemTest, BurstRisesFallsAndFadesOut) {
    ParticleSystem system;
    system.SetSeed(3);
    BurstDesc burst;
    burst.position = {1.0f, 2.0f, 3.0f};
    burst.colour = {1.0f, 0.8f, 0.3f, 1.0f};
    burst.count = 40;
    system.Burst(burst);
    ASSERT_EQ(system.Particles().size(), 40u);
    for (const Particle& p : system.Particles()) {
        EXPECT_GT(p.velocity.y, 0.0f);  // launched upwards
        EXPECT_FLOAT_EQ(p.colour.a, 1.0f);
    }
    float meanVy = 0.0f;
    for (int i = 0; i < 30; ++i) {
        // 30 steps make 0.5 s. The 120 steps further down add 2 s, so every particle must have
        // expired by 2.5 s.
        system.Update(1.0f / 60.0f);
    }
    for (const Particle& p : system.Particles()) {
        meanVy += p.velocity.y;
        EXPECT_LT(p.Remaining(), 1.0f);
    }
    // The mean is tested because single particles may still be rising. It needs survivors: with
    // none left, 0 / 0 is not a number and the check fails.
    EXPECT_LT(meanVy / static_cast<float>(system.Particles().size()), 0.0f)
        << "gravity should win after 0.5 s";
    for (int i = 0; i < 120; ++i) {
        system.Update(1.0f / 60.0f);
    }
    EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystemTest, SameSeedSameEffect) {
    auto run = [](std::uint32_t seed) {
        ParticleSystem system;
        system.SetSeed(seed);
        system.Burst({});
        system.Update(0.1f);
        return system.Particles();
    };
    const auto a = run(9), b = run(9), c = run(10);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact equality holds because the same seed and the same step repeat the same arithmetic.
        // The third run shows that the seed matters at all.
        EXPECT_EQ(a[i].position, b[i].position);
    }
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleSystemTest, SweepCrossesFromStartToEndAndStops) {
    ParticleSystem system;
    SweepDesc sweep;
    sweep.from = {-4.0f, 1.0f, 0.0f};
    sweep.to = {4.0f, 1.0f, 0.0f};
    // 0.5 s is 30 frames of 1/60 s, so the first loop covers the whole crossing and the sweep has
    // ended when it leaves.
    sweep.duration = 0.5f;
    system.Sweep(sweep);
    float firstHead = 0.0f, lastHead = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        system.Update(1.0f / 60.0f);
        // The head is the youngest of the glows that ignore gravity.
        const Particle* newest = nullptr;
        for (const Particle& p : system.Particles()) {
            if (p.gravityScale == 0.0f && (newest == nullptr || p.age < newest->age)) {
                newest = &p;
            }
        }
        if (newest != nullptr) {
            (frame == 0 ? firstHead : lastHead) = newest->position.x;
        }
    }
    EXPECT_LT(firstHead, -3.0f);
    EXPECT_GT(lastHead, 3.5f);
    // The sweep is finished while its last particles may still be alive; the next 60 frames give
    // them one more second to go.
    EXPECT_EQ(system.ActiveSweeps(), 0u);
    for (int frame = 0; frame < 60; ++frame) {
        system.Update(1.0f / 60.0f);
    }
    EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystemTest, CapKeepsExistingParticles) {
    ParticleSystem system;
    system.maxParticles = 50;
    BurstDesc burst;
    burst.count = 40;
    system.Burst(burst);
    system.Burst(burst);
    // 40 + 40 asks for 80, so the second burst can add only 10 before the cap is reached.
    EXPECT_EQ(system.Particles().size(), 50u);
}

}  // namespace
}  // namespace Engine
