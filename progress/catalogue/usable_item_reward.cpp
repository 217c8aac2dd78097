/*
 * Turns a reward line into tokens on the live player's profile; a line without an item stops
 * before that.
 */
#include "progress/catalogue/usable_item_reward.h"

#include "progress/profile/player.h"

bool UsableItemReward::Grant() const {
    return usableItem && GrantTokens(usableItem->tokenType, amount);
}

bool UsableItemReward::GrantTokens(TokenType type, int amount) {
    return Player::ins().Tokens.Add(type, amount);
}
