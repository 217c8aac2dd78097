/*
 * Keeps the object tree, the cached active flags and the component callbacks in step. Scenes own
 * the objects, while parent and children are plain pointers, so each change of parent updates both
 * ends of the link and, if needed, the owning scene. Activity changes go through
 * UpdateActiveInHierarchy, which fires the callbacks down the subtree; Attach does the same for a
 * component added to an active object. World transforms are recomputed from the parent chain on
 * each call. Destroy marks and queues a request in RuntimeState and frees nothing itself.
 */
#include "engine/core/object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/logger.h"
#include "engine/core/runtime_state.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace Engine {

Object& Object::Create(std::string objectName, Object* parentObject) {
    if (parentObject && parentObject->destroying) {
        Logger::Warning("Object '" + objectName + "' created under '" + parentObject->name +
                        "', which is being destroyed; it is destroyed with it");
    }
    Scene& target = parentObject ? *parentObject->scene : SceneManager::ActiveScene();
    std::unique_ptr<Object> owned(new Object(std::move(objectName)));
    // Taken before ownership moves to the scene; the object keeps its address, so the reference
    // stays valid.
    Object& object = *owned;
    object.scene = &target;
    target.Adopt(std::move(owned));
    if (parentObject) {
        object.parent = parentObject;
        parentObject->children.push_back(&object);
        // Copied without going through UpdateActiveInHierarchy: a new object has no components or
        // children, so no callback is due.
        object.activeInHierarchy = parentObject->activeInHierarchy;
        object.destroying = parentObject->destroying;
    } else {
        target.AddRoot(&object);
        object.activeInHierarchy = true;
    }
    return object;
}

Object::~Object() = default;

void Object::SetLayer(int value) {
    if (value < 0 || value >= 32) {
        Logger::Warning("Layer " + std::to_string(value) + " for object '" + name +
                        "' is outside 0..31; kept layer " + std::to_string(layer));
        return;
    }
    layer = value;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    // Under an inactive parent only activeSelf changes here; the callbacks wait until the parent
    // becomes active.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

// Recomputes the cached flag and carries a change through the subtree. When the flag stays the
// same the children need no visit, since their flags depend on this one and their own activeSelf.
void Object::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) {
        return;
    }
    if (now) {
        // Parents before children; a callback may change the tree, so walk snapshots and re-check.
        activeInHierarchy = true;
        // The size is read again on each pass because a callback may add components. Attach has
        // already woken those, and their awoken and enabledCalled flags keep this loop from doing
        // it twice.
        for (std::size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
            Component* c = components[i].get();
            if (c->destroying) {
                continue;
            }
            if (!c->awoken) {
                // Set before the call, so an Awake that switches the object off and on again does
                // not run a second time.
                c->awoken = true;
                RuntimeState::Get().pendingStart.push_back(c);
                c->Awake();
            }
            if (activeInHierarchy && c->enabled && !c->enabledCalled && !c->destroying) {
                c->enabledCalled = true;
                c->OnEnable();
            }
        }
        const std::vector<Object*> snapshot = children;
        for (Object* child : snapshot) {
            if (child->parent == this) {
                // Passes the current flag rather than true, because a callback above may have
                // deactivated this object again.
                child->UpdateActiveInHierarchy(activeInHierarchy);
            }
        }
    } else {
        // Children before parents, components in reverse order.
        const std::vector<Object*> snapshot = children;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->parent == this) {
                (*it)->UpdateActiveInHierarchy(false);
            }
        }
        activeInHierarchy = false;
        for (std::size_t i = components.size(); i-- > 0;) {
            // A callback may have shortened the list: if five components become two, index 3 is
            // skipped instead of read.
            if (i >= components.size()) {
                continue;
            }
            Component* c = components[i].get();
            if (c->enabledCalled) {
                c->enabledCalled = false;
                c->OnDisable();
            }
            // Runs even for a component that was not enabled, so no routine goes on under an
            // inactive object.
            c->StopAllCoroutines();
        }
    }
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

// The walk starts at the object itself, so an object counts as its own child; SetParent relies on
// this to refuse parenting to itself as well as cycles.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

