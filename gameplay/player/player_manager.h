#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/tween_handle.h"
#include "framework/core/singleton.h"
#include "gameplay/boosters/outline_pulse.h"
#include "gameplay/race/race_state.h"
#include "gameplay/session/race_player.h"
#include "gameplay/word/letter.h"
#include "progress/profile/token_type.h"

// The player's side of one race: score, stars and letters placed (the race state's), the five
// boosters of the race screen (clue, swap, hindsight, new word, radar: each in gameplay/boosters/)
// and the tutorial prompts of the first levels.
// Clue, swap and radar exclude each other and themselves, hindsight and new word only themselves,
// and a tutorial prompt excludes every booster; nothing starts while the game is ending.
class PlayerManager : public Utilities::Singleton<PlayerManager>, public IRacePlayer {
public:
    static constexpr float kHandMoveSeconds = 1.0f;
    // the swap button pointer's place and turn on the button
    inline static const glm::vec3 kSwapPointerPosition{210.0f, -46.0f, -114.0f};
    inline static const glm::vec3 kSwapPointerRotation{36.0f, 113.0f, -234.0f};

    // Clears the race tallies and every booster flag, and stops a running tutorial prompt; called
    // when a level loads and when it ends.
    void ResetPlayer() override;

    // boosters: each does nothing when excluded, during the end of the game, or without a count
    // Shows the current word again for 3 seconds (one per game).
    void UseHint();
    // Spells the rest of the level automatically; the clock and the bot stop.
    void UseSwap();
    // Highlights, one after another, the pile cubes of the letters still to place.
    void UseHindsight();
    // Drops a fresh cube for every letter still to place and highlights them.
    void UseNewWord();
    // A magnet carries the cube of the next letter into the word bar.
    void UseRadar();
    // The booster of a race-screen button.
    void UseBooster(TokenType type);

    // The first cube of the level not yet placed that shows the next letter of the current word,
    // or nullptr.
    Letter* GetNextLetterInScene() const;
    // One throb of a cube's outline over `delayTime` seconds; nothing for no cube.
    Engine::Routine FlashLetterRoutine(Engine::Ref<Letter> letterInScene, float delayTime);

    // tutorial prompts, started by the level manager as the race begins
    // Levels 1 (with the hand) and 2: the next needed cube throbs until three letters are placed.
    void TutorialHint(bool showHand) override;
    Engine::Routine TutorialHintRoutine(bool showHand);
    // Level 3: the hand points at the swap button for a moment.
    void UseHintTutorial() override;
    Engine::Routine UseHintTutorialRoutine();
    // Level 1: the hand picks the cube and carries it over the detector into the word bar.
    Engine::Routine HandGrabAndMoveRoutine(Engine::Ref<Letter> toGrabLetter);

    void Awake() override;
    void OnDestroy() override;

    // the player's tallies in the race
    RaceState& race = RaceState::Current();
    const int& gameScore = race.player.score;
    const int& gameStar = race.player.stars;
    const int& usedLetterCount = race.player.usedLetters;
    // booster and prompt state
    // The clue is showing the word: the bonus window waits for it to close.
    const bool& usingHint = race.clueShowing;
    bool usingTutorialHint = false;
    Engine::RoutineHandle tutorialHintRoutine;
    bool usingSwap = false;
    // the swap finished a word and goes on with the next one (without paying again)
    bool recurseSwap = false;
    bool usingHindsight = false;
    bool usingNewWord = false;
    bool usingRadar = false;

private:
    // Clue, swap and radar may start: none of them nor a prompt is running and no game is ending.
    bool ExclusiveBoosterFree() const;
    // The game is ending (the session flow or the closing of the last word).
    static bool GameEnding();

    OutlinePulse pulse;
};
