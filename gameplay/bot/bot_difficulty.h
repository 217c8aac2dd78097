#pragma once

#include <string_view>

#include "gameplay/data/random_range.h"

// The bot's pace.
enum class BotDifficulty { Tutorial = 0, Easy = 1, Medium = 2, Hard = 3, Veteran = 4 };
inline constexpr int kBotDifficultyCount = 5;

constexpr std::string_view BotDifficultyName(BotDifficulty difficulty) {
    switch (difficulty) {
        case BotDifficulty::Tutorial:
            return "Tutorial";
        case BotDifficulty::Easy:
            return "Easy";
        case BotDifficulty::Medium:
            return "Medium";
        case BotDifficulty::Hard:
            return "Hard";
        case BotDifficulty::Veteran:
            return "Veteran";
    }
    return "Unknown";
}

// The difficulty for the player's profile level, by the bands of the balance table; the mixed bands
// draw 0..100 from `random`.
BotDifficulty DifficultyForLevel(int profileLevel, const RandomRange& random = DefaultRandomRange());
