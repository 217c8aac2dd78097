/*
 * Loads the level rows and hands them out by index after a bounds check.
 */
#include "gameplay/data/level_data.h"

#include <string>

#include "engine/core/logger.h"
#include "gameplay/data/json_loader.h"

void LevelData::LoadLevels() {
    levelList = JsonLoader::Load<Level>(kResourceName);
}

const Level* LevelData::GetLevel(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= GetLevelCount()) {
        Engine::Logger::Error("LevelData: level index " + std::to_string(levelIndex) + " is outside the " +
                              std::to_string(levelList.size()) + " levels.");
        return nullptr;
    }
    // Points into levelList, so a later LoadLevels makes the pointer invalid.
    return &levelList[static_cast<std::size_t>(levelIndex)];
}
