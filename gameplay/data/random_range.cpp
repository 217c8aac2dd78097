/*
 * Wraps the engine's default random source, fetched anew at each draw.
 */
#include "gameplay/data/random_range.h"

#include "engine/core/random.h"

RandomRange DefaultRandomRange() {
    return [](int minInclusive, int maxExclusive) {
        return Engine::Random::Default().Range(minInclusive, maxExclusive);
    };
}
