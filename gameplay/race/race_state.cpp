/*
 * Keeps a race's rules as plain counters that callers drive and read. Begin loads a level,
 * DropLetter advances the player through the words, BotUseLetter walks the joined string on its
 * own index, and both scores use the same bonusValue. A finished word blocks drops until
 * FinishWordChange, the last one until FinishClosing. The clock methods only count; ReportEnd is
 * what tells the listener of an end.
 */
#include "gameplay/race/race_state.h"

#include <algorithm>

RaceState& RaceState::Current() {
    // Never destroyed: managers that outlive static destruction (a scene torn down at exit) still
    // reset it safely.
    static RaceState* const race = new RaceState();
    return *race;
}

void RaceState::Begin(const LevelRequest& playing, std::vector<std::string> upperWords,
                      std::string joinedWords, std::optional<float> duration, LetterValues letterValues) {
    // Must come first: the loop below adds to maxStar and maxScore, which this zeroes.
    ClearLevel();
    request = playing;
    restarted = playing.Restarted();
    restartType = playing.restartType;
    // Empty words go before the count is taken: {"CAT", "", "DOG"} gives howManyWords 2.
    std::erase_if(upperWords, [](const std::string& word) { return word.empty(); });
    words = std::move(upperWords);
    totalWord = std::move(joinedWords);
    levelDuration = duration;
    values = std::move(letterValues);
    howManyWords = static_cast<int>(words.size());
    for (char c : totalWord) {
        const LetterValue value = ValueOf(c);
        maxStar += value.star;
        maxScore += value.score;
    }
    player = {};
    bot = {};
    bonusValue = 1;
    clueShowing = false;
}

void RaceState::ClearLevel() {
    endingGame = false;
    nextingWord = false;
    currentWordIndex = 1;
    currentLetterIndex = 0;
    howManyWords = 0;
    maxStar = 0;
    maxScore = 0;
    totalWord.clear();
    words.clear();
}

void RaceState::Reset() {
    // Moved out first, because the assignment replaces every field, onEnd included.
    std::function<void(EndGameType)> listener = std::move(onEnd);
    *this = RaceState();
    onEnd = std::move(listener);
}

RaceState::LetterValue RaceState::ValueOf(char letter) const {
    return values ? values(letter) : LetterValue{};
}

std::string RaceState::Word(int wordIndex) const {
    // Word indexes start at 1, so with two words 0 and 3 both give an empty string.
    if (wordIndex < 1 || wordIndex > static_cast<int>(words.size())) {
        return {};
    }
    return words[static_cast<std::size_t>(wordIndex - 1)];
}

std::string RaceState::CurrentWord() const {
    return Word(currentWordIndex);
}

char RaceState::NeededLetter() const {
    if (endingGame || nextingWord) {
        return 0;
    }
    const std::string word = CurrentWord();
    if (currentLetterIndex < 0 || currentLetterIndex >= static_cast<int>(word.size())) {
        return 0;
    }
    return word[static_cast<std::size_t>(currentLetterIndex)];
}

RaceState::DropResult RaceState::DropLetter(char letter) {
    DropResult result;
    if (endingGame || nextingWord) {
        return result;
    }
    const std::string word = CurrentWord();
    if (currentLetterIndex < 0 || currentLetterIndex >= static_cast<int>(word.size())) {
        result.drop = Drop::Refused;
        return result;
    }
    const char expected = word[static_cast<std::size_t>(currentLetterIndex)];
    if (letter != expected) {
        result.drop = Drop::Wrong;
        return result;
    }
    result.drop = Drop::Placed;
    result.slot = currentLetterIndex;
    ++currentLetterIndex;
    ++player.usedLetters;

    const LetterValue value = ValueOf(expected);
    if (value.inTable) {
        // A letter worth 3 adds 6 under a bonus of 2; its stars aren't multiplied and are only
        // announced here, to be counted by LandPlayerStar.
        result.score = value.score * bonusValue;
        // A replay of a won level earns score only.
        result.starFlight = request.EarnsProgress();
        result.flyingStars = result.starFlight ? value.star : 0;
    } else {
        result.score = bonusValue;
        ++player.stars;
    }
    player.score += result.score;

    // With words CAT and DOG, the T fills slot 2, the index reaches 3 and returns to 0, and word 2
    // becomes current with nextingWord set. The G of DOG sets raceWon instead and leaves
    // currentWordIndex at 2.
    if (currentLetterIndex == static_cast<int>(word.size())) {
        currentLetterIndex = 0;
        if (currentWordIndex == howManyWords) {
            result.raceWon = true;
            endingGame = true;
        } else {
            result.wordDone = true;
            ++currentWordIndex;
            nextingWord = true;
        }
    }
    return result;
}

int RaceState::BotLettersLeft() const {
    // ClearLevel empties totalWord but leaves bot.letterIndex, so the difference can be negative
    // and is held at 0.
    return std::max(static_cast<int>(totalWord.size()) - bot.letterIndex, 0);
}

bool RaceState::BotUseLetter() {
    // False here means nothing was used, so a call after the last letter doesn't report the win
    // again.
    if (BotLettersLeft() == 0) {
        return false;
    }
    const LetterValue value = ValueOf(totalWord[static_cast<std::size_t>(bot.letterIndex)]);
    bot.score += value.score * bonusValue;
    bot.stars += value.star;
    ++bot.letterIndex;
    ++bot.usedLetters;
    return BotLettersLeft() == 0;
}

void RaceState::RaiseBotToLevelWorth() {
    // A bonus may have lifted the score above maxScore, so the higher one stays; stars get no
    // bonus.
    bot.score = std::max(bot.score, maxScore);
    bot.stars = maxStar;
}

void RaceState::OpenBonus(int multiplier) {
    bonusValue = std::max(multiplier, 1);
}

std::pair<float, float> RaceState::BonusOpening() const {
    constexpr float kEarliest = 2.0f;
    const float latest = durationSeconds / 2.0f;
    // A level shorter than 4 seconds has no range left: the window opens at the earliest moment.
    return {kEarliest, latest > kEarliest ? latest : kEarliest};
}

bool RaceState::StartClock() {
    passedSeconds = 0.0f;
    if (levelDuration) {
        durationSeconds = *levelDuration;
    }
    return levelDuration.has_value();
}

bool RaceState::TickSecond() {
    passedSeconds += 1.0f;
    return passedSeconds >= durationSeconds;
}

void RaceState::StopClock(bool wasCounting) {
    // A win stops the clock twice (the last letter, then the session flow); only the stop of a running
    // clock records the time left, or the second stop would report the whole duration.
    if (wasCounting) {
        // 60 seconds with 45 passed records 15; this must come before passedSeconds is cleared.
        remainingAtEnd = durationSeconds - passedSeconds;
    }
    passedSeconds = 0.0f;
}

bool RaceState::ReportEnd(EndGameType end) {
    if (gameEnding) {
        return false;
    }
    // Set before the listener runs, so an end reported from inside it is refused.
    gameEnding = true;
    lastEnd = end;
    if (onEnd) {
        onEnd(end);
    }
    return true;
}
