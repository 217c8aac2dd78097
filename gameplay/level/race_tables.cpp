#include "gameplay/level/race_tables.h"

#include "engine/core/scene_manager.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/data/letter_data.h"
#include "gameplay/data/level_data.h"

LevelData* RaceTables::Levels() {
    return Engine::SceneManager::FindObjectOfType<LevelData>(true);
}

LetterData* RaceTables::Letters() {
    return Engine::SceneManager::FindObjectOfType<LetterData>(true);
}

BotData* RaceTables::Bots() {
    return Engine::SceneManager::FindObjectOfType<BotData>(true);
}

int RaceTables::LetterScore(char letter) {
    const LetterData* letters = Letters();
    return letters ? letters->GetScore(letter) : LetterData::kFallbackScore;
}

int RaceTables::LetterStar(char letter) {
    const LetterData* letters = Letters();
    return letters ? letters->GetStar(letter) : LetterData::kFallbackStar;
}
