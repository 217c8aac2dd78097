/*
 * Exercises the dealing rules on plain data, with no panel, scene or profile. Each test builds a
 * five-item catalogue and passes it to the deal, the shuffle or the search for a triple. Items are
 * shared pointers compared by identity, so cards and expectations must come from the same
 * catalogue vector. Fixed seeds make each run repeat the same deals.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "progress/minigame/mini_game_deal.h"

namespace {

using Item = MiniGameDeal::Item;

// Ids run from 1 to 5 and token types from 0 to 4, so no two items share either; id 3, for
// instance, gets token type 2.
std::vector<Item> Catalogue() {
    std::vector<Item> items;
    for (int id = 1; id <= 5; ++id) {
        auto item = std::make_shared<AssetUsableItem>();
        item->id = id;
        item->tokenType = static_cast<TokenType>(id - 1);
        items.push_back(item);
    }
    return items;
}

TEST(MiniGameDeal, NineCardsHoldTheRewardAtLeastThreeTimesAndOnlyCatalogueItems) {
    const std::vector<Item> items = Catalogue();
    std::map<const AssetUsableItem*, int> rewards;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Engine::Random draw(seed);
        // The draw and the shuffle take separate generators; seed 2 gives the shuffle 15838.
        Engine::Random shuffle(seed * 7919);
        const MiniGameDeal deal = MiniGameDeal::Make(items, draw, shuffle);
        ASSERT_NE(deal.reward, nullptr);
        ASSERT_EQ(deal.grid.size(), 9U);
        int copies = 0;
        for (const Item& card : deal.grid) {
            copies += card == deal.reward;
            EXPECT_NE(std::find(items.begin(), items.end(), card), items.end());
        }
        EXPECT_GE(copies, 3) << "seed " << seed;
        ++rewards[deal.reward.get()];
    }
    // Every item is drawn as the reward now and then.
    EXPECT_EQ(rewards.size(), items.size());
}

TEST(MiniGameDeal, ShuffleKeepsTheCardsAndMovesThem) {
    const std::vector<Item> items = Catalogue();
    std::vector<Item> cards(items.begin(), items.end());
    // Five items plus the first four again make nine cards, so the comparison below also notices a
    // lost or doubled duplicate.
    cards.insert(cards.end(), items.begin(), items.begin() + 4);
    Engine::Random random(42);
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        std::vector<Item> shuffled = cards;
        MiniGameDeal::Shuffle(shuffled, random);
        // A fair shuffle may hand back the order it was given, so one changed order in five rounds
        // is enough.
        moved = moved || shuffled != cards;
        std::vector<Item> a = cards, b = shuffled;
        // Sorting by pointer gives an arbitrary order, but the same one for both vectors, so
        // equality means the same cards in the same numbers.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
    EXPECT_TRUE(moved);
}

TEST(MiniGameDeal, EmptyCatalogueDealsNothing) {
    Engine::Random draw(1), shuffle(2);
    const MiniGameDeal deal = MiniGameDeal::Make({}, draw, shuffle);
    EXPECT_EQ(deal.reward, nullptr);
    EXPECT_TRUE(deal.grid.empty());
}

// Cards by item letter (A..E are the catalogue's items), the face-up ones marked, and the winner.
TEST(MiniGameDeal, FirstItemWithThreeFaceUpWins) {
    const std::vector<Item> items = Catalogue();
    struct Case {
        const char* cards;
        const char* opened;
        char winner;  // 0: none
    };
    const Case cases[] = {
        {"AAABBCCDE", "111000000", 'A'},  // three of a kind at once
        {"ABABCABCD", "110100000", 0},    // two and one: play goes on
        {"ABABCABCD", "111100000", 0},    // two and two
        {"ABABCBACD", "111101000", 'B'},  // two and two: the fifth card decides for B
        {"ABABCABCD", "111111000", 'A'},  // or for A
        {"ABABCDBCD", "111111100", 'B'},  // B reaches three first
        {"AAABBBCCC", "000000000", 0},    // nothing turned
    };
    for (const Case& c : cases) {
        std::vector<Item> cards;
        std::vector<bool> opened;
        for (int k = 0; k < 9; ++k) {
            // The letter's distance from 'A' is the catalogue index: 'C' gives items[2].
            cards.push_back(items[c.cards[k] - 'A']);
            opened.push_back(c.opened[k] == '1');
        }
        // The search sees which cards are face up, not the order they were turned in. For
        // "ABABCBACD" with "111101000" it sees A, B, A, B, B, and B wins.
        const Item winner = MiniGameDeal::FindTriple(cards, opened);
        if (c.winner == 0) {
            EXPECT_EQ(winner, nullptr) << c.cards << " " << c.opened;
        } else {
            EXPECT_EQ(winner, items[c.winner - 'A']) << c.cards << " " << c.opened;
        }
    }
}

}  // namespace
