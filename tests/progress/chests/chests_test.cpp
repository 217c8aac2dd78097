/*
 * Tests chests from the roll to the grant. ChestRewardTable draws a reward, ChestOpening pays for
 * the chest and stores that reward in the profile as pending, and ChestClaim moves it into the
 * player's coins and tokens. The profile holds one pending reward at a time, so opening another
 * chest first grants the one that waits. Save counts are compared around each step, because a step
 * split over two saves could be cut in half by a stop between them.
 */
#include <climits>
#include <set>

#include "progress/catalogue/economy_fixture.h"
#include "progress/chests/chest_claim.h"
#include "progress/chests/chest_opening.h"
#include "progress/chests/chest_reward_table.h"
#include "progress/profile/player.h"

namespace {

using Json = ProfileJson::Json;

TEST_F(EconomyTest, ChestRewardsStayInTheirTableAndGiveBoostersAsOftenAsTheRollSays) {
    struct Case {
        ChestType type;
        int minCoins, maxCoins;
        // The roll has 101 equally likely values, 0 to 100, because the upper end of Range is left
        // out. A limit of 30 is passed by 0 to 29, so the share is 30 / 101 and not 30 / 100.
        double boosterShare;
    };
    const Case cases[] = {{ChestType::LevelChest, 150, 250, 30.0 / 101.0},
                          {ChestType::StarChest, 20, 149, 90.0 / 101.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::Random random(7);
        // The wider table has 149 - 20 + 1 = 130 coin amounts, so each is expected about 154
        // times. That makes it practically certain that both ends and everything between them turn
        // up.
        constexpr int kOpenings = 20000;
        int withBooster = 0;
        std::set<int> coins;
        std::set<int> itemIds;
        for (int i = 0; i < kOpenings; ++i) {
            const ChestReward reward = ChestRewardTable::Roll(c.type, db, random);
            ASSERT_GE(reward.coinAmount, c.minCoins);
            ASSERT_LE(reward.coinAmount, c.maxCoins);
            coins.insert(reward.coinAmount);
            ASSERT_LE(reward.usableItemRewards.size(), 1U);
            if (!reward.usableItemRewards.empty()) {
                ++withBooster;
                EXPECT_EQ(reward.usableItemRewards[0].amount, 1);
                itemIds.insert(reward.usableItemRewards[0].usableItem->id);
            }
        }
        EXPECT_EQ(coins.size(), static_cast<std::size_t>(c.maxCoins - c.minCoins + 1))
            << "both ends reachable";
        // One standard deviation of the share is at most about 0.0032 here, so 0.015 leaves more
        // than four of them.
        EXPECT_NEAR(static_cast<double>(withBooster) / kOpenings, c.boosterShare, 0.015);
        EXPECT_EQ(itemIds.size(), 5U);
    }
}

TEST_F(EconomyTest, ChestRollDrawsTheRollThenTheCoinsThenTheItem) {
    for (const ChestType type : {ChestType::LevelChest, ChestType::StarChest}) {
        const ChestRewardTable::Row row = ChestRewardTable::RowOf(type);
        Engine::Random game(123);
        // Both generators start from the same seed, and mirror repeats by hand the draws that Roll
        // should make. A draw added, dropped or moved inside Roll puts the two out of step and
        // fails this test.
        Engine::Random mirror(123);
        for (int i = 0; i < 200; ++i) {
            const ChestReward reward = ChestRewardTable::Roll(type, db, game);
            const int roll = mirror.Range(0, 101);
            ASSERT_EQ(reward.coinAmount, mirror.Range(row.minCoins, row.maxCoins + 1));
            if (roll < row.boosterBelowRoll) {
                ASSERT_EQ(reward.usableItemRewards.size(), 1U);
                // The item is drawn only when the roll allows one, so mirror must skip this draw
                // too in the other branch. The index 0 to 4 points into the list ordered by id.
                ASSERT_EQ(reward.usableItemRewards[0].usableItem, db.GetUsableItems()[mirror.Range(0, 5)]);
            } else {
                ASSERT_TRUE(reward.usableItemRewards.empty()) << "roll " << roll;
            }
        }
    }
    // The engine's default source is the one a game draws from, so a seed replays the chest.
    Engine::Random seeded(9);
    // Until the end of this scope Random::Default() is the generator seeded with 9, so it must
    // give the same coins as a second generator with that seed.
    Engine::Random::ScopedOverride useSeeded(seeded);
    Engine::Random again(9);
    EXPECT_EQ(ChestRewardTable::Roll(ChestType::StarChest, db, Engine::Random::Default()).coinAmount,
              ChestRewardTable::Roll(ChestType::StarChest, db, again).coinAmount);
}

TEST_F(EconomyTest, ChestWithAnEmptyCatalogueGivesItsCoinsOnly) {
    DB empty;
    Engine::Random random(1);
    // About 90 of 101 star chests call for an item, so 50 rolls are nearly certain to reach the
    // case where there is none to draw.
    for (int i = 0; i < 50; ++i) {
        const ChestReward reward = ChestRewardTable::Roll(ChestType::StarChest, empty, random);
        EXPECT_TRUE(reward.usableItemRewards.empty());
        EXPECT_GE(reward.coinAmount, 20);
    }
}

TEST_F(EconomyTest, AnOpenedChestWaitsInTheProfileAndItsClaimGrantsItOnceInOneSave) {
    Player& player = Player::ins();
    player.SetLevel(10);
    const int coins = player.Coin;
    Engine::Random random(5);
    // Counted after SetLevel, so that a save made by the level change is not taken for one made by
    // Open.
    int savesBefore = saves;
    ASSERT_TRUE(ChestOpening::Open(ChestType::LevelChest, db, random));
    EXPECT_EQ(saves, savesBefore + 1) << "the threshold and the rolled reward in one save";
    ASSERT_TRUE(ChestClaim::Pending());
    // Stored before any grant: a stop now keeps the reward for the next visit.
    const Json pending = Json::parse(StoredProfile())["PendingChest"];
    ASSERT_TRUE(pending.is_object()) << StoredProfile();
    EXPECT_EQ(pending["chestType"], 0);
    const int rolled = pending["coinAmount"].get<int>();
    EXPECT_GE(rolled, 150);
    EXPECT_LE(rolled, 250);
    EXPECT_EQ(player.Coin, coins) << "pending is not granted";

    // The claim of a reward with two token lines: coins, tokens and the cleared record in one save.
    player.PendingChest->tokens = {{TokenType::Radar, 1}, {TokenType::Clue, 2}};
    // A roll gives at most one item, so the two token lines were put into the pending record by
    // hand. Counting starts here to cover the claim alone.
    savesBefore = saves;
    const std::optional<PendingChestReward> granted = ChestClaim::Claim();
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->coinAmount, rolled);
    EXPECT_EQ(player.Coin, coins + rolled);
    EXPECT_EQ(player.Tokens.radarToken, 1);
    EXPECT_EQ(player.Tokens.hintToken, 2);
    EXPECT_EQ(saves, savesBefore + 1);
    const Json stored = Json::parse(StoredProfile());
    EXPECT_EQ(stored["Coin"], coins + rolled);
    EXPECT_EQ(stored["Tokens"]["hintToken"], 2);
    // The key is gone from the stored profile rather than kept with a null value.
    EXPECT_FALSE(stored.contains("PendingChest"));

    // With nothing pending, Claim returns an empty optional and neither grants nor saves.
    EXPECT_FALSE(ChestClaim::Claim()) << "granted once";
    EXPECT_EQ(player.Coin, coins + rolled);
    EXPECT_EQ(saves, savesBefore + 1);

    // Near the top of the range the counts stop at INT_MAX instead of wrapping.
    player.Coin = INT_MAX - 10;
    // The 40 coins below would pass the limit by 30, since the player is only 10 short of it, and
    // a single swap token would pass it by 1.
    player.Tokens.swapToken = INT_MAX;
    // Hold makes a chosen reward pending without opening a chest, so the amounts are known here.
    ChestClaim::Hold(ChestType::StarChest, {40, {{db.GetUsableItemOfType(TokenType::Swap), 1}}});
    ASSERT_TRUE(ChestClaim::Claim());
    EXPECT_EQ(player.Coin, INT_MAX);
    EXPECT_EQ(player.Tokens.swapToken, INT_MAX);
}

TEST_F(EconomyTest, OpeningAChestMovesItsThresholdAndTheStarChestSpendsItsStars) {
    Player& player = Player::ins();
    // 17 stars pay the price of 15 and leave 2, and the next chest then costs 25. Level 10 fills
    // the level chest as well, which the second half of the test needs.
    player.Star = 17;
    player.Chests.starChest.currentReqStar = 15;
    player.Chests.starChest.currentStep = 1;
    player.SetLevel(10);
    Engine::Random random(3);

    int savesBefore = saves;
    ASSERT_TRUE(ChestOpening::IsFull(ChestType::StarChest));
    EXPECT_TRUE(ChestOpening::Open(ChestType::StarChest, db, random));
    EXPECT_EQ(player.Star, 2);
    EXPECT_EQ(player.Chests.starChest.currentReqStar, 25);
    EXPECT_EQ(saves, savesBefore + 1) << "stars, price and reward change in one save";
    const Json stored = Json::parse(StoredProfile());
    EXPECT_EQ(stored["Star"], 2);
    EXPECT_EQ(stored["Chests"]["starChest"]["currentReqStar"], 25);
    ASSERT_TRUE(player.PendingChest);
    EXPECT_EQ(stored["PendingChest"]["chestType"], 1);
    // Kept now, because opening the level chest replaces the pending record.
    const int starCoins = player.PendingChest->coinAmount;

    savesBefore = saves;
    EXPECT_FALSE(ChestOpening::Open(ChestType::StarChest, db, random)) << "2 stars do not buy a chest of 25";
    EXPECT_EQ(player.Star, 2);
    EXPECT_EQ(saves, savesBefore);

    const int coinsBefore = player.Coin;
    EXPECT_TRUE(ChestOpening::Open(ChestType::LevelChest, db, random));
    EXPECT_EQ(player.Coin, coinsBefore + starCoins) << "the star chest, still unclaimed, is granted first";
    ASSERT_TRUE(player.PendingChest);
    EXPECT_EQ(player.PendingChest->chestType, 0);
    // The threshold moves from 10 to 20, so the same level no longer fills the chest and the last
    // Open is refused.
    EXPECT_EQ(player.Chests.levelChest.currentReqLevel, 20);
    EXPECT_EQ(player.Level(), 10) << "the level chest costs nothing";
    EXPECT_FALSE(ChestOpening::IsFull(ChestType::LevelChest));
    EXPECT_FALSE(ChestOpening::Open(ChestType::LevelChest, db, random));
}

TEST_F(EconomyTest, NewPlayersChestsAreNotFull) {
    EXPECT_FALSE(ChestOpening::IsFull(ChestType::LevelChest));
    EXPECT_FALSE(ChestOpening::IsFull(ChestType::StarChest));
}

}  // namespace
