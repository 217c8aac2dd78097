#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/bot/bot_difficulty.h"

// The race's balance as authored in the resource "BALANCE": the bot's difficulty bands and paces,
// the extra-letter curve, the tutorial levels and the pace the level generator aims for. The game,
// the level generator and the table validator all read this one table.
struct RaceBalance {
    static constexpr std::string_view kResourceName = "BALANCE";

    // An inclusive range of levels; an open side holds every level beyond it.
    struct Range {
        std::optional<int> from;
        std::optional<int> to;
        bool Contains(int level) const { return (!from || level >= *from) && (!to || level <= *to); }
    };
    struct DifficultyBand {
        Range levels;
        BotDifficulty difficulty = BotDifficulty::Easy;
        // When set, a roll of 0..100 above rollAbove gives difficultyAbove instead.
        std::optional<int> rollAbove;
        BotDifficulty difficultyAbove = BotDifficulty::Easy;
    };
    // The wait per letter: a uniform share in [minShare, maxShare] of duration / letters, or
    // fixedSeconds when set.
    struct Pace {
        float minShare = 1.0f;
        float maxShare = 1.0f;
        std::optional<float> fixedSeconds;
    };
    struct ExtraLetterBand {
        Range levels;
        int count = 0;
        // When set, the count is id / ofLevel × count (single precision, halves to even).
        std::optional<int> ofLevel;
    };
    struct TutorialLevels {
        int hand = 0;
        int prompt = 0;
        int swap = 0;
    };

    std::vector<DifficultyBand> difficultyBands;
    std::vector<DifficultyBand> difficultyOverrides;
    // Indexed by BotDifficulty.
    std::vector<Pace> paces;
    std::vector<ExtraLetterBand> extraLetterBands;
    TutorialLevels tutorialLevels;
    // (level, seconds) points of the bot's average pace the generator aims for.
    std::vector<std::pair<int, float>> botSecondsPerLetter;
    float fastestBotSecondsPerLetter = 0.0f;
    float minDurationSeconds = 0.0f;
    float tutorialDurationSeconds = 0.0f;

    // Parses the table's text. On any fault returns nullopt and puts one line per fault in
    // `problems`, each naming the field ("botPaces.Hard.min: must be a number").
    static std::optional<RaceBalance> Parse(std::string_view text, std::vector<std::string>& problems);

    // The bot's difficulty at a profile level; `roll` gives the 0..100 draw of a mixed band and is
    // called only there.
    template <typename Roll>
    BotDifficulty DifficultyFor(int level, Roll&& roll) const {
        BotDifficulty result = BotDifficulty::Hard;
        for (const DifficultyBand& band : difficultyBands) {
            if (band.levels.Contains(level)) {
                result = band.rollAbove && roll() > *band.rollAbove ? band.difficultyAbove : band.difficulty;
                break;
            }
        }
        for (const DifficultyBand& band : difficultyOverrides) {
            if (band.levels.Contains(level)) {
                return band.difficulty;
            }
        }
        return result;
    }
    int ExtraLetters(int levelId) const;
    const Pace& PaceOf(BotDifficulty difficulty) const;
};
