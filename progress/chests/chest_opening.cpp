/*
 * Checks a chest against the profile and, when it is full, takes the price and holds a rolled
 * reward. The final save comes after both, so price and reward are stored together.
 */
#include "progress/chests/chest_opening.h"

#include "engine/core/logger.h"
#include "progress/chests/chest_claim.h"
#include "progress/chests/chest_reward_table.h"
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

bool ChestOpening::Open(ChestType type, const DB& db, Engine::Random& random) {
    if (!IsFull(type)) {
        return false;
    }
    if (ChestClaim::Pending()) {
        // One chest waits at a time: the older one is granted rather than overwritten.
        Engine::Logger::Warning("Chest: the reward of an earlier chest was still pending; granted now");
        // Must come before Hold, which overwrites; Claim saves too, so the older grant is stored
        // before the new chest is paid for.
        ChestClaim::Claim();
    }
    Player& player = Player::ins();
    if (type == ChestType::StarChest) {
        // Full means Star >= price, so the result stays in 0..Star.
        player.Star -= player.Chests.starChest.currentReqStar;
        // Advances only after the subtraction, since the threshold is also the price: 25 stars at
        // a price of 20 leave 5.
        player.Chests.starChest.Advance();
    } else {
        player.Chests.levelChest.Advance();
    }
    ChestClaim::Hold(type, ChestRewardTable::Roll(type, db, random));
    if (const auto saved = Player::Save(true, false); !saved.ok) {
        Engine::Logger::Error("Chest: the opened chest could not be saved: " + saved.message);
    }
    return true;
}
