#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {

class Scene;

// A node of the scene graph: name, active flag, parent and children, local transform, layer and tag,
// carrying components. Objects are owned by their Scene (or the persistent "DontDestroyOnLoad" set); hold
// them through Ref<Object> when they may be destroyed. Main thread only.
class Object : public Tracked {
public:
    // creation
    // Creates an active object in the active scene (the scene being built during a switch), or under
    // `parent` (in the parent's scene, local transform = identity).
    static Object& Create(std::string name = "Object", Object* parent = nullptr);

    ~Object() override;

    // identity
    std::string name;
    std::string tag = "Untagged";
    int Layer() const { return layer; }
    // 0..31; anything else is refused with a warning.
    void SetLayer(int value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    Scene& GetScene() const { return *scene; }

    // activity
    bool ActiveSelf() const { return activeSelf; }
    // Active itself and all its ancestors.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs Awake/OnEnable (parents first) or OnDisable (children first) on what changes.
    void SetActive(bool value);
    // Destroy was requested for this object or an ancestor (it still exists until the end of the frame).
    bool IsDestroying() const { return destroying; }

    // hierarchy
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object* GetChild(int index) const;
    // nullptr = make it a root of its scene. worldPositionStays keeps the world transform, else the local
    // one. Refused (with a warning) when `newParent` is this object or one of its descendants.
    void SetParent(Object* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Direct child with this name, or nullptr.
    Object* FindChild(std::string_view childName) const;
    bool IsChildOf(const Object& ancestor) const;

    // local transform
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // world transform (computed from the chain of parents)
    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // Euler angles in degrees (x, y, z), local.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    // Approximate world scale (exact without skew).
    glm::vec3 LossyScale() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    // components
    // Attaches a new T; Awake and OnEnable run at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // Attaches an already constructed component (used by the component registry).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This object first, then its descendants depth first; inactive objects only when asked. Objects
    // being destroyed are skipped.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (destroying || (!includeInactive && !activeInHierarchy)) {
            return nullptr;
        }
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (Object* child : children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent) {
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // physics callbacks: forwarded to every awake component (enabled or not)
    void SendTriggerEnter(Object* other);
    void SendTriggerExit(Object* other);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend struct RuntimeState;
    friend void Destroy(Object* object, float delay);
    friend void Destroy(Component* component, float delay);

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (destroying || (!includeInactive && !activeInHierarchy)) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (Object* child : children) {
            child->CollectInChildren(out, includeInactive);
        }
    }
    void UpdateActiveInHierarchy(bool parentActive);
    void MoveToScene(Scene& target);

    Scene* scene = nullptr;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;
    bool freeing = false;  // inside the end-of-frame destruction pass
};

// Destroys the object (with its children and components) or one component at the end of the frame, or
// `delay` seconds of game time later. OnDisable/OnDestroy run then; Refs read as none afterwards.
// nullptr is ignored.
void Destroy(Object* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);

}  // namespace Engine
