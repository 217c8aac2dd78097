/*
 * Maintains a scene's two lists: one owns the objects, the other orders the roots through plain
 * pointers. Each operation touches one list only, so callers must keep ownership and root order in
 * step.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Engine {

// Defined here because destroying the owned objects needs the complete Object type.
Scene::~Scene() = default;

std::vector<Object*> Scene::AllObjects() const {
    std::vector<Object*> out;
    out.reserve(objects.size());
    for (const auto& o : objects) {
        if (!o->IsDestroying()) {
            out.push_back(o.get());
        }
    }
    return out;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    objects.push_back(std::move(object));
}

// Ownership passes to the caller; null means the object is not in this scene.
std::unique_ptr<Object> Scene::Disown(Object* object) {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [object](const std::unique_ptr<Object>& o) { return o.get() == object; });
    if (it == objects.end()) {
        return nullptr;
    }
    std::unique_ptr<Object> owned = std::move(*it);
    objects.erase(it);
    return owned;
}

void Scene::AddRoot(Object* object, int index) {
    // With three roots, -1 or 3 appends and 1 inserts before the second.
    if (index < 0 || index >= static_cast<int>(roots.size())) {
        roots.push_back(object);
    } else {
        roots.insert(roots.begin() + index, object);
    }
}

void Scene::RemoveRoot(Object* object) {
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

}  // namespace Engine
