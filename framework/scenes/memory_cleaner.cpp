/*
 * Unloads unused assets once, in Start, and logs how many were dropped, even when that is zero.
 */
#include "framework/scenes/memory_cleaner.h"

#include <string>

#include "engine/assets/unused_assets.h"
#include "framework/core/log.h"

namespace Utilities {

void MemoryCleaner::Start() {
    const std::size_t dropped = Engine::UnusedAssets::Unload();
    Log::Normal("MemoryCleaner: " + std::to_string(dropped) + " unused assets unloaded");
}

}  // namespace Utilities
