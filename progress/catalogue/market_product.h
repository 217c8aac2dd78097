#pragma once

#include "progress/profile/token_type.h"

// One product of the coin market: a pack of booster tokens, or one period of an unlimited booster
// (clue or swap), for a price in coins.
struct MarketProduct {
    enum class Kind { Tokens, Unlimited };

    int id = 0;
    Kind kind = Kind::Tokens;
    TokenType tokenType = TokenType::Clue;
    int tokenAmount = 0;  // tokens of a pack; 0 for an unlimited period
    int coinPrice = 0;
};
