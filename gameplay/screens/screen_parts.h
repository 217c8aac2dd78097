#pragma once

#include <string_view>

#include "engine/core/logger.h"
#include "engine/core/object.h"

// The screens find their parts by the element names their templates give them, anywhere below the
// panel's root, so a template can group and nest them freely.
namespace ScreenParts {

// The first object called `name` below `root` (depth first), or nullptr.
Engine::Object* FindNamed(Engine::Object& root, std::string_view name);

// The component T of the object `name` below `root`; a missing part is logged naming the panel.
template <class T>
T* Find(Engine::Object& root, std::string_view panel, std::string_view name) {
    Engine::Object* object = FindNamed(root, name);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) {
        Engine::Logger::Error(std::string(panel) + ": no part '" + std::string(name) +
                              "' of the needed kind");
    }
    return component;
}

// The object `name` below `root`; a missing one is logged naming the panel.
Engine::Object* FindObject(Engine::Object& root, std::string_view panel, std::string_view name);

// Shows or hides an object that may be missing.
inline void SetActive(Engine::Object* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace ScreenParts
