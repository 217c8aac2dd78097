#include "progress/chests/ui_chest.h"
#include "progress/chests/chest_names.h"
#include "progress/menu/menu_fixture.h"

#include <nlohmann/json.hpp>

namespace {

class UIChestTest : public MenuTest {
protected:
    // Opens a full level chest from the home screen, as the player does.
    UIChest* OpenLevelChest() {
        Player::ins().SetLevel(10);
        NoMiniGameBefore(50);
        if (!Open()) {
            return nullptr;
        }
        Wait(2.5);
        if (!Tap("levelChestButton")) {
            return nullptr;
        }
        for (int i = 0; i < 10 && !Panel("UIChest"); ++i) {
            Frame();
        }
        Engine::Object* panel = Panel("UIChest");
        return panel ? panel->GetComponent<UIChest>() : nullptr;
    }
    // The game stops: the scene goes without any claim, and the next start reads what was stored.
    void Restart() {
        ui->ReleasePanels();
        Frame();
        Player::Unload();
    }
    static int TokenTotal() {
        const PlayerTokens& t = Player::ins().Tokens;
        return t.hintToken + t.swapToken + t.hindsightToken + t.newWordToken + t.radarToken;
    }
};

TEST_F(UIChestTest, TheOpeningFollowsItsTimeline) {
    UIChest* chest = OpenLevelChest();
    ASSERT_NE(chest, nullptr);
    Engine::Object& panel = chest->Owner();
    Engine::Object* level = Part(panel, "levelChest");
    ASSERT_NE(level, nullptr);
    const double start = Engine::Time::UnscaledTime();
    // What is seen when: [reward rolled, light, burst, chest shown, card shown]; the effects go
    // with the chest.
    struct Moment {
        double at;
        bool rolled, light, blast, chestShown, card;
    };
    const Moment moments[] = {
        {0.4, false, false, false, true, false}, {0.6, true, false, false, true, false},
        {1.1, true, true, false, true, false},   {2.3, true, true, true, true, false},
        {3.3, true, false, false, false, false}, {3.6, true, false, false, false, true},
    };
    for (const Moment& m : moments) {
        while (Engine::Time::UnscaledTime() - start < m.at) {
            Frame();
        }
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        EXPECT_EQ(chest->Rolled(), m.rolled);
        EXPECT_EQ(Shown(*level, "openingVFX"), m.light);
        EXPECT_EQ(Shown(*level, "openedBlastVFX"), m.blast);
        EXPECT_EQ(Shown(panel, "levelChest"), m.chestShown);
        EXPECT_EQ(Shown(panel, "claimButton"), m.card);
        EXPECT_FALSE(Shown(panel, "starChest"));
    }
    const ChestReward& reward = chest->currentReward;
    EXPECT_GE(reward.coinAmount, 150);
    EXPECT_LE(reward.coinAmount, 250);
    EXPECT_EQ(TextOf(panel, ChestNames::kCoinAmountText), std::to_string(reward.coinAmount));
}

TEST_F(UIChestTest, ATapDuringTheOpeningDoesNothingAndTheClaimGrantsOnce) {
    UIChest* chest = OpenLevelChest();
    ASSERT_NE(chest, nullptr);
    const Engine::Ref<UIChest> alive(chest);
    Wait(1.0);
    const int coinsBefore = Player::GetCoin();
    const int threshold = Player::ins().Chests.levelChest.currentReqLevel;
    // The chest covers the home screen: a tap on the chest bar or on play reaches nothing.
    Tap("levelChestButton");
    Tap("playButton");
    Wait(0.6);
    EXPECT_EQ(boostersPrepared, 0);
    EXPECT_EQ(Player::ins().Chests.levelChest.currentReqLevel, threshold);
    EXPECT_EQ(Player::GetCoin(), coinsBefore);
    EXPECT_TRUE(Player::ins().PendingChest) << "rolled and kept, not granted";
    EXPECT_FALSE(Tap("claimButton")) << "the claim shows with the card";

    Wait(2.2);
    const int tokensBefore = TokenTotal();
    const int saves0 = saves;
    ASSERT_TRUE(Tap("claimButton"));
    const ChestReward reward = chest->currentReward;  // the panel goes once it has hidden
    EXPECT_EQ(Player::GetCoin(), coinsBefore + reward.coinAmount);
    EXPECT_EQ(TokenTotal() - tokensBefore, static_cast<int>(reward.usableItemRewards.size()));
    // The coins, the boosters and the cleared pending record in one save: a stop never half-grants.
    EXPECT_EQ(saves - saves0, 1);
    EXPECT_FALSE(Player::ins().PendingChest);
    EXPECT_FALSE(home->levelChestActive);

    // Pressed again while the panel hides: nothing more.
    ASSERT_TRUE(alive) << "still hiding";
    alive->ClaimRewards();
    Wait(1.0);
    EXPECT_EQ(Player::GetCoin(), coinsBefore + reward.coinAmount);
    EXPECT_EQ(Panel("UIChest"), nullptr);
    Wait(3.5);  // one coin per step, and a step is at least a frame
    EXPECT_EQ(TextOf(home->Owner(), "playerCoinText"), std::to_string(Player::GetCoin()));
}

TEST_F(UIChestTest, AChestClosedByTheBackKeyBeforeItsClaimIsStillGrantedOnce) {
    UIChest* chest = OpenLevelChest();
    ASSERT_NE(chest, nullptr);
    Wait(1.0);
    const ChestReward shown = chest->currentReward;
    const int coinsBefore = Player::GetCoin();
    ASSERT_TRUE(ui->Back());
    Wait(1.0);
    EXPECT_EQ(Panel("UIChest"), nullptr);
    EXPECT_EQ(Player::GetCoin(), coinsBefore + shown.coinAmount);
    EXPECT_FALSE(Player::ins().PendingChest);
    EXPECT_FALSE(home->levelChestActive);
    Wait(4.5);
    EXPECT_EQ(TextOf(home->Owner(), "playerCoinText"), std::to_string(Player::GetCoin()))
        << "with its coin flight";
    Restart();
    ASSERT_NE(Open(), nullptr);
    Wait(3.0);
    EXPECT_EQ(Panel("UIChest"), nullptr) << "nothing left for the next entry";
    EXPECT_EQ(Player::GetCoin(), coinsBefore + shown.coinAmount);
}

TEST_F(UIChestTest, AChestLeftUnclaimedByAStopIsGrantedOnceOnTheNextEntries) {
    UIChest* chest = OpenLevelChest();
    ASSERT_NE(chest, nullptr);
    Wait(1.0);
    ASSERT_TRUE(chest->Rolled());
    const ChestReward shown = chest->currentReward;
    const int coinsBefore = Player::GetCoin();
    const int tokensBefore = TokenTotal();
    Restart();
    // Paid for (the threshold moved) and kept as pending, nothing granted.
    const nlohmann::json stored = nlohmann::json::parse(StoredProfile());
    EXPECT_EQ(stored["Coin"], coinsBefore);
    EXPECT_EQ(stored["Chests"]["levelChest"]["currentReqLevel"], 20);
    EXPECT_EQ(stored["PendingChest"]["coinAmount"], shown.coinAmount);

    // The next entry opens that chest again with the reward it rolled; the claim grants it.
    ASSERT_NE(Open(), nullptr);
    Engine::Object* panel = nullptr;
    for (int i = 0; i < 20 && !panel; ++i) {
        Frame();
        panel = Panel("UIChest");
    }
    ASSERT_NE(panel, nullptr);
    Wait(3.8);
    EXPECT_EQ(TextOf(*panel, ChestNames::kCoinAmountText), std::to_string(shown.coinAmount));
    EXPECT_FALSE(home->Busy()) << "the menu waits for the claim, as the player does";
    ASSERT_TRUE(Tap("claimButton"));
    EXPECT_EQ(Player::GetCoin(), coinsBefore + shown.coinAmount);
    EXPECT_EQ(TokenTotal() - tokensBefore, static_cast<int>(shown.usableItemRewards.size()));
    EXPECT_FALSE(Player::ins().PendingChest);
    Wait(5.0);  // one coin per step, and a step is at least a frame
    EXPECT_EQ(TextOf(home->Owner(), "playerCoinText"), std::to_string(Player::GetCoin()));

    // Granted once: the entry after that shows no chest and adds nothing.
    const int coinsAfter = Player::GetCoin();
    Restart();
    ASSERT_NE(Open(), nullptr);
    Wait(3.0);
    EXPECT_EQ(Panel("UIChest"), nullptr);
    EXPECT_EQ(Player::GetCoin(), coinsAfter);
    EXPECT_EQ(TokenTotal() - tokensBefore, static_cast<int>(shown.usableItemRewards.size()));
}

}  // namespace
