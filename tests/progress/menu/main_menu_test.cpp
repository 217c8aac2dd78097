/*
 * Runs the menu's home screen as a player meets it: entry sequence, mini game, chests, coin
 * animation, tabs and play button. Each test sets up the profile first, then calls Open(), because
 * the entry sequence acts on the profile as it finds it. Waits follow, since bars, panels and tabs
 * change over several frames. Tests about other things raise the mini game's threshold to 50
 * before opening, or its panel would come up in between. Results are read from labels, panels and
 * the live profile.
 */
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "progress/menu/bottom_panel.h"
#include "progress/menu/menu_fixture.h"
#include "progress/minigame/ui_mini_game.h"

namespace {

class MainMenuTest : public MenuTest {
protected:
    // Runs for `seconds`, closing each mini game half a second after it shows (as its win screen
    // would, later); answers how many opened.
    int MiniGamesOpenedDuring(double seconds) {
        // Collects panel objects and not frames, so a game that stays up for many frames counts
        // once.
        std::set<const Engine::Object*> seen;
        double shownFor = 0.0;
        // Unscaled time keeps the loop ending even if the game's time scale changes.
        const double until = Engine::Time::UnscaledTime() + seconds;
        while (Engine::Time::UnscaledTime() < until) {
            Frame();
            Engine::Object* panel = Panel("UIMiniGame");
            if (!panel) {
                // Without a panel the timer starts over, so the next game gets its own full half
                // second.
                shownFor = 0.0;
                continue;
            }
            seen.insert(panel);
            shownFor += kFrame;
            if (shownFor > 0.5) {
                panel->GetComponent<UIMiniGame>()->Close();
                shownFor = 0.0;
            }
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(MainMenuTest, ANewPlayerSeesTheFirstThresholds) {
    ASSERT_NE(Open(), nullptr);
    Wait(2.0);  // the bars' fills take 1.8 s
    EXPECT_EQ(TextOf(home->Owner(), "playerLevelText"), "LEVEL 1");
    EXPECT_EQ(TextOf(home->Owner(), "playerCoinText"), std::to_string(Player::GetCoin()));
    EXPECT_EQ(TextOf(home->Owner(), "playerStarText"), "0");
    // Level 1 already counts towards the level chest, so its fill shows, while a star chest at 0
    // has none.
    EXPECT_EQ(TextOf(home->Owner(), "levelChestText"), "1 / 10");
    EXPECT_EQ(TextOf(home->Owner(), "starChestText"), "0 / 5");
    EXPECT_TRUE(Shown(Root(), "levelChestFill"));
    EXPECT_FALSE(Shown(Root(), "starChestFill"));
    // Level 1 of the first mini game threshold, 5, gives 0.2.
    EXPECT_NEAR(home->levelRadialSlider->fillAmount, 0.2f, 1e-4);
    EXPECT_EQ(Panel("UIMiniGame"), nullptr);
    EXPECT_NE(Engine::UI::EventSystem::Current(), nullptr) << "input is back on after the entry sequence";
}

TEST_F(MainMenuTest, EnteringAtAThresholdOpensTheMiniGameOncePerThresholdReached) {
    struct Case {
        int level;
        int openings;
        int thresholdAfter;
    };
    // From the first threshold, 5: level 12 reaches 5 and then 10, so two games, one after the other.
    for (const Case c : {Case{4, 0, 5}, Case{5, 1, 10}, Case{12, 2, 15}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Player::ins().SetLevel(c.level);
        // The profile lives on from case to case, so the threshold moved by the previous one must
        // be reset.
        Player::ins().MiniGame = PlayerMiniGame();
        ASSERT_NE(Open(), nullptr);
        // 12 seconds leaves time for the entry sequence and for two games in a row, each closed
        // after half a second.
        EXPECT_EQ(MiniGamesOpenedDuring(12.0), c.openings);
        EXPECT_EQ(Player::ins().MiniGame.currentReqLevel, c.thresholdAfter);
        EXPECT_FALSE(home->checkMiniGameAgain);
        EXPECT_FALSE(home->miniGameActive);
        EXPECT_FALSE(home->Busy());
        EXPECT_NE(Engine::UI::EventSystem::Current(), nullptr);
        // Takes the menu down so that the next case goes through the entry sequence again.
        ui->ReleasePanels();
        Frame();
    }
}

TEST_F(MainMenuTest, TheLevelChestOpensWhenFullAndMovesItsThresholdOnly) {
    Player::ins().SetLevel(10);
    NoMiniGameBefore(50);
    ASSERT_NE(Open(), nullptr);
    Wait(2.5);
    EXPECT_EQ(TextOf(home->Owner(), "levelChestText"), "Full");
    ASSERT_TRUE(Tap("levelChestButton"));
    Wait(0.2);
    ASSERT_NE(Panel("UIChest"), nullptr);
    EXPECT_TRUE(home->levelChestActive);
    // Opening moves the threshold from 10 to 20 but leaves the level alone: levels are reached,
    // not spent.
    EXPECT_EQ(Player::ins().Chests.levelChest.currentReqLevel, 20);
    EXPECT_EQ(Player::GetLevel(), 10);
    EXPECT_EQ(TextOf(home->Owner(), "levelChestText"), "10 / 20");
}

TEST_F(MainMenuTest, TheStarChestSpendsItsStarsAndWaitsForAnOpenLevelChest) {
    Player::ins().Star = 17;
    Player::ins().Chests.starChest.currentReqStar = 15;
    Player::ins().Chests.starChest.currentStep = 1;
    NoMiniGameBefore(50);
    ASSERT_NE(Open(), nullptr);
    Wait(2.5);
    // Set by hand, so no level chest panel is needed to hold the star chest back.
    home->levelChestActive = true;  // a level chest is being opened
    ASSERT_TRUE(Tap("starChestButton"));
    Wait(0.5);
    EXPECT_EQ(Player::GetStar(), 17) << "waits for the level chest";
    // The earlier tap is still pending and goes through now without a second one.
    home->levelChestActive = false;
    Wait(0.2);
    // The chest costs its threshold, not all the stars: 17 - 15 = 2. The next one then needs 25.
    EXPECT_EQ(Player::GetStar(), 2);
    EXPECT_EQ(Player::ins().Chests.starChest.currentReqStar, 25);
    EXPECT_EQ(TextOf(home->Owner(), "playerStarText"), "2");
    EXPECT_NE(Panel("UIChest"), nullptr);

    // Not full: a tap opens nothing and spends nothing.
    ui->ReleasePanel(home->uiChest.Get());
    Wait(0.1);
    ASSERT_TRUE(Tap("starChestButton"));
    Wait(0.5);
    EXPECT_EQ(Panel("UIChest"), nullptr);
    // 2 of 25 stars is not enough, so the tap must leave the count alone.
    EXPECT_EQ(Player::GetStar(), 2);
}

TEST_F(MainMenuTest, ChestCoinsFlyAtMostTwentyIconsAndTheCounterCountsUpToTheTotal) {
    NoMiniGameBefore(50);
    // One amount below the limit of 20 icons and one above it: 3 coins fly as 3 icons, 50 as 20.
    for (const int amount : {3, 50}) {
        SCOPED_TRACE(amount);
        ASSERT_NE(Open(), nullptr);
        Wait(2.5);
        const int before = Player::GetCoin();
        // The profile has the new total before the animation starts, while the label must still
        // begin at the old one.
        Player::ins().Coin += amount;  // granted by the claim
        home->CoinsAnimation(static_cast<float>(amount), ChestType::LevelChest);
        int flown = 0;
        std::set<const Engine::Object*> previous;
        std::vector<std::string> shown;
        for (int i = 0; i < 200; ++i) {  // 4 s
            Frame();
            std::set<const Engine::Object*> now;
            for (const Engine::Object* child : home->Owner().Children()) {
                // Icons already marked for destruction are left out, as they may still be among
                // the children.
                if (child->name == "FlyingCoin" && !child->IsDestroying()) {
                    now.insert(child);
                    // An icon counts on the frame it appears, when the frame before did not have
                    // it. Comparing with one frame only means that a later icon at a reused
                    // address is still counted.
                    flown += previous.count(child) ? 0 : 1;
                }
            }
            previous = std::move(now);
            const std::string text = TextOf(home->Owner(), "playerCoinText");
            // Records the label only when it changes, so the list holds the steps of the count.
            if (shown.empty() || shown.back() != text) {
                shown.push_back(text);
            }
        }
        EXPECT_EQ(flown, std::min(amount, 20));
        EXPECT_EQ(shown.front(), std::to_string(before));
        EXPECT_EQ(shown.back(), std::to_string(before + amount));
        // The starting value is in the list too: 3 coins give 4 texts, 50 give 51, even though
        // only 20 icons fly.
        EXPECT_EQ(static_cast<int>(shown.size()), amount + 1) << "one step per coin";
        ui->ReleasePanels();
        Frame();
    }
}

TEST_F(MainMenuTest, TabsRestyleAndTheMarketWaitsForTheGameServices) {
    NoMiniGameBefore(50);
    ASSERT_NE(Open(), nullptr);
    Wait(2.5);
    BottomPanel* bar = menu->bottomPanel.Get();
    ASSERT_NE(bar, nullptr);
    Engine::Object* marketButton = Part(Root(), "marketMenuButton");
    Engine::Object* mainButton = Part(Root(), "mainMenuButton");
    EXPECT_FLOAT_EQ(AnchoredY(mainButton), BottomPanel::kUpY);
    EXPECT_FLOAT_EQ(AnchoredY(marketButton), BottomPanel::kDownY);

    // The selected tab again: nothing.
    ASSERT_TRUE(Tap("mainMenuButton"));
    EXPECT_EQ(bar->selectedMenuType, MenuType::Main);

    // No signed-in player: the market tab only starts the sign-in.
    ASSERT_TRUE(Tap("marketMenuButton"));
    // The fake only counts the request and stays signed out, so the selected tab must not change.
    EXPECT_EQ(services->signIns, 1);
    EXPECT_EQ(bar->selectedMenuType, MenuType::Main);
    EXPECT_TRUE(Shown(Root(), "UIMainMenu"));

    services->signedIn = true;
    ASSERT_TRUE(Tap("marketMenuButton"));
    EXPECT_EQ(bar->selectedMenuType, MenuType::Market);
    EXPECT_EQ(bar->previousMenuType, MenuType::Main);
    // The tabs' styles and contents need this time to reach their final state; the selected type
    // changes at once.
    Wait(0.6);
    EXPECT_TRUE(Shown(Root(), "UIMarketMenu"));
    EXPECT_FALSE(Shown(Root(), "UIMainMenu"));
    EXPECT_FALSE(Shown(Root(), "marketFreeNotification"));
    EXPECT_FLOAT_EQ(AnchoredY(marketButton), BottomPanel::kUpY);
    EXPECT_FLOAT_EQ(AnchoredY(mainButton), BottomPanel::kDownY);
    // Only the selected tab shows its caption; the other one is faded out completely.
    EXPECT_FLOAT_EQ(bar->marketText->color.a, 1.0f);
    EXPECT_FLOAT_EQ(bar->mainText->color.a, 0.0f);

    // Back from a social screen: the tab before the last change.
    bar->ReturnToPreviousTab();
    Wait(0.6);
    EXPECT_EQ(bar->selectedMenuType, MenuType::Main);
    EXPECT_TRUE(Shown(Root(), "UIMainMenu"));
    EXPECT_FALSE(Shown(Root(), "UIMarketMenu"));

    // The leaderboard waits for the social client, which this test does not have.
    ASSERT_TRUE(Tap("leaderboardMenuButton"));
    Wait(0.5);
    EXPECT_EQ(bar->selectedMenuType, MenuType::Main);
}

TEST_F(MainMenuTest, PlayAsksForBoosterSelectionAfterHalfASecond) {
    // The selection panel itself belongs to the race's screens; here the request is what counts.
    NoMiniGameBefore(50);
    ASSERT_NE(Open(), nullptr);
    Wait(2.5);
    ASSERT_TRUE(Tap("playButton"));
    // Locked during the delay, so a second tap cannot ask for the panel again.
    EXPECT_FALSE(home->playButton->interactable);
    Wait(0.3);
    // 0.3 seconds is before the half second, 0.6 after it; the two checks enclose the delay.
    EXPECT_NE(ui->lastPanelName, "UIBoosters");
    Wait(0.3);
    EXPECT_EQ(ui->lastPanelName, "UIBoosters");
    EXPECT_TRUE(home->playButton->interactable);
}

}  // namespace
