#pragma once

// Booster kinds, in the profile's numbering.
enum class TokenType { Clue = 0, Swap = 1, Hindsight = 2, NewWord = 3, Radar = 4 };
