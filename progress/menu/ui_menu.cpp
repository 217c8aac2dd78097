/*
 * Switches the menu between its home, market and leaderboard screens by turning one on and the
 * others off. The parts are looked up by name once, on waking or on the first switch, whichever
 * comes first. The tab bar gets a pointer back to this menu.
 */
#include "progress/menu/ui_menu.h"

#include "engine/core/object.h"
#include "framework/core/find_extensions.h"
#include "progress/menu/bottom_panel.h"
#include "progress/menu/menu_names.h"
#include "progress/menu/ui_main_menu.h"

namespace {

void SetShown(Engine::Object* screen, bool shown) {
    // A screen already in the wanted state is left alone, so choosing the same tab twice does not
    // run Show or Hide again.
    if (screen == nullptr || screen->ActiveSelf() == shown) {
        return;
    }
    auto* panel = screen->GetComponent<Utilities::UI::UIBase>();
    if (panel && shown) {
        panel->Show(true);
    } else if (panel && screen->ActiveInHierarchy()) {
        // Hide is used only on a panel that is active in the hierarchy; under an inactive parent
        // the flag is simply cleared below.
        panel->Hide();
    } else {
        screen->SetActive(shown);
    }
}

}  // namespace

void UIMenu::Awake() {
    UIElement::Awake();
    BindParts();
}

void UIMenu::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    using Utilities::FindExtensions;
    Engine::Object& root = Owner();
    if (Engine::Object* main = FindExtensions::FindChild(&root, MenuNames::kMainMenu)) {
        uiMainMenu = main->GetComponent<UIMainMenu>();
    }
    if (!uiMainMenu) {
        Engine::Logger::Error("UIMenu: no part 'UIMainMenu' with its UIMainMenu");
    }
    uiMarketMenu = FindExtensions::FindChild(&root, MenuNames::kMarketMenu);
    uiLeaderboardMenu = FindExtensions::FindChild(&root, MenuNames::kLeaderboardMenu);
    if (Engine::Object* bar = FindExtensions::FindChild(&root, MenuNames::kBottomPanel)) {
        bottomPanel = bar->GetComponent<BottomPanel>();
    }
    if (BottomPanel* bar = bottomPanel.Get()) {
        bar->uiMenu = this;
    } else {
        Engine::Logger::Error("UIMenu: no part 'BottomPanel' with its BottomPanel");
    }
}

void UIMenu::ShowScreen(MenuType tab) {
    BindParts();
    SetShown(uiMarketMenu.Get(), tab == MenuType::Market);
    SetShown(uiLeaderboardMenu.Get(), tab == MenuType::Leaderboard);
    // A tab that is none of these three leaves all three hidden.
    SetShown(uiMainMenu ? &uiMainMenu->Owner() : nullptr, tab == MenuType::Main);
}
