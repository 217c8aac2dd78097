#pragma once

#include <memory>
#include <vector>

#include "progress/catalogue/asset_base.h"

// An authored list of catalogue entries, in authored order. Entries are shared and never changed
// once loaded, so anyone holding one keeps it valid even if the list is loaded again.
struct AssetDataList {
    std::vector<std::shared_ptr<const AssetBase>> list;
};
