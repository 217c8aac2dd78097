/*
 * Drives the shipped market screen by tapping its buttons and then looks at the profile, the
 * labels and the panels. The fixture puts the screen on the canvas, counts coin change events and
 * can read the profile back from the store. Purchase tests set the balance first, note the save
 * counter, tap, and compare. The last test needs no purchase: it formats amounts through a coin
 * label of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/prefabs.h"
#include "progress/catalogue/db.h"
#include "progress/market/market_names.h"
#include "progress/market/ui_coin_item.h"
#include "progress/market/ui_market_menu.h"
#include "progress/market/ui_market_tab_menu.h"
#include "progress/market/ui_purchase_info.h"
#include "progress/minigame/menu_panels_fixture.h"

namespace {

// The shipped market screen on the menu's canvas, as the menu nests it.
class UIMarketTest : public MenuPanelsTest {
protected:
    void SetUp() override {
        MenuPanelsTest::SetUp();
        ASSERT_NE(DB::ins(), nullptr);
        ASSERT_TRUE(DB::ins()->problems.empty());
        // The later checks search below this root, so a missing template ends the set-up here.
        root = Engine::Prefabs::Instantiate(MarketNames::kMarketTemplate, &ui->Owner());
        ASSERT_NE(root, nullptr);
        market = root->GetComponent<UIMarketMenu>();
        ASSERT_NE(market, nullptr);
        // The returned handle is kept because TearDown needs it to remove the listener. The event
        // outlives the test, and the callback points at this fixture.
        changed = UIMarketMenu::CoinsChanged().AddListener([this] { ++coinEvents; });
        Frame();
    }
    void TearDown() override {
        UIMarketMenu::CoinsChanged().RemoveListener(changed);
        MenuPanelsTest::TearDown();
    }
    // Saves as well, so tests must read the save counter after this call and not before it.
    static void SetCoins(int coins) {
        Player::ins().Coin = coins;
        Player::Save(false, false);
    }
    // A purchase from a profile just read back from the store, as after a restart.
    static Player Stored() {
        Player::Unload();
        return Player::ins();
    }

    Engine::Object* root = nullptr;
    UIMarketMenu* market = nullptr;
    int changed = 0;
    int coinEvents = 0;
};

TEST_F(UIMarketTest, ExactPriceBuysThePackInOneSaveAndShowsTheConfirmationForThreeSeconds) {
    const MarketProduct* pack = DB::ins()->GetMarketProduct(1);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->tokenType, TokenType::Clue);
    // Exactly the price, the edge at which buying is still allowed: the balance ends at 0.
    SetCoins(pack->coinPrice);
    Player::ins().Tokens.hintToken = 2;
    Player::Save(false, false);
    // The balance was written straight into the profile, so the screen is asked to redraw its
    // label.
    market->UpdatePlayerCoinText();
    EXPECT_EQ(TextOf(*Part(*root, "BuyButton1"), "tokenText"), "3 Clue");
    EXPECT_EQ(TextOf(*Part(*root, "BuyButton1"), "PriceText"), std::to_string(pack->coinPrice));

    const int savesBefore = saves;
    ASSERT_TRUE(Tap("BuyButton1"));
    EXPECT_EQ(saves - savesBefore, 1) << "coins and tokens go in one save";
    EXPECT_EQ(Player::GetCoin(), 0);
    // 2 clues held and 3 in the pack make 5.
    EXPECT_EQ(Player::ins().Tokens.hintToken, 5);
    EXPECT_EQ(TextOf(*root, "playerCoinText"), "0");
    EXPECT_EQ(coinEvents, 1);
    const Player stored = Stored();
    EXPECT_EQ(stored.Coin, 0);
    EXPECT_EQ(stored.Tokens.hintToken, 5);

    Wait(0.2);
    Engine::Object* info = Panel(MarketNames::kPurchaseInfoPanel);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Shown(*info, "CoinReward"));
    EXPECT_EQ(TextOf(*info, "Amount"), "3");
    // Together with the wait above this is 3.7 seconds after the tap, past the 3 seconds the
    // confirmation stays.
    Wait(3.5);
    EXPECT_EQ(Panel(MarketNames::kPurchaseInfoPanel), nullptr);
}

TEST_F(UIMarketTest, OneCoinShortTakesNothingAndShowsTheNotice) {
    const MarketProduct* pack = DB::ins()->GetMarketProduct(3);
    ASSERT_NE(pack, nullptr);
    // The other side of the edge: with one coin less than the price, neither coins, tokens nor
    // save counter may move.
    SetCoins(pack->coinPrice - 1);
    const int swaps = Player::ins().Tokens.swapToken;
    const int savesBefore = saves;
    ASSERT_TRUE(Tap("BuyButton3"));
    EXPECT_EQ(Player::GetCoin(), pack->coinPrice - 1);
    EXPECT_EQ(Player::ins().Tokens.swapToken, swaps);
    EXPECT_EQ(saves, savesBefore);
    EXPECT_EQ(coinEvents, 0);
    EXPECT_TRUE(Shown(*root, "notEnoughCoins"));
    Wait(0.2);
    EXPECT_EQ(Panel(MarketNames::kPurchaseInfoPanel), nullptr);
    // 2.2 seconds after the tap the notice must have hidden itself.
    Wait(2.0);
    EXPECT_FALSE(Shown(*root, "notEnoughCoins"));
}

TEST_F(UIMarketTest, UnlimitedClueStartsAFullHourInTheSameSaveAsTheCoins) {
    const MarketProduct* hour = DB::ins()->GetMarketProduct(11);
    ASSERT_NE(hour, nullptr);
    ASSERT_EQ(hour->kind, MarketProduct::Kind::Unlimited);
    // The 7 extra coins must be left over, which shows that the price is subtracted and the
    // balance not simply cleared.
    SetCoins(hour->coinPrice + 7);
    // A period already under way: the grant starts a whole one.
    Player::ins().hasInfiniteClue = true;
    Player::ins().infiniteClueRegenTime = 100.0f;
    Player::Save(false, false);
    EXPECT_EQ(TextOf(*Part(*root, "BuyButton11"), "tokenText"), "Clue: 1 hour");
    EXPECT_TRUE(Shown(*Part(*root, "BuyButton11"), "Unlimited"));

    const int savesBefore = saves;
    ASSERT_TRUE(Tap("BuyButton11"));
    EXPECT_EQ(saves - savesBefore, 1);
    const Player stored = Stored();
    EXPECT_EQ(stored.Coin, 7);
    EXPECT_TRUE(stored.hasInfiniteClue);
    // The 100 seconds still running are replaced and not added to: 3600, not 3700.
    EXPECT_FLOAT_EQ(stored.infiniteClueRegenTime, 3600.0f);
}

TEST_F(UIMarketTest, TappingTheCurrentTabChangesNothing) {
    auto* tabs = Part(*root, "uiMarketTabMenu")->GetComponent<UIMarketTabMenu>();
    ASSERT_NE(tabs, nullptr);
    // No other tab was chosen before, so this taps the tab the screen opened with. Its content
    // must stay visible.
    ASSERT_TRUE(Tap("powerUpsTabButton"));
    EXPECT_EQ(tabs->currentTab, MarketTabType::PowerUps);
    EXPECT_TRUE(Shown(*root, "powerUpsContent"));
    EXPECT_TRUE(Shown(*root, "BuyButton12"));
}

TEST_F(UIMarketTest, CoinLabelsGroupFiveDigitsAndMore) {
    struct Case {
        int amount;
        const char* en;
        const char* tr;
    };
    // Four digits stay ungrouped (1000), five get a dot (12.500). The dot is the separator in both
    // languages; only the word for coins differs.
    const Case cases[] = {{12500, "12.500 coins", "12.500 altın"},
                          {1000, "1000 coins", "1000 altın"},
                          {0, "0 coins", "0 altın"},
                          {1234567, "1.234.567 coins", "1.234.567 altın"}};
    Engine::Object& label = Engine::Object::Create("CoinLabel");
    label.AddComponent<Engine::UI::Text>();
    auto& coins = label.AddComponent<UICoinItem>();
    for (const Case& c : cases) {
        for (const char* language : {"en", "tr"}) {
            Engine::Localization::Main().SetLanguage(language);
            // One label serves all the cases, so each call must replace the text the previous one
            // left.
            coins.SetAmount(c.amount);
            EXPECT_EQ(label.GetComponent<Engine::UI::Text>()->PlainText(), language[0] == 'e' ? c.en : c.tr);
        }
    }
}

}  // namespace
