#pragma once

#include <memory>

#include "progress/catalogue/asset_usable_item.h"

// A reward line: `amount` tokens of one catalogue item.
struct UsableItemReward {
    std::shared_ptr<const AssetUsableItem> usableItem;
    int amount = 0;

    // Adds the tokens to the live profile through the add operation of the item's type (one
    // profile save). A line without an item, or of a type outside the enumeration, grants nothing.
    // True when the whole amount was added; false when nothing was, or when the count stopped at
    // its limit (INT_MAX) with only part of it.
    bool Grant() const;

    // The same by type alone (the market and the mini game know the type, not the line).
    static bool GrantTokens(TokenType type, int amount);
};
