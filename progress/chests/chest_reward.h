#pragma once

#include <vector>

#include "progress/catalogue/usable_item_reward.h"

// What one opened chest gives: coins and booster lines.
struct ChestReward {
    int coinAmount = 0;
    std::vector<UsableItemReward> usableItemRewards;
};
