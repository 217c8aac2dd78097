#pragma once

#include <functional>

// A source of random integers in [minInclusive, maxExclusive) (minInclusive when the range is empty).
// The table holders draw through one so tests and replays can script the draws.
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

// The game's seeded source (Engine::Random::Default(), which tests and replays can override).
RandomRange DefaultRandomRange();
