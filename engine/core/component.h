#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {

class Object;

// Base of every behaviour attached to an Object.
//
// Lifecycle (implemented once, in object.cpp and runtime.cpp; the probe test checks it):
//   Awake          once, when the component exists on an object that is active in the hierarchy (at
//                  AddComponent, or at the object's first activation). Parents before children, and in
//                  component order on one object.
//   OnEnable       each time the component becomes active and enabled (right after Awake the first time).
//                  Parents before children.
//   Start          once, before the first Update, in the Start phase of the first frame in which the
//                  component is enabled and active. A component added during a frame starts in the next
//                  frame's Start phase.
//   FixedUpdate    each fixed step (0 to 5 per frame, Time::FixedDeltaTime apart), started components only.
//   Update         every frame, started, enabled and active components only.
//   LateUpdate     every frame after Update, routines and tweens.
//   OnDisable      each time it stops being active and enabled. Children before parents, components in
//                  reverse order. Deactivating the object also stops the component's routines; disabling
//                  only the component does not.
//   OnDestroy      once, at the end of the frame in which Destroy was called (or when its scene unloads),
//                  after OnDisable; children before parents. Only for components that had Awake.
//   OnApplicationPause(paused)  broadcast by Application::SetPaused to every awake component.
//   OnApplicationQuit           broadcast by Application::Quit to every awake component.
//   OnTriggerEnter/Exit(other)  called by the physics integration on every awake component of the object.
//
// Per-frame work only reaches components that override Update/FixedUpdate/LateUpdate: the base versions
// unregister the component the first time they run, so there is no cost for those that do not override.
// Destroying objects, adding objects and reparenting are safe at any point of the frame.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    // owner
    // The object this component is attached to; valid for the component's whole life.
    Object& Owner() const { return *owner; }

    // enabling
    bool Enabled() const { return enabled; }
    // Enabling/disabling calls OnEnable/OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool value);
    // Enabled, and the object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // routines
    // Runs the routine at once up to its first wait; later resumes happen in the routines phase of the
    // frame (or at the end of frame for WaitForEndOfFrame). Refused with a warning (empty handle) when the
    // object is inactive or being destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops one routine of this component; its frame is freed at the next sweep. Unknown handles are ignored.
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // serialisation
    // Reads the component's fields from a template (prefab) before Awake. Unknown keys should be ignored;
    // bad values logged naming the field. Default: no fields.
    virtual void Deserialize(const nlohmann::json& fields);

    // lifecycle hooks (see above)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Object* /*other*/) {}
    virtual void OnTriggerExit(Object* /*other*/) {}

    // state, read by the runtime
    bool IsAwake() const { return awoken; }
    bool IsStarted() const { return started; }
    bool IsDestroying() const { return destroying; }

private:
    friend class Object;
    friend class Runtime;
    friend struct RuntimeState;
    friend void Destroy(Component* component, float delay);

    enum FrameBits : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    Object* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool destroying = false;
    std::uint8_t frameBits = kUpdate | kFixedUpdate | kLateUpdate;  // cleared by the base hooks
    int routineCount = 0;
};

}  // namespace Engine
