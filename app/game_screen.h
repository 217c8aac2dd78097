#pragma once

#include <string>

#include "engine/core/component.h"

// The game scene's screen until the race is built: the level to be played and a way back to the menu.
class GameScreen : public Engine::Component {
public:
    // --level, when given, else the profile's level
    static inline int levelOverride = 0;

    int level = 1;
    std::string levelTextPath = "LevelText";
    std::string backButtonPath = "BackButton";

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;
    void Back();
};
