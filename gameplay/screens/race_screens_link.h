#pragma once

#include "engine/core/component.h"
#include "gameplay/screens/race_panels_adapter.h"

// Put in the game scene: while it lives, the race opens its panels through the scene's UI manager.
class RaceScreensLink : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    RacePanelsAdapter adapter;
};
