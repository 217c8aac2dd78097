#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Asset caches that can hold data nobody references any more (for example clips kept by address
// after their last player let go) register a sweep here; Unload runs every sweep. Templates free
// themselves at their last release and need no sweep.
class UnusedAssets {
public:
    using Sweep = std::function<std::size_t()>;

    // Adds a cache's sweep, which returns how many entries it dropped.
    static void RegisterCache(Sweep sweep);
    // Runs every registered sweep; returns the total number of entries dropped.
    static std::size_t Unload();
};

}  // namespace Engine
