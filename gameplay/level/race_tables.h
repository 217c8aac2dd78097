#pragma once

#include <filesystem>
#include <string_view>

#include "gameplay/race/race_state.h"

class BotData;
struct RaceBalance;
class LetterData;
class LevelData;

// The persistent table holders as the race reads them, found in the loaded scenes (or none).
class RaceTables {
public:
    static LevelData* Levels();
    static LetterData* Letters();
    static BotData* Bots();
    // The balance table, read from its resource under the asset root on first use and again when the
    // root changes. A missing or broken table is logged and gives an empty balance (no bands, no
    // extra letters, Hard bots).
    static const RaceBalance& Balance();
    // Makes the table in `file` the balance whatever the asset root (tests whose root holds only a
    // few small tables read the shipped one); false with a log line when it cannot be used.
    static bool LoadBalanceFile(const std::filesystem::path& file);

    // What one letter is worth (Score and Star), 1 and 1 without a row or without the table.
    static int LetterScore(char letter);
    static int LetterStar(char letter);
    // Both, and whether the letter has a row (the race's rule for letters without one differs).
    static RaceState::LetterValue LetterValueOf(char letter);
};
