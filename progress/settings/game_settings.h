#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

enum class StreakType { Newbie = 0, CriticalEndings = 1, SingleVictory = 2, Hunter = 3, Undefeatable = 4 };

// The localisation term of a streak title ("Newbie", "Hunter", ...).
std::string_view StreakTypeName(StreakType type);

// A title for win streaks n with minWinCount <= n < maxWinCount.
struct PlayerStreakTitle {
    StreakType type = StreakType::Newbie;
    int minWinCount = 0;
    int maxWinCount = 0;
};

// The game settings asset "Settings/GameSettings": scene names and streak titles.
struct GameSettings {
    static constexpr std::string_view kResourcePath = "Settings/GameSettings";

    std::string sceneStart = "Start";
    std::string sceneMenu = "Menu";
    std::string sceneGame = "Game";
    std::vector<PlayerStreakTitle> playerStreakTitles;
    // A panel the menu opens when it starts; cleared by the settings manager at start-up.
    std::string showPanelOnStart;

    // The title for a streak count, or nullptr when no range holds it.
    const PlayerStreakTitle* TitleFor(int streakWinCount) const;

    // Reads the fields present; problems name each bad field (its value is kept).
    void Read(const nlohmann::json& json, std::vector<std::string>& problems);
    // Fills this record from the resource; problems are logged as warnings. False when unreadable.
    bool LoadResource(std::string_view path = kResourcePath);
};
