#include "progress/chests/ui_chest.h"
#include "progress/chests/chest_names.h"
#include "progress/menu/menu_fixture.h"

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
    EXPECT_FALSE(Tap("claimButton")) << "the claim shows with the card";

    Wait(2.2);
    const PlayerTokens tokensBefore = Player::ins().Tokens;
    const int saves0 = saves;
    ASSERT_TRUE(Tap("claimButton"));
    const ChestReward reward = chest->currentReward;  // the panel goes once it has hidden
    EXPECT_EQ(Player::GetCoin(), coinsBefore + reward.coinAmount);
    const PlayerTokens& tokens = Player::ins().Tokens;
    const int tokensGained =
        (tokens.hintToken - tokensBefore.hintToken) + (tokens.swapToken - tokensBefore.swapToken) +
        (tokens.hindsightToken - tokensBefore.hindsightToken) +
        (tokens.newWordToken - tokensBefore.newWordToken) + (tokens.radarToken - tokensBefore.radarToken);
    EXPECT_EQ(tokensGained, static_cast<int>(reward.usableItemRewards.size()));
    // One save for the coins and one per booster line: a stop between them never half-grants a line.
    EXPECT_EQ(saves - saves0, 1 + static_cast<int>(reward.usableItemRewards.size()));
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

}  // namespace
