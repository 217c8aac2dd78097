#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Utilities {

// An element picked from a list, or the reason there is none.
template <class T>
struct RandomItemResult {
    const T* item = nullptr;
    std::string error;
    explicit operator bool() const { return item != nullptr; }
};

class ShuffleListExtensions {
public:
    static constexpr const char* kEmptyListError = "Cannot select a random item from an empty list";

    // Shuffles in place and returns the list: for n from the count down to 2, swap element n - 1 with
    // a uniformly chosen k in 0 .. n - 1. Draws from the engine's seeded source so a race replays.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, Engine::Random& random = Engine::Random::Default()) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = random.Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
        return list;
    }

    template <class T>
    static RandomItemResult<T> RandomItem(const std::vector<T>& list,
                                          Engine::Random& random = Engine::Random::Default()) {
        if (list.empty()) {
            return {nullptr, kEmptyListError};
        }
        return {&list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))], {}};
    }
};

}  // namespace Utilities
