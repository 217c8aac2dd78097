/*
 * Ties the market's component classes to the names used for them in template data. The strings are
 * that link, so renaming a class must leave its string as it is. RegisterEconomyComponents calls
 * this as one of its groups.
 */
#include "progress/market/market_components.h"

#include "engine/assets/component_registry.h"
#include "progress/market/ui_buy_w_coin_button.h"
#include "progress/market/ui_coin_item.h"
#include "progress/market/ui_market_menu.h"
#include "progress/market/ui_market_tab_menu.h"
#include "progress/market/ui_purchase_info.h"

void RegisterMarketComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::RegisterOnce<UIMarketMenu>("UIMarketMenu");
    ComponentRegistry::RegisterOnce<UIMarketTabMenu>("UIMarketTabMenu");
    ComponentRegistry::RegisterOnce<UIBuyWCoinButton>("UIBuyWCoinButton");
    ComponentRegistry::RegisterOnce<UIPurchaseInfo>("UIPurchaseInfo");
    ComponentRegistry::RegisterOnce<UICoinItem>("UICoinItem");
}
