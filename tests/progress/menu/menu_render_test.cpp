#include <gtest/gtest.h>

#include "progress/catalogue/db.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"
#include "progress/minigame/menu_panels_render_fixture.h"
#include "progress/profile/player.h"

namespace {

// The menu's home screen and an opened star chest drawn offscreen at 720 x 1280.
class MenuRenderTest : public MenuPanelsRenderTest {
protected:
    void SetUp() override {
        MenuPanelsRenderTest::SetUp();
        // The start scene's catalogue, with its pictures, as the game has it before the menu.
        ASSERT_NE(DB::ins(), nullptr);
    }
    UIMainMenu* OpenHome() {
        UIMenu* menu = Show<UIMenu>("UIMenu");
        if (!menu) {
            return nullptr;
        }
        menu->BindParts();
        UIMainMenu* home = menu->uiMainMenu.Get();
        if (home) {
            home->Prepare();
        }
        return home;
    }
};

TEST_F(MenuRenderTest, ANewPlayersHomeScreenInBothLanguages) {
    for (const char* language : {"en", "tr"}) {
        Engine::Localization::Main().SetLanguage(language);
        ui->ReleasePanels();
        Frame();
        ASSERT_NE(OpenHome(), nullptr);
        Wait(2.2);  // the bars have filled
        EXPECT_TRUE(Shot(std::string("menu-new-player") + (std::string(language) == "en" ? "" : "-tr")));
    }
}

TEST_F(MenuRenderTest, AnOpenedStarChestWithItsRewardCard) {
    Player::ins().Star = 6;
    Player::ins().MiniGame.currentReqLevel = 50;
    UIMainMenu* home = OpenHome();
    ASSERT_NE(home, nullptr);
    Wait(2.5);
    ASSERT_TRUE(Tap("starChestButton"));
    Wait(1.3);  // the lid is up and the light on
    EXPECT_TRUE(Shot("star-chest-opening"));
    Wait(2.4);  // the card is in
    EXPECT_TRUE(Shot("star-chest-reward"));
}

}  // namespace
