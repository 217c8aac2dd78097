#include "progress/catalogue/usable_item_reward.h"

#include "progress/profile/player.h"

bool UsableItemReward::Grant() const {
    return usableItem && GrantTokens(usableItem->tokenType, amount);
}

bool UsableItemReward::GrantTokens(TokenType type, int amount) {
    PlayerTokens& tokens = Player::ins().Tokens;
    switch (type) {
        case TokenType::Clue:
            tokens.AddHintToken(amount);
            return true;
        case TokenType::Swap:
            tokens.AddSwapToken(amount);
            return true;
        case TokenType::Hindsight:
            tokens.AddHindsightToken(amount);
            return true;
        case TokenType::NewWord:
            tokens.AddNewWordToken(amount);
            return true;
        case TokenType::Radar:
            tokens.AddRadarToken(amount);
            return true;
    }
    return false;
}
