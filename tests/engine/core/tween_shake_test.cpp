/*
 * Checks that a shake stays inside its strength, returns to where it began and can be repeated
 * from a seed. RunShake plays one shake on its own manager with its own Random and records both
 * the planned waypoints and the value after each frame. The last test goes through the default
 * manager and the overridden random source instead, so it has to kill its tweens itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/tweens.h"

namespace {

using namespace Engine;

// Frames hold the absolute value after each update, while waypoints are offsets from the origin,
// so the two can't be compared directly.
struct Shaken {
    std::vector<glm::vec3> frames;
    std::vector<glm::vec3> waypoints;
};

// Runs one shake of a vector starting at origin with a fixed frame and a seeded source.
Shaken RunShake(std::uint64_t seed, glm::vec3 origin, float duration, glm::vec3 strength, int vibrato,
                float randomness, bool fadeOut) {
    TweenManager manager;
    Random random(seed);
    glm::vec3 value = origin;
    TweenHandle shake = manager.Shake([&] { return value; }, [&](glm::vec3 v) { value = v; }, duration,
                                      strength, vibrato, randomness, fadeOut, random);
    Shaken result;
    // The cast relies on Shake making a ShakeTween. The waypoints exist as soon as it is made, and
    // they are copied before the loop, which runs until the handle goes inactive.
    result.waypoints = static_cast<ShakeTween*>(shake.Get())->Waypoints();
    // The limit of 1000 frames, about 8.3 s, ends the loop if the shake doesn't.
    for (int frame = 0; frame < 1000 && shake.IsActive(); ++frame) {
        manager.Update(1.0f / 120.0f, 1.0f / 120.0f);
        result.frames.push_back(value);
    }
    return result;
}

TEST(ShakeTest, StaysWithinStrengthAndComesBackToTheOrigin) {
    const glm::vec3 origin(1.0f, 2.0f, 3.0f);
    const glm::vec3 strength(0.5f, 0.2f, 0.0f);
    for (bool fadeOut : {true, false}) {
        const Shaken shaken = RunShake(7, origin, 1.0f, strength, 10, 90.0f, fadeOut);
        ASSERT_FALSE(shaken.frames.empty());
        for (const glm::vec3& v : shaken.frames) {
            ASSERT_LE(std::abs(v.x - origin.x), strength.x + 1e-5f);
            ASSERT_LE(std::abs(v.y - origin.y), strength.y + 1e-5f);
            ASSERT_EQ(v.z, origin.z);  // no strength on z: never moves
        }
        // An exact comparison: the last frame must land on the origin with no rounding left over.
        EXPECT_EQ(shaken.frames.back(), origin);
        EXPECT_EQ(shaken.waypoints.size(), 10u);
        // The shake really moves, and with fadeOut its last swings are the smallest.
        const auto size = [&](std::size_t i) {
            // Measures a swing as a share of the strength. The z axis is left out because its
            // strength is 0 and would be a division by zero.
            return std::abs(shaken.waypoints[i].x / strength.x) +
                   std::abs(shaken.waypoints[i].y / strength.y);
        };
        const float early = std::max({size(0), size(1), size(2)});
        // Index 9 is not used: the last waypoint is the way back to the origin and would look
        // small even without a fade.
        const float late = std::max({size(6), size(7), size(8)});
        EXPECT_GT(early, 0.3f);
        if (fadeOut) {
            EXPECT_LT(late, early);
        }
    }
}

TEST(ShakeTest, TheSameSeedShakesTheSameWay) {
    const Shaken a = RunShake(42, glm::vec3(0.0f), 0.5f, glm::vec3(1.0f), 20, 45.0f, true);
    const Shaken b = RunShake(42, glm::vec3(0.0f), 0.5f, glm::vec3(1.0f), 20, 45.0f, true);
    const Shaken c = RunShake(43, glm::vec3(0.0f), 0.5f, glm::vec3(1.0f), 20, 45.0f, true);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_NE(a.frames, c.frames);
}

TEST(ShakeTest, NoRandomnessSwingsStraightBack) {
    const Shaken shaken = RunShake(3, glm::vec3(0.0f), 1.0f, glm::vec3(1.0f, 0.0f, 0.0f), 6, 0.0f, false);
    ASSERT_EQ(shaken.waypoints.size(), 6u);
    // Stops before the pair that holds the last waypoint, which is the return to the origin and
    // not an opposite swing. With 6 waypoints, i runs from 0 to 3.
    for (std::size_t i = 0; i + 2 < shaken.waypoints.size(); ++i) {
        EXPECT_NEAR(shaken.waypoints[i].x, -shaken.waypoints[i + 1].x, 1e-5f);
        EXPECT_NEAR(std::abs(shaken.waypoints[i].x), 1.0f, 1e-5f);
    }
}

TEST(ShakeTest, AShortCountUpShakeStillShakesOnce) {
    // 0.02 s at 2 shakes per second: fewer than two legs are asked for, two are made.
    const Shaken shaken = RunShake(1, glm::vec3(1.0f), 0.02f, glm::vec3(0.2f), 2, 90.0f, true);
    EXPECT_EQ(shaken.waypoints.size(), 2u);
    EXPECT_EQ(shaken.waypoints.back(), glm::vec3(0.0f));
    EXPECT_NE(shaken.waypoints.front(), glm::vec3(0.0f));
    EXPECT_EQ(shaken.frames.back(), glm::vec3(1.0f));
}

TEST(ShakeTest, DefaultFactoryDrawsFromTheInjectedSource) {
    Random seeded(99);
    Random::ScopedOverride scope(seeded);
    glm::vec3 first(0.0f);
    glm::vec3 second(0.0f);
    TweenHandle a = Tween::Shake([&] { return first; }, [&](glm::vec3 v) { first = v; }, 1.0f, 1.0f);
    // Sets the source back so that the second shake draws the same numbers. This works because a
    // shake draws its waypoints when it is made, not while it plays.
    seeded.Seed(99);
    TweenHandle b = Tween::Shake([&] { return second; }, [&](glm::vec3 v) { second = v; }, 1.0f, 1.0f);
    Tweens::Default().Update(0.05f, 0.05f);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, glm::vec3(0.0f));
    // The default manager outlives this test and the setters refer to local variables, so both
    // tweens must be gone before it returns.
    a.Kill();
    b.Kill();
}

}  // namespace
