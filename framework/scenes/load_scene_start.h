#pragma once

#include <string>

#include "engine/core/component.h"

namespace Utilities {

// The start scene's loader: sends the player on to the menu scene when it starts.
class LoadSceneStart : public Engine::Component {
public:
    // The menu scene; the game's settings manager sets it from its game settings when it wakes.
    static inline std::string menuScene = "Menu";

    void Start() override { Load(); }
    // Loads menuScene through the loading scene.
    void Load();
};

}  // namespace Utilities
