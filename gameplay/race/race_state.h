#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/data/bot.h"
#include "gameplay/race/level_request.h"
#include "gameplay/session/end_game_type.h"

// The rules and counters of one race, free of the scene: which word and letter come next, what the
// player and the bot have scored, the bonus window, the clock, and how the race ends (the first end
// wins). The game scene's managers are its faces: they show its counters under the names the screens
// and the session flow read, and report to it what happens (a cube dropped on the detector, a letter
// of the bot, a second of the clock); the scene's effects follow from what it answers.
class RaceState {
public:
    // What one letter is worth; a letter without a row in the letters table counts 1 and 1.
    struct LetterValue {
        int score = 1;
        int star = 1;
        bool inTable = false;
    };
    using LetterValues = std::function<LetterValue(char)>;

    // One side's tallies: the player's, or the bot's (whose letterIndex walks the joined words).
    struct Side {
        int score = 0;
        int stars = 0;
        int usedLetters = 0;
        int letterIndex = 0;
    };

    enum class Drop {
        Ignored,  // between words, while the race closes, or the race is not on
        Refused,  // no letter is needed (no word): the cube goes back, without a warning
        Wrong,    // not the next letter: the cube goes back, free of charge
        Placed,
    };
    struct DropResult {
        Drop drop = Drop::Ignored;
        int slot = 0;             // the placed letter's position in its word
        int score = 0;            // points it added, with the bonus
        bool starFlight = false;  // its stars fly in, landing one by one (LandPlayerStar)
        int flyingStars = 0;      // how many
        bool wordDone = false;    // the word is complete and the next one begins (nextingWord is set)
        bool raceWon = false;     // the last word is complete (endingGame is set): the player has won
    };

    // The race of the game scene; one game scene runs at a time. The level manager begins it as a level
    // loads and clears it as the level ends.
    static RaceState& Current();

    // A new level: its request, its words in upper case (one to three), the same joined as the table
    // writes them, its duration (none when the row has no number) and what each letter is worth.
    // Word 1, letter 0, both sides and the bonus at their start, no end.
    void Begin(const LevelRequest& request, std::vector<std::string> upperWords, std::string joinedWords,
               std::optional<float> duration, LetterValues letterValues);
    // Counters of the level back to their start, words forgotten; the request stays (the end screen
    // and the level's number still name it).
    void ClearLevel();
    // Everything back to a race never begun, for a new game scene; the end listener stays.
    void Reset();
    void ResetPlayer() { player = {}; }
    void ResetBot() { bot = {}; }

    // The word of currentWordIndex in upper case, empty outside 1..howManyWords.
    std::string CurrentWord() const;
    std::string Word(int wordIndex) const;
    // The letter the player needs next (upper case), 0 when none (between words or after the last).
    char NeededLetter() const;

    // The player's cube showing `letter` touched the detector.
    DropResult DropLetter(char letter);
    // A star of a placed letter has landed.
    void LandPlayerStar() { ++player.stars; }
    // The bar of the next word is up: drops count again.
    void FinishWordChange() { nextingWord = false; }
    // The player's win has been handed to the session flow.
    void FinishClosing() { endingGame = false; }

    // The bot uses its next letter with the current bonus; true when it was the level's last (the bot
    // has won unless an end was accepted before). Nothing when it has none left.
    bool BotUseLetter();
    int BotLettersLeft() const;
    // A bot that wins has used every letter: its tally is at least the level's worth.
    void RaiseBotToLevelWorth();

    // The bonus window: every letter score of both sides is multiplied while it is open.
    void OpenBonus(int multiplier);
    void CloseBonus() { bonusValue = 1; }
    // It may open now: not while a word changes nor while the clue shows the word.
    bool BonusMayOpen() const { return !nextingWord && !clueShowing; }
    // Seconds after the race start between which it opens: 2 to half the duration, 2 when shorter.
    std::pair<float, float> BonusOpening() const;

    // The clock counts from 0 to the level's duration; false when the level names none (the last
    // duration is kept).
    bool StartClock();
    // One second has passed; true when the time is up (the clock reports TimeIsUp).
    bool TickSecond();
    // A counting clock records what was left; any stop clears the passed time.
    void StopClock(bool wasCounting);

    // The first end of a race is accepted (true: gameEnding is set and onEnd runs); any other while
    // it is handled is ignored.
    bool ReportEnd(EndGameType end);
    // The end screen has been asked for: the next end may come.
    void EndHandled() { gameEnding = false; }
    // Called with each accepted end (the session flow plays it out).
    std::function<void(EndGameType)> onEnd;

    // the race being played (or last played)
    LevelRequest request;
    bool restarted = false;
    RestartType restartType = RestartType::None;
    // the level: its words joined as written, their count and worth
    std::string totalWord;
    int howManyWords = 0;
    int maxStar = 0;
    int maxScore = 0;
    // where the player is
    int currentWordIndex = 1;
    int currentLetterIndex = 0;
    bool nextingWord = false;
    bool endingGame = false;
    // the clue shows the word (the bonus waits for it)
    bool clueShowing = false;
    Side player;
    Side bot;
    // the opponent's identity
    Bot opponent;
    int bonusValue = 1;
    float durationSeconds = 60.0f;
    float passedSeconds = 0.0f;
    float remainingAtEnd = 0.0f;
    bool gameEnding = false;
    std::optional<EndGameType> lastEnd;

private:
    LetterValue ValueOf(char letter) const;

    std::vector<std::string> words;  // upper case, non-empty
    std::optional<float> levelDuration;
    LetterValues values;
};
