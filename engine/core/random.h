#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// The game's one seeded random source. The generator (xoshiro256**, seeded through splitmix64) and every
// distribution below are our own arithmetic, so a seed gives the same numbers with any compiler and standard
// library: a race replays exactly. Also a uniform random bit generator, so std::shuffle(first, last, rng)
// works. Not for secrets (the platform's secure random serves those).
class Random {
public:
    using result_type = std::uint64_t;
    // Where a test wants to dictate the raw bits (a fixed list, a counter), instead of the generator.
    using Source = std::function<std::uint64_t()>;

    static constexpr std::uint64_t kDefaultSeed = 0x5EED'0F'57A7'E5ULL;

    explicit Random(std::uint64_t seed = kDefaultSeed);
    explicit Random(Source source);

    // The instance game code draws from: the innermost ScopedOverride's, else the process-wide one.
    static Random& Default();

    // Restarts the sequence; the same seed gives the same numbers. Drops an injected source.
    void Seed(std::uint64_t seed);
    // Replaces the generator by the given bits; an empty source returns to the seeded generator.
    void SetSource(Source source);

    // raw bits
    std::uint64_t NextU64();
    std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }

    // uniform random bit generator
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return NextU64(); }

    // distributions
    // An int in [min, maxExclusive), unbiased; min itself when the range is empty.
    int Range(int min, int maxExclusive);
    // A float between min and max, both included.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();
    // A point in the solid unit sphere / on its surface / in the unit disc (by rejection, so no libm calls).
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();
    glm::vec2 InsideUnitCircle();
    // A rotation drawn uniformly over all orientations (Shoemake's method, three Value() draws).
    glm::quat Rotation();

    // Makes Default() return `replacement` for its lifetime; overrides nest. Used by tests and replays to
    // inject a seeded or scripted source into code that draws from the default.
    class ScopedOverride {
    public:
        explicit ScopedOverride(Random& replacement);
        ~ScopedOverride();
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;

    private:
        Random* previous;
    };

private:
    std::uint64_t state[4] = {};
    Source source;
};

}  // namespace Engine
