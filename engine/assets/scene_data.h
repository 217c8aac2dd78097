#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Scenes written as data: <asset root>/Scenes/<name>.json = { "objects": [ <object tree> ... ] }.
class SceneData {
public:
    // Registers the scene with the SceneManager; the file is read each time the scene is built, by a
    // background load in pieces beforehand (the file, then each nested template, held until the build).
    static void Register(std::string sceneName);
    // Builds the file's objects into the scene being built; false with an error when unreadable.
    static bool Build(std::string_view sceneName);
};

}  // namespace Engine
