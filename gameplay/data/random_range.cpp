#include "gameplay/data/random_range.h"

#include <random>

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

RandomRange DefaultRandomRange() {
    return [](int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
        return draw(Generator());
    };
}

void SeedDefaultRandomRange(std::uint64_t seed) {
    Generator().seed(seed);
}
