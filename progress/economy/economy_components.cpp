#include "progress/economy/economy_components.h"

#include "engine/assets/component_registry.h"
#include "progress/boosters/infinite_clue.h"
#include "progress/boosters/infinite_skip.h"
#include "progress/boosters/ui_info_button.h"
#include "progress/catalogue/db.h"
#include "progress/catalogue/localized_text.h"
#include "progress/catalogue/usable_item_reward_item.h"
#include "progress/chests/chest_effect.h"
#include "progress/chests/chest_model.h"
#include "progress/chests/chest_rewards.h"
#include "progress/chests/ui_chest.h"
#include "progress/market/market_components.h"
#include "progress/menu/menu_components.h"
#include "progress/minigame/mini_game_components.h"

void RegisterEconomyComponents() {
    DB::Register();
    UsableItemRewardItem::Register();
    ChestRewards::Register();
    InfiniteClue::Register();
    InfiniteSkip::Register();
    UIInfoButton::Register();
    LocalizedText::Register();
    RegisterMiniGameComponents();
    RegisterMarketComponents();
    Engine::ComponentRegistry::RegisterOnce<UIChest>("UIChest");
    Engine::ComponentRegistry::RegisterOnce<ChestModel>("ChestModel");
    Engine::ComponentRegistry::RegisterOnce<ChestEffect>("ChestEffect");
    RegisterMenuComponents();
}
