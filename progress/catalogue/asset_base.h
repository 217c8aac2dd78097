#pragma once

#include <string>

// The common head of every authored catalogue entry: a unique key and its name.
struct AssetBase {
    virtual ~AssetBase() = default;

    int id = 0;
    std::string assetName;
};

// An entry with a price and an icon. Authored data may use this shape; nothing in the rules reads it.
struct AssetBasePurchase : AssetBase {
    int price = 0;
    std::string sprite;  // icon name, loaded when first shown
};
