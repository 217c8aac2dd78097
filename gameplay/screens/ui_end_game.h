#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "gameplay/screens/end_game_rules.h"
#include "gameplay/session/game_parameters.h"
#include "gameplay/session/game_stats.h"
#include "gameplay/session/race_names.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

class UIBoosters;

// The end screen "UIEndGame": who won, both level badges, the counted-up score, stars and coins,
// then home, replay or next level.
class UIEndGame : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = RaceNames::Panels::EndGame;
    static constexpr float kCountStepSeconds = 0.02f;
    static constexpr float kHomeWaitSeconds = 0.5f;

    // Starts the preparation routine on the app-wide routine runner.
    void Prepare(const GameStats& stats);
    // Counts a text up from 1 to `value`, a step each 0.02 s with a little shake; below 1 writes "0".
    static Engine::Routine CountUp(Engine::Ref<Engine::UI::Text> text, int value);

    void HomeButtonClick();
    void RestartLevelButtonClick();
    void NextLevelButtonClick();

    void Awake() override;
    // Finds the parts and connects the buttons, once.
    void BindParts();
    bool partsBound = false;

    // parts
    Engine::Ref<Engine::UI::Text> scoreText, starText, coinText;
    Engine::Ref<Engine::Object> playerWin, playerLost, botWin, botLost;
    Engine::Ref<Engine::UI::Text> playerLevel, botLevel, botNameText;
    Engine::Ref<Engine::Object> playerProfilePic, botProfilePic, playerCountryImage, botCountryImage;
    Engine::Ref<Engine::UI::Button> homeButton, restartLevelButton, nextLevelButton;
    Engine::Ref<Engine::Object> winVFX;
    GameStats gameStats;
    // how the game on this screen was started (a replay of a win or of a loss, or fresh)
    RestartType playedAs = RestartType::None;
    Engine::Ref<Engine::Object> uiBoosters;

    // The request the last replay or next-level press handed on.
    GameParameters nextParameters;
    bool prepared = false;  // the buttons are revealed

private:
    static Engine::Routine PrepareRoutine(Engine::Ref<UIEndGame> screen, GameStats stats);
    static Engine::Routine HomeRoutine(Engine::Ref<UIEndGame> screen);
    void OpenBoosters(const GameParameters& parameters);
    bool homePending = false;
};
