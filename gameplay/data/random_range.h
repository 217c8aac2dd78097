#pragma once

#include <cstdint>
#include <functional>

// A source of random integers in [minInclusive, maxExclusive) (minInclusive when the range is empty).
// The table holders draw through one so tests and replays can script the draws.
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

// The game's default source.
RandomRange DefaultRandomRange();
// Reseeds the default source, so a run with a fixed seed picks the same rows.
void SeedDefaultRandomRange(std::uint64_t seed);
