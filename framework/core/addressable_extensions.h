#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/core/object.h"

namespace Utilities {

// A template named by address plus the hold this reference has taken on it.
struct AssetReference {
    std::string address;
    Engine::AssetHandle handle;
};

class AddressableExtensions {
public:
    // Takes one more hold when the reference already loaded its asset, else loads it; then calls
    // onComplete with the held handle when the load is valid.
    static void Load(AssetReference& reference, std::function<void(const Engine::AssetHandle&)> onComplete);
    // Builds an instance under `parent` and calls onComplete with it when that worked. When the
    // reference already holds a loaded template the instance is built from that hold.
    static void Instantiate(AssetReference& reference, Engine::Object* parent,
                            std::function<void(Engine::Object*)> onComplete);
    // Gives up the reference's hold when it holds a valid one.
    static void Release(AssetReference& reference);
};

}  // namespace Utilities
