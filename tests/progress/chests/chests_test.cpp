#include <set>

#include "progress/catalogue/economy_fixture.h"
#include "progress/chests/chest_claim.h"
#include "progress/chests/chest_opening.h"
#include "progress/chests/chest_reward_table.h"

namespace {

using Json = ProfileJson::Json;

TEST_F(EconomyTest, ChestRewardsStayInTheirTableAndGiveBoostersAsOftenAsTheRollSays) {
    struct Case {
        ChestType type;
        int minCoins, maxCoins;
        double boosterShare;
    };
    const Case cases[] = {{ChestType::LevelChest, 150, 250, 30.0 / 101.0},
                          {ChestType::StarChest, 20, 149, 90.0 / 101.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::Random random(7);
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
        EXPECT_NEAR(static_cast<double>(withBooster) / kOpenings, c.boosterShare, 0.015);
        EXPECT_EQ(itemIds.size(), 5U);
    }
}

TEST_F(EconomyTest, ChestRollDrawsTheRollThenTheCoinsThenTheItem) {
    for (const ChestType type : {ChestType::LevelChest, ChestType::StarChest}) {
        const ChestRewardTable::Row row = ChestRewardTable::RowOf(type);
        Engine::Random game(123);
        Engine::Random mirror(123);
        for (int i = 0; i < 200; ++i) {
            const ChestReward reward = ChestRewardTable::Roll(type, db, game);
            const int roll = mirror.Range(0, 101);
            ASSERT_EQ(reward.coinAmount, mirror.Range(row.minCoins, row.maxCoins + 1));
            if (roll < row.boosterBelowRoll) {
                ASSERT_EQ(reward.usableItemRewards.size(), 1U);
                ASSERT_EQ(reward.usableItemRewards[0].usableItem, db.GetUsableItems()[mirror.Range(0, 5)]);
            } else {
                ASSERT_TRUE(reward.usableItemRewards.empty()) << "roll " << roll;
            }
        }
    }
    // The engine's default source is the one a game draws from, so a seed replays the chest.
    Engine::Random seeded(9);
    Engine::Random::ScopedOverride useSeeded(seeded);
    Engine::Random again(9);
    EXPECT_EQ(ChestRewardTable::Roll(ChestType::StarChest, db, Engine::Random::Default()).coinAmount,
              ChestRewardTable::Roll(ChestType::StarChest, db, again).coinAmount);
}

TEST_F(EconomyTest, ChestWithAnEmptyCatalogueGivesItsCoinsOnly) {
    DB empty;
    Engine::Random random(1);
    for (int i = 0; i < 50; ++i) {
        const ChestReward reward = ChestRewardTable::Roll(ChestType::StarChest, empty, random);
        EXPECT_TRUE(reward.usableItemRewards.empty());
        EXPECT_GE(reward.coinAmount, 20);
    }
}

TEST_F(EconomyTest, ClaimGrantsCoinsAndBoostersOnceWithASavePerGrant) {
    Player& player = Player::ins();
    const int coins = player.Coin;
    ChestClaim claim(
        {180, {{db.GetUsableItemOfType(TokenType::Radar), 1}, {db.GetUsableItemOfType(TokenType::Clue), 1}}});
    const int savesBefore = saves;
    EXPECT_TRUE(claim.Claim());
    EXPECT_EQ(player.Coin, coins + 180);
    EXPECT_EQ(player.Tokens.radarToken, 1);
    EXPECT_EQ(player.Tokens.hintToken, 1);
    EXPECT_EQ(saves, savesBefore + 3);
    const Json stored = Json::parse(StoredProfile());
    EXPECT_EQ(stored["Coin"], coins + 180);
    EXPECT_EQ(stored["Tokens"]["radarToken"], 1);

    EXPECT_FALSE(claim.Claim());
    EXPECT_EQ(player.Coin, coins + 180);
    EXPECT_EQ(player.Tokens.radarToken, 1);
    EXPECT_EQ(saves, savesBefore + 3);

    // A reward without coins saves only its lines.
    ChestClaim boosterOnly({0, {{db.GetUsableItemOfType(TokenType::Swap), 1}}});
    EXPECT_TRUE(boosterOnly.Claim());
    EXPECT_EQ(player.Coin, coins + 180);
    EXPECT_EQ(saves, savesBefore + 4);
}

TEST_F(EconomyTest, OpeningAChestMovesItsThresholdAndTheStarChestSpendsItsStars) {
    Player& player = Player::ins();
    player.Star = 17;
    player.Chests.starChest.currentReqStar = 15;
    player.Chests.starChest.currentStep = 1;
    player.SetLevel(10);

    int savesBefore = saves;
    ASSERT_TRUE(ChestOpening::IsFull(ChestType::StarChest));
    EXPECT_TRUE(ChestOpening::Open(ChestType::StarChest));
    EXPECT_EQ(player.Star, 2);
    EXPECT_EQ(player.Chests.starChest.currentReqStar, 25);
    EXPECT_EQ(saves, savesBefore + 1) << "stars and price change in one save";
    const Json stored = Json::parse(StoredProfile());
    EXPECT_EQ(stored["Star"], 2);
    EXPECT_EQ(stored["Chests"]["starChest"]["currentReqStar"], 25);

    savesBefore = saves;
    EXPECT_FALSE(ChestOpening::Open(ChestType::StarChest)) << "2 stars do not buy a chest of 25";
    EXPECT_EQ(player.Star, 2);
    EXPECT_EQ(saves, savesBefore);

    EXPECT_TRUE(ChestOpening::Open(ChestType::LevelChest));
    EXPECT_EQ(player.Chests.levelChest.currentReqLevel, 20);
    EXPECT_EQ(player.Level(), 10) << "the level chest costs nothing";
    EXPECT_FALSE(ChestOpening::IsFull(ChestType::LevelChest));
    EXPECT_FALSE(ChestOpening::Open(ChestType::LevelChest));
}

TEST_F(EconomyTest, NewPlayersChestsAreNotFull) {
    EXPECT_FALSE(ChestOpening::IsFull(ChestType::LevelChest));
    EXPECT_FALSE(ChestOpening::IsFull(ChestType::StarChest));
}

}  // namespace
