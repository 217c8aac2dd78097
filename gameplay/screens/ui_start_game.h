#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"
#include "gameplay/data/random_range.h"
#include "gameplay/screens/matchmaking_numbers.h"
#include "gameplay/session/game_parameters.h"
#include "gameplay/session/race_names.h"

namespace Engine::UI {
class Text;
}

// The matchmaking screen "UIStartGame": the opponent is searched for, found and introduced with
// made-up streak and score, then the screen hides and the level loads.
class UIStartGame : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = RaceNames::Panels::StartGame;
    static constexpr float kSearchSeconds = 2.0f;
    static constexpr float kFoundSeconds = 3.0f;
    static constexpr float kHiddenSeconds = 0.5f;

    // Fills the screen for the requested race and starts the hand-over to the level manager, which
    // is given the same request.
    void Prepare(const GameParameters& gameParameters);
    // Chooses the bot's picture from `avatars` (names holding "Male" or "Female").
    void SetAvatar();
    // Shows the bot's country; without flag pictures, a badge with the country code.
    void GetCountryFlag();
    // Search, found, hidden, then the level manager loads the level.
    static Engine::Routine StartGameRoutine(Engine::Ref<UIStartGame> screen, LevelRequest request);

    void Awake() override;
    // Finds the parts and connects the buttons, once.
    void BindParts();
    bool partsBound = false;

    // The avatar pictures to choose from; empty while the game ships none, and then the bot keeps
    // a badge with its initial.
    static inline std::vector<std::string> avatars;
    // The bot's picture and flag of the current game, kept for the race and end screens.
    static inline std::string botProfileSprite;
    static inline std::string botCountrySprite;

    // Sources of the made-up numbers (the seeded source by default).
    RandomRange randomRange = DefaultRandomRange();
    MatchmakingNumbers::RandomFloat randomFloat = MatchmakingNumbers::DefaultRandomFloat();

    // parts
    Engine::Ref<Engine::Object> playerProfilePic, playerCountryImage;
    Engine::Ref<Engine::UI::Text> playerNameText, playerStreakTitleText, playerStreakCountText,
        playerScoreText;
    Engine::Ref<Engine::Object> botProfilePic, botCountryImage;
    Engine::Ref<Engine::UI::Text> botNameText, botStreakTitleText, botStreakCountText, botScoreText;
    Engine::Ref<Engine::Object> botSearch, botFound;

    Engine::RoutineHandle startRoutine;
};
