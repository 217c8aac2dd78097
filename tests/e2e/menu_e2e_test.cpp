/*
 * Plays thirty autoplayed races in a separate process and checks that the profile it leaves agrees
 * with an account rebuilt from its output. Stars and wins come from the JSON result lines, chest
 * grants from the log, and both are added to the values of an untouched profile. The game must
 * have ended before its output and data folder are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/game_process.h"
#include "engine/platform/test_temp_folder.h"
#include "progress/profile/star_chest.h"

namespace {

// What the chests of a run granted, from their "chest: {...}" lines on stderr.
struct ChestTotals {
    int levelChests = 0;
    int starChests = 0;
    int coins = 0;
};

// Takes each tag through the end of its line as JSON. On a last line without a newline, end is
// npos and substr stops at the end of the log. A line that does not parse fails the test but does
// not stop the count.
ChestTotals ChestTotalsOf(const std::string& log) {
    ChestTotals totals;
    const std::string tag = "chest: ";
    for (std::size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
        const std::size_t end = log.find('\n', at);
        const auto line =
            nlohmann::json::parse(log.substr(at + tag.size(), end - at - tag.size()), nullptr, false);
        if (!line.is_object()) {
            ADD_FAILURE() << "unreadable chest line at " << at;
            continue;
        }
        (line.value("chest", "") == "StarChest" ? totals.starChests : totals.levelChests) += 1;
        const int coins = line.value("coins", 0);
        const bool star = line.value("chest", "") == "StarChest";
        // The two ranges do not meet, so a grant booked under the wrong kind of chest fails here.
        EXPECT_GE(coins, star ? 20 : 150) << line.dump();
        EXPECT_LE(coins, star ? 149 : 250) << line.dump();
        totals.coins += coins;
    }
    return totals;
}

TEST(MenuEndToEnd, ThirtyRacesFromAFreshProfileKeepTheCoinsInBalance) {
    // Home after every race: the menu's chests are claimed and its mini games played in between.
    TestTempFolder fresh;
    const E2E::Profile before = E2E::ReadProfile(fresh.Path());
    TestTempFolder data;
    E2E::GameProcess game(data.Path(), "--autoplay --autoplay-end home --races 30 --seed 30 --seconds 3000");
    ASSERT_EQ(game.Wait(), 0) << game.Log();
    const std::vector<nlohmann::ordered_json> lines = game.Results();
    ASSERT_EQ(lines.size(), 30U) << game.Log();

    int stars = 0;
    for (const auto& line : lines) {
        stars += line.value("stars", 0);
    }
    const ChestTotals chests = ChestTotalsOf(game.Log());
    EXPECT_GT(chests.levelChests, 0) << game.Log();
    EXPECT_GT(chests.starChests, 0) << game.Log();
    // The star chests took their prices, in the order the prices move.
    StarChest prices;
    // Each price is read before Advance moves it, so the first chest is counted at the starting
    // price.
    int spent = 0;
    for (int k = 0; k < chests.starChests; ++k) {
        spent += prices.currentReqStar;
        prices.Advance();
    }

    const E2E::Profile after = E2E::ReadProfile(data.Path());
    int wins = 0;
    for (const auto& line : lines) {
        wins += line.value("end", "") == "PlayerWins" ? 1 : 0;
    }
    EXPECT_EQ(after.level, before.level + wins);
    // A star also pays two coins: 60 stars and 900 coins from chests must add 1020.
    EXPECT_EQ(after.coins, before.coins + 2 * stars + chests.coins);
    EXPECT_EQ(after.stars, before.stars + stars - spent);
    EXPECT_GT(after.miniGameThreshold, 5) << "the mini game opened on the way";
}

}  // namespace
