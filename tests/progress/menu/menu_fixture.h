#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "progress/menu/game_services.h"
#include "progress/menu/menu_hooks.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"
#include "progress/minigame/menu_panels_fixture.h"
#include "progress/profile/player.h"

// Game services that sign in only when told to.
class FakeGameServices : public GameServices {
public:
    bool IsInitialized() const override { return signedIn; }
    void SignIn() override { ++signIns; }
    std::string PlayerId() const override { return signedIn ? "player" : ""; }

    bool signedIn = false;
    int signIns = 0;
};

// The shipped menu panel "UIMenu" on the shipped panels' screen, prepared as the menu manager
// prepares it; booster selection is counted instead of prepared.
class MenuTest : public MenuPanelsTest {
protected:
    void SetUp() override {
        MenuPanelsTest::SetUp();
        services = std::make_shared<FakeGameServices>();
        GameServices::SetCurrent(services);
        MenuHooks::prepareBoosters = [this](Engine::Object*) { ++boostersPrepared; };
    }
    void TearDown() override {
        MenuHooks::prepareBoosters = {};
        GameServices::SetCurrent(nullptr);
        MenuPanelsTest::TearDown();
    }

    // Shows the menu and prepares its home screen (which starts the entry sequence).
    UIMainMenu* Open() {
        menu = Show<UIMenu>("UIMenu");
        if (!menu) {
            return nullptr;
        }
        menu->BindParts();
        home = menu->uiMainMenu.Get();
        if (home) {
            home->Prepare();
        }
        Frame();
        return home;
    }
    Engine::Object& Root() const { return menu->Owner(); }
    static float AnchoredY(Engine::Object* object) {
        auto* rect = object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
        return rect ? rect->AnchoredPosition().y : -1000.0f;
    }
    // Keeps the mini game away from tests about other things.
    static void NoMiniGameBefore(int level) { Player::ins().MiniGame.currentReqLevel = level; }

    std::shared_ptr<FakeGameServices> services;
    int boostersPrepared = 0;
    UIMenu* menu = nullptr;
    UIMainMenu* home = nullptr;
};
