#pragma once

#include "engine/core/component.h"

namespace Utilities {

// The start scene's loader: sends the player on to the menu scene when it starts.
class LoadSceneStart : public Engine::Component {
public:
    void Start() override { Load(); }
    // Loads GameSettings.sceneMenu through the loading scene.
    void Load();
};

}  // namespace Utilities
