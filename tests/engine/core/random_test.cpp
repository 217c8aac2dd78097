/*
 * Checks the random generator from its raw 64-bit output up to ranges, points in shapes, shuffling
 * and the replaceable default. Most tests use fixed seeds, so a run repeats exactly; others inject
 * a source function that returns chosen bits to reach the extreme values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "engine/core/random.h"

namespace {

using Engine::Random;

// Stops the build if Random no longer meets what std::shuffle asks of a generator.
static_assert(std::uniform_random_bit_generator<Random>);

std::vector<std::uint64_t> Draw(Random& random, int count) {
    std::vector<std::uint64_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.NextU64());
    }
    return values;
}

TEST(RandomTest, ASeedGivesTheSameNumbersAgain) {
    Random a(42);
    Random b(42);
    const auto first = Draw(a, 16);
    EXPECT_EQ(first, Draw(b, 16));
    // The generator has moved on by 16 numbers, so seeding must rewind it completely.
    a.Seed(42);
    EXPECT_EQ(first, Draw(a, 16));
    Random c(43);
    EXPECT_NE(first, Draw(c, 16));
}

TEST(RandomTest, NumbersDoNotDependOnThePlatform) {
    // Fixed outputs (the first two are the reference xoshiro256** values for splitmix64 seed 1): a change
    // here breaks every recorded replay.
    Random random(1);
    const std::uint64_t first = random.NextU64();
    const std::uint64_t second = random.NextU64();
    EXPECT_EQ(first, 0xB3F2AF6D0FC710C5ULL);
    EXPECT_EQ(second, 0x853B559647364CEAULL);
    random.Seed(7);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) {
        rolls.push_back(random.Range(0, 100));
    }
    // Also pins how raw numbers are mapped to a range, which a replay depends on as much as on the
    // raw output.
    EXPECT_EQ(rolls, (std::vector<int>{70, 27, 83, 98, 99, 87, 6, 10}));
}

TEST(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
    struct Case {
        int min;
        int maxExclusive;
    };
    // The last two ranges are wider than INT_MAX, so their width cannot be computed in int.
    const Case cases[] = {{0, 1}, {0, 6}, {-5, 5}, {1000, 1003}, {INT_MIN, INT_MAX}, {-1, INT_MAX}};
    Random random(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // Coverage is checked only for ranges of at most ten values, where 2000 draws miss one
        // with negligible chance. The subtraction is widened first to avoid overflow.
        if (static_cast<long long>(c.maxExclusive) - c.min <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.maxExclusive) - c.min);
        }
    }
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(random.Range(4, 4), 4);
    // A reversed range gives its first argument, 9, not the smaller number.
    EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random lowest([] { return std::uint64_t{0}; });
    EXPECT_EQ(lowest.Value(), 0.0f);
    EXPECT_EQ(lowest.Range(-2.0f, 3.0f), -2.0f);
    // All bits set must give exactly 1, so the upper end of a float range can be reached, unlike
    // that of an int range.
    Random highest([] { return ~std::uint64_t{0}; });
    EXPECT_EQ(highest.Value(), 1.0f);
    EXPECT_EQ(highest.Range(-2.0f, 3.0f), 3.0f);

    Random random(11);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(2.5f, 4.0f);
        ASSERT_GE(value, 2.5f);
        ASSERT_LE(value, 4.0f);
        sum += value;
    }
    // The mean of 2.5 and 4 is 3.25. The standard error over 10000 draws is about 0.004, far below
    // the tolerance.
    EXPECT_NEAR(sum / 10000.0, 3.25, 0.03);
}

TEST(RandomTest, PointsInAndOnTheUnitShapes) {
    Random random(5);
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 inside = random.InsideUnitSphere();
        ASSERT_LE(inside.x * inside.x + inside.y * inside.y + inside.z * inside.z, 1.0f);
        const glm::vec3 on = random.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1.0f, 1e-5f);
        const glm::vec2 disc = random.InsideUnitCircle();
        ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
    }
    // A scripted source stuck in a corner must not hang the game.
    Random corner([] { return ~std::uint64_t{0}; });
    // Identical bits on every draw give the same point again, so redrawing until a point falls
    // inside might never end.
    const glm::vec3 p = corner.InsideUnitSphere();
    EXPECT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0001f);
    const glm::vec2 q = corner.InsideUnitCircle();
    EXPECT_LE(q.x * q.x + q.y * q.y, 1.0001f);
}

TEST(RandomTest, ShufflesLikeAStandardGenerator) {
    std::vector<int> a(20);
    std::iota(a.begin(), a.end(), 0);
    std::vector<int> b = a;
    Random first(9);
    Random second(9);
    std::shuffle(a.begin(), a.end(), first);
    std::shuffle(b.begin(), b.end(), second);
    // Compared with each other, not with a fixed list, because the order std::shuffle produces
    // differs between standard libraries.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(std::is_sorted(a.begin(), a.end()));
}

TEST(RandomTest, OverridesOfTheDefaultNestAndRestore) {
    Random& global = Random::Default();
    Random outer(1);
    Random inner(2);
    {
        Random::ScopedOverride useOuter(outer);
        EXPECT_EQ(&Random::Default(), &outer);
        {
            Random::ScopedOverride useInner(inner);
            EXPECT_EQ(&Random::Default(), &inner);
        }
        // Leaving a scope restores the generator that was the default when the scope began, so
        // overrides must end in reverse order.
        EXPECT_EQ(&Random::Default(), &outer);
    }
    EXPECT_EQ(&Random::Default(), &global);

    // An injected source replaces the generator until the next seed.
    Random scripted(1);
    std::uint64_t counter = 0;
    scripted.SetSource([&counter] { return counter++; });
    EXPECT_EQ(scripted.NextU64(), 0u);
    EXPECT_EQ(scripted.NextU64(), 1u);
    // Seeding drops the injected source; otherwise the next number would be 2.
    scripted.Seed(1);
    Random fresh(1);
    EXPECT_EQ(scripted.NextU64(), fresh.NextU64());
}

}  // namespace
