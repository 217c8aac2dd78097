#include <gtest/gtest.h>

#include "engine/assets/prefabs.h"
#include "engine/ui/image.h"
#include "engine/ui/sprites.h"
#include "gameplay/screens/screens_components.h"
#include "gameplay/screens/ui_boosters.h"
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

// The market on the menu's backdrop, then a purchase with its confirmation, in both languages.
TEST_F(MenuPanelsRenderTest, MarketAndPurchase) {
    for (const char* language : {"en", "tr"}) {
        Engine::Localization::Main().SetLanguage(language);
        Player::ins().Coin = 1460;
        Engine::Object& backdrop = Engine::Object::Create("Backdrop");
        backdrop.SetParent(&ui->Owner(), false);
        auto& area = backdrop.AddComponent<Engine::UI::RectTransform>();
        area.anchorMin = {0.0f, 0.0f};
        area.anchorMax = {1.0f, 1.0f};
        area.sizeDelta = {0.0f, 0.0f};
        // The menu's own backdrop colour, which the market sits on.
        backdrop.AddComponent<Engine::UI::Image>().color = {0.36f, 0.29f, 0.80f, 1.0f};
        Engine::Object* market = Engine::Prefabs::Instantiate("Market/UIMarketMenu", &ui->Owner());
        ASSERT_NE(market, nullptr);
        Wait(0.3);
        EXPECT_TRUE(Shot(std::string("market-") + language));
        ASSERT_TRUE(Tap("BuyButton9"));
        Wait(0.6);
        EXPECT_TRUE(Shot(std::string("market-purchase-") + language));
        ui->ReleasePanels();
        Engine::Destroy(market);
        Engine::Destroy(&backdrop);
        Frame();
    }
}

// Booster selection as the menu's play button opens it, with a count, an empty booster and an
// unlimited one.
TEST_F(MenuPanelsRenderTest, BoosterSelectionFromTheMenu) {
    RegisterScreenComponents();
    // The start scene's catalogue loads the icons.
    ASSERT_NE(DB::ins(), nullptr);
    Player::ins().SetLevel(12);
    Player::ins().Tokens.hintToken = 2;
    Player::ins().hasInfSkip = true;
    for (const char* language : {"en", "tr"}) {
        Engine::Localization::Main().SetLanguage(language);
        auto* boosters = Show<UIBoosters>(UIBoosters::kPanelName);
        ASSERT_NE(boosters, nullptr);
        boosters->Prepare(0.0f, std::nullopt, false);
        Wait(0.6);
        ASSERT_TRUE(Tap("hintSkillButton"));
        EXPECT_TRUE(Shot(std::string("boosters-menu-") + language));
        ui->ReleasePanels();
        Frame();
    }
}

}  // namespace
