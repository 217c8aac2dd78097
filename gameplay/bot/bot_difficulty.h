/*
 * Names the bot's paces, from the slowest setting used for teaching up to the hardest, and turns
 * each into text.
 */
#pragma once

#include <string_view>

// The bot's pace.
enum class BotDifficulty { Tutorial = 0, Easy = 1, Medium = 2, Hard = 3, Veteran = 4 };
// Must grow with the enum.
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
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}
