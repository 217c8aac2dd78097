#pragma once

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "gameplay/bot/bot_difficulty.h"
#include "gameplay/data/random_range.h"
#include "gameplay/race/race_state.h"

// The difficulty for the player's profile level, by the bands of the balance table; the mixed bands
// draw 0..100 from `random`.
BotDifficulty DifficultyForLevel(int profileLevel, const RandomRange& random = DefaultRandomRange());

// The simulated opponent: it walks the letters of all the level's words in order, one after a
// paced pause; the race state scores each as the player's and takes the bot's win when it uses the
// last one first.
class BotPlayer : public Utilities::Singleton<BotPlayer> {
public:
    // Seconds the bot waits before the last letter when the level has two or three words, per word
    // after the first, and then before any last letter.
    static constexpr float kLastLetterWaitPerWord = 2.0f;
    static constexpr float kLastLetterWait = 1.0f;
    static constexpr float kPauseSeconds = 10.0f;

    // Picks the opponent's identity (the race's opponent, the level manager's bot) and this game's
    // difficulty from the profile level.
    void PrepareBot(const RandomRange& random = DefaultRandomRange());
    // Starts the bot's routine (kept in botRoutine).
    void StartBot();
    // botActive false and the routine stopped; nothing is reported.
    void StopBot();
    // StopBot, and the race tallies back to 0. pauseBot and botDifficulty stay.
    void ResetBot();

    // The pause before one letter, by the difficulty's pace in the balance table: u × duration / letters
    // with u uniform in the pace's range, or the pace's fixed seconds (the tutorial bot's 30).
    static float LetterWait(BotDifficulty difficulty, float durationSeconds, int letterCount,
                            Engine::Random& random);
    // The extra wait before the level's last letter.
    static float LastLetterWait(int howManyWords);

    void OnDisable() override { StopBot(); }

    RaceState& race = RaceState::Current();
    // the bot's tallies in the race
    const int& gameScore = race.bot.score;
    const int& gameStar = race.bot.stars;
    const int& currentLetterIndex = race.bot.letterIndex;  // in the level's joined words
    const int& usedLetterCount = race.bot.usedLetters;
    BotDifficulty botDifficulty = BotDifficulty::Easy;
    bool pauseBot = false;  // set by boosters: 10 extra seconds before the next letter
    bool botActive = false;
    Engine::RoutineHandle botRoutine;

private:
    Engine::Routine BotRoutine();
    // Uses the next letter (scored by the race with the current bonus) and refreshes the race screen;
    // true when it was the last.
    bool UseLetter();
};
