/*
 * Looks up panel parts by name with a recursive walk; FindObject adds the error log for a miss.
 */
#include "gameplay/screens/screen_parts.h"

#include <string>

namespace ScreenParts {

Engine::Object* FindNamed(Engine::Object& root, std::string_view name) {
    for (Engine::Object* child : root.Children()) {
        // An object being destroyed is skipped with everything below it, so a lookup can't return
        // a part that is about to go.
        if (child->IsDestroying()) {
            continue;
        }
        if (child->name == name) {
            return child;
        }
        if (Engine::Object* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Object* FindObject(Engine::Object& root, std::string_view panel, std::string_view name) {
    Engine::Object* object = FindNamed(root, name);
    if (!object) {
        Engine::Logger::Error(std::string(panel) + ": no part '" + std::string(name) + "'");
    }
    return object;
}

}  // namespace ScreenParts
