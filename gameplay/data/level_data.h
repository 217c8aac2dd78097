#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "gameplay/data/level.h"

// Holds the levels table for the whole run of the app; fills itself when it starts.
class LevelData : public Engine::Component {
public:
    void Start() override { LoadLevels(); }

    static constexpr std::string_view kResourceName = "EN";

    // levelList = the rows of "EN", in file order (row i is level i + 1).
    void LoadLevels();
    // The row of a 0-based level index; null (and a logged error) outside the table.
    const Level* GetLevel(int levelIndex) const;
    int GetLevelCount() const { return static_cast<int>(levelList.size()); }

    std::vector<Level> levelList;
};
