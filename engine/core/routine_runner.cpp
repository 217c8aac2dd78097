/*
 * Hosts routines on one persistent component, so they outlive the object that started them; the
 * static Ref finds it again on later calls.
 */
#include "engine/core/routine_runner.h"

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"

namespace Engine {

RoutineRunner& RoutineRunner::Instance() {
    static Ref<RoutineRunner> instance;
    // Runtime::Reset destroys the runner too, so the next call builds a new one.
    if (RoutineRunner* existing = instance.Get(); existing && !existing->IsDestroying()) {
        return *existing;
    }
    Object& object = Object::Create("RoutineRunner");
    SceneManager::DontDestroyOnLoad(object);
    RoutineRunner& runner = object.AddComponent<RoutineRunner>();
    instance = Ref<RoutineRunner>(&runner);
    return runner;
}

RoutineHandle RoutineRunner::Run(Routine routine) {
    return Instance().StartCoroutine(std::move(routine));
}

void RoutineRunner::Stop(RoutineHandle handle) {
    Instance().StopCoroutine(handle);
}

}  // namespace Engine
