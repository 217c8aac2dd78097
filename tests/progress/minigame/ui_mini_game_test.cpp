/*
 * Plays the mini game panel with real taps in simulated time and checks the win, the token, the
 * closing and the input lock. The fixture shows the panel, deals nine cards and counts the closing
 * callbacks; the tests then look up card positions in the deal, since the layout is random. A
 * second, smaller group builds an object tree from JSON and checks the delayed show of one random
 * child.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/prefabs.h"
#include "progress/minigame/menu_panels_fixture.h"
#include "progress/minigame/mini_game_item.h"
#include "progress/minigame/ui_mini_game.h"

namespace {

class UIMiniGameTest : public MenuPanelsTest {
protected:
    // The callback is set before any card can be turned, so closed counts each closing of the
    // game. A fatal assertion here keeps the test body from running on a half-built panel.
    void SetUp() override {
        MenuPanelsTest::SetUp();
        game = Show<UIMiniGame>(UIMiniGame::kPanelName);
        ASSERT_NE(game, nullptr);
        game->onClosed = [this] { ++closed; };
        game->Prepare();
        ASSERT_EQ(game->spawnedMiniGameItems.size(), 9U);
        Wait(0.5);  // the panel's show animation
    }

    static std::string CardName(int k) { return "MiniGameCard" + std::to_string(k); }
    // The cards holding `item`, in layout order.
    std::vector<int> CardsOf(const UIMiniGame::Item& item) const {
        std::vector<int> found;
        for (int k = 0; k < 9; ++k) {
            if (game->gridUsableItems[k] == item) {
                found.push_back(k);
            }
        }
        return found;
    }
    int Opened() const {
        int count = 0;
        for (const auto& card : game->spawnedMiniGameItems) {
            count += card->isOpened;
        }
        return count;
    }
    // The counts are indexed by the token type's numeric value, so their order here must follow
    // the enum, from 0 to 4.
    int Tokens(TokenType type) const {
        const PlayerTokens& t = Player::ins().Tokens;
        const int counts[5] = {t.hintToken, t.swapToken, t.hindsightToken, t.newWordToken, t.radarToken};
        return counts[static_cast<int>(type)];
    }

    UIMiniGame* game = nullptr;
    int closed = 0;
};

TEST_F(UIMiniGameTest, TripleWinsOneTokenAfterOneAndAHalfSecondsAndClosesFiveSecondsLater) {
    const UIMiniGame::Item reward = game->rewardUsableItem;
    ASSERT_NE(reward, nullptr);
    const std::vector<int> cards = CardsOf(reward);
    // The indexes 0 to 2 below need three cards; the reward may lie on more.
    ASSERT_GE(cards.size(), 3U);
    // Other items may complete a triple first only when the random six hold three of one: turn
    // only the reward's cards.
    ASSERT_TRUE(Tap(CardName(cards[0])));
    ASSERT_TRUE(Tap(CardName(cards[1])));
    EXPECT_EQ(Opened(), 2);
    EXPECT_TRUE(Shown(game->Owner(), "content"));
    const int before = Tokens(reward->tokenType);
    ASSERT_TRUE(Tap(CardName(cards[2])));

    EXPECT_TRUE(game->Finishing());
    // The waits add up from the third tap: 0.8 s is before the token, 1.55 s just after it, 5.55 s
    // still before the closing and 6.55 s after it.
    Wait(0.8);
    EXPECT_FALSE(Shown(game->Owner(), "content"));
    EXPECT_TRUE(Shown(game->Owner(), "uiMiniGameWon"));
    EXPECT_EQ(Tokens(reward->tokenType), before) << "no token before 1.5 s";
    Wait(0.75);
    EXPECT_EQ(Tokens(reward->tokenType), before + 1);
    EXPECT_TRUE(events->Enabled()) << "input is back on with the token";

    Wait(4.0);
    EXPECT_EQ(closed, 0);
    Wait(1.0);
    EXPECT_EQ(closed, 1);
    // The callback comes before the panel is gone, so the hide animation gets another second.
    Wait(1.0);
    EXPECT_EQ(Panel(UIMiniGame::kPanelName), nullptr);

    // The token was saved: a new start of the app reads it back.
    Player::Unload();
    EXPECT_EQ(Tokens(reward->tokenType), before + 1);
}

TEST_F(UIMiniGameTest, TapsDuringTheTurnAndOnAFaceUpCardDoNothing) {
    const std::vector<int> cards = CardsOf(game->rewardUsableItem);
    ASSERT_TRUE(Tap(CardName(cards[0])));
    // With no wait in between, this second tap comes right after the first; the count must stay at
    // one, not go back to zero or up to two.
    ASSERT_TRUE(Tap(CardName(cards[0])));
    EXPECT_EQ(Opened(), 1) << "a card turns once";

    ASSERT_TRUE(Tap(CardName(cards[1])));
    ASSERT_TRUE(Tap(CardName(cards[2])));
    ASSERT_TRUE(game->Finishing());
    EXPECT_FALSE(events->Enabled());
    int other = 0;
    while (game->gridUsableItems[other] == game->rewardUsableItem) {
        ++other;
    }
    // The result is ignored, because a tap can land on a drawn card and still have no effect while
    // the event system is off. The card's state is what counts.
    Tap(CardName(other));
    EXPECT_FALSE(game->spawnedMiniGameItems[other]->isOpened);
    EXPECT_EQ(Opened(), 3);
}

TEST_F(UIMiniGameTest, ClosedByTheBackKeyTheMenuStillHearsTheGameIsOver) {
    const std::vector<int> cards = CardsOf(game->rewardUsableItem);
    // One card face up leaves the game unfinished, so the single callback below comes from the
    // closing and not from a win.
    ASSERT_TRUE(Tap(CardName(cards[0])));
    EXPECT_TRUE(ui->Back());
    Wait(1.0);
    EXPECT_EQ(Panel(UIMiniGame::kPanelName), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(events->Enabled());
}

TEST_F(UIMiniGameTest, WinScreenShowsTheLocalisedNameInCapitalsAndOnlyItsEffect) {
    Engine::Localization::Main().SetLanguage("tr");
    // Deal again so that the clue is the reward: its Turkish name has a dotted capital I.
    for (int attempt = 0; attempt < 50 && game->rewardUsableItem->tokenType != TokenType::Clue; ++attempt) {
        // Each call replaces the whole deal, so the card positions are looked up only after the
        // loop. Should 50 deals bring no clue, the assertion below ends the test.
        game->Prepare();
    }
    ASSERT_EQ(game->rewardUsableItem->tokenType, TokenType::Clue);
    for (int k : CardsOf(game->rewardUsableItem)) {
        // The reward may lie on more than three cards, and after the third the game is finishing
        // and takes no more taps.
        if (!game->Finishing()) {
            ASSERT_TRUE(Tap(CardName(k)));
        }
    }
    Wait(0.8);
    EXPECT_EQ(TextOf(game->Owner(), "rewardItemNameText"), "İPUCU");
    EXPECT_EQ(TextOf(game->Owner(), "WonCaption"), "KAZANDIN");
    EXPECT_TRUE(Shown(game->Owner(), "clueVFX"));
    for (const char* effect : {"swapVFX", "hindsightVFX", "newWordVFX", "radarVFX"}) {
        EXPECT_FALSE(Shown(game->Owner(), effect)) << effect;
    }
}

}  // namespace

namespace {

using ShowRandomItemTest = MenuPanelsTest;

TEST_F(ShowRandomItemTest, ShowsOneChildAfterTheDelayAndNothingWhenHiddenBefore) {
    const nlohmann::json tree = nlohmann::json::parse(R"({ "name": "Rays", "active": false,
        "components": [ { "type": "ShowRandomItem", "fields": { "delay": 0.5 } } ],
        "children": [ { "name": "A" }, { "name": "B" }, { "name": "C" } ] })");
    // The root is inactive in the JSON, so the delay does not start until SetActive(true) below.
    Engine::Object* rays = Engine::Prefabs::InstantiateTree(tree, nullptr, "test rays");
    ASSERT_NE(rays, nullptr);
    const auto shown = [rays] {
        int count = 0;
        for (const Engine::Object* child : rays->Children()) {
            // ActiveSelf ignores the parent's state. With ActiveInHierarchy the last check would
            // pass merely because the root is hidden.
            count += child->ActiveSelf();
        }
        return count;
    };
    rays->SetActive(true);
    Frame();
    EXPECT_EQ(shown(), 0);
    Wait(0.6);
    EXPECT_EQ(shown(), 1);

    // Hidden before its delay: the pending show is dropped.
    rays->SetActive(false);
    rays->SetActive(true);
    Wait(0.2);
    rays->SetActive(false);
    Wait(1.0);
    EXPECT_EQ(shown(), 0);
}

}  // namespace
