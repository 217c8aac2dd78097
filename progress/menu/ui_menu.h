#pragma once

#include "engine/core/ref.h"
#include "framework/ui/ui_base.h"
#include "progress/menu/menu_type.h"

class UIMainMenu;
class BottomPanel;

// The menu panel "UIMenu": holds the home screen, the market and leaderboard screens and the tab bar.
// Parts by name: "UIMainMenu", "UIMarketMenu", "UILeaderboardMenu" (the latter two may be missing
// until those screens exist), "BottomPanel".
class UIMenu : public Utilities::UI::UIElement {
public:
    Engine::Ref<UIMainMenu> uiMainMenu;
    Engine::Ref<Engine::Object> uiMarketMenu;
    Engine::Ref<Engine::Object> uiLeaderboardMenu;
    Engine::Ref<BottomPanel> bottomPanel;

    // Shows the screen of a tab and hides the other two screens (the social tabs open their own).
    void ShowScreen(MenuType tab);
    // Finds the parts, once (a panel may be used before its first activation).
    void BindParts();

    void Awake() override;

private:
    bool partsBound = false;
};
