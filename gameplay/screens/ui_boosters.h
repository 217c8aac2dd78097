#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/session/game_parameters.h"
#include "gameplay/session/race_names.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// Booster selection "UIBoosters": the player arms up to one clue, swap and radar for the coming game,
// then plays. Opened in the game (replay, next level) with the next race's request, it hands that
// request to the matchmaking screen the way the scene's first race goes (RaceLinks::panels); opened
// from the menu without one, it loads the game scene, whose first race is the profile's level.
class UIBoosters : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = RaceNames::Panels::Boosters;
    static constexpr int kFreeSwapLevel = 3;
    static constexpr float kPlayWaitSeconds = 0.5f;

    // Keeps the request when `setGameParameters`, then draws the panel after `delay` seconds.
    void Prepare(float delay, std::optional<GameParameters> parameters, bool setGameParameters);
    void SelectHint();
    void SelectSwap();
    void SelectRadar();
    void UpdateHintSkillUI();
    void UpdateSwapSkillUI();
    void UpdateRadarSkillUI();
    // Hands the armed set to the settings manager and starts the game.
    void PlayButtonClick();

    void Awake() override;
    // Finds the parts and connects the buttons, once.
    void BindParts();
    bool partsBound = false;
    void OnEnable() override;

    Engine::Ref<SkillButton> hintSkillButton, swapSkillButton, radarSkillButton;
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Text> currentLevelText;
    int hintToken = 0;
    int swapToken = 0;
    int radarToken = 0;
    std::optional<GameParameters> gameParameters;
    int level = 1;
    bool hintSelected = false;
    bool swapSelected = false;
    bool radarSelected = false;

private:
    static Engine::Routine PrepareRoutine(Engine::Ref<UIBoosters> panel, float delay,
                                          std::optional<GameParameters> parameters);
    static Engine::Routine PlayRoutine(Engine::Ref<UIBoosters> panel);
    // Arms when there is a token to take, disarms giving it back.
    static void Toggle(bool& selected, int& count, SkillButton* button);
    bool bound = false;
    bool playing = false;
};
