#include "gameplay/player/player_manager.h"

void PlayerManager::ResetPlayer() {
    gameScore = 0;
    gameStar = 0;
    usedLetterCount = 0;
    usingHint = false;
}
