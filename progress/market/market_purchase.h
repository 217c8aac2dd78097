#pragma once

#include "progress/catalogue/market_product.h"

// Buying one market product with the live profile's coins.
class MarketPurchase {
public:
    enum class Result {
        Bought,
        NotEnoughCoins,
        // The tokens would leave the integer range: nothing is taken.
        Refused,
    };

    // Takes the price and adds the product (its tokens, or a full period of the unlimited booster)
    // in one profile save, so a stop of the game can never keep the coins without the tokens.
    static Result Buy(const MarketProduct& product);
};
