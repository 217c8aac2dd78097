#pragma once

#include "framework/ui/ui_base.h"
#include "gameplay/session/race_names.h"

// The exit confirmation "UIExitGame": leaving goes back to the menu and keeps nothing of the game
// (no streak, stars, coins, level or score change); staying closes the panel. While it is up the race
// stands still (clock, bot, physics, grabbing).
class UIExitGame : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = RaceNames::Panels::ExitGame;

    // Loads the menu scene through the scene loader.
    void ExitGame();

    void Awake() override;
    void OnEnable() override;
    void Hide() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Finds the parts and connects the buttons, once.
    void BindParts();
    bool partsBound = false;

    bool exiting = false;
};
