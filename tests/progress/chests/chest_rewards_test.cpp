/*
 * Tests the card that shows what a chest gave: the coin line, one row per item and the delay
 * before the card appears. The fixture builds the card from JSON through the same prefab loader as
 * other assets, with the row template written to a private asset folder. Time moves only when a
 * test steps the runtime, so the delay is checked without real waiting.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/asset_root.h"
#include "engine/assets/prefabs.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "progress/catalogue/economy_fixture.h"
#include "progress/catalogue/usable_item_reward_item.h"
#include "progress/chests/chest_rewards.h"

namespace {

constexpr const char* kRow = R"({ "name": "RewardRow", "components": [ { "type": "UsableItemRewardItem" } ],
  "children": [ { "name": "Icon", "components": [ { "type": "Image" } ] },
                { "name": "Amount", "components": [ { "type": "Text" } ] } ] })";

// The prefab field names RewardRow, which must match the file name RewardRow.json written in
// SetUp. Content starts inactive.
constexpr const char* kCard = R"({ "name": "ChestRewards",
  "components": [ { "type": "ChestRewards", "fields": { "usableItemRewardItemPrefab": "RewardRow" } } ],
  "children": [ { "name": "Content", "active": false, "children": [
      { "name": "CoinReward", "children": [ { "name": "CoinAmount", "components": [ { "type": "Text" } ] } ] },
      { "name": "RewardsContent" } ] } ] })";

// A reward card built as the chest panel holds it, with its row template in a private asset folder.
class ChestRewardsTest : public EconomyTest {
protected:
    // The order matters: the asset root has to point at the folder holding the row file, and the
    // component types must be registered before the tree is built, since the JSON refers to them
    // by name.
    void SetUp() override {
        EconomyTest::SetUp();
        std::filesystem::create_directories(folder / "assets" / "Prefabs");
        std::ofstream(folder / "assets" / "Prefabs" / "RewardRow.json") << kRow;
        Engine::AssetRoot::Set(folder / "assets");
        Engine::UI::RegisterUIComponents();
        UsableItemRewardItem::Register();
        ChestRewards::Register();
        card = Engine::Prefabs::InstantiateTree(nlohmann::json::parse(kCard), nullptr, "test card");
        ASSERT_NE(card, nullptr);
        rewards = card->GetComponent<ChestRewards>();
        ASSERT_NE(rewards, nullptr);
    }
    void TearDown() override {
        // The asset root is shared by the whole process, so it is reset to keep later tests from
        // looking in this test's folder.
        Engine::AssetRoot::Set({});
        EconomyTest::TearDown();
    }
    static void Seconds(float duration) {
        // Adding 0.1f repeatedly gathers rounding error, so the loop may run one step more than
        // the division suggests. Callers should keep more than 0.1 seconds away from a limit.
        for (float t = 0; t < duration; t += 0.1f) {
            Engine::Runtime::Step(0.1f);
        }
    }

    Engine::Object* card = nullptr;
    ChestRewards* rewards = nullptr;
};

TEST_F(ChestRewardsTest, CardShowsTheCoinsAndOneRowPerLineAfterThreeSeconds) {
    rewards->Prepare({180, {{db.GetUsableItemOfType(TokenType::Radar), 1}}}, ChestType::StarChest);
    ASSERT_NE(rewards->coinAmountText.Get(), nullptr);
    EXPECT_EQ(rewards->coinAmountText->text, "180");
    EXPECT_TRUE(rewards->coinReward->ActiveSelf());
    ASSERT_EQ(rewards->rows.size(), 1U);
    UsableItemRewardItem* row = rewards->rows[0].Get();
    EXPECT_EQ(row->Owner().Parent(), rewards->rewardsContent.Get());
    EXPECT_EQ(row->powerUpAmountText->text, "1");
    EXPECT_EQ(row->powerUpIconImage->sprite, db.GetUsableItemOfType(TokenType::Radar)->itemSprite);

    // 2.8 seconds stay below three even with one extra step, and 0.4 more take the total past it.
    Seconds(2.8f);
    EXPECT_FALSE(rewards->CardShown());
    Seconds(0.4f);
    EXPECT_TRUE(rewards->CardShown());
}

TEST_F(ChestRewardsTest, RewardWithoutCoinsHidesTheCoinLine) {
    rewards->Prepare({0, {}}, ChestType::LevelChest);
    EXPECT_FALSE(rewards->coinReward->ActiveSelf());
    EXPECT_TRUE(rewards->rows.empty());
}

}  // namespace
