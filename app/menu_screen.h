#pragma once

#include <string>

#include "engine/core/component.h"

// The menu scene's screen until the main menu is built: the game's title and a play button that opens
// the game scene.
class MenuScreen : public Engine::Component {
public:
    std::string title = "Word Race";
    // a press went down on the button and has not been released yet
    bool pressed = false;

    void Update() override;
    // What the play button does.
    void Play();
};