// With duplicate names the first in sibling order wins.
Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children) {
        if (child->name == childName) {
            return child;
        }
    }
    return nullptr;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent) {
        return;
    }
    if (newParent && newParent->IsChildOf(*this)) {
        Logger::Warning("Cannot parent '" + name + "' under '" + newParent->name +
                        "': it is the object itself or one of its children");
        return;
    }
    // Must be read before the links change, because the matrix is built through the current
    // parent.
    const glm::mat4 world = LocalToWorldMatrix();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        // Has to happen while scene still names the old scene; MoveToScene below replaces it.
        scene->RemoveRoot(this);
    }
    parent = newParent;
    if (newParent) {
        if (newParent->scene != scene) {
            MoveToScene(*newParent->scene);
        }
        newParent->children.push_back(this);
    } else {
        scene->AddRoot(this);
    }
    if (worldPositionStays) {
        // World equals parent times local, so local is the inverse parent times world: under an
        // unrotated, unscaled parent at x = 10, an object at world x = 12 gets local x = 2. The
        // skew from decompose is dropped, so a sheared result is only approximated.
        const glm::mat4 local = newParent ? glm::inverse(newParent->LocalToWorldMatrix()) * world : world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(local, localScale, localRotation, localPosition, skew, perspective);
    }
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy : true);
}

// Each object is owned by its scene individually, so the whole subtree is handed over one object
// at a time. Parent and child links are left as they are.
void Object::MoveToScene(Scene& target) {
    if (scene == &target) {
        return;
    }
    target.Adopt(scene->Disown(this));
    scene = &target;
    const std::vector<Object*> snapshot = children;
    for (Object* child : snapshot) {
        child->MoveToScene(target);
    }
}

// Position among the parent's children, or among the scene's roots for a root; -1 if the list does
// not hold the object.
int Object::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->RootObjects();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
    auto move = [&](std::vector<Object*>& list) {
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // Clamped after the erase, so index is the final position: moving A to 1 in A, B, C leaves
        // B, C and then gives B, A, C. A huge index lands at the end.
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    };
    if (parent) {
        move(parent->children);
    } else {
        move(scene->roots);
    }
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position x =
// 3, the local point x = 1 maps to 5.
glm::mat4 Object::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Object::LocalToWorldMatrix() const {
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Only the parent's matrix is needed, since an object's own rotation and scale do not move its
// origin.
glm::vec3 Object::Position() const {
    return parent ? glm::vec3(parent->LocalToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Object::SetPosition(const glm::vec3& world) {
    localPosition =
        parent ? glm::vec3(glm::inverse(parent->LocalToWorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

// Multiplies quaternions up the chain instead of extracting them from a matrix, so scale cannot
// distort the result.
glm::quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(const glm::quat& world) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

// Derived from the quaternion, so another triple for the same orientation may come back: y = 120
// reads as y = 60 with x and z at half a turn.
glm::vec3 Object::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation));
}

void Object::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Object::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    // Dereferenced before the move, so component must not be null.
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void Object::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    // Owner and registration come before any callback, so Awake can already reach its object. On
    // an inactive object Awake is left to UpdateActiveInHierarchy.
    c->owner = this;
    components.push_back(std::move(owned));
    RuntimeState::Get().Register(*c);
    if (activeInHierarchy && !destroying) {
        c->awoken = true;
        RuntimeState::Get().pendingStart.push_back(c);
        c->Awake();
        // Checked again because Awake may have deactivated the object, disabled or destroyed the
        // component, or already caused OnEnable.
        if (activeInHierarchy && c->enabled && !c->enabledCalled && !c->destroying) {
            c->enabledCalled = true;
            c->OnEnable();
        }
    }
}

void Object::SendTriggerEnter(Object* other) {
    // Walks by index, as a callback that adds a component may reallocate the list and invalidate
    // iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Component* c = components[i].get(); c->awoken && !c->destroying) {
            c->OnTriggerEnter(other);
        }
    }
}

void Object::SendTriggerExit(Object* other) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Component* c = components[i].get(); c->awoken && !c->destroying) {
            c->OnTriggerExit(other);
        }
    }
}

void Destroy(Object* object, float delay) {
    if (!object) {
        return;
    }
    auto& state = RuntimeState::Get();
    if (delay <= 0.0f) {
        // Marked now so searches and per-frame calls skip it for the rest of the frame.
        std::vector<Object*> stack{object};
        // Uses an explicit stack instead of recursion to mark the whole subtree. With a positive
        // delay nothing is marked, and the object stays in normal use until the request is due.
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            o->destroying = true;
            stack.insert(stack.end(), o->children.begin(), o->children.end());
        }
    }
    // The due time is in game time: at elapsed 10 a delay of 2.5 gives 12.5, and a negative delay
    // gives 10. The Ref reads as none if the object is freed earlier.
    state.destroyRequests.push_back({Ref<Object>(object), {}, state.elapsed + std::max(0.0f, delay)});
}

void Destroy(Component* component, float delay) {
    if (!component) {
        return;
    }
    auto& state = RuntimeState::Get();
    if (delay <= 0.0f) {
        component->destroying = true;
    }
    state.destroyRequests.push_back({{}, Ref<Component>(component), state.elapsed + std::max(0.0f, delay)});
}

}  // namespace Engine
