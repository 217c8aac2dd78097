/*
 * Moves a rolled reward into the profile as plain kinds and amounts, and out of it again as
 * granted coins and tokens. Hold writes memory only, while Claim adds to the counts, clears the
 * entry and saves by itself. TypeOf and ToReward translate the stored form back for screens and
 * change nothing.
 */
#include "progress/chests/chest_claim.h"

#include "engine/core/logger.h"
#include "progress/profile/count_change.h"
#include "progress/profile/player.h"

void ChestClaim::Hold(ChestType type, const ChestReward& reward) {
    PendingChestReward pending;
    pending.chestType = static_cast<int>(type);
    pending.coinAmount = reward.coinAmount;
    for (const UsableItemReward& line : reward.usableItemRewards) {
        // Lines without an item or with an amount of zero or less are dropped here, so every line
        // that is held has a kind to grant.
        if (line.usableItem && line.amount > 0) {
            pending.tokens.push_back({line.usableItem->tokenType, line.amount});
        }
    }
    // Replaces whatever was pending, so an earlier reward must be claimed before this call.
    Player::ins().PendingChest = std::move(pending);
}

bool ChestClaim::Pending() {
    return Player::ins().PendingChest.has_value();
}

std::optional<PendingChestReward> ChestClaim::Claim() {
    Player& player = Player::ins();
    if (!player.PendingChest) {
        return std::nullopt;
    }
    PendingChestReward reward = std::move(*player.PendingChest);
    player.PendingChest.reset();
    const CountChange coins = ChangeCount(player.Coin, reward.coinAmount);
    player.Coin = coins.value;
    bool exact = coins.exact;
    for (const PendingChestReward::TokenLine& line : reward.tokens) {
        // Change stands left of && so that it runs for each line; the other way round, one capped
        // count would skip the remaining tokens.
        exact = player.Tokens.Change(line.tokenType, line.amount) && exact;
    }
    if (!exact) {
        Engine::Logger::Warning("Chest: a count reached its limit of " + std::to_string(INT_MAX) +
                                "; the chest granted what fitted");
    }
    if (const auto saved = Player::Save(true, false); !saved.ok) {
        Engine::Logger::Error("Chest: the claimed reward could not be saved: " + saved.message);
    }
    return reward;
}

ChestType ChestClaim::TypeOf(const PendingChestReward& pending) {
    // A stored number other than StarChest's 1 reads as the level chest.
    return pending.chestType == static_cast<int>(ChestType::StarChest) ? ChestType::StarChest
                                                                       : ChestType::LevelChest;
}

ChestReward ChestClaim::ToReward(const PendingChestReward& pending, const DB& db) {
    ChestReward reward;
    reward.coinAmount = pending.coinAmount;
    for (const PendingChestReward::TokenLine& line : pending.tokens) {
        reward.usableItemRewards.push_back({db.GetUsableItemOfType(line.tokenType), line.amount});
    }
    return reward;
}
