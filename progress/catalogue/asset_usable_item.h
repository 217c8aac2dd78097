#pragma once

#include <string>

#include "progress/catalogue/asset_base.h"
#include "progress/profile/token_type.h"

// One booster of the catalogue: the token count it stands for and its icon. assetName is the
// localisation term of its display name.
struct AssetUsableItem : AssetBase {
    std::string itemSprite;  // icon name
    TokenType tokenType = TokenType::Clue;
};
