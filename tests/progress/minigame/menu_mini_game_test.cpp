#include <gtest/gtest.h>

#include <string>

#include "progress/menu/menu_fixture.h"
#include "progress/minigame/mini_game_item.h"
#include "progress/minigame/ui_mini_game.h"

namespace {

// The mini game as the home screen opens it on entry, played by taps on its cards.
class MenuMiniGameTest : public MenuTest {
protected:
    static int AllTokens(const Player& player) {
        const PlayerTokens& t = player.Tokens;
        return t.hintToken + t.swapToken + t.hindsightToken + t.newWordToken + t.radarToken;
    }
    // Waits for the next mini game, taps the cards of its reward until the triple, and waits for the
    // win screen to close it; false when no game opened.
    bool PlayOne() {
        UIMiniGame* game = nullptr;
        for (double waited = 0.0; waited < 5.0 && !game; waited += kFrame) {
            Frame();
            if (Engine::Object* panel = Panel(UIMiniGame::kPanelName)) {
                game = panel->GetComponent<UIMiniGame>();
            }
        }
        if (!game || !game->rewardUsableItem) {
            return false;
        }
        Wait(0.5);  // the panel's show animation
        const int before = AllTokens(Player::ins());
        for (int k = 0; k < 9 && !game->Finishing(); ++k) {
            if (game->gridUsableItems[k] == game->rewardUsableItem) {
                EXPECT_TRUE(Tap("MiniGameCard" + std::to_string(k)));
            }
        }
        EXPECT_TRUE(game->Finishing());
        Wait(1.6);
        EXPECT_EQ(AllTokens(Player::ins()), before + 1) << "the token 1.5 s after the triple";
        Wait(4.5);  // the win screen closes the game 5 s after it shows
        return true;
    }
};

TEST_F(MenuMiniGameTest, EachThresholdReachedOpensOneGameAndItsTokenIsStored) {
    struct Case {
        int level;
        int games;
        int thresholdAfter;
    };
    for (const Case c : {Case{5, 1, 10}, Case{12, 2, 15}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Player::ins().SetLevel(c.level);
        Player::ins().MiniGame = PlayerMiniGame();
        Player::Save(false, false);
        const int before = AllTokens(Player::ins());
        ASSERT_NE(Open(), nullptr);
        for (int g = 0; g < c.games; ++g) {
            ASSERT_TRUE(PlayOne()) << "game " << g + 1;
        }
        // No further game: the threshold has moved past the level.
        Wait(3.0);
        EXPECT_EQ(Panel(UIMiniGame::kPanelName), nullptr);
        EXPECT_FALSE(home->miniGameActive);
        EXPECT_EQ(Player::ins().MiniGame.currentReqLevel, c.thresholdAfter);
        // What the games won is in the stored profile, as a new start of the app reads it.
        Player::Unload();
        EXPECT_EQ(AllTokens(Player::ins()), before + c.games);
        ui->ReleasePanels();
        Frame();
    }
}

}  // namespace
