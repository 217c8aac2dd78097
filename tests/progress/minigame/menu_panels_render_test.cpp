#include <gtest/gtest.h>

#include "engine/ui/sprites.h"
#include "progress/catalogue/db.h"
#include "progress/minigame/menu_panels_render_fixture.h"
#include "progress/minigame/mini_game_item.h"
#include "progress/minigame/ui_mini_game.h"

namespace {

TEST_F(MenuPanelsRenderTest, MiniGameMidwayAndWon) {
    UIMiniGame* game = Show<UIMiniGame>(UIMiniGame::kPanelName);
    ASSERT_NE(game, nullptr);
    game->Prepare();
    // The catalogue's icons were loaded into the renderer with the catalogue.
    for (const auto& item : DB::ins()->GetUsableItems()) {
        EXPECT_TRUE(Engine::UI::Sprites::Find(item->itemSprite)) << item->itemSprite;
    }
    Wait(0.6);
    // Two of the reward and one other face up.
    int turned = 0;
    for (int k = 0; k < 9 && turned < 2; ++k) {
        if (game->gridUsableItems[k] == game->rewardUsableItem) {
            ASSERT_TRUE(Tap("MiniGameCard" + std::to_string(k)));
            ++turned;
        }
    }
    for (int k = 8; k >= 0; --k) {
        if (game->gridUsableItems[k] != game->rewardUsableItem) {
            ASSERT_TRUE(Tap("MiniGameCard" + std::to_string(k)));
            break;
        }
    }
    EXPECT_TRUE(Shot("minigame-midway"));
    for (int k = 0; k < 9 && !game->Finishing(); ++k) {
        if (game->gridUsableItems[k] == game->rewardUsableItem && !game->spawnedMiniGameItems[k]->isOpened) {
            ASSERT_TRUE(Tap("MiniGameCard" + std::to_string(k)));
        }
    }
    Wait(1.6);
    EXPECT_TRUE(Shot("minigame-won"));
}

}  // namespace
