#pragma once

#include <string_view>

#include "gameplay/data/random_range.h"

// The bot's pace.
enum class BotDifficulty { Tutorial = 0, Easy = 1, Medium = 2, Hard = 3, Veteran = 4 };

std::string_view BotDifficultyName(BotDifficulty difficulty);

// The difficulty for the player's profile level; the mixed bands draw 0..100 from `random`.
BotDifficulty DifficultyForLevel(int profileLevel, const RandomRange& random = DefaultRandomRange());
