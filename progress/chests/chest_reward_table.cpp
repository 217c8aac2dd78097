/*
 * Keeps each chest's coin range and booster odds and draws one reward from them.
 */
#include "progress/chests/chest_reward_table.h"

ChestRewardTable::Row ChestRewardTable::RowOf(ChestType type) {
    switch (type) {
        case ChestType::StarChest:
            // Rolls 0..89 give a booster, 90 of the 101 outcomes.
            return {20, 149, 90};
        case ChestType::LevelChest:
            break;
    }
    return {150, 250, 30};
}

ChestReward ChestRewardTable::Roll(ChestType type, const DB& db, Engine::Random& random) {
    const Row row = RowOf(type);
    const int roll = random.Range(0, kRollMax + 1);
    ChestReward reward;
    // Range leaves out its upper end, so the + 1 makes maxCoins reachable.
    reward.coinAmount = random.Range(row.minCoins, row.maxCoins + 1);
    if (roll < row.boosterBelowRoll) {
        if (DB::Item item = db.RandomUsableItem(random)) {
            reward.usableItemRewards.push_back({std::move(item), 1});
        }
    }
    return reward;
}
