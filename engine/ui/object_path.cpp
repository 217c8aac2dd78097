/*
 * Walks down the object tree one slash-separated name at a time, stopping at the first missing
 * child.
 */
#include "engine/ui/object_path.h"

#include "engine/core/object.h"

namespace Engine::UI {

Object* FindByPath(Object& from, std::string_view path) {
    Object* current = &from;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // Empty steps are skipped, so "a//b" and "a/" work like "a/b" and "a".
        if (!step.empty() && step != ".") {
            current = current->FindChild(step);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

}  // namespace Engine::UI
