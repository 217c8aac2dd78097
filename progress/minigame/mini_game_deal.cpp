/*
 * Deals the cards and finds the winning triple, with no state kept between calls. Cards share
 * ownership of the catalogue's items, and equality means the same object.
 */
#include "progress/minigame/mini_game_deal.h"

#include <map>
#include <utility>

MiniGameDeal MiniGameDeal::Make(const std::vector<Item>& items, Engine::Random& draw,
                                Engine::Random& shuffle) {
    MiniGameDeal deal;
    if (items.empty()) {
        return deal;
    }
    const int count = static_cast<int>(items.size());
    deal.reward = items[draw.Range(0, count)];
    deal.grid.reserve(kCardCount);
    for (int i = 0; i < kTriple; ++i) {
        deal.grid.push_back(deal.reward);
    }
    // These draws can complete a triple of another item, so the first triple turned up need not be
    // `reward`.
    while (static_cast<int>(deal.grid.size()) < kCardCount) {
        deal.grid.push_back(items[draw.Range(0, count)]);
    }
    Shuffle(deal.grid, shuffle);
    return deal;
}

void MiniGameDeal::Shuffle(std::vector<Item>& list, Engine::Random& random) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        // The upper bound is exclusive: with i = 8 the partner is 0 to 8, so an element may stay
        // in place.
        std::swap(list[i], list[random.Range(0, i + 1)]);
    }
}

MiniGameDeal::Item MiniGameDeal::FindTriple(const std::vector<Item>& cards, const std::vector<bool>& opened) {
    std::map<const AssetUsableItem*, int> counts;
    for (std::size_t k = 0; k < cards.size() && k < opened.size(); ++k) {
        if (!opened[k] || !cards[k]) {
            continue;
        }
        // With A, B, A, A all open, the count of A reaches 3 at the fourth card and A is returned.
        if (++counts[cards[k].get()] >= kTriple) {
            return cards[k];
        }
    }
    return nullptr;
}
