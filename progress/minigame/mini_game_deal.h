#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "progress/catalogue/asset_usable_item.h"

// The mini game's rules without its screen: the deal of nine cards and the first-triple rule.
class MiniGameDeal {
public:
    using Item = std::shared_ptr<const AssetUsableItem>;

    static constexpr int kCardCount = 9;
    static constexpr int kTriple = 3;

    // The item placed three times, and the nine items in card order.
    Item reward;
    std::vector<Item> grid;

    // Draws the reward uniformly from `items`, lists it three times followed by six more uniform draws
    // (repeats and the reward allowed) from `draw`, then shuffles the nine with `shuffle`. An empty
    // catalogue gives an empty deal.
    static MiniGameDeal Make(const std::vector<Item>& items, Engine::Random& draw, Engine::Random& shuffle);

    // Fisher-Yates: from the last index down to 1, swaps element i with one chosen uniformly in 0..i.
    static void Shuffle(std::vector<Item>& list, Engine::Random& random);

    // The first item whose opened cards reach three while counting the cards in layout order (items
    // compared by identity); null while no item has three. `opened[k]` says whether card k is face up.
    static Item FindTriple(const std::vector<Item>& cards, const std::vector<bool>& opened);
};
