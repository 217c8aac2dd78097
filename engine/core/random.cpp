/*
 * Turns one stream of 64-bit values into integers, floats, points and rotations. NextU64 is the
 * single entry for raw bits, taken from an injected source if there is one and otherwise from the
 * four-word state that Seed fills. Default picks the instance through a pointer that
 * ScopedOverride swaps and restores.
 */
#include "engine/core/random.h"

#include <cmath>

namespace Engine {

namespace {

Random* currentOverride = nullptr;

// Advances x in place, so successive calls turn one seed into different state words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must stay within 1..63, since a shift by 64 is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

Random::Random(Source bits) {
    // Seeds first because Seed clears the source; the state is then ready if SetSource later
    // removes the source.
    Seed(kDefaultSeed);
    source = std::move(bits);
}

Random& Random::Default() {
    static Random global;
    return currentOverride != nullptr ? *currentOverride : global;
}

void Random::Seed(std::uint64_t seed) {
    source = nullptr;
    std::uint64_t x = seed;
    for (auto& word : state) {
        word = SplitMix64(x);
    }
}

void Random::SetSource(Source bits) {
    source = std::move(bits);
}

std::uint64_t Random::NextU64() {
    if (source) {
        return source();
    }
    // The result comes from the old state, so it is computed before the words are mixed. While a
    // source is set, the state does not advance.
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    // Also keeps a zero span away from the modulo below.
    if (maxExclusive <= min) {
        return min;
    }
    // Lemire's multiply-and-reject: unbiased for any span up to 2^32 - 1.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The high half of the product is the result: for span 6, the draw 0x80000001 gives 3 with a
    // low half of 6.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // Equals 2^32 mod span, which is 4 for span 6, so the draw 0x80000000 with low half 0 is
        // drawn again. The division is paid only when low is below span.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

// Rejection takes about two draws on average; a scripted source that keeps giving points outside is pulled
// inside after this many tries instead of hanging the game.
constexpr int kMaxRejections = 64;

glm::vec3 Random::InsideUnitSphere() {
    glm::vec3 p(0.0f);
    for (int attempt = 0; attempt < kMaxRejections; ++attempt) {
        p = glm::vec3(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
    // The last point lay outside the sphere, so its length is above 1 and the division cannot hit
    // zero.
    return p / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

glm::vec3 Random::OnUnitSphere() {
    for (int attempt = 0; attempt < kMaxRejections; ++attempt) {
        const glm::vec3 p = InsideUnitSphere();
        const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Too near the centre the direction is unreliable after rounding.
        if (lengthSquared > 1e-6f) {
            return p / std::sqrt(lengthSquared);
        }
    }
    return glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec2 Random::InsideUnitCircle() {
    glm::vec2 p(0.0f);
    for (int attempt = 0; attempt < kMaxRejections; ++attempt) {
        p = glm::vec2(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
    return p / std::sqrt(p.x * p.x + p.y * p.y);
}

glm::quat Random::Rotation() {
    constexpr float kTwoPi = 6.28318530718f;
    // Separate statements fix the order of the draws, which a repeatable sequence needs.
    const float u1 = Value();
    const float u2 = Value();
    const float u3 = Value();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    // The squares of a and b sum to 1, so the quaternion already has unit length up to rounding.
    // The constructor takes w first.
    return glm::normalize(glm::quat(b * std::cos(kTwoPi * u3), a * std::sin(kTwoPi * u2),
                                    a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3)));
}

Random::ScopedOverride::ScopedOverride(Random& replacement) : previous(currentOverride) {
    currentOverride = &replacement;
}

Random::ScopedOverride::~ScopedOverride() {
    // Restores what was active before, so nested overrides must end in reverse order of creation.
    currentOverride = previous;
}

}  // namespace Engine
