/*
 * Runs routines on one shared component, created on first use and replaced when lost, so callers
 * need no object of their own.
 */
#include "framework/tasks/coroutiner.h"

#include "engine/core/object.h"

namespace Utilities {

Coroutiner& Coroutiner::Runner() {
    Coroutiner* current = runner.Get();
    // A runner already marked for destruction is not reused, since its routines would end with it.
    if (!current || current->IsDestroying() || current->Owner().IsDestroying()) {
        Engine::Object& object = Engine::Object::Create(kObjectName);
        current = &object.AddComponent<Coroutiner>();
        runner = current;
    }
    return *current;
}

Engine::RoutineHandle Coroutiner::Start(Engine::Routine routine) {
    return Runner().StartCoroutine(std::move(routine));
}

void Coroutiner::Stop(Engine::RoutineHandle handle) {
    Runner().StopCoroutine(handle);
}

}  // namespace Utilities
