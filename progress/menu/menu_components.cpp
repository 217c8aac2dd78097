/*
 * Registers the menu's component types under the names that scene and panel data use for them,
 * then the tutorial's components.
 */
#include "progress/menu/menu_components.h"

#include "engine/assets/component_registry.h"
#include "framework/tutorial/tutorial_components.h"
#include "progress/menu/bottom_panel.h"
#include "progress/menu/menu_manager.h"
#include "progress/menu/tab_button.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"

// Has to run before data that names these components is loaded. A changed string here needs the
// same change in that data.
void RegisterMenuComponents() {
    Engine::ComponentRegistry::RegisterOnce<MenuManager>("MenuManager");
    Engine::ComponentRegistry::RegisterOnce<UIMenu>("UIMenu");
    Engine::ComponentRegistry::RegisterOnce<UIMainMenu>("UIMainMenu");
    Engine::ComponentRegistry::RegisterOnce<BottomPanel>("BottomPanel");
    Engine::ComponentRegistry::RegisterOnce<TabButton>("TabButton");
    // The menu panel and scene carry the first-visit tour's objects.
    Utilities::Tutorial::RegisterTutorialComponents();
}
