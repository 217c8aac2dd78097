/*
 * Keeps the market's coin display current and shows a short notice when coins are lacking. Buy
 * buttons call its update and notice methods, which bind the parts themselves, so they work even
 * before Awake. CoinsChanged is one event shared by the whole program, not one per market.
 */
#include "progress/market/ui_market_menu.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "framework/core/find_extensions.h"
#include "framework/ui/ui_base.h"
#include "progress/catalogue/db.h"
#include "progress/market/market_names.h"
#include "progress/market/ui_market_tab_menu.h"
#include "progress/profile/player.h"

Engine::UI::UIEvent<>& UIMarketMenu::CoinsChanged() {
    // Allocated once and never deleted, so listeners and callers can still use it during shutdown.
    static auto* event = new Engine::UI::UIEvent<>();
    return *event;
}

void UIMarketMenu::Awake() {
    BindParts();
}

void UIMarketMenu::BindParts() {
    if (partsBound) {
        return;
    }
    // Parts are looked up a single time; one missing now stays unset, and the methods using it
    // skip it.
    partsBound = true;
    using Utilities::FindExtensions;
    if (Engine::Object* text = FindExtensions::FindChild(&Owner(), MarketNames::kPlayerCoinText)) {
        playerCoinText = text->GetComponent<Engine::UI::Text>();
    }
    notEnoughCoins = FindExtensions::FindChild(&Owner(), MarketNames::kNotEnoughCoins);
    if (Engine::Object* tabs = FindExtensions::FindChild(&Owner(), MarketNames::kTabMenu)) {
        uiMarketTabMenu = tabs->GetComponent<UIMarketTabMenu>();
    }
    // The field keeps its earlier value when there is no catalogue or no positive price.
    if (const DB* db = DB::ins(); db && db->CheapestProductCoin() > 0) {
        cheapestProductCoin = db->CheapestProductCoin();
    }
}

void UIMarketMenu::UpdatePlayerCoinText() {
    BindParts();
    if (Engine::UI::Text* text = playerCoinText.Get()) {
        text->SetText(std::to_string(Player::GetCoin()));
    }
}

void UIMarketMenu::ShowNotEnoughCoins() {
    BindParts();
    Engine::Object* notice = notEnoughCoins.Get();
    if (!notice) {
        return;
    }
    if (auto* element = notice->GetComponent<Utilities::UI::UIBase>(); element && !notice->ActiveSelf()) {
        element->Show(true);
    } else {
        notice->SetActive(true);
    }
    // The earlier timer is stopped so that it cannot hide the notice too soon after a repeated
    // refusal; the full time starts again.
    StopCoroutine(noticeRoutine);
    noticeRoutine = StartCoroutine(HideNotice(Engine::Ref<UIMarketMenu>(this)));
}

Engine::Routine UIMarketMenu::HideNotice(Engine::Ref<UIMarketMenu> market) {
    co_await Engine::WaitForSeconds(kNoticeSeconds);
    // The market may have been destroyed during the wait, so it is checked before its notice is
    // reached.
    if (!market) {
        co_return;
    }
    if (Engine::Object* notice = market->notEnoughCoins.Get()) {
        notice->SetActive(false);
    }
}
