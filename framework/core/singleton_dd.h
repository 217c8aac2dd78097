#pragma once

#include <mutex>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "framework/core/type_name.h"

namespace Utilities {

// Persistent single instance: like Singleton, but the accessor creates "<T> (Singleton)" with a T when
// none exists, and every instance keeps its object across scene changes.
template <class T>
class SingletonDD : public Engine::Component {
public:
    static inline bool searchDisableObjects = false;

    static T* ins() {
        std::lock_guard guard(lock);
        if (quitting) {
            quitting = false;
            instance.Reset();
            return nullptr;
        }
        if (!instance) {
            T* found = Engine::SceneManager::FindObjectOfType<T>(false);
            if (!found && searchDisableObjects) {
                found = Engine::SceneManager::FindObjectOfType<T>(true);
            }
            if (!found) {
                if (creating) {
                    return nullptr;  // asked again from the new instance's own Awake
                }
                creating = true;
                Engine::Object& object = Engine::Object::Create(TypeName<T>() + " (Singleton)");
                found = &object.AddComponent<T>();
                creating = false;
            }
            instance = found;
        }
        return instance.Get();
    }
    static bool IsNull() {
        std::lock_guard guard(lock);
        return !instance;
    }

    // Marks the object persistent; subclasses that override Awake call this first.
    void Awake() override { Engine::SceneManager::DontDestroyOnLoad(Owner()); }

    void OnApplicationQuit() final {
        {
            std::lock_guard guard(lock);
            quitting = true;
        }
        OnQuit();
    }

protected:
    virtual void OnQuit() {}

    // recursive: Awake of a T created by the accessor may itself reach ins() of another type
    static inline std::recursive_mutex lock;
    static inline Engine::Ref<T> instance;
    static inline bool quitting = false;
    static inline bool creating = false;
};

}  // namespace Utilities
