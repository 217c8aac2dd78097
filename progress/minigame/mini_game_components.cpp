/*
 * Enters the panel, card, win screen and random decoration components in the component registry
 * under string names, which must stay equal to the type names the panel template uses.
 */
#include "progress/minigame/mini_game_components.h"

#include "engine/assets/component_registry.h"
#include "progress/minigame/mini_game_item.h"
#include "progress/minigame/show_random_item.h"
#include "progress/minigame/ui_mini_game.h"
#include "progress/minigame/ui_mini_game_won.h"

void RegisterMiniGameComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::RegisterOnce<UIMiniGame>("UIMiniGame");
    ComponentRegistry::RegisterOnce<MiniGameItem>("MiniGameItem");
    ComponentRegistry::RegisterOnce<UIMiniGameWon>("UIMiniGameWon");
    ComponentRegistry::RegisterOnce<ShowRandomItem>("ShowRandomItem");
}
