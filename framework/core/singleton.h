#pragma once

#include <mutex>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

namespace Utilities {

// Scene single instance: the accessor finds an existing T in the loaded scenes and caches it; it never
// creates one. The cache is a weak reference, so a destroyed instance reads as none and the next access
// searches again. Each T has its own class-wide state.
template <class T>
class Singleton : public Engine::Component {
public:
    // The accessor may also find inactive objects.
    static inline bool searchDisableObjects = false;

    // The instance, or nullptr. After the application started quitting the first access answers nullptr
    // (and clears the flag), so code running at shutdown does not resurrect managers.
    static T* ins() {
        std::lock_guard<std::mutex> guard(lock);
        if (quitting) {
            quitting = false;
            instance.Reset();
            return nullptr;
        }
        if (!instance) {
            instance = Find();
        }
        return instance.Get();
    }
    // No instance is cached (does not search).
    static bool IsNull() {
        std::lock_guard<std::mutex> guard(lock);
        return !instance;
    }

    // Sets the quitting flag; subclasses react to quitting in OnQuit.
    void OnApplicationQuit() final {
        {
            std::lock_guard<std::mutex> guard(lock);
            quitting = true;
        }
        OnQuit();
    }

protected:
    // Called when the application quits, after the flag is set.
    virtual void OnQuit() {}

    static T* Find() {
        T* found = Engine::SceneManager::FindObjectOfType<T>(false);
        if (!found && searchDisableObjects) {
            found = Engine::SceneManager::FindObjectOfType<T>(true);
        }
        return found;
    }

    static inline std::mutex lock;
    static inline Engine::Ref<T> instance;
    static inline bool quitting = false;
};

}  // namespace Utilities
