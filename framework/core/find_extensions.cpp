/*
 * Finds a descendant by exact name, recursively; given children A and B, with another A inside B,
 * the inner A is returned. The starting object itself is never compared.
 */
#include "framework/core/find_extensions.h"

namespace Utilities {

Engine::Object* FindExtensions::FindChild(const Engine::Object* object, std::string_view name) {
    if (!object || name.empty()) {
        return nullptr;
    }
    const auto& children = object->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Engine::Object* found = FindChild(*it, name)) {
            return found;
        }
        if ((*it)->name == name) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace Utilities
