/*
 * Loads and instantiates assets through an AssetReference, whose handle decides the path: a valid
 * one serves the request at once, otherwise the address is loaded or instantiated asynchronously.
 * Load stores its handle in the reference, so later calls can take the short path, while
 * Instantiate leaves the reference unchanged.
 */
#include "framework/core/addressable_extensions.h"

#include "engine/assets/prefabs.h"
#include "engine/core/ref.h"

namespace Utilities {

void AddressableExtensions::Load(AssetReference& reference,
                                 std::function<void(const Engine::AssetHandle&)> onComplete) {
    if (reference.handle.IsValid()) {
        Engine::AssetHandle extra = reference.handle;  // one more hold, handed to the caller
        if (onComplete) {
            onComplete(extra);
        }
        return;
    }
    reference.handle = Engine::Prefabs::LoadAsync(reference.address);
    // A load that ends invalid never reaches onComplete, so callers get no signal of failure here.
    reference.handle.OnCompleted([onComplete = std::move(onComplete)](const Engine::AssetHandle& loaded) {
        if (loaded.IsValid() && onComplete) {
            onComplete(loaded);
        }
    });
}

void AddressableExtensions::Instantiate(AssetReference& reference, Engine::Object* parent,
                                        std::function<void(Engine::Object*)> onComplete) {
    if (reference.handle.IsValid()) {
        Engine::Object* instance = Engine::Prefabs::Instantiate(reference.handle, parent);
        if (instance && onComplete) {
            onComplete(instance);
        }
        return;
    }
    Engine::Ref<Engine::Object> parentRef(parent);
    // An empty parentRef alone can't tell "no parent was asked for" from "the parent was destroyed
    // during the load"; only the second must suppress the callback.
    const bool hadParent = parent != nullptr;
    Engine::Prefabs::InstantiateAsync(
        reference.address, parent,
        [onComplete = std::move(onComplete), parentRef, hadParent](Engine::Object* made) {
            if (!made || (hadParent && !parentRef) || !onComplete) {
                return;
            }
            onComplete(made);
        });
}

void AddressableExtensions::Release(AssetReference& reference) {
    if (reference.handle.IsValid()) {
        reference.handle.Release();
    }
}

}  // namespace Utilities
