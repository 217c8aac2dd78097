/*
 * Carries out a purchase on the live profile: it tests the price, then the product, and changes
 * coins and tokens only after those tests pass. Unlimited products go through the booster's Grant,
 * the others add to a token count and save here. A refusal therefore leaves the profile untouched.
 */
#include "progress/market/market_purchase.h"

#include <limits>
#include <string>

#include "engine/core/logger.h"
#include "progress/boosters/infinite_clue.h"
#include "progress/boosters/infinite_skip.h"
#include "progress/profile/player.h"

namespace {

// Returns a pointer into the given tokens, so writing through it changes the profile itself. A
// type outside the switch gives null, which Buy refuses.
int* TokenCount(PlayerTokens& tokens, TokenType type) {
    switch (type) {
        case TokenType::Clue:
            return &tokens.hintToken;
        case TokenType::Swap:
            return &tokens.swapToken;
        case TokenType::Hindsight:
            return &tokens.hindsightToken;
        case TokenType::NewWord:
            return &tokens.newWordToken;
        case TokenType::Radar:
            return &tokens.radarToken;
    }
    return nullptr;
}

}  // namespace

MarketPurchase::Result MarketPurchase::Buy(const MarketProduct& product) {
    Player& player = Player::ins();
    // A price below 1 is turned down with the same result as a lack of coins, so nothing is sold
    // for free.
    if (product.coinPrice < 1 || player.Coin < product.coinPrice) {
        return Result::NotEnoughCoins;
    }
    if (product.kind == MarketProduct::Kind::Unlimited) {
        if (product.tokenType != TokenType::Clue && product.tokenType != TokenType::Swap) {
            return Result::Refused;
        }
        // The grant saves the profile with the coins already taken.
        player.Coin -= product.coinPrice;
        if (product.tokenType == TokenType::Clue) {
            InfiniteClue::Grant();
        } else {
            InfiniteSkip::Grant();
        }
        return Result::Bought;
    }
    int* count = TokenCount(player.Tokens, product.tokenType);
    // The amount is known to be at least 1 before the subtraction, so the limit cannot overflow.
    // With a count of 2147483640, an amount of 7 still fits and 8 is refused.
    if (!count || product.tokenAmount < 1 || *count > std::numeric_limits<int>::max() - product.tokenAmount) {
        Engine::Logger::Error("Market: product " + std::to_string(product.id) +
                              " would take the token count out of range; nothing bought");
        return Result::Refused;
    }
    player.Coin -= product.coinPrice;
    *count += product.tokenAmount;
    if (const auto saved = Player::Save(true, false); !saved.ok) {
        Engine::Logger::Error("Market: the purchase could not be saved: " + saved.message);
    }
    return Result::Bought;
}
