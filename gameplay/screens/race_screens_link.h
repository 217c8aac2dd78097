#pragma once

#include "engine/core/component.h"
#include "gameplay/screens/race_panels_adapter.h"
#include "gameplay/screens/race_sounds_adapter.h"

// Put in the game scene: while it lives, the race opens its panels through the scene's UI manager
// and plays its sounds through the sound manager (unless something else already serves them).
class RaceScreensLink : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    RacePanelsAdapter panels;
    RaceSoundsAdapter sounds;
};
