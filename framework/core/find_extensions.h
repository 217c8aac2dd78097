#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Utilities {

class FindExtensions {
public:
    // Searches the children from last to first, each child's own subtree before the child itself;
    // nullptr for a missing object, an empty name or no match.
    static Engine::Object* FindChild(const Engine::Object* object, std::string_view name);
};

}  // namespace Utilities
