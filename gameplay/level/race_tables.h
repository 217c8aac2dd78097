#pragma once

#include <string_view>

class BotData;
class LetterData;
class LevelData;

// The persistent table holders as the race reads them, found in the loaded scenes (or none).
class RaceTables {
public:
    static LevelData* Levels();
    static LetterData* Letters();
    static BotData* Bots();

    // What one letter is worth (Score and Star), 1 and 1 without a row or without the table.
    static int LetterScore(char letter);
    static int LetterStar(char letter);
};
