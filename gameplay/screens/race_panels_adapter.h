#pragma once

#include "engine/core/ref.h"
#include "gameplay/session/race_panels.h"

namespace Engine::UI {
class EventSystem;
}

// The race's panels opened through the scene's UI manager: each panel is shown by name and prepared
// once it has loaded. The game scene installs one as RaceLinks::panels.
class RacePanelsAdapter : public IRacePanels {
public:
    void ShowStartGame(const LevelRequest& request) override;
    void ShowGame() override;
    void ShowEndGame(const GameStats& stats) override;
    void SetEventSystemEnabled(bool enabled) override;

private:
    // The event system switched off last, found again when switching it back on.
    Engine::Ref<Engine::UI::EventSystem> eventSystem;
};
