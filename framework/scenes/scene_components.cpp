/*
 * Ties each component type to the name that scene data uses for it, in a single call.
 */
#include "framework/scenes/scene_components.h"

#include "engine/assets/component_registry.h"
#include "framework/scenes/change_scene.h"
#include "framework/scenes/dont_destroy.h"
#include "framework/scenes/fader.h"
#include "framework/scenes/load_scene_start.h"
#include "framework/scenes/loading_effect.h"
#include "framework/scenes/loading_screen.h"
#include "framework/scenes/memory_cleaner.h"
#include "framework/scenes/self_destroy.h"

namespace Utilities {

// Call this before loading a scene that names these types. A new component needs its include above
// and a line here. The strings are part of the scene data format, so renaming a class should leave
// its string as it is.
void RegisterSceneComponents() {
    Engine::ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
    Engine::ComponentRegistry::Register<LoadSceneStart>("LoadSceneStart");
    Engine::ComponentRegistry::Register<ChangeScene>("ChangeScene");
    Engine::ComponentRegistry::Register<DontDestroy>("DontDestroy");
    Engine::ComponentRegistry::Register<SelfDestroy>("SelfDestroy");
    Engine::ComponentRegistry::Register<LoadingEffect>("LoadingEffect");
    Engine::ComponentRegistry::Register<MemoryCleaner>("MemoryCleaner");
    Engine::ComponentRegistry::Register<Fader>("Fader");
}

}  // namespace Utilities
