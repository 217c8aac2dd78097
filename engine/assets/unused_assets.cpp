/*
 * Keeps a process-wide list of cache sweeps behind a mutex and runs them on request, adding up
 * what they drop.
 */
#include "engine/assets/unused_assets.h"

#include <mutex>
#include <vector>

namespace Engine {

namespace {

std::mutex gMutex;

std::vector<UnusedAssets::Sweep>& Sweeps() {
    static std::vector<UnusedAssets::Sweep> sweeps;
    return sweeps;
}

}  // namespace

void UnusedAssets::RegisterCache(Sweep sweep) {
    std::lock_guard lock(gMutex);
    Sweeps().push_back(std::move(sweep));
}

std::size_t UnusedAssets::Unload() {
    std::vector<Sweep> sweeps;
    {
        // Copied so the sweeps run unlocked; one that registers another would otherwise deadlock
        // on gMutex.
        std::lock_guard lock(gMutex);
        sweeps = Sweeps();
    }
    std::size_t dropped = 0;
    for (const Sweep& sweep : sweeps) {
        dropped += sweep();
    }
    return dropped;
}

}  // namespace Engine
