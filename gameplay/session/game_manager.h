#pragma once

#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "gameplay/race/race_state.h"
#include "gameplay/session/end_game_type.h"
#include "gameplay/session/game_parameters.h"
#include "gameplay/session/game_stats.h"

// The game scene's controller: opens the first game with the matchmaking screen and turns the first
// end of a race (the race state accepts it, whoever reports it) into the profile's rewards and the
// end screen.
class GameManager : public Utilities::Singleton<GameManager> {
public:
    static constexpr int kMaxStreak = 10;
    static constexpr int kReplayedLevels = 30;  // levels replayed after the last one of the table
    static constexpr int kCoinsPerStar = 2;
    static constexpr int kSwapTokenLevel = 3;
    static constexpr int kForcedCloudSaveLevel = 2;
    static constexpr float kEndScreenDelay = 1.0f;

    // Starts the start routine (it also starts each time the object becomes active).
    void StartGame();
    // Reports an end to the race, which accepts the first of a game; later ones are ignored until the
    // end screen is requested.
    void EndGame(EndGameType endGameType);

    void OnEnable() override;
    void OnDisable() override;

    // The parameters of the scene's first game: the profile's level, fresh.
    static GameParameters FirstGameParameters();

    RaceState& race = RaceState::Current();
    // an end is accepted and its end screen not yet requested
    const bool& gameEnding = race.gameEnding;
    // What the last end produced (also handed to the end screen).
    GameStats lastStats;

private:
    // Plays out an end the race accepted.
    void PlayEnd(EndGameType endGameType);
    Engine::Routine StartGameRoutine();
    Engine::Routine PlayerWinsGameRoutine();
    Engine::Routine BotWinsGameRoutine();
    Engine::Routine TimeIsUpRoutine();
    // The loss and time-out ends differ only in the bot's final tally.
    Engine::Routine LoseRoutine(EndGameType endGameType);
    Engine::Routine EndTail(GameStats stats);
    // Stops the clock and the bot and builds the stats of an end.
    GameStats FreezeRace(EndGameType endGameType);
    // The profile effects of the player's win.
    void GrantWin(GameStats& stats);
};
