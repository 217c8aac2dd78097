#include "progress/chests/chest_opening.h"

#include "progress/profile/player.h"

bool ChestOpening::IsFull(ChestType type) {
    const Player& player = Player::ins();
    switch (type) {
        case ChestType::StarChest:
            return player.Star >= player.Chests.starChest.currentReqStar;
        case ChestType::LevelChest:
            break;
    }
    return player.Level() >= player.Chests.levelChest.currentReqLevel;
}

bool ChestOpening::Open(ChestType type) {
    if (!IsFull(type)) {
        return false;
    }
    Player& player = Player::ins();
    if (type == ChestType::StarChest) {
        // Full means Star >= price, so the result stays in 0..Star.
        player.Star -= player.Chests.starChest.currentReqStar;
        player.Chests.starChest.UpdateRequiredStarCount();
    } else {
        player.Chests.levelChest.UpdateRequiredLevelCount();
    }
    return true;
}
