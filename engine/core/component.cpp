/*
 * Keeps a component's enabled state, per-frame bits and routines consistent with its owner. Enable
 * changes reach the hooks only once the component is awake on an active object. Starting a routine
 * moves its coroutine into a task held by the shared RuntimeState, and stopping one finds that
 * task again by id.
 */
#include "engine/core/component.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/runtime_state.h"

namespace Engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    if (!owner || !awoken || !owner->ActiveInHierarchy()) {
        return;
    }
    if (value && !enabledCalled && !destroying) {
        // Set before the hook runs, so an OnEnable that calls SetEnabled(false) still gets its
        // matching OnDisable.
        enabledCalled = true;
        OnEnable();
    } else if (!value && enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

void Component::Deserialize(const nlohmann::json& /*fields*/) {}

// The base versions run only for components that do not override them; they take the component off the
// per-frame list so it costs nothing afterwards.
void Component::FixedUpdate() {
    // An override that calls this base version clears its own bit too, so overrides must not chain
    // to it.
    frameBits &= static_cast<std::uint8_t>(~kFixedUpdate);
}

void Component::Update() {
    frameBits &= static_cast<std::uint8_t>(~kUpdate);
}

void Component::LateUpdate() {
    frameBits &= static_cast<std::uint8_t>(~kLateUpdate);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!routine) {
        return {};
    }
    if (!owner || !owner->ActiveInHierarchy() || destroying || owner->IsDestroying()) {
        Logger::Warning("Routine not started: object '" + (owner ? owner->name : std::string("?")) +
                        "' is inactive or being destroyed");
        return {};  // the Routine's destructor frees the frame
    }
    auto& state = RuntimeState::Get();
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = state.nextTaskId++;
    t->owner = this;
    t->root = routine.Release();
    t->leaf = t->root;
    t->root.promise().task = t;
    t->wait.frame = state.frameCount;
    state.tasks.push_back(std::move(task));
    state.tasksById[t->id] = t;
    ++routineCount;
    // Taken before the first resume, so the return value does not depend on the task outliving it.
    const RoutineHandle handle{t->id};
    // The task is fully registered by now, so code run here can already find it by id.
    t->leaf.resume();
    return handle;
}

void Component::StopCoroutine(RoutineHandle handle) {
    auto& state = RuntimeState::Get();
    const auto it = state.tasksById.find(handle.id);
    // A handle belonging to another component is ignored just like an unknown one.
    if (it == state.tasksById.end() || it->second->owner != this) {
        return;
    }
    RuntimeState::EndTask(*it->second, false);
}

void Component::StopAllCoroutines() {
    if (routineCount > 0) {
        RuntimeState::Get().StopRoutinesOf(*this);
    }
}

}  // namespace Engine
