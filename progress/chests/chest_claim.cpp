#include "progress/chests/chest_claim.h"

#include "progress/profile/player.h"

bool ChestClaim::Claim() {
    if (claimed) {
        return false;
    }
    claimed = true;
    if (reward.coinAmount > 0) {
        Player::AddCoin(reward.coinAmount);
    }
    for (const UsableItemReward& line : reward.usableItemRewards) {
        line.Grant();
    }
    return true;
}
