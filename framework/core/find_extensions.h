#pragma once

#include <string>
#include <string_view>

#include "engine/core/logger.h"
#include "engine/core/object.h"

namespace Utilities {

class FindExtensions {
public:
    // Searches the children from last to first, each child's own subtree before the child itself;
    // nullptr for a missing object, an empty name or no match.
    static Engine::Object* FindChild(const Engine::Object* object, std::string_view name);
    // The component T of the object `name` below `root` (FindChild's search); a missing part is logged
    // naming the panel it belongs to.
    template <class T>
    static T* FindPart(const Engine::Object& root, std::string_view panel, std::string_view name) {
        Engine::Object* object = FindChild(&root, name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            Engine::Logger::Error(std::string(panel) + ": no part '" + std::string(name) +
                                  "' of the needed kind");
        }
        return component;
    }
};

}  // namespace Utilities
