#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Object;
}

// The menu scene's screen until the main menu is built: the game's title and a play button that opens
// the game scene. The button is a control of the scene's layout, named by its path.
class MenuScreen : public Engine::Component {
public:
    std::string playButtonPath = "PlayButton";

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;
    // What the play button does.
    void Play();

    // The button's object (autoplay presses it where it is drawn).
    Engine::Object* PlayButton() const { return playButton.Get(); }

private:
    Engine::Ref<Engine::Object> playButton;
};
