#pragma once

#include <array>

// The names the race's code asks the registries and the term table for. Every one is here, so a typo
// fails in one place, and the asset check resolves each against the authored data.
namespace RaceNames {

// Panels of the panel registry.
struct Panels {
    static constexpr const char* StartGame = "UIStartGame";
    static constexpr const char* Game = "UIGame";
    static constexpr const char* EndGame = "UIEndGame";
    static constexpr const char* ExitGame = "UIExitGame";
    static constexpr const char* Boosters = "UIBoosters";

    static constexpr std::array<const char*, 5> All = {StartGame, Game, EndGame, ExitGame, Boosters};
};

// Sounds of the sound registry.
struct Sounds {
    static constexpr const char* BoosterAward = "BoosterAward";
    static constexpr const char* Bomb = "Bomb";
    static constexpr const char* Clock = "Clock01";
    static constexpr const char* ColorBomb = "ColorBomb";
    static constexpr const char* Combo = "Combo0208";
    static constexpr const char* CubePress = "CubePress";
    static constexpr const char* GameStart = "GameStart";
    static constexpr const char* LevelCompleted = "LevelCompleted06";
    static constexpr const char* LevelLose = "LevelLose04";
    static constexpr const char* LevelUnlock = "LevelUnlock01";
    static constexpr const char* NewRecord = "NewRecord02";
    static constexpr const char* ReachedGoal = "ReachedGoal";
    static constexpr const char* WrongCube = "WrongCube";
    // The star sound of the n-th star of one letter (1-based); the fourth and later share the last.
    static constexpr std::array<const char*, 4> Stars = {"Star01", "Star02", "Star03", "Star04"};

    static constexpr const char* StarSound(int starNumber) {
        return Stars[starNumber < 1 ? 0 : (starNumber > 4 ? 3 : starNumber - 1)];
    }

    static constexpr std::array<const char*, 17> All = {
        BoosterAward, Bomb,           Clock,     ColorBomb,   Combo,     CubePress,
        GameStart,    LevelCompleted, LevelLose, LevelUnlock, NewRecord, ReachedGoal,
        WrongCube,    Stars[0],       Stars[1],  Stars[2],    Stars[3]};
};

// Terms of the localisation table.
struct Terms {
    static constexpr const char* Clue = "Clue";
    static constexpr const char* Full = "Full";
    static constexpr const char* Level = "Level";
    static constexpr const char* NewPlayer = "NewPlayer";
    // "{0}": the number of wins; "Win0Streak.one" and the like hold the plural forms (GetPlural)
    static constexpr const char* WinStreak = "Win0Streak";
    static constexpr const char* Word = "Word";
    static constexpr const char* WordNumber = "Word0";  // "{0}": the word's number

    static constexpr std::array<const char*, 7> All = {Clue,      Full, Level,     NewPlayer,
                                                       WinStreak, Word, WordNumber};
};

}  // namespace RaceNames
